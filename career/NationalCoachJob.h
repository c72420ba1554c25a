#pragma once

#include <array>
#include <cstdint>

class CManager;
class CTeam;

// The national teams' offers to the manager: what each offers him a year,
// and his move to the one he takes.

constexpr int kNationalOffersShown = 3;

// A national coach of that level is paid as a professional coach of a top
// league.
uint32_t NationalCoachSalary(int coachingLevel);
// The team's coach is he: his names, birthday and coaching level.
void TakeNationalCoachPost(const CManager& manager, CTeam& team);

// The yearly salaries of three offers, each a national coach's salary for
// his coaching level times 75 to 124 per cent, in whole hundreds.
std::array<uint32_t, kNationalOffersShown> DrawNationalCoachSalaries(int coachingLevel);

// He takes the national team for the salary: a national team he coaches
// goes back to its nation, which appoints a coach of its pool, and its
// career row is closed; the new team's coach joins its nation's pool, he
// takes the post with his name, birthday and level, and a career row opens.
void TakeNationalTeam(CManager& manager, CTeam& team, int32_t salary);

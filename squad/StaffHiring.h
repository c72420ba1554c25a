#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Salaries are offered in steps of this many.
constexpr uint32_t kSalaryStep = 100;

class CLeague;
class CNation;
class CTeam;
struct ContractRecord;

// What the free coaches or goalkeeper coaches of a nation ask of a club,
// and the change of post once one has signed.

// One candidate's demand: a yearly salary in whole hundreds and the years
// he wants; a salary of 0 marks one who refused the club.
struct StaffDemand {
    uint8_t years = 1;
    uint32_t salary = 0;
};

// The salary a candidate of this competence starts from before he adds his
// own mood and the length he wants: four fifths of the league's staff
// salary for a coach, half of it for a goalkeeper coach.
uint32_t StaffDemandBase(int competence, const CLeague& league, bool keeperCoach);
// Each candidate of the pool in pool order, drawn anew each call.
std::vector<StaffDemand> DrawStaffDemands(const CNation& nation, const CLeague& league, bool keeperCoach);
// The number of candidates of the pool.
size_t StaffPoolSize(const CNation& nation, bool keeperCoach);
// The candidate's name as the search lists him and the offer is titled.
std::string StaffCandidateName(const CNation& nation, bool keeperCoach, size_t candidate);

// The candidate of the pool takes the post under the signed contract: the
// club's present holder goes to the end of the pool with a compensation of
// a sixth (coach) or an eighth (goalkeeper coach) of his staff salary,
// booked as employee costs, and the candidate leaves the pool.
void HireStaffCandidate(CNation& nation, CTeam& club, const CLeague& league, bool keeperCoach, size_t candidate,
                        ContractRecord& contract);

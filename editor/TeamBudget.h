#pragma once

#include <cstdint>

class CLeague;
class CTeam;

// What the club editor may hold changed before the club takes it: the
// estimate follows the editor's choices, not only the club's stored values.
struct BudgetInputs {
    int fanAmount = 0;             // 0-6
    int fansMood = 0;              // 0-7
    int financialEnvironment = 0;  // 0-7
    int coachCompetence = 1;       // 1-10
    int managerCompetence = 1;     // 1-10
};

struct BudgetEstimate {
    int32_t budget = 0;  // whole euros a season, at least 100
    int32_t profit = 0;  // expected profit in percent of the budget, -100 at worst
};

// The share of the season's crowd, per mille, that buys season tickets:
// by the fans' mood, fewer with each step of fans below "fantastic fandom",
// never below 0.
int SeasonTicketPermille(int fanAmount, int fansMood);
// The club's values as stored.
BudgetInputs BudgetInputsOf(const CTeam& team);
// A season's budget and the profit to expect for the club in the league.
BudgetEstimate EstimateTeamBudget(const CTeam& team, const CLeague& league, const BudgetInputs& inputs);

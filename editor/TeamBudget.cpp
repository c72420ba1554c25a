#include "editor/TeamBudget.h"

// Stand-in until the estimate lands.
BudgetInputs BudgetInputsOf(const CTeam&) { return {}; }
BudgetEstimate EstimateTeamBudget(const CTeam&, const CLeague&, const BudgetInputs&) { return {100, -100}; }

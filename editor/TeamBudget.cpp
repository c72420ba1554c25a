#include "editor/TeamBudget.h"

#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/PlayerWages.h"
#include "world/Team.h"

namespace {

constexpr int kLeastBudget = 100;
// Season tickets in per mille of the expected crowd, by the fans' mood;
// each step of fans below "full" sells fewer.
constexpr int kNormalTicketPermille = 550;
constexpr int kEuphoricalTicketPermille = 600;
constexpr int kFaithfulTicketPermille = 595;
constexpr int kFrustratedTicketPermille = 400;

// A player's yearly wage with the development his age lets one expect.
int64_t ExpectedYearlyWage(const CPlayer& player, int level, int inflationPermille) {
    const uint32_t demand = player.GetWageDemand(player.IsProfessional(), level, true, true, inflationPermille);
    const int strength = player.GetStrengthClass();
    const int trend =
        ScaleDevelopmentTrend(AgeTrend(player.GetAge()), strength, player.GetTalent(), player.IsProfessional());
    return MoveWageByTrend(demand, strength, trend);
}

int64_t SquadWageCosts(const CTeam& team, int level) {
    const int inflation = g_manager.GetInflationPermille();
    int64_t costs = 0;
    for (const auto& player : team.squad)
        costs += ExpectedYearlyWage(*player, level, inflation);
    return costs;
}

}  // namespace

int SeasonTicketPermille(int fanAmount, int mood) {
    int share = kNormalTicketPermille;
    if (mood == kMoodEuphorical)
        share = kEuphoricalTicketPermille;
    else if (mood == kMoodFaithful)
        share = kFaithfulTicketPermille;
    else if (mood == kMoodFrustrated)
        share = kFrustratedTicketPermille;
    for (int i = 0; i <= kFullFanAmount - 1 - fanAmount; ++i)
        share -= 5 * i + 60;
    return std::max(share, 0);
}

BudgetInputs BudgetInputsOf(const CTeam& team) {
    return {team.GetFanAmount(), team.GetFanMood(), team.GetFinancialEnvironment(), team.GetCoachCompetence(),
            team.managerCompetence};
}

BudgetEstimate EstimateTeamBudget(const CTeam& team, const CLeague& league, const BudgetInputs& inputs) {
    const int level = league.division;
    const bool professional = league.IsProfessional();
    const int fans = inputs.fanAmount;
    const int environment = inputs.financialEnvironment;
    const CArena::OpenPlaces open = team.arena.CountOpenPlaces();
    const int64_t capacity = open.capacity;
    const int64_t homeMatches = league.GetHomeMatchCount();

    const int64_t demand = CalcSpectatorDemand(level, fans);
    int64_t tickets = demand * SeasonTicketPermille(fans, inputs.fansMood) / 1000;
    if (tickets > capacity)
        tickets = capacity * 9 / 10;
    const int64_t spectators = CalcSeasonSpectators(level, fans);
    const int position = league.GetTablePosition(&team);
    const int teamCount = league.GetTeamCount();

    const AdmissionFees fees = CalcAdmissionFees(level, fans, team.arena.GetScoreBoard());
    const int64_t meanFee = (int64_t{open.standing} * fees.bench + int64_t{open.seats} * fees.seat) / (capacity + 1);
    const int64_t gate = std::max<int64_t>(std::min(spectators, capacity) - tickets, 0);
    int64_t budget = (meanFee * gate / 100 + (tickets * 6 / 10) * meanFee / 100) * homeMatches;
    if (level <= 1)
        budget += meanFee * spectators / 100 * (homeMatches / kHomeMatchesPerExtraMatch);

    const int s = static_cast<int>(spectators);
    uint32_t participants = 0;
    budget += AdjustAmountByLevel(CalcMainSponsorSum(s, environment, level, position, teamCount), level, professional);
    budget += AdjustAmountByLevel(CalcArenaSponsorSum(s, static_cast<uint32_t>(capacity), team.arena.GetScoreBoard(),
                                                      level, position, teamCount),
                                  level, professional);
    budget += AdjustAmountByLevel(CalcSponsorPool(fans, environment, level, position, teamCount, participants), level,
                                  professional);
    budget += CalcScaledMeanAmount(static_cast<uint32_t>(spectators), static_cast<uint32_t>(tickets));
    budget += CalcLeagueTvShare(level);

    const float strength = team.GetAverageStrength();
    int64_t costs = SquadWageCosts(team, level);
    costs += CalcStaffSalary(inputs.coachCompetence, level, professional);
    costs += int64_t{CalcStaffSalary(inputs.managerCompetence, level, professional)} * 6 / 10;
    costs += CalcYouthTeamCosts(static_cast<float>(static_cast<int>(strength)));
    costs += CalcAmateurTeamCosts(strength, environment);

    budget = std::clamp<int64_t>(budget, kLeastBudget, INT32_MAX);
    const int64_t profit = 2 * budget < costs ? 0 : (2 * budget - costs) / (budget / 100);
    return {static_cast<int32_t>(budget), static_cast<int32_t>(std::min<int64_t>(profit - 100, INT32_MAX))};
}

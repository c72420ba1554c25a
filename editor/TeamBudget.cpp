/*
 * Estimates a club's season budget from its league place, arena and fan values. ReckonSeason
 * gathers the league and arena numbers once, so the income parts and the cost part share them. The
 * result pairs the clamped income with a profit figure.
 */
#include "editor/TeamBudget.h"

#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/PlayerWages.h"
#include "world/Team.h"

namespace {

// The budget's floor, which also keeps the profit divisor budget / 100 at 1 or more.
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
    // One step below kFullFanAmount takes 60 per mille, and each further step takes 5 more than
    // the last: two steps below take 60 + 65, so a normal mood's 550 becomes 425.
    for (int i = 0; i <= kFullFanAmount - 1 - fanAmount; ++i)
        share -= 5 * i + 60;
    // Many steps below full can push the share under zero, so it is held at 0.
    return std::max(share, 0);
}

BudgetInputs BudgetInputsOf(const CTeam& team) {
    return {team.GetFanAmount(), team.GetFanMood(), team.GetFinancialEnvironment(), team.GetCoachCompetence(),
            team.managerCompetence};
}

namespace {

// Where the club stands in its league and what it draws there.
struct ClubSeason {
    int level;
    bool professional;
    int position;
    int teamCount;
    int64_t homeMatches;
    CArena::OpenPlaces open;
    int64_t spectators;  // expected a match
    int64_t tickets;     // season tickets sold
};

ClubSeason ReckonSeason(const CTeam& team, const CLeague& league, const BudgetInputs& inputs) {
    ClubSeason c{league.division,
                 league.IsProfessional(),
                 league.GetTablePosition(&team),
                 league.GetTeamCount(),
                 league.GetHomeMatchCount(),
                 team.arena.CountOpenPlaces(),
                 CalcSeasonSpectators(league.division, inputs.fanAmount),
                 0};
    const int64_t capacity = c.open.capacity;
    // Season tickets are the level's spectator demand times the mood's per mille share: a demand
    // of 2000 at 550 per mille sells 1100.
    c.tickets = CalcSpectatorDemand(c.level, inputs.fanAmount) *
                int64_t{SeasonTicketPermille(inputs.fanAmount, inputs.fansMood)} / 1000;
    // Demand above the open capacity sells nine tenths of it, which leaves room at the gate: 1100
    // wanted in an arena with 1000 places sells 900.
    if (c.tickets > capacity)
        c.tickets = capacity * 9 / 10;
    return c;
}

// The home matches' gate and season tickets at the standard fees; the top
// league's cups add a crowd for every few home matches.
int64_t GateMoney(const ClubSeason& c, const CTeam& team, int fanAmount) {
    const AdmissionFees fees = CalcAdmissionFees(c.level, fanAmount, team.arena.GetScoreBoard());
    const int64_t capacity = c.open.capacity;
    // The mean fee weights the bench and seat fees by the standing and seated places; the + 1
    // keeps an arena with no open places from dividing by zero.
    const int64_t meanFee = (int64_t{c.open.standing} * fees.bench + int64_t{c.open.seats} * fees.seat) / (capacity + 1);
    // Gate sales are the expected crowd, capped at capacity, less the season tickets, and never
    // below zero.
    const int64_t gate = std::max<int64_t>(std::min(c.spectators, capacity) - c.tickets, 0);
    // Season tickets bring six tenths of the mean fee a match; both parts are divided by 100 and
    // counted for each home match.
    int64_t money = (meanFee * gate / 100 + (c.tickets * 6 / 10) * meanFee / 100) * c.homeMatches;
    // Only level 1 or below adds cup crowds: one full expected crowd per kHomeMatchesPerExtraMatch
    // home matches, truncated.
    if (c.level <= 1)
        money += meanFee * c.spectators / 100 * (c.homeMatches / kHomeMatchesPerExtraMatch);
    return money;
}

// Sponsors, merchandise and television.
int64_t OtherIncome(const ClubSeason& c, const CTeam& team, const BudgetInputs& inputs) {
    const int s = static_cast<int>(c.spectators);
    const int environment = inputs.financialEnvironment;
    uint32_t participants = 0;
    int64_t money = AdjustAmountByLevel(CalcMainSponsorSum(s, environment, c.level, c.position, c.teamCount), c.level,
                                        c.professional);
    money += AdjustAmountByLevel(CalcArenaSponsorSum(s, c.open.capacity, team.arena.GetScoreBoard(), c.level,
                                                     c.position, c.teamCount),
                                 c.level, c.professional);
    money += AdjustAmountByLevel(
        CalcSponsorPool(inputs.fanAmount, environment, c.level, c.position, c.teamCount, participants), c.level,
        c.professional);
    money += CalcScaledMeanAmount(static_cast<uint32_t>(c.spectators), static_cast<uint32_t>(c.tickets));
    return money + CalcLeagueTvShare(c.level);
}

// The squad's wages, the coach, most of the manager, youth and amateurs.
int64_t SeasonCosts(const ClubSeason& c, const CTeam& team, const BudgetInputs& inputs) {
    const float strength = team.GetAverageStrength();
    int64_t costs = SquadWageCosts(team, c.level);
    costs += CalcStaffSalary(inputs.coachCompetence, c.level, c.professional);
    // Only six tenths of the manager's salary counts; it is widened first so the product cannot
    // wrap in 32 bits.
    costs += int64_t{CalcStaffSalary(inputs.managerCompetence, c.level, c.professional)} * 6 / 10;
    // The youth cost takes the mean strength truncated to a whole number; the amateur cost below
    // takes it unrounded.
    costs += CalcYouthTeamCosts(static_cast<float>(static_cast<int>(strength)));
    return costs + CalcAmateurTeamCosts(strength, inputs.financialEnvironment);
}

}  // namespace

BudgetEstimate EstimateTeamBudget(const CTeam& team, const CLeague& league, const BudgetInputs& inputs) {
    const ClubSeason season = ReckonSeason(team, league, inputs);
    const int64_t income = GateMoney(season, team, inputs.fanAmount) + OtherIncome(season, team, inputs);
    const int64_t costs = SeasonCosts(season, team, inputs);
    // The budget is stored in 32 bits; a huge arena or crowd would wrap it.
    const int64_t budget = std::clamp<int64_t>(income, kLeastBudget, INT32_MAX);
    // Profit is twice the budget less the costs, in hundredths of the budget: a budget of 10000
    // with costs of 15000 gives 50, which is returned as -50; costs at or above twice the budget
    // give -100.
    const int64_t profit = 2 * budget < costs ? 0 : (2 * budget - costs) / (budget / 100);
    return {static_cast<int32_t>(budget), static_cast<int32_t>(profit - 100)};
}

/*
 * Fills a manager's season forecast of a club's income and costs. ComputeSeasonForecast sets the
 * crowd, ticket and pool expectations only while they are zero. RefreshSeasonForecast then derives
 * sponsor and spectator income from them, so those expectations must be set first.
 * KeepSeasonForForecast carries this season's real pool participants and youth and amateur costs
 * into the next forecast.
 */
#include "finance/SeasonForecast.h"

#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "finance/InterestRates.h"
#include "platform/Random.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// Without crowds of its own yet the club expects up to a tenth below its
// spectator demand.
constexpr int kCrowdShortfallDivisor = 10;
// The pool of sponsors is expected at nine tenths of its formula.
constexpr int64_t kPoolShareTenths = 9;
// The fan articles cost 16-31 percent of what they sell for.
constexpr int kLeastMerchandiseCostPercent = 16;
constexpr int kMerchandiseCostSpread = 16;

// Only raises: a stored 30000 meeting a new 25000 stays 30000, so a cost carried over by
// KeepSeasonForForecast acts as a floor.
void RaiseTo(int32_t& stored, int64_t amount) { stored = std::max(stored, ForecastFigure(amount)); }

int32_t ExpectedSpectatorsAverage(const CManager& m, const CTeam& team, int level) {
    int64_t average = m.averageHomeSpectators;
    // Without a recorded home average, the demand less a random part of its tenth is used. Either
    // way the arena's capacity caps the result, so 19500 in a 15000 arena gives 15000.
    if (average == 0) {
        const int demand = team.GetSpectatorDemand(level);
        average = demand - RandBelow(demand / kCrowdShortfallDivisor);
    }
    return ForecastFigure(std::min<int64_t>(average, team.arena.GetCapacity()));
}

// The pool's formula for the club's standing gives the participants to
// expect and, for a pool without one, the yearly amount per participant.
void ExpectPoolOfSponsors(CManager& m, CTeam& team, const CLeague& league) {
    CFinance& account = team.account;
    const SponsorPool pool = account.GetSponsorPool();
    // The formula runs if either value is missing, but each result is stored only where its field
    // is still zero.
    if (m.forecastPoolParticipants != 0 && pool.yearlyAmount != 0)
        return;
    uint32_t participants = 0;
    const int64_t total =
        int64_t{CalcSponsorPool(team.GetFanAmount(), team.GetFinancialEnvironment(), league.division,
                                league.GetTablePosition(&team), CountTableTeams(account, league), participants)} *
        kPoolShareTenths / 10;
    // Participants are cut to nine tenths, rounding down: a formula total of 100000 with 10
    // participants gives 90000 over 9, a yearly amount of 10000.
    participants = static_cast<uint32_t>(participants * kPoolShareTenths / 10);
    if (m.forecastPoolParticipants == 0)
        m.forecastPoolParticipants = static_cast<int32_t>(participants);
    if (pool.yearlyAmount == 0) {
        // Nine tenths of a single participant are none; the one who is
        // left then pays the whole pool.
        const int64_t yearly = total / std::max<uint32_t>(participants, 1);
        account.SetSponsorPool(pool.participants,
                               static_cast<uint32_t>(std::min<int64_t>(yearly, SponsorPool::kMostYearlyAmount)));
    }
}

void ExpectMerchandise(CManager& m, const CTeam& team, int level) {
    int32_t& revenue = m.forecastIncome[CManager::kForecastMerchandiseIncome];
    // A nonzero revenue marks the random cost as already drawn, so later calls keep it.
    if (revenue != 0)
        return;
    const auto demand = static_cast<uint32_t>(team.GetSpectatorDemand(level));
    const int64_t sales = CalcScaledMeanAmount(demand, static_cast<uint32_t>(std::max(m.forecastSeasonTickets, 0)));
    const int64_t cost = DrawMerchandiseCost(sales);
    m.forecastCost[CManager::kForecastMerchandiseCost] = ForecastFigure(cost);
    // Revenue is sales plus cost: sales of 100000 at 20 percent store a cost of 20000 and an
    // income of 120000, netting the sales.
    revenue = ForecastFigure(sales + cost);
}

// A year of interest on the net assets at the market's base rates.
void ExpectInterest(CManager& m, const CTeam& team) {
    const int64_t assets = team.account.GetNetAssets(team.capital);
    // Only one of the two fields is written per call. Net assets of -50000 with a loan base of 40
    // cost 5000 * 40 / 100 = 2000; assets of 0 land here and give 0.
    if (assets < 1)
        m.forecastCost[CManager::kForecastMiscellaneousCost] = ForecastFigure(-assets / 10 * g_interestRates.loanBase / 100);
    else
        m.forecastIncome[CManager::kForecastMiscellaneousIncome] =
            ForecastFigure(assets / 10 * g_interestRates.investmentBase / 100);
}

}  // namespace

// A loss becomes 0 and a sum past INT32_MAX stops there, so no stored figure is negative.
int32_t ForecastFigure(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX)); }

SpectatorForecast ForecastSpectatorIncome(const CManager& manager, const CTeam& team, const CLeague& league) {
    const CFinance& account = team.account;
    const int homeMatches = league.GetHomeMatchCount();
    const int64_t holders = std::max(manager.forecastSeasonTickets, 0);
    SpectatorForecast forecast;
    forecast.gate = account.CalcSeasonGateMoney(team.arena, manager.forecastSpectators, holders, homeMatches);
    // Price 2500, 1000 holders and 17 home matches give 2500 * 1000 / 100 = 25000, times 17 =
    // 425000. A negative ticket forecast counts as no holders.
    forecast.seasonTickets = static_cast<uint32_t>(
        std::min<int64_t>(account.GetSeasonTicketPrice() * holders / 100 * homeMatches, UINT32_MAX));
    return forecast;
}

uint32_t ForecastSponsorIncome(const CManager& manager, const CFinance& account) {
    const ContractRecord sponsor = account.GetContract(kContractMainSponsor);
    const int64_t pool = int64_t{account.GetSponsorPool().yearlyAmount} * std::max(manager.forecastPoolParticipants, 0);
    const int64_t sum =
        int64_t{sponsor.amount} + sponsor.targetBonus + account.GetContract(kContractArenaSponsor).amount + pool;
    return static_cast<uint32_t>(std::min<int64_t>(sum, UINT32_MAX));
}

uint32_t ForecastEmployeeCosts(const CFinance& account) {
    const ContractRecord coach = account.GetContract(kContractCoach);
    const ContractRecord manager = account.GetContract(kContractManager);
    const int64_t sum = int64_t{coach.amount} + coach.targetBonus + manager.amount + manager.targetBonus +
                        account.GetContract(kContractKeeperCoach).amount;
    return static_cast<uint32_t>(std::min<int64_t>(sum, UINT32_MAX));
}

int64_t DrawMerchandiseCost(int64_t sales) {
    // The percent is redrawn on each call, so equal sales may give different costs.
    return sales * (kLeastMerchandiseCostPercent + RandBelow(kMerchandiseCostSpread)) / 100;
}

void RefreshSeasonForecast(CManager& manager, const CTeam& team, const CLeague& league) {
    // Sponsor and spectator income are recomputed in full on each call, so this may run again
    // after the contracts or the crowd forecasts change.
    manager.forecastIncome[CManager::kForecastSponsorIncome] = ForecastFigure(ForecastSponsorIncome(manager, team.account));
    const SpectatorForecast spectators = ForecastSpectatorIncome(manager, team, league);
    manager.forecastIncome[CManager::kForecastSpectatorIncome] =
        ForecastFigure(int64_t{spectators.gate} + spectators.seasonTickets);
    RaiseTo(manager.forecastCost[CManager::kForecastEmployeeCost], ForecastEmployeeCosts(team.account));
}

void ComputeSeasonForecast(CManager& manager, CTeam& team, const CLeague& league) {
    const int level = league.division;
    const float strength = team.GetAverageStrength();
    manager.forecastCost[CManager::kForecastPlayerCost] = ForecastFigure(team.CalcSquadWageBill(league));
    RaiseTo(manager.forecastCost[CManager::kForecastYouthCost],
            int64_t{CalcYouthTeamCosts(strength)} + team.GetYouthWageBill());
    RaiseTo(manager.forecastCost[CManager::kForecastAmateurCost],
            CalcAmateurTeamCosts(strength, team.GetFinancialEnvironment()));

    // Set only while zero, so values kept from before stay; RefreshSeasonForecast and
    // ExpectMerchandise below read them.
    if (manager.forecastSpectators == 0)
        manager.forecastSpectators = ExpectedSpectatorsAverage(manager, team, level);
    if (manager.forecastSeasonTickets == 0)
        manager.forecastSeasonTickets = manager.seasonTicketTarget != 0
                                            ? manager.seasonTicketTarget
                                            : team.account.CalcSeasonTicketHolders(level, team);
    ExpectPoolOfSponsors(manager, team, league);
    RefreshSeasonForecast(manager, team, league);
    ExpectMerchandise(manager, team, level);
    ExpectInterest(manager, team);
    manager.forecastIncome[CManager::kForecastMediaIncome] = ForecastFigure(CalcLeagueTvShare(level));
}

void KeepSeasonForForecast(CManager& manager, const CFinance& account) {
    // PayTax calls this before ClearSeasonFigures, since the youth and amateur figures read here
    // come from the season figures it clears.
    manager.forecastPoolParticipants =
        static_cast<int32_t>(std::min<uint32_t>(account.GetSponsorPool().participants, kMostForecastPoolParticipants));
    manager.forecastCost[CManager::kForecastYouthCost] = ForecastFigure(account.GetFigure(kCostYouthTeam));
    manager.forecastCost[CManager::kForecastAmateurCost] = ForecastFigure(account.GetFigure(kCostAmateurTeam));
}

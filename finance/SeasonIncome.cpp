/*
 * Estimates a club's whole season income: gate money and season tickets from the arena's open
 * places, then sponsors, a scaled mean amount from demand and tickets sold, the league's TV share
 * and a return on net assets. A professional account takes its sponsor sums from signed contracts,
 * any other from the formulas adjusted by league level.
 */
#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Team.h"

namespace {

// Net assets earn the base rate per whole thousand, the rest ignored: 2,500 at rate 3 gives 2 * 3
// = 6.
constexpr int64_t kAssetUnit = 1000;

}  // namespace

uint32_t CFinance::CalcSeasonIncome(const CLeague& league, const CTeam& team, uint32_t investmentBaseRate) const {
    const int level = league.division;
    const bool professionalLeague = league.IsProfessional();
    const CArena& arena = team.arena;
    const CArena::OpenPlaces open = arena.CountOpenPlaces();
    const int64_t capacity = open.capacity;
    const int64_t homeMatches = league.GetHomeMatchCount();
    const int64_t sold = GetSeasonTicketsSold();
    const int64_t demand = CalcSeasonSpectators(level, team.GetFanAmount());

    int64_t bench = GetAdmissionFee(kBenchAdmission);
    int64_t seat = GetAdmissionFee(kSeatAdmission);
    // Both fees at 0 mean none are set, so the level's standard fees are used.
    if (bench == 0 && seat == 0) {
        const AdmissionFees standard = CalcAdmissionFees(level, team);
        bench = standard.bench;
        seat = standard.seat;
    }
    // Fees are weighted by open places: 6000 standing at 1000 and 4000 seats at 2000 over 10000
    // give 1400 cents.
    const int64_t meanFee = (int64_t{open.standing} * bench + int64_t{open.seats} * seat) / capacity;
    // Demand is capped at capacity; season-ticket holders don't pay at the gate, and the count
    // never goes below 0.
    const int64_t paying = std::max<int64_t>(std::min(demand, capacity) - sold, 0);
    int64_t income = (meanFee * paying / 100 + int64_t{GetSeasonTicketPrice()} * sold / 100) * homeMatches;
    // Levels 0 and 1 add one extra match at full demand per kHomeMatchesPerExtraMatch home
    // matches.
    if (level < 2)
        income += meanFee * demand / 100 * (homeMatches / kHomeMatchesPerExtraMatch);

    const int position = league.GetTablePosition(&team);
    const int teamCount = CountTableTeams(*this, league);
    const int fans = team.GetFanAmount();
    const int environment = team.GetFinancialEnvironment();
    const int d = static_cast<int>(demand);
    if (IsProfessional()) {
        const ContractRecord mainSponsor = GetContract(kContractMainSponsor);
        income += int64_t{mainSponsor.amount} + mainSponsor.targetBonus + GetContract(kContractArenaSponsor).amount;
    } else {
        income += AdjustAmountByLevel(CalcMainSponsorSum(d, environment, level, position, teamCount), level,
                                      professionalLeague);
        income += AdjustAmountByLevel(CalcArenaSponsorSum(d, static_cast<uint32_t>(capacity), arena.GetScoreBoard(),
                                                          level, position, teamCount),
                                      level, professionalLeague);
    }
    uint32_t participants = 0;
    income += AdjustAmountByLevel(CalcSponsorPool(fans, environment, level, position, teamCount, participants),
                                  level, professionalLeague);
    income += CalcScaledMeanAmount(static_cast<uint32_t>(demand), static_cast<uint32_t>(sold));
    income += CalcLeagueTvShare(level);

    const int64_t netAssets = GetNetAssets(team.capital);
    if (netAssets > 0)
        income += netAssets / kAssetUnit * investmentBaseRate;
    // The estimate is never less than the income already booked, nor more than 32 bits hold.
    return static_cast<uint32_t>(std::clamp<int64_t>(income, GetTotalIncome(), UINT32_MAX));
}

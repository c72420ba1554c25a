/*
 * Computes the club economy's standard prices, sponsor, television and staff sums and youth and
 * amateur team costs from league level, table place, fans and strength. Nearly every step is
 * integer arithmetic whose divisions truncate, so reordering steps shifts results by a few units.
 * Shared helpers scale a base sum by level and table place before the price rise, which is read
 * anew on every call; only constant tables are kept.
 */
#include "finance/IncomeFormulae.h"

#include <algorithm>
#include <array>

#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/PriceRise.h"
#include "world/Team.h"

const char* const g_merchandiseNames[kFanArticleKinds] = {"jersey", "t-shirt", "flag", "scarf", "pennant"};

namespace {

constexpr int kTopLeagueDemand = 700000;  // hundredths of spectators

constexpr int32_t kBaseBenchFee = 1200;
constexpr int32_t kBaseSeatFee = 1800;
constexpr int kNormalFanAmount = 4;
constexpr int kMaxLowerLeagueFeeCut = 75;
constexpr int kScoreBoardWithoutSurcharge = 2;

constexpr std::array<int32_t, kFanArticleKinds> kMerchandisePrices = {1500, 400, 320, 400, 150};
struct QuantityDiscount {
    int32_t fromCount;
    int32_t percent;
};
// Ordered from the largest count down, as the purchase price takes only the first threshold
// reached: 600 articles get 10 %, not 5 %.
constexpr std::array<QuantityDiscount, 3> kQuantityDiscounts = {{{1000, 15}, {500, 10}, {100, 5}}};

// Costs of a youth or amateur team by the whole mean strength of its squad.
constexpr std::array<uint32_t, 14> kTeamCostCurve = {1000,   3500,   7000,   12000,  20000,  30000,  50000,
                                                     70000,  120000, 200000, 380000, 540000, 710000, 800000};
constexpr uint32_t kYouthCostShare = 6;
constexpr uint32_t kAmateurCostShare = 7;

constexpr uint32_t kTopStaffSalary = 100000;
constexpr int kTopCompetence = 10;
constexpr uint32_t kTopLeagueTvShare = 50000;

int32_t Permille() { return g_manager.GetInflationPermille(); }
uint32_t Inflated(uint32_t amount) { return RaiseByPriceRise(amount, Permille()); }

int32_t RoundDown(int32_t value, int32_t unit) { return value - value % unit; }

// The first of the table gets 1.3 (T - 1) / T of the amount, the last 0.9 (T - 1) / T.
uint32_t ScaleByPosition(uint32_t amount, int position, int teamCount) {
    // No table: the amount stays as it is.
    if (teamCount <= 0)
        return amount;
    // The product is taken in 64 bits. With 18 teams the factor runs from 221 at first place to
    // 153 at last, so 100000 becomes 122777 or 85000.
    const int64_t factor = int64_t{teamCount - 1} * 13 - (int64_t{position} * 4 - 4);
    // At least nought: a place far below the stored team count (an account
    // that is not professional) makes the factor negative, and the amount
    // would wrap to a huge one.
    return static_cast<uint32_t>(std::max<int64_t>(0, amount * factor / (int64_t{teamCount} * 10)));
}

// Lower leagues pay less: by the level, and again below the second.
uint32_t ScaleByLevel(uint32_t amount, int leagueLevel) {
    if (leagueLevel > 0)
        amount /= static_cast<uint32_t>(leagueLevel);
    // Level 3 divides again by 1, so the second cut starts at level 4: 80000 there becomes 20000,
    // then 10000.
    if (leagueLevel > 2)
        amount /= static_cast<uint32_t>(leagueLevel - 2);
    return amount;
}

uint32_t TeamCostCurve(float meanStrength) {
    const int last = static_cast<int>(kTeamCostCurve.size()) - 1;
    if (!(meanStrength > 0))
        return kTeamCostCurve[0];
    if (meanStrength >= last)
        return kTeamCostCurve[last];
    const int whole = static_cast<int>(meanStrength);
    // Interpolates between neighbouring whole strengths by tenths, dropping hundredths: 2.37 gives
    // tenths 3 and (12000 * 3 + 7000 * 7) / 10 = 8500.
    const uint32_t tenths = static_cast<uint32_t>(static_cast<int>(meanStrength * 10) % 10);
    return (kTeamCostCurve[whole + 1] * tenths + kTeamCostCurve[whole] * (10 - tenths)) / 10;
}

// Cuts to thousands above 10000, to hundreds from 1001, to tens above 100: 8571 becomes 8500,
// 10500 becomes 10000.
uint32_t RoundTeamCosts(uint32_t v) {
    if (v > 10000)
        return v - v % 1000;
    if (v >= 1001)
        return v - v % 100;
    if (v > 100)
        return v - v % 10;
    return v;
}

}  // namespace

// Each lower league draws fewer, and each step of fans below "full" a
// third fewer in the top league, less so further down.
int CalcSpectatorDemand(int leagueLevel, int fanAmount) {
    int d = kTopLeagueDemand;
    // Each level from this one up to the second divides by its own factor: 4.5 for level 2, 3.3
    // for 3, 2.1 for 4, and 1.2 from level 5 on.
    for (int k = leagueLevel; k >= 2; --k)
        d = d * 100 / std::max(570 - (k - 1) * 120, 120);
    const int fanDivisor = std::max(150 - (leagueLevel - 1) * 5, 135);
    // Amounts of full fans or more skip the loop. At level 1 with 5 fans, 700000 becomes 466666,
    // which gives 4666 spectators.
    for (int step = fanAmount; step < kFullFanAmount; ++step)
        d = d * 100 / fanDivisor;
    return d / 100;
}

int64_t CalcSeasonSpectators(int leagueLevel, int fanAmount) {
    // A level 2 demand of 1555 becomes 1710; from level 3 on the tenth is added twice.
    int64_t d = int64_t{CalcSpectatorDemand(leagueLevel, fanAmount)} * 11 / 10;
    if (leagueLevel > 2)
        d = d * 11 / 10;
    return d;
}

AdmissionFees CalcAdmissionFees(int leagueLevel, const CTeam& team) {
    return CalcAdmissionFees(leagueLevel, team.GetFanAmount(), team.arena.GetScoreBoard());
}

AdmissionFees CalcAdmissionFees(int leagueLevel, int fanAmount, int scoreBoard) {
    const int32_t k = fanAmount - kNormalFanAmount;
    // Each fan away from normal moves the bench fee by 150 and the seat fee by 180 cents, so 6
    // fans give 1500 and 2160.
    AdmissionFees fees{kBaseBenchFee + ((kBaseBenchFee * k) >> 3), kBaseSeatFee + kBaseSeatFee * k / 10};
    if (leagueLevel > 1) {
        // From the fifth league on the cut stays at its limit.
        const int cut = leagueLevel >= 5 ? kMaxLowerLeagueFeeCut : (1 << (leagueLevel + 1)) + 20;
        // Level 2 cuts 28 %, level 3 36 %, level 4 52 %: a 1800 seat fee becomes 1296 at level 2.
        fees.seat -= cut * fees.seat / 100;
        fees.bench -= cut * fees.bench / 100;
    }
    const int surcharge = (scoreBoard - kScoreBoardWithoutSurcharge) * 3;
    if (surcharge > 0) {
        fees.seat += fees.seat * surcharge / 100;
        fees.bench += fees.bench * surcharge / 100;
    }
    const int32_t p = Permille();
    fees.seat += fees.seat * p / 1000;
    fees.bench += fees.bench * p / 1000;
    return fees;
}

int CountTableTeams(const CFinance& account, const CLeague& league) {
    return account.IsProfessional() ? static_cast<int>(league.clubs.size()) : league.storedClubCount;
}

uint32_t CalcMainSponsorSum(int demand, int environment, int leagueLevel, int position, int teamCount) {
    uint32_t s = static_cast<uint32_t>(demand * 40 + environment * 45000);
    if (leagueLevel > 0)
        s /= static_cast<uint32_t>(leagueLevel);
    if (leagueLevel > 2)
        s = s * 100 / static_cast<uint32_t>((leagueLevel - 2) * 40 + 100);
    return Inflated(ScaleByPosition(s, position, teamCount));
}

uint32_t CalcArenaSponsorSum(int demand, uint32_t capacity, int scoreBoard, int leagueLevel, int position,
                             int teamCount) {
    uint32_t s = ((static_cast<uint32_t>(demand) + capacity) >> 1) * 50;
    s = Inflated(ScaleByPosition(ScaleByLevel(s, leagueLevel), position, teamCount));
    // The board bonus comes after the price rise and works on whole hundreds: a board of 4 adds 4
    // %, one of 3 adds 2 %.
    if (scoreBoard >= 3)
        s += s / 100 * static_cast<uint32_t>(2 * scoreBoard - 4);
    return s;
}

uint32_t CalcSponsorPool(int fanAmount, int environment, int leagueLevel, int position, int teamCount,
                         uint32_t& participants) {
    const uint32_t s = Inflated(ScaleByPosition(
        ScaleByLevel(static_cast<uint32_t>((fanAmount + environment) * 30000), leagueLevel), position, teamCount));
    participants = static_cast<uint32_t>((fanAmount + environment) * 5 + 1);
    // If each would get less than 400 euros, half as many share it, but only once and never below
    // one: 16 become 8.
    if (s / participants < 400 && participants >= 2)
        participants >>= 1;
    return s;
}

int32_t CalcMerchandisePurchasePrice(int kind, int32_t count) {
    if (kind < 0 || kind >= kFanArticleKinds)
        return 0;
    // The price rise comes before the discount, and the result is cut to ten cents: without a
    // rise, 1500 for 500 articles gives 1350.
    int32_t price = static_cast<int32_t>(Inflated(static_cast<uint32_t>(kMerchandisePrices[kind])));
    for (const QuantityDiscount& d : kQuantityDiscounts)
        if (count >= d.fromCount) {
            price -= price * d.percent / 100;
            break;
        }
    return RoundDown(price, 10);
}

uint32_t CalcScaledMeanAmount(uint32_t a, uint32_t b) { return Inflated(((a + b) >> 1) * 50); }

uint32_t AdjustAmountByLevel(uint32_t amount, int leagueLevel, bool professional) {
    if (leagueLevel > 2 && professional)
        return amount + amount / 2;
    if (leagueLevel < 3 && !professional)
        return amount >> 1;
    return amount;
}

uint32_t CalcStaffSalary(int competence, int leagueLevel, bool professional) {
    uint32_t s = kTopStaffSalary;
    // Each competence step below 10 divides by 1.2, each level from the second by 1.6: competence
    // 8 at level 2 gives 83333, 69444, then 43402.
    for (int c = kTopCompetence; c > competence && c > 0; --c)
        s = s * 100 / 120;
    for (int level = 2; level <= leagueLevel && s > 0; ++level)
        s = s * 100 / 160;
    if (!professional)
        s /= 2;
    return Inflated(s);
}

uint32_t GetTeamCostCurveValue(int wholeStrength) {
    return Inflated(TeamCostCurve(static_cast<float>(wholeStrength)));
}

uint32_t CalcYouthTeamCosts(float meanStrength) {
    return RoundTeamCosts(Inflated(TeamCostCurve(meanStrength) / kYouthCostShare));
}

uint32_t CalcYouthSpending(const CTeam& club, const CLeague& league) {
    return league.IsPassive() ? CalcYouthTeamCosts(club.GetAverageStrength())
                              : club.account.GetFigure(kCostYouthTeam);
}

uint32_t CalcAmateurTeamCosts(float meanStrength, int environment) {
    uint32_t v = TeamCostCurve(meanStrength) / kAmateurCostShare;
    // Each step of a positive environment adds 7 %; a negative one counts as nought.
    v += v * 7 * static_cast<uint32_t>(std::max(environment, 0)) / 100;
    return RoundTeamCosts(Inflated(v));
}

uint32_t CalcLeagueTvShare(int leagueLevel) { return Inflated(leagueLevel < 2 ? kTopLeagueTvShare : 0); }

void RoundContractAmounts(ContractRecord& contract) {
    contract.amount -= contract.amount % 100;
    contract.targetBonus -= contract.targetBonus % 10;
    contract.continentalOrTitleBonus -= contract.continentalOrTitleBonus % 100;
    contract.nationalCupOrPointBonus -= contract.nationalCupOrPointBonus % 10;
}

// A player in money: wage demand, transfer value, contract and negotiation
// figures, and the development outlook that moves them.
#include <algorithm>
#include <cstdlib>

#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/PlayerMath.h"
#include "world/PlayerWages.h"
#include "world/PriceRise.h"

namespace {

// Per mille; strength classes above 10 use entry 10.
constexpr int kMaxTrendStrength = 10;
// Per-mille factors ScaleTrend applies by strength class: above 1000 a rise grows and a fall
// shrinks, below 1000 the reverse.
constexpr int g_developmentByStrength[kMaxTrendStrength + 1] = {1400, 1500, 1300, 1200, 1100, 1000,
                                                                950,  900,  850,  700,  650};
// The same by talent 0 to 3: talent 0 damps a rise to 70 % and deepens a fall by 1000 / 700.
constexpr int g_developmentByTalent[4] = {700, 850, 1000, 1200};

// Floor of every wage demand, so dividing by the demand never meets zero.
constexpr uint32_t kMinWageDemand = 200;
constexpr int kUnhappyGreedPenalty = 10;

// w ± p %, each share rounded down.
uint32_t AddPercent(uint32_t w, int p) {
    // The share is taken in 64 bits so p x w cannot overflow; w 1000 with p -15 gives 850.
    const uint64_t share = static_cast<uint64_t>(std::abs(p)) * w / 100;
    return static_cast<uint32_t>(p >= 0 ? w + share : w - share);
}

// Scales d by a per-mille factor: up when positive, down when not.
int ScaleTrend(int d, int permille) { return d > 0 ? d * permille / 1000 : d * 1000 / permille; }

// Months of the season passed: July 0 ... December 5, January 7 ... June 12
// (the turn of the year counts one month more).
int SeasonMonth(int month) {
    return month >= kSeasonStartMonth ? month - kSeasonStartMonth : month + kSeasonEndMonth;
}

}  // namespace

// Per-mille pull of age: 20 gives +400, 25 to 32 nothing, 35 gives -240.
int AgeTrend(int age) {
    if (age < 25)
        return (25 - age) * 80;
    if (age > 32)
        return (32 - age) * 80;
    return 0;
}

// An amateur keeps four fifths of a rise. Both tables then scale the trend, and a result outside
// -700..800 shrinks by tenths until inside: 1000 becomes 900, 810, then 729.
int ScaleDevelopmentTrend(int d, int strength, int talent, bool professional) {
    if (!professional && d > 0)
        d = d * 4 / 5;
    const int s = std::min(strength, kMaxTrendStrength);
    d = ScaleTrend(d, g_developmentByStrength[s]);
    // A divine talent (4) has no entry of its own: it develops as talent 3.
    d = ScaleTrend(d, g_developmentByTalent[std::clamp(talent, 0, kMaxTalent)]);
    while (d > 800 || d < -700)
        d = d * 9 / 10;
    // At exactly the talent's cap class a rise is dropped; GetDevelopmentTrend may then give back
    // a small one.
    if (s == talent * 2 + 4 && d > 0)
        d = 0;
    return d;
}

// Blends the wage towards the next class's table wage by the trend's size: a trend of 500 keeps
// half the current wage and adds half the next class's, then moves the sum by trend x size / 1000
// per mille, +25 % here and -25 % for -500. Outside the class range only the reduced current share
// remains.
uint32_t MoveWageByTrend(uint32_t wage, int strength, int trend) {
    if (trend == 0)
        return wage;
    const int size = std::abs(trend);
    uint32_t w = static_cast<uint32_t>(1000 - size) * (wage / 10) / 100;
    const int next = strength + (trend > 0 ? 1 : -1);
    if (next >= 0 && next <= kMaxStrengthClass) {
        w += static_cast<uint32_t>(size) * g_playerWageByStrength[next] / 1000;
        const int64_t e = static_cast<int64_t>(trend) * size / 1000;
        w = static_cast<uint32_t>(w + static_cast<int64_t>(w) * e / 1000);
    }
    return w;
}

// Starts from his class's table wage moved by his development outlook, then applies in turn
// talent, amateur status, motivation, traits, skills, a second position, age, strength offset and
// price rise, most as a percentage of the running wage.
uint32_t CPlayer::GetWageDemand(bool professional, int leagueLevel, bool skipMotivationAndAge,
                                bool skipDevelopment, int inflationPermille) const {
    const int strength = GetStrengthClass();
    const int age = GetAge();
    uint32_t w = MoveWageByTrend(g_playerWageByStrength[std::min(strength, kMaxStrengthClass)], strength,
                                 skipDevelopment ? 0 : GetDevelopmentTrend(age));
    // Each talent step below kMaxTalent takes a quarter off.
    for (int t = GetTalent(); t < kMaxTalent; ++t)
        w = w * 75 / 100;
    if (!professional) {
        w = w * 100 / 150;
        // Below level 3 an amateur's wage is divided further: class 4 at level 5 by 150 %, to two
        // thirds.
        if (leagueLevel > 3)
            w = w * 100 / static_cast<uint32_t>(strength * 5 + (leagueLevel - 3) * 15 + 100);
    }
    if (!skipMotivationAndAge)
        w = AddPercent(w, -FloorDiv(100 - motivation, 2));

    int traits = 0;
    traits += HasCharacterTrait(kLeader) ? 5 : 0;
    traits -= HasCharacterTrait(kModelPlayer) ? 5 : 0;
    traits += HasCharacterTrait(kGreedyForMoney) ? 8 : 0;
    traits -= HasCharacterTrait(kClubPlayer) ? 5 : 0;
    traits -= HasCharacterTrait(kApathy) ? 10 : 0;
    traits += HasStyleTrait(kFighter) ? 3 : 0;
    traits += HasStyleTrait(kAllrounder) ? 6 : 0;
    traits += HasStyleTrait(kFlexible) ? 3 : 0;
    traits += HasStyleTrait(kEgoist) ? 3 : 0;
    traits += ThrowsLeft() ? 10 : 0;
    w = AddPercent(w, traits);

    // Two per cent on for every skill point above the normal sum, and off for every point below.
    w = AddPercent(w, 2 * (GetSkillLevelSum() - kSkillCount * kNormalSkill));

    if (GetAltPosition() >= 0)
        w += w * 8 / 100;
    if (!skipMotivationAndAge) {
        // Age curve: 18 gives -18 %, 24 none, 28 +12 %; past 28 it bends down, 30 to +8 % and 35
        // to -2 %, never below -40 %.
        int a = (age - 18) * 3 - 18;
        if (a > 12)
            a -= (age - 28) * 5;
        w = AddPercent(w, std::max(a, -40));
    }
    // A quarter of the strength offset, in per cent.
    w = AddPercent(w, FloorDiv(strengthOffset, 4));
    w = RaiseByPriceRise(w, inflationPermille);
    return std::max(w, kMinWageDemand);
}

// Long contracts count less: months past 36 count a quarter, then months past 16 a half, so 24
// counts 20 and 60 counts 29.
int CountedContractMonths(int monthsLeft) {
    int q = monthsLeft;
    if (q >= 36)
        q = (q - 36) / 4 + 36;
    if (q >= 16)
        q = (q - 16) / 2 + 16;
    return q;
}

uint32_t CPlayer::GetTransferValue(int inflationPermille) const {
    if (styleTraits & kNoTransferValue)
        return 0;
    // A quarter of his professional wage demand at level 1.
    uint32_t v = GetWageDemand(true, 1, false, false, inflationPermille) / 4;
    // Every player is born before the game date; a birthday set in the
    // future must not divide by zero.
    const int age = std::max(GetAge(), 1);
    // Young and talented players are worth more: talent 2 at age 20 gives 3 x 85 / 20 = 12, so v x
    // 12 / 10.
    v = v * static_cast<uint32_t>((GetTalent() + 1) * 85 / age) / 10;
    // A contract that has run out is worth nothing, not a wrapped-around fortune.
    const int months = CountedContractMonths(contractYears * 12 - SeasonMonth(g_gameDate.Month()));
    v = months > 0 ? static_cast<uint32_t>(static_cast<uint64_t>(v) * months / 12) : 0;
    // Above 10000 rounded down to thousands, otherwise to hundreds.
    return v > 10000 ? v / 1000 * 1000 : v / 100 * 100;
}

uint32_t CPlayer::GetContractValuePerYear(int inflationPermille) const {
    // A contract run down to 0 years is valued as its last year.
    uint32_t v = GetTransferValue(inflationPermille) / std::max<uint32_t>(contractYears, 1);
    // Each talent step takes a quarter off.
    for (int t = 0; t < GetTalent(); ++t)
        v = v * 3 / 4;
    return v;
}

ContractDemand CPlayer::ComputeContractDemand(bool professional, int leagueLevel, int matchesPerSeason,
                                              int inflationPermille) const {
    const uint32_t w = GetWageDemand(professional, leagueLevel, false, false, inflationPermille);
    // The salary's share of the demand grows 3 points a year from 30 at 16 and is kept within
    // 30..70 %; age 24 gives 54.
    int share = (GetAge() - 16) * 3 + 30;
    share += HasCharacterTrait(kNervous) ? 10 : 0;
    share += HasStyleTrait(kLazyPlayer) ? 6 : 0;
    share -= HasStyleTrait(kDiligentPlayer) ? 6 : 0;
    share += HasStyleTrait(kHomeMatchesOnly) ? 5 : 0;
    share = std::clamp(share, 30, 70);

    ContractDemand demand;
    demand.salary = w * static_cast<uint32_t>(share) / 100;
    // The rest is paid as a bonus per match, spread over at least one match.
    demand.bonus = w * static_cast<uint32_t>(100 - share) / 100 / static_cast<uint32_t>(std::max(matchesPerSeason, 1));
    // A share of 30 asks 1 year, 48 two, 66 or more three; a club player one more, an amateur
    // always 1.
    demand.years = std::min((share - 30) / 18 + 1, 3) + (HasCharacterTrait(kClubPlayer) ? 1 : 0);
    if (!professional)
        demand.years = 1;
    return demand;
}

int CPlayer::GetContractSatisfaction(bool professional, int leagueLevel, int expectedMatches,
                                     int inflationPermille) const {
    // No matches count as none, and a large bonus times the matches must not
    // wrap the pay or the percent.
    const uint64_t paid = GetSalary() + static_cast<uint64_t>(GetBonus()) * std::max(expectedMatches, 0);
    const uint32_t demand = GetWageDemand(professional, leagueLevel, false, false, inflationPermille);
    // Pay as a percent of the demand, which is never below 200; greedy players are 10 points less
    // content, and the result never goes below 0.
    int percent = static_cast<int>(std::min<uint64_t>(paid * 100 / demand, INT32_MAX));
    if (HasCharacterTrait(kGreedyForMoney))
        percent -= kUnhappyGreedPenalty;
    return std::max(percent, 0);
}

uint32_t CPlayer::GetTrainingCompensation() const {
    const int age = GetAge();
    if (age > 22)
        return 0;
    // Only players up to 22 earn it; ages below 17 count as 17 and 22 as 21. Talent 2 and class 5
    // at 19 give 3 x 500 x 190 / 1000 x 10 = 2850.
    const int counted = std::clamp(age, 17, 21);
    return static_cast<uint32_t>((counted - 16) * 500 * (GetTalent() * 45 + GetStrengthClass() * 20) / 1000 * 10);
}

NegotiationParams CPlayer::GetNegotiationParams() const {
    const int s = GetStrengthClass();
    const int age = GetAge();
    // A strength class of 0 does not exist; it must not divide by zero.
    const int r = std::max(IntRoot(s * s * s * 100, 2) / 10, 1);
    NegotiationParams params;
    // Entries 0 and 1 always sum to 1000; age 30 gives 966 and 34.
    params[1] = age * 2 - 26;
    params[0] = 1000 - params[1];
    // A larger r raises entry 2 and shrinks entries 3 to 7; entry 3's age term is positive only
    // past 25.
    params[2] = r * 120;
    params[3] = (age > 25 ? 200 - (age - 25) * 10 : -200 - (age - 17) * 12) / r + 1;
    params[4] = params[5] = params[6] = 80 / r + 1;
    params[7] = 400 / r + 1;
    return params;
}

uint32_t CPlayer::GetNegotiationScale(bool professional, int leagueLevel, int inflationPermille) const {
    const uint32_t demand = GetWageDemand(professional, leagueLevel, false, false, inflationPermille);
    return static_cast<uint32_t>(IntRoot(static_cast<int>(demand), 2)) * 10 * GetStrengthClass();
}

// Amateur contracts report only pay; options, clause, years and fee stay at PlayerContract's
// defaults.
PlayerContract CPlayer::GetContract() const {
    PlayerContract c;
    c.salary = GetSalary();
    c.bonus = GetBonus();
    c.professional = IsProfessional();
    if (c.professional) {
        c.playerOption = contractFlags & kPlayerOption;
        c.clubOption = contractFlags & kClubOption;
        c.clause = GetContractClause();
        c.years = contractYears;
        c.fixedFee = GetFixedTransferFee();
    }
    return c;
}

// Clears options and clause in the caller's amateur contract. Salary is stored rounded to hundreds
// and the bonus to tens, both to the nearest and capped at the field width; the fixed fee rounds
// down.
void CPlayer::SetContract(PlayerContract& c) {
    if (!c.professional) {
        c.playerOption = c.clubOption = false;
        c.clause = 0;
    }
    // Amounts beyond the stored widths are kept at the largest, not wrapped.
    salaryHundreds = static_cast<uint16_t>(std::min<uint64_t>((c.salary + 50ull) / 100, UINT16_MAX));
    bonusTens = static_cast<uint16_t>(std::min<uint64_t>((c.bonus + 5ull) / 10, UINT16_MAX));
    contractFlags = static_cast<uint8_t>((c.professional ? kProfessional : 0) | (c.playerOption ? kPlayerOption : 0) |
                                         (c.clubOption ? kClubOption : 0) | (c.clause & kClauseMask));
    contractYears = static_cast<uint8_t>(c.professional ? c.years : 1);
    fixedFeeHundreds = static_cast<uint16_t>(c.professional ? std::min<uint32_t>(c.fixedFee / 100, UINT16_MAX) : 0);
}

int CPlayer::GetDevelopmentTrend() const { return GetDevelopmentTrend(GetAge()); }

// Sums per-mille pulls: age, 70 per point of average form above 10, 120 per point of grade below 3
// (a grade of 0 is skipped), +400 for a professional with more than 10 league matches per class,
// and +300 for a professional below class 3 aged 26 to 31. After scaling, a player at or past his
// cap with average form above 13 gets a trend of 5.
int CPlayer::GetDevelopmentTrend(int age) const {
    const int strength = GetStrengthClass();
    // A divine talent (4) grows up to class 12: only the talent table stops at 3.
    const int talent = GetTalent();
    int d = AgeTrend(age);
    d += static_cast<int>((static_cast<double>(averageForm) - 10) * 70);
    if (averageGrade != 0)
        d += static_cast<int>(-(static_cast<double>(averageGrade) - 3) * 120);
    if (IsProfessional() && leagueMatches > 10 * strength)
        d += 400;
    if (IsProfessional() && strength < 3 && age >= 26 && age <= 31)
        d += 300;
    d = ScaleDevelopmentTrend(d, strength, talent, IsProfessional());
    const int s = std::min(strength, kMaxTrendStrength);
    const int cap = talent * 2 + 4;
    if (s >= cap && d >= 0 && averageForm > 13.0f)
        d = 5;
    return d;
}

// The class stays in 1..kMaxStrengthClass and, when capped, a step past 2 x talent + 4 changes
// nothing. A deficit scales with the class ratio (-12 from 4 to 5 becomes -15); a bonus is scaled
// by old over new, then keeps half of what that took: 20 from 5 to 6 gives 16 + 2 = 18.
void CPlayer::ChangeStrength(int delta, bool capByTalent) {
    const int old = GetStrengthClass();
    const int next = std::clamp(old + delta, 1, kMaxStrengthClass);
    if (capByTalent && next > GetTalent() * 2 + 4)
        return;
    int o = strengthOffset;
    // Class 0 (lifted by Normalize) would divide by nought: its offset stays.
    if (delta != 0 && old > 0) {
        if (o < 0) {
            o = o * next / old;
        } else if (o > 0) {
            const int t = o * old / next;
            o = t + FloorDiv(o - t, 2);
        }
    }
    strengthTalent = static_cast<uint8_t>(next << 4 | GetTalent());
    // A scaled offset leaves the record's range, and a signed byte would wrap
    // a large deficit into a bonus on the next rise.
    strengthOffset = static_cast<int8_t>(std::clamp(o, kMinStrengthOffset, kMaxStrengthOffset));
}

// Class minus 1, plus freshness and fitness over 100, plus form / 10 - 1, times motivation in per
// cent, never below 0.2: class 6, freshness 60, fitness 40, form 10 and motivation 100 give 6.0.
float CPlayer::BaseStrength() const {
    float a = (freshness + fitness) / 100.0f;
    a = static_cast<float>(GetStrengthClass() - 1) + a;
    a = (GetForm() / 10.0f - 1.0f) + a;
    a = motivation / 100.0f * a;
    return std::max(a, 0.2f);
}

void CPlayer::ComputeBaseStrength() { playingStrength = BaseStrength(); }

float CPlayer::StrengthFor(bool inSlot) const { return StrengthFrom(BaseStrength(), inSlot); }

// Outside a slot, an outfield player put in goal drops to a fifth, other outfield players take
// their offset as a percent, and keepers stay at base.
float CPlayer::StrengthFrom(float base, bool inSlot) const {
    if (inSlot)
        return base * SlotFactor(GetSlot());
    const int regular = GetPosition();
    if (regular != kGoalkeeper && GetSlot() == kGoalkeeper)
        return base * 0.2f;
    if (regular != kGoalkeeper && strengthOffset != 0)
        return (strengthOffset + 100) / 100.0f * base;
    return base;
}

// Times 1 leaves the strength as it is.
float CPlayer::StrengthInSlot(int slot) const { return BaseStrength() * SlotFactor(slot); }

// Later checks override earlier ones: 1.0 on the regular position, 0.8 on the alternative or the
// regular's mirror, 0.7 on the alternative's mirror or for an allrounder outside goal, otherwise
// 0.5, 0.3 for a specialist and 0.2 when goal is involved.
float CPlayer::SlotFactor(int slot) const {
    if (slot == kNoSlot)
        return 1.0f;
    const int regular = GetPosition();
    const int alt = GetAltPosition();
    float factor = 0.5f;
    if (slot == kGoalkeeper || regular == kGoalkeeper)
        factor = 0.2f;
    else if (HasStyleTrait(kSpecialist))
        factor = 0.3f;
    if (HasStyleTrait(kAllrounder) && slot != kGoalkeeper)
        factor = 0.7f;
    if (alt >= 0 && HasMirrorPosition(alt) && slot == MirrorPosition(alt))
        factor = 0.7f;
    if (slot == alt)
        factor = 0.8f;
    if (HasMirrorPosition(regular) && slot == MirrorPosition(regular))
        factor = 0.8f;
    if (slot == regular)
        factor = 1.0f;
    return factor;
}

// playingStrength first holds the bare base and is then replaced by the position-adjusted value.
void CPlayer::UpdatePlayingStrength(bool inSlot) {
    ComputeBaseStrength();
    playingStrength = StrengthFrom(playingStrength, inSlot);
}

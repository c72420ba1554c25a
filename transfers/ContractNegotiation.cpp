#include "transfers/ContractNegotiation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

const std::array<ContractTerms, kContractOfferKindCount> g_contractTermWeights = {{
    {1000, 2000, 2000, 1500, 2, 1111, 5, 10, 1111},
    {1000, 1111, 1111, 1111, 4, 1111, 1111, 1111, 1111},
    {1000, 8000, 8000, 1000, 10, 40, -10, 10, 1111},
    {1000, 1111, 1111, 1111, -10, 1111, 1111, 1111, 1111},
    {1000, 1250, 1000, 1111, 30, -70, -50, 50, -10},
}};

namespace {

// Beyond this the value is divided before it is multiplied, as the points
// were always counted that way.
constexpr int64_t kLargeAmount = 4'000'000;
// A player's match bonus is weighed for a season of this many matches.
constexpr int32_t kStandardMatches = 34;
// Concessions on terms the other side cares this little about never end
// the talks by themselves: they leave one point of patience.
constexpr int32_t kLowInterest = 50;
constexpr int32_t kFullHeartRateSpan = 1600;
constexpr int32_t kSlowestHeartRate = 30;

// Patience held to 32 bits: a wrapped value would change its sign.
int32_t ToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int BestTerm(const ContractTerms& interest, int32_t kind) {
    int best = -1;
    for (int t = 0; t < kContractTermCount; ++t) {
        // A fixed transfer fee alone never brings a player to the table.
        if (kind == kPlayerContract && t == kTermSecondBonus)
            continue;
        const int32_t i = interest[static_cast<size_t>(t)];
        if (i > 0 && (best < 0 || i > interest[static_cast<size_t>(best)]))
            best = t;
    }
    return best;
}

}  // namespace

int64_t ContractNegotiation::CalcOfferValue(const std::array<bool, kContractTermCount>& chosen) const {
    int64_t value = 0;
    for (int t = 0; t < kContractTermCount; ++t) {
        // A weight of 0 (a season of more than 42,500 matches) would divide by zero.
        if (!chosen[static_cast<size_t>(t)] || Weight(t) == 0)
            continue;
        const int64_t term = terms[static_cast<size_t>(t)];
        if (t == kTermBasicSum && term > kLargeAmount)
            value += term / Weight(t) * 1000;
        else
            value += term * 1000 / Weight(t);
    }
    return value;
}

bool ContractNegotiation::Begin(int32_t factor, int32_t offerKind) {
    // The kind indexes the weight table.
    kind = std::clamp(offerKind, 0, kContractOfferKindCount - 1);
    weights = g_contractTermWeights[static_cast<size_t>(kind)];
    if (IsPlayer() && matchesPerSeason > 0)
        weights[kTermFirstBonus] = weights[kTermFirstBonus] * kStandardMatches / matchesPerSeason;
    if (startPatience == 0) {
        const int best = BestTerm(interest, kind);
        if (best < 0)
            return false;
        std::array<bool, kContractTermCount> all;
        all.fill(true);
        int64_t v = CalcOfferValue(all);
        v = v > kLargeAmount ? v / 1000 * factor : v * factor / 1000;
        const int64_t w = Weight(best);
        const int64_t i = Interest(best);
        startPatience = ToInt32(v > kLargeAmount ? v / w * 1000 / i * 1000 : v * 1000 / w * 1000 / i);
        patience = startPatience;
        if (IsPlayer() && !validityPreset) {
            professionalLocked = static_cast<uint8_t>(terms[kTermProfessional] != 0);
            leagueReference = terms[kTermFifth];
            terms[kTermFifth] = 0;
        }
    }
    if (IsPlayer())
        timeLine = 1000;
    return true;
}

bool ContractNegotiation::ApplyConcession(int32_t amount, int term) {
    const int64_t i = Interest(term);
    const int64_t w = Weight(term);
    // No interest or no weight would divide by zero.
    if (i == 0 || w == 0)
        return false;
    int64_t a = kind == kStaffClaim ? -int64_t{amount} : amount;
    // In 32 bits the points of a fee concession for a player worth a few
    // million would overflow.
    int64_t p = std::abs(a) <= 100 ? a * 1'000'000 / w / i : a * 1000 / w * 1000 / i;
    const bool capped = (std::abs(i) < kLowInterest && !IsPlayer() && (p < startPatience || term == kTermYears)) ||
                        (kind == kManagerContract && term == kTermYears);
    if (capped && patience != 1 && p > patience)
        p = patience - 1;
    if (IsPlayer() && term == kTermSecondBonus && amount >= 1 && (p >> 1) > patience)
        p = 2 * int64_t{patience} - 2;
    int64_t left = int64_t{patience} - p;
    if (IsPlayer() && (p >> 1) + left < 0) {
        patience = ToInt32(left);
        OnPlayerContent();
        return false;
    }
    // Whatever is given back, or whatever a player is offered, counts half.
    if ((!IsPlayer() && p < 0) || (IsPlayer() && p > 0))
        left += p >> 1;
    patience = ToInt32(left);
    if (patience < 0)
        running = 0;
    return true;
}

int ContractNegotiation::HeartRate() const {
    // Terms worth no points leave no start patience to measure against.
    if (startPatience == 0)
        return 0;
    const int64_t s = startPatience;
    if (!IsPlayer())
        return ToInt32(patience * int64_t{kFullHeartRateSpan} / s / 10 + kSlowestHeartRate);
    if (patience > startPatience)
        return 0;
    return ToInt32((s - patience) * kFullHeartRateSpan / s / 10 + kSlowestHeartRate);
}

int ContractNegotiation::MoodPicture() const {
    if (!running)
        return 5;
    // Without a start patience (terms worth no points) the share would divide by zero.
    const int64_t r = startPatience == 0 ? 0 : int64_t{patience} * 100 / startPatience;
    if (r < 1)
        return 3;
    if (r < 15)
        return 0;
    if (r < 45)
        return 2;
    if (r < 80)
        return 1;
    return 5;
}

bool ContractNegotiation::TickTimeLine() {
    if (!IsPlayer() || !running)
        return running != 0;
    if (--timeLine < 0)
        running = 0;
    return running != 0;
}

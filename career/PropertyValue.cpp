// What the manager's possessions cost, are worth and are called.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "career/PropertyTables.h"
#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Manager.h"

namespace {

constexpr uint8_t kFirstInvestment = 16;
constexpr int kInvestmentKinds = 6;
// One purchase in five is an investment whatever the amount.
constexpr int kInvestmentDraw = 10;
constexpr int kInvestmentDraws = 2;
// Above this, amounts are divided before they are multiplied.
constexpr uint64_t kDividedFirstAbove = 1000000;
// Bands around the amount: of a small amount from a half in sixths, of a
// larger one from seven tenths in tenths; the middle bands weigh most.
constexpr uint64_t kSmallAmount = 2000;
constexpr std::array<int, 6> kBandWeights = {1, 2, 4, 4, 2, 1};
// An item whose value grows this fast (per mille a year) or faster has its
// year's interest still to earn.
constexpr int32_t kInterestBearingRate = 20;
constexpr int64_t kDaysOfInterestYear = 366;

struct Candidate {
    uint8_t kind;
    int weight;
};

uint8_t DrawInvestment() { return static_cast<uint8_t>(kFirstInvestment + RandBelow(kInvestmentKinds)); }

uint64_t AtStartPrices(uint64_t amount, int inflationPermille) {
    const uint64_t factor = static_cast<uint64_t>(inflationPermille + 1000);
    return amount <= kDividedFirstAbove ? amount * 1000 / factor : amount / factor * 1000;
}

// In 64 bits: a x 7 in 32 bits would wrap for amounts above about 613 million.
std::vector<Candidate> KindsPricedNear(uint64_t a) {
    const bool small = a <= kSmallAmount;
    std::array<uint64_t, 7> bound{};
    bound[0] = small ? a / 2 : a * 7 / 10;
    const uint64_t step = small ? a / 6 : a / 10;
    for (size_t i = 1; i < bound.size(); ++i)
        bound[i] = bound[i - 1] + step;
    std::vector<Candidate> candidates;
    for (uint8_t kind = 0; kind < CProperty::kKinds; ++kind) {
        const uint64_t price = g_propertyPrices[kind];
        if (price <= bound[0] || price >= bound[6])
            continue;
        size_t band = 1;
        while (price >= bound[band])
            ++band;
        candidates.push_back({kind, kBandWeights[band - 1]});
    }
    return candidates;
}

uint8_t DrawWeighted(const std::vector<Candidate>& candidates) {
    int total = 0;
    for (const Candidate& c : candidates)
        total += c.weight;
    const int r = RandBelow(total);
    int sum = 0;
    for (const Candidate& c : candidates) {
        sum += c.weight;
        if (sum > r)
            return c.kind;
    }
    return candidates.back().kind;
}

// The interest of the days of this year already gone is not his. In 64 bits:
// amount x rate in 32 bits would wrap for amounts above about 61 million.
uint32_t StoredAfterPastInterest(uint32_t amount, int32_t rate) {
    const Date today = g_gameDate;
    const int64_t daysLeft = Date(today.Year() + 1, 1, 1).DaysSince(today);
    const int64_t yearsInterest = int64_t{amount} * rate / 1000;
    return static_cast<uint32_t>(int64_t{amount} - yearsInterest * (kDaysOfInterestYear - daysLeft) / kDaysOfInterestYear);
}

// A purchase after today comes only from a damaged save: held no year.
int YearsHeld(const CProperty& item) { return std::max(g_gameDate.Year() - item.purchaseYear, 0); }

}  // namespace

void CProperty::InitRandom(uint32_t amount, std::span<const uint8_t> excludedKinds, bool inUse) {
    used = inUse ? 1 : 0;
    const uint64_t a = AtStartPrices(amount, g_manager.GetInflationPermille());
    if (RandBelow(kInvestmentDraw) < kInvestmentDraws) {
        kind = DrawInvestment();
    } else {
        std::vector<Candidate> candidates = KindsPricedNear(a);
        std::erase_if(candidates, [&](const Candidate& c) {
            return std::find(excludedKinds.begin(), excludedKinds.end(), c.kind) != excludedKinds.end();
        });
        kind = candidates.empty() ? DrawInvestment() : DrawWeighted(candidates);
    }
    purchaseYear = static_cast<uint16_t>(g_gameDate.Year());
    const int32_t rate = g_propertyYearlyRate[kind];
    storedValue = rate >= kInterestBearingRate ? StoredAfterPastInterest(amount, rate) : amount;
}

// A growing value compounds year by year on a per-mille factor; a falling
// one drops by its rate each year, to nothing. The product is taken in 64
// bits and held to 32: shares held for decades pass 32 bits, and the
// compounding stops once the factor alone would.
uint32_t CProperty::GetValue() const {
    const int32_t rate = g_propertyYearlyRate[kind];
    const int years = YearsHeld(*this);
    int64_t factor = int64_t{g_propertyResalePercent[kind]} * 10;
    if (rate >= 0) {
        for (int y = 0; y < years && factor < std::numeric_limits<uint32_t>::max(); ++y)
            factor += factor * rate / 1000;
    } else {
        factor += int64_t{rate} * years;
    }
    factor = std::max<int64_t>(factor, 0);
    const uint64_t value = storedValue <= kDividedFirstAbove ? uint64_t{storedValue} * static_cast<uint64_t>(factor) / 1000
                                                       : uint64_t{storedValue} / 1000 * static_cast<uint64_t>(factor);
    return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

bool CProperty::HasValueLeft() const {
    const int32_t rate = g_propertyYearlyRate[kind];
    return rate >= 0 || int64_t{rate} * YearsHeld(*this) + int64_t{g_propertyResalePercent[kind]} * 10 >= 0;
}

std::string CProperty::GetName() const { return g_propertyNames[kind]; }
std::string CProperty::GetDescription() const { return g_propertyDescriptions[kind]; }
std::string CProperty::GetAdvantageText() const {
    return GetName() + " : " + g_propertyEffectTexts[kind];
}

#include "world/Inflation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/Date.h"
#include "world/GameDate.h"
#include "world/PriceRise.h"

namespace {

constexpr int32_t kYearlyRiseAdd = 12;
// Far beyond any career, and low enough that the yearly step stays in 32 bits.
constexpr int kMaxInflationSeasons = 500;

// Every amount of money asks for the price rise: it is read from the rise
// after each number of seasons, made once, so that season 200 costs what
// season 2 does.
constexpr std::array<int32_t, kMaxInflationSeasons + 1> kPermilleBySeasons = [] {
    std::array<int32_t, kMaxInflationSeasons + 1> permille{};
    for (int i = 1; i <= kMaxInflationSeasons; ++i)
        permille[i] = permille[i - 1] * kYearlyRiseNumerator / 1000 + kYearlyRiseAdd;
    return permille;
}();

// Monthly living costs by coaching level 0-11.
constexpr std::array<uint32_t, 12> g_livingCostsByLevel = {1,    600,  850,  1100, 1400, 1700,
                                                           2100, 2500, 3000, 3500, 4000, 4400};
constexpr int32_t kSalaryShareOfLivingCosts = 20;

}  // namespace

int SeasonsSinceStart(const Date& today, int startYear) {
    int n = today.Year() - startYear;
    if (today.Month() < kSeasonStartMonth)
        --n;
    return n;
}

int InflationPermilleAfter(int seasons) { return kPermilleBySeasons[std::clamp(seasons, 0, kMaxInflationSeasons)]; }

// Only a damaged save holds a level beyond the table or a negative salary,
// which the unsigned comparison would take for a huge cost.
uint32_t MonthlyLivingCosts(int coachingLevel, int32_t salary, int permille) {
    const int level = std::clamp(coachingLevel, 0, static_cast<int>(g_livingCostsByLevel.size()) - 1);
    const uint32_t t = g_livingCostsByLevel[level];
    const uint32_t costs = t + static_cast<uint32_t>(permille) * t / 1000;
    const int32_t salaryShare = salary / kSalaryShareOfLivingCosts;
    return salaryShare > 0 ? std::max(costs, static_cast<uint32_t>(salaryShare)) : costs;
}

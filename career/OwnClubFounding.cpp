// The rules of the page on which the manager founds his own club: when he
// may, what his shares are worth and where the club will play.
#include "career/OwnClubFounding.h"

#include <algorithm>
#include <numeric>

#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

// Only the highest coaching level founds a club, once the season is over.
constexpr int kFoundingLevel = 10;
// Above this capital a share is reckoned per thousand euros, so that the
// product stays within 32 bits.
constexpr uint32_t kExactCapitalLimit = 1000000;
// A click moves the other shares by a quarter of the clicked one's change.
constexpr int kShareGiveWay = 4;

int ShareSum(const std::array<uint32_t, OwnClubPlan::kShares>& shares) {
    return static_cast<int>(std::accumulate(shares.begin(), shares.end(), uint32_t{0}));
}

}  // namespace

bool CanFoundOwnClub(const CManager& manager) {
    return manager.coachingLevel >= kFoundingLevel && g_gameDate.Month() == kSeasonEndMonth;
}

uint32_t InvestmentAmount(uint32_t capital, uint32_t share) {
    if (capital <= kExactCapitalLimit)
        return capital * share / OwnClubPlan::kShareTotal;
    return capital / OwnClubPlan::kShareTotal * share;
}

// A lowered share lifts the others by a quarter of its fall (each at most
// to the whole); a raised one leaves them. Then the shares are brought to
// the whole a permille at a time, round and round from the first.
void RebalanceShares(std::array<uint32_t, OwnClubPlan::kShares>& shares, int k, int v) {
    const int total = static_cast<int>(OwnClubPlan::kShareTotal);
    // A value outside the whole would send the share loop round some four billion times.
    v = std::clamp(v, 0, total);
    const int change = v - static_cast<int>(shares[static_cast<size_t>(k)]);
    // Rounded towards minus infinity.
    const int d = change >= 0 ? change / kShareGiveWay : -((-change + kShareGiveWay - 1) / kShareGiveWay);
    if (d < 0)
        for (uint32_t& share : shares)
            share = std::min(share + static_cast<uint32_t>(-d), OwnClubPlan::kShareTotal);
    shares[static_cast<size_t>(k)] = static_cast<uint32_t>(v);
    int sum = ShareSum(shares);
    for (size_t i = 0; sum < total; i = (i + 1) % shares.size())
        if (shares[i] < OwnClubPlan::kShareTotal) {
            ++shares[i];
            ++sum;
        }
    for (size_t i = 0; sum > total; i = (i + 1) % shares.size())
        if (shares[i] > 0) {
            --shares[i];
            --sum;
        }
}

Point NationMapPosition(Point mapPoint, Size mapSize) {
    if (mapPoint.x == 0 && mapPoint.y == 0)
        return {0, 0};
    // A map of no size would divide by zero.
    if (mapSize.width <= 0 || mapSize.height <= 0)
        return {0, 0};
    return {mapPoint.x * kNationMapScale / mapSize.width, mapPoint.y * kNationMapScale / mapSize.height};
}

CLeague* ChooseLeagueFromMap(CNation& nation, int division, Point mapPoint, Size mapSize) {
    const Point position = NationMapPosition(mapPoint, mapSize);
    CLeague* chosen = nullptr;
    int nearest = 0;
    for (const auto& league : nation.leagues) {
        if (league->division != division)
            continue;
        const int distance = league->GetAreaDistance(position.x, position.y);
        if (!chosen || distance < nearest) {
            chosen = league.get();
            nearest = distance;
        }
    }
    return chosen;
}

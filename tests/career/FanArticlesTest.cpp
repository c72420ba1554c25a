/*
 * Tests the fan articles' sale: how buyers' wishes split into shares by kind, how demand follows
 * the price, how much is reordered, and the whole sale with its price callback. Each test seeds
 * the generator before every draw, so a repeated call sees the same random numbers.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/Random.h"
#include "world/FanArticles.h"

namespace fan_articles_test {

TEST(FanArticles, SharesAddUpToAHundredLessAnOddRest) {
    for (uint32_t seed = 1; seed < 2000; ++seed) {
        SeedRandom(seed);
        // Whatever the draw, the first kind takes between 40 and 69 per cent, the second at least
        // 15, and rounding loses at most one.
        const auto shares = DrawFanArticleShares(1000);
        const int sum = std::accumulate(shares.begin(), shares.end(), 0);
        ASSERT_TRUE(sum == 100 || sum == 99) << seed;
        ASSERT_GE(shares[0], 40);
        ASSERT_LT(shares[0], 70);
        ASSERT_GE(shares[1], 15);
        for (int s : shares)
            ASSERT_GE(s, 0);
    }
}

TEST(FanArticles, SmallCrowdBuysLessOfTheFirstKind) {
    for (uint32_t seed : {7u, 99u, 12345u}) {
        SeedRandom(seed);
        const auto big = DrawFanArticleShares(200);
        SeedRandom(seed);
        const auto small = DrawFanArticleShares(150);
        // The same seed with a crowd of 150 instead of 200 takes 20 points from the first kind and
        // gives 5 to each of the other four, so the total stays the same.
        EXPECT_EQ(small[0], big[0] - 20);
        for (int k = 1; k < kFanArticleKinds; ++k)
            EXPECT_EQ(small[k], big[k] + 5) << k;
    }
}

TEST(FanArticles, DemandFallsAwayFromThreeTimesThePurchasePrice) {
    struct Case {
        int32_t buyers;
        int share;
        int32_t price, purchase;
        int32_t demand;
    };
    // Prices are in cents: 6500 against three times 1500, that is 4500, is 2000 cents, the 20
    // euros of the comment.
    const Case cases[] = {
        {10000, 40, 4500, 1500, 88},  // at three times the purchase price: all who want one
        {10000, 40, 6500, 1500, 30},  // 61 wanted, 20 euros off: halved
        {10000, 40, 2500, 1500, 80},  // 160 wanted, 20 euros under: halved too
        {10000, 40, 4550, 1500, 87},  // within a euro of it: no loss
        {10000, 40, 0, 1500, 0},      // no price, no sale
        {0, 40, 4500, 1500, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FanArticleDemand(c.buyers, c.share, c.price, c.purchase), c.demand) << c.price;
}

TEST(FanArticles, ReorderIsTwiceTheDemandInTensPlusTen) {
    // Twice the demand, cut down to tens, plus ten: 37 gives 74, then 70, then 80; 4 gives 8, then
    // 0, then 10.
    const std::pair<int32_t, int32_t> cases[] = {{37, 80}, {0, 10}, {4, 10}, {5, 20}, {100, 210}};
    for (auto [demand, quantity] : cases)
        EXPECT_EQ(FanArticleReorderQuantity(demand), quantity) << demand;
}

// A third of the default selling prices, so every kind sells at its full
// demand; each order is remembered.
std::vector<std::pair<int, int32_t>> g_orders;
// A call for one unit only asks the price; a larger quantity is an order and is recorded. The
// price is always per unit.
int32_t ThirdOfDefaultPrice(int kind, int32_t quantity) {
    static constexpr int32_t kPrices[kFanArticleKinds] = {1500, 533, 400, 466, 200};
    if (quantity > 1)
        g_orders.emplace_back(kind, quantity);
    return kPrices[kind];
}

TEST(FanArticles, SaleWithoutReorderingSellsAtMostTheStock) {
    std::array<int32_t, kFanArticleKinds> price = {4500, 1600, 1200, 1400, 600};
    std::array<int32_t, kFanArticleKinds> stock = {3, 3, 3, 3, 3};
    std::array<int32_t, kFanArticleKinds> sold = {1, 0, 0, 0, 0};
    uint32_t cost = 0;
    g_orders.clear();
    SeedRandom(5);
    // With 100000 buyers every kind wants more than its 3 units, so all of them sell; sold adds to
    // what it held, so the first kind goes from 1 to 4, and cents become euros through the
    // division by 100.
    const int32_t revenue = SellFanArticles(100000, {price, stock, sold, false}, ThirdOfDefaultPrice, cost);
    EXPECT_EQ(revenue, 3 * (4500 + 1600 + 1200 + 1400 + 600) / 100);
    EXPECT_EQ(stock, (std::array<int32_t, kFanArticleKinds>{0, 0, 0, 0, 0}));
    EXPECT_EQ(sold, (std::array<int32_t, kFanArticleKinds>{4, 3, 3, 3, 3}));
    EXPECT_EQ(cost, 0u);
    EXPECT_TRUE(g_orders.empty());
}

TEST(FanArticles, SaleFromAnEmptyStockReordersAndBooksTheCost) {
    std::array<int32_t, kFanArticleKinds> price = {4500, 1600, 1200, 1400, 600};
    std::array<int32_t, kFanArticleKinds> stock{};
    std::array<int32_t, kFanArticleKinds> sold{};
    uint32_t cost = 0;
    g_orders.clear();
    SeedRandom(11);
    const int32_t revenue = SellFanArticles(5000, {price, stock, sold, true}, ThirdOfDefaultPrice, cost);

    ASSERT_FALSE(g_orders.empty());
    std::array<int32_t, kFanArticleKinds> ordered{};
    uint32_t expectedCost = 0;
    for (auto [kind, quantity] : g_orders) {
        // Assigning instead of adding assumes at most one order for each kind.
        ordered[kind] = quantity;
        expectedCost += static_cast<uint32_t>(ThirdOfDefaultPrice(kind, 1) * quantity / 100);
    }
    int32_t expectedRevenue = 0;
    for (int k = 0; k < kFanArticleKinds; ++k) {
        // A kind nobody wants is not ordered.
        EXPECT_EQ(ordered[k], sold[k] ? FanArticleReorderQuantity(sold[k]) : 0) << k;
        // Stock and sold both start at zero, so together they make up what was ordered.
        EXPECT_EQ(stock[k] + sold[k], ordered[k]) << k;
        expectedRevenue += sold[k] * price[k] / 100;
    }
    EXPECT_EQ(cost, expectedCost);
    EXPECT_EQ(revenue, expectedRevenue);
    EXPECT_GT(revenue, 0);
}

}  // namespace fan_articles_test

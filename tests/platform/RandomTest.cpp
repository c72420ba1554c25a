/*
 * Pins down the game's random generator: the sequence from seed 1, RandBelow's range, and
 * IntRoot's results, including wrapped ones at the top of the int range. RandBound, CountRandBelow
 * and DrawRun are held to the same decisions as draws taken one by one, and must leave the
 * generator where those draws would.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace random_test {

TEST(Random, SeedOneGivesTheKnownSequence) {
    SeedRandom(1);
    // The first five draws from seed 1 are fixed; any change to the generator's step shows here.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected)
        EXPECT_EQ(Rand(), v);
}

TEST(Random, BelowNStaysInRange) {
    SeedRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        const int v = RandBelow(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    // A bound of zero yields zero.
    EXPECT_EQ(RandBelow(0), 0);
}

TEST(Random, BoundDecidesAsTheDrawBelowN) {
    for (int n : {1, 7, 100, 140, 1000})
        for (int below : {-3, 0, 1, 13, 99, 100, 139, 255})
            for (int r = 0; r < 32768; ++r)
                ASSERT_EQ(r < RandBound(below, n), (r * n >> 15) < below) << r << " " << n << " " << below;
}

TEST(Random, CountBelowCountsAndMovesOnAsTheDrawsOneByOne) {
    for (int count : {0, 1, 7, 16, 17, 40})
        for (int bound : {0, 1, 16384, 32767, 32768}) {
            SeedRandom(static_cast<uint32_t>(count * 7919 + bound));
            int expected = 0;
            for (int i = 0; i < count; ++i)
                expected += Rand() < bound ? 1 : 0;
            const int after = Rand();
            // Reseeding replays the same draws, so the count and the following draw must both
            // match the loop.
            SeedRandom(static_cast<uint32_t>(count * 7919 + bound));
            EXPECT_EQ(CountRandBelow(count, bound), expected) << count << " " << bound;
            EXPECT_EQ(Rand(), after) << count << " " << bound;
        }
}

TEST(Random, RunOfDrawsDrawsAsRandAndHandsTheStateBack) {
    SeedRandom(77);
    std::vector<int> draws;
    for (int i = 0; i < 300; ++i)
        draws.push_back(Rand());
    const int after = Rand();
    SeedRandom(77);
    {
        // The run's draws and those taken by Rand inside Aside share one sequence: each pass uses
        // three draws, 300 in all. After the scope Rand goes on from draw 300.
        DrawRun run;
        for (int i = 0; i < 300; i += 3) {
            // Bounds across the range, below none and above every draw.
            const int bound = i * 113 % 33000 - 10;
            ASSERT_EQ(run.Below(DrawRun::Limit(bound)), draws[i] < bound) << i;
            int aside = -1;
            run.Aside([&] { aside = Rand(); });
            ASSERT_EQ(aside, draws[i + 1]) << i;
            // A limit above every draw is always met, yet still uses up a draw, which the next
            // pass's draws[i+3] shows.
            ASSERT_EQ(run.Below(DrawRun::Limit(32768)), true) << i;
        }
    }
    EXPECT_EQ(Rand(), after);
}

TEST(IntRoot, KnownValues) {
    struct Case {
        int value, n, root;
    };
    // Zero, negative values under root 2 and n=0 all give 0; 100 gives 11 under root 2 and 99
    // gives 10.
    const Case cases[] = {{100, 2, 11}, {99, 2, 10}, {0, 2, 0},       {2, 2, 2},
                          {27, 3, 4},   {-4, 2, 0},  {1000000, 2, 1001}, {5, 0, 0},
                          // Either side of where the steps' truncations first
                          // give the floor itself.
                          {8065 * 8065 - 1, 2, 8065}, {8065 * 8065, 2, 8065}, {2000000000, 2, 138492},
                          // The steps' products wrap around in 32 bits at the top of the range.
                          {INT32_MAX, 2, -2147361041}, {INT32_MAX, 3, -2147480206}, {-INT32_MAX, 3, -INT32_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(IntRoot(c.value, c.n), c.root) << c.value << " " << c.n;
}

TEST(IntRoot, SquareRootIsTheFloorPlusOne) {
    // Every seventh v below 300000 gets one more than the floor of its square root. This range
    // stops short of 8065 squared, where the cases above give the floor itself.
    for (int v = 1; v < 300000; v += 7)
        ASSERT_EQ(IntRoot(v, 2), static_cast<int>(std::sqrt(static_cast<double>(v))) + 1) << v;
}

}  // namespace random_test

/*
 * Checks RunCounter against plain loops of Rand. For each run length and bound, counting through
 * the counter must give the same number of draws below the bound as the loop. It must also leave
 * the generator at the same next draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RandomLanes.h"

namespace random_lanes_test {

// A plain loop's result: how many draws fell below the bound, and the draw after the last run,
// which shows where the generator stood.
struct Draws {
    int below = 0;
    int after = 0;
};

// What counting `runs` runs of `length` draws, each after `gap` others,
// gives when the draws are taken one by one.
Draws OneByOne(uint32_t seed, int runs, int gap, int length, int bound) {
    SeedRandom(seed);
    Draws d;
    for (int run = 0; run < runs; ++run) {
        // The gap's draws are taken and thrown away before each run, so only the run's own draws
        // are counted.
        for (int i = 0; i < gap; ++i)
            Rand();
        for (int i = 0; i < length; ++i)
            d.below += Rand() < bound ? 1 : 0;
    }
    d.after = Rand();
    return d;
}

// Runs of every length up to past three sets of lanes, with draws of
// their own in between, against the draws one by one.
TEST(RunCounter, CountsAndMovesOnAsTheDrawsOneByOne) {
    for (int length : {0, 1, 3, 4, 5, 8, 11, 12, 13, 30})
        for (int bound : {0, 1, 16384, 32767, 32768}) {
            // Each case has a seed of its own, e.g. length 4 and bound 16384 give 4*7919+16384 =
            // 48060.
            const auto seed = static_cast<uint32_t>(length * 7919 + bound);
            SeedRandom(seed);
            std::vector<int> between;
            // The draw taken before each run is kept so that the second pass can check the counter
            // took exactly the run's draws.
            for (int run = 0; run < 5; ++run) {
                between.push_back(Rand());
                for (int i = 0; i < length; ++i)
                    Rand();
            }
            const Draws expected = OneByOne(seed, 5, 1, length, bound);

            SeedRandom(seed);
            RunCounter counter(length, bound);
            for (int run = 0; run < 5; ++run) {
                ASSERT_EQ(Rand(), between[static_cast<size_t>(run)]) << length << " " << bound << " " << run;
                // One run without a gap: the draw between runs is taken by the test itself, just
                // before.
                counter.CountRuns(1, 0);
            }
            EXPECT_EQ(counter.Below(), expected.below) << length << " " << bound;
            EXPECT_EQ(Rand(), expected.after) << length << " " << bound;
        }
}

TEST(RunCounter, CountsRunsApartAsTheDrawsOneByOne) {
    for (int runs : {0, 1, 2, 20})
        for (int gap : {0, 1, 3})
            for (int length : {0, 1, 4, 7, 9})
                for (int bound : {0, 9830, 32768}) {
                    const auto seed = static_cast<uint32_t>(runs * 131 + gap * 17 + length * 7919 + bound);
                    const Draws expected = OneByOne(seed, runs, gap, length, bound);
                    SeedRandom(seed);
                    RunCounter counter(length, bound);
                    // One call covers every run together with its gap draws; with zero runs it
                    // must take no draw at all.
                    counter.CountRuns(runs, gap);
                    EXPECT_EQ(counter.Below(), expected.below) << runs << " " << gap << " " << length << " " << bound;
                    EXPECT_EQ(Rand(), expected.after) << runs << " " << gap << " " << length << " " << bound;
                }
}

}  // namespace random_lanes_test

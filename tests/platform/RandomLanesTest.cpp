#include <gtest/gtest.h>

#include <vector>

#include "platform/RandomLanes.h"

namespace random_lanes_test {

// Runs of every length up to past three sets of lanes, with draws of
// their own in between, against the draws one by one.
TEST(RunCounter, CountsAndMovesOnAsTheDrawsOneByOne) {
    for (int length : {0, 1, 3, 4, 5, 8, 11, 12, 13, 30})
        for (int bound : {0, 1, 16384, 32767, 32768}) {
            const auto seed = static_cast<uint32_t>(length * 7919 + bound);
            SeedRandom(seed);
            int expected = 0;
            std::vector<int> between;
            for (int run = 0; run < 5; ++run) {
                between.push_back(Rand());
                for (int i = 0; i < length; ++i)
                    expected += Rand() < bound ? 1 : 0;
            }
            const int after = Rand();

            SeedRandom(seed);
            RunCounter counter(length, bound);
            for (int run = 0; run < 5; ++run) {
                ASSERT_EQ(Rand(), between[static_cast<size_t>(run)]) << length << " " << bound << " " << run;
                counter.CountNextRun();
            }
            EXPECT_EQ(counter.Below(), expected) << length << " " << bound;
            EXPECT_EQ(Rand(), after) << length << " " << bound;
        }
}

}  // namespace random_lanes_test

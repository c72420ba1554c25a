#include <gtest/gtest.h>

#include "career/CommitmentCosts.h"

namespace commitment_costs_test {

// Above 40 euros a cost goes up to the next ten, above 400 to the next
// hundred, a round amount too; 40 and less stay.
TEST(CommitmentCosts, RoundUpToTheNextStep) {
    struct Case {
        int64_t half;
        int32_t cost;
    };
    const Case cases[] = {
        {0, 0}, {38, 38}, {40, 40}, {41, 50}, {45, 50}, {50, 60}, {400, 410}, {401, 500}, {500, 600}, {12345, 12400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundUpCommitmentCost(c.half), c.cost) << c.half;
}

}  // namespace commitment_costs_test

/*
 * Checks BalanceRounds, which gives for each round of a cup layout the number of teams it needs
 * and how many are missing, and RoundsAreBalanced over that result. Places builds the list of
 * entry rounds, one number per team. The table covers knock-out rounds, teams joining later, teams
 * passed in from other cups, entry rounds outside the cup and group rounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/CupRoundBalance.h"

namespace cup_round_balance_test {

// Places starting in each round (index 0 = round 1), as entry rounds.
std::vector<uint8_t> Places(const std::vector<int>& perRound) {
    // Places({4, 2}) gives {1, 1, 1, 1, 2, 2}: four teams start in round 1 and two in round 2.
    std::vector<uint8_t> rounds;
    for (size_t r = 0; r < perRound.size(); ++r)
        rounds.insert(rounds.end(), static_cast<size_t>(perRound[r]), static_cast<uint8_t>(r + 1));
    return rounds;
}

// Each round's need and missing teams, first round first, and whether the
// whole cup balances.
TEST(CupRoundBalance, EachRoundNeedsWhatItsPairingsOrGroupsHold) {
    struct Case {
        const char* what;
        CupRoundLayout layout;
        std::vector<RoundBalance> expected;
        bool balanced;
    };
    // A negative value in missing means surplus teams, as with 9 teams for 8 places. In every
    // balanced case here, every round has 0 missing.
    const Case cases[] = {
        {"8 teams in round 1 of 3", {3, 0, 0, Places({8}), {}}, {{8, 0}, {4, 0}, {2, 0}}, true},
        {"7 teams in round 1 of 3", {3, 0, 0, Places({7}), {}}, {{8, 1}, {4, 1}, {2, 1}}, false},
        {"9 teams in round 1 of 3", {3, 0, 0, Places({9}), {}}, {{8, -1}, {4, 0}, {2, 0}}, false},
        {"4 in round 1, 2 join in round 2", {3, 0, 0, Places({4, 2}), {}}, {{4, 0}, {4, 0}, {2, 0}}, true},
        {"other cups pass 2 into round 2", {3, 0, 0, Places({4}), {0, 2, 0}}, {{4, 0}, {4, 0}, {2, 0}}, true},
        {"rounds outside the cup count as round 1", {3, 0, 0, {0, 9, 9, 9, 1, 1, 1, 1}, {}},
         {{8, 0}, {4, 0}, {2, 0}}, true},
        {"4 groups of 4 in round 1 of 3", {3, 1, 16, Places({16}), {}}, {{16, 0}, {4, 0}, {2, 0}}, true},
        {"a group short of a team", {3, 1, 16, Places({15}), {}}, {{16, 1}, {4, 0}, {2, 0}}, false},
        {"a knock-out round before 2 groups of 4", {3, 2, 8, Places({16}), {}}, {{16, 0}, {8, 0}, {2, 0}}, true},
    };
    for (const Case& c : cases) {
        // The result holds one entry per round, in round order.
        const std::vector<RoundBalance> balance = BalanceRounds(c.layout);
        ASSERT_EQ(balance.size(), c.expected.size()) << c.what;
        for (size_t k = 0; k < balance.size(); ++k) {
            EXPECT_EQ(balance[k].need, c.expected[k].need) << c.what << ", round " << k + 1;
            EXPECT_EQ(balance[k].missing, c.expected[k].missing) << c.what << ", round " << k + 1;
        }
        // "A group short of a team" has 1 missing only in round 1, and it is still unbalanced.
        EXPECT_EQ(RoundsAreBalanced(balance), c.balanced) << c.what;
    }
}

}  // namespace cup_round_balance_test

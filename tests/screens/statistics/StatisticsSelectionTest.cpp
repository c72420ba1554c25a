/*
 * Tests that CTeam::ClampStatisticsSelection brings one list's selected entry and first visible
 * entry inside that list's entry count, with a window of seven entries as the cases show. The
 * fixture saves the global selections before each test and restores them afterwards, so tests may
 * overwrite them freely.
 */
#include <gtest/gtest.h>

#include "screens/statistics/StatisticsSelection.h"
#include "world/Team.h"

namespace statistics_selection_test {

class StatisticsSelectionClamp : public ::testing::Test {
protected:
    void TearDown() override { g_statisticsSelections = saved_; }

private:
    // Copied when the fixture is built, before the test body runs, so TearDown restores the state
    // from before the test.
    std::array<StatisticsSelection, kStatisticsSelectionLists> saved_ = g_statisticsSelections;
};

TEST_F(StatisticsSelectionClamp, KeepsSelectionAndWindowWithinTheEntries) {
    struct Case {
        const char* what;
        StatisticsSelection before;
        int selected, first;
    };
    // Each entry is {selected, first, count}. For {19, 18, 20} the selection stays at 19 and first
    // becomes 20 - 7 = 13.
    const Case cases[] = {
        {"an empty list starts at 0", {4, 3, 0}, 0, 0},
        {"an empty list lifts negatives", {-2, -5, 0}, 0, 0},
        {"five entries never scroll", {2, 4, 5}, 2, 0},
        {"five entries: the last is the highest selection", {9, 1, 5}, 4, 0},
        {"seven entries fit the window", {6, 1, 7}, 6, 0},
        {"twenty entries: the window stops at the last seven", {19, 18, 20}, 19, 13},
        {"twenty entries: within range stays", {10, 8, 20}, 10, 8},
        {"a negative selection goes to the first entry", {-1, -1, 20}, 0, 0},
    };
    CTeam team;
    for (int list = 0; list < kStatisticsSelectionLists; ++list) {
        for (const Case& c : cases) {
            g_statisticsSelections[list] = c.before;
            team.ClampStatisticsSelection(list);
            EXPECT_EQ(g_statisticsSelections[list].selected, c.selected) << c.what << ", list " << list;
            EXPECT_EQ(g_statisticsSelections[list].first, c.first) << c.what << ", list " << list;
            // The clamp never changes the entry count.
            EXPECT_EQ(g_statisticsSelections[list].count, c.before.count) << c.what << ", list " << list;
        }
    }
}

TEST_F(StatisticsSelectionClamp, LeavesTheOtherListsAlone) {
    // With count 3, list 1's selection of 9 drops to 2.
    g_statisticsSelections = {{{9, 9, 3}, {9, 9, 3}, {9, 9, 3}}};
    CTeam().ClampStatisticsSelection(1);
    EXPECT_EQ(g_statisticsSelections[0].selected, 9);
    EXPECT_EQ(g_statisticsSelections[1].selected, 2);
    EXPECT_EQ(g_statisticsSelections[2].first, 9);
}

}  // namespace statistics_selection_test

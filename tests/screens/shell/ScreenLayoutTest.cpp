/*
 * Checks the fixed tables and the index arithmetic that place the tactics screens' system buttons,
 * their labels and the formation points.
 */
#include <gtest/gtest.h>

#include "screens/squad/DefenceSystemLabels.h"
#include "screens/squad/FormationPoints.h"
#include "screens/shell/ScreenState.h"

namespace screen_layout_test {

TEST(DefenceSystemLabels, ButtonsRunFromTheLastSystemToTheFirst) {
    const char* expected[] = {"  6 : 0  ", "  5 : 1  ", "  4 : 2  ", "3 : 2 : 1", "  3 : 3  ", "  1 : 5  "};
    for (int system = 1; system <= kDefenceSystemCount; ++system)
        EXPECT_EQ(DefenceSystemLabel(system), expected[system - 1]) << system;
    // The buttons run in reverse, button = 6 − system: system 1 sits on button 5 and system 6 on
    // button 0.
    EXPECT_EQ(DefenceSystemButton(1), 5);
    EXPECT_EQ(DefenceSystemButton(6), 0);
}

TEST(FormationPoints, SystemsSlotsAndSubstitutesSitWhereTheBoardsExpectThem) {
    struct Case {
        Point actual, expected;
    };
    // Defence points hold seven per system, the goalkeeper then slots 1 to 6, at index 7 × (system
    // − 1) + slot: system 4, slot 2 gives 21 + 2 = 23. Offence points start at slot 7, so slot 19
    // is index 12.
    const Case cases[] = {
        {g_defenceFormationPoints[0], {105, 254}},   // system 1, goalkeeper
        {g_defenceFormationPoints[6], {133, 206}},   // system 1, slot 6
        {g_defenceFormationPoints[13], {133, 181}},  // system 2, slot 6
        {g_defenceFormationPoints[23], {183, 195}},  // system 4, slot 2
        {g_defenceFormationPoints[36], {215, 205}},  // system 6, slot 1
        {g_defenceFormationPoints[41], {133, 185}},  // system 6, slot 6
        {g_offenceFormationPoints[0], {230, 86}},    // slot 7
        {g_offenceFormationPoints[5], {148, 86}},    // slot 12
        {g_offenceFormationPoints[6], {3, 3}},       // slot 13
        {g_offenceFormationPoints[12], {3, 153}},    // slot 19
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.expected.x << "," << c.expected.y;
    EXPECT_EQ(std::size(g_defenceFormationPoints), 42u);
    EXPECT_EQ(std::size(g_offenceFormationPoints), 13u);
}

TEST(ScreenState, TacticsOptionButtonsFollowTheSixSystemButtons) {
    EXPECT_EQ(g_screenButtonRects.size(), 24u);
    EXPECT_EQ(g_lineupCardRects.size(), 20u);
    // Option buttons come after the six system buttons, five per group: 6 + 5 × group + option, so
    // group 2, option 4 gives 20.
    EXPECT_EQ(TacticsOptionButton(0, 0), 6);
    EXPECT_EQ(TacticsOptionButton(1, 0), 11);
    EXPECT_EQ(TacticsOptionButton(2, 4), 20);
}

}  // namespace screen_layout_test

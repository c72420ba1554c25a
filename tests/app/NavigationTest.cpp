/*
 * Tests the navigation rules built from the user's team and the national team. They check which
 * screens are available, which screen an unavailable screen's button leads to, and whether the
 * group and sub-button tables agree. Availability arrays are indexed from 0, while screen numbers
 * in g_navGroupOfScreen and in the expected sets count from 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Navigation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace navigation_test {

// Turns the 0-based availability array into the 1-based numbers of the unavailable screens. For
// example, available[17] false adds 18.
std::set<int> Unavailable(const NavAvailability& available) {
    std::set<int> targets;
    for (int i = 0; i < kNavTargetCount; ++i)
        if (!available[i])
            targets.insert(i + 1);
    return targets;
}

// A club with no national team (either g_noClubTeam or nullptr) loses only screen 18. Having no
// club loses screens 1 to 12. A national team used as the user's team loses its own set of
// screens.
TEST(Navigation, AvailabilityFollowsTheUsersTeamAndNationalTeam) {
    CTeam club;
    CTeam national;
    struct Case {
        const char* name;
        const CTeam* userTeam;
        const CTeam* nationalTeam;
        std::set<int> unavailable;
    };
    const Case cases[] = {
        {"club, no national team", &club, &g_noClubTeam, {18}},
        {"club before the manager is placed", &club, nullptr, {18}},
        {"club and a national team", &club, &national, {}},
        {"no club, no national team", &g_noClubTeam, &g_noClubTeam, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18}},
        {"no club, a national team", &g_noClubTeam, &national, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"the national team as the user's team", &national, &national, {4, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Unavailable(NavigationAvailability(c.userTeam, c.nationalTeam)), c.unavailable) << c.name;
}

// ResolveNavButton returns the button itself when its screen is available. Otherwise it returns
// the first available button of the same group in screen order, or -1 when none is available.
// Buttons are 0-based here, so button 10 is screen 11.
TEST(Navigation, AButtonOfAnUnavailableScreenLeadsToTheFirstAvailableOfItsGroup) {
    CTeam national;
    const NavAvailability noClub = NavigationAvailability(&g_noClubTeam, &national);
    const NavAvailability nationalCoach = NavigationAvailability(&national, &national);
    NavAvailability onlyPlayerPool = NavigationAvailability(&g_noClubTeam, &national);
    // Makes the one index 8 available among the screens a clubless user lacks, so button 6
    // resolves to 8.
    onlyPlayerPool[8] = true;
    struct Case {
        const char* name;
        const NavAvailability& available;
        int button;
        int resolved;
    };
    const Case cases[] = {
        {"available itself", noClub, 15, 15},
        {"lineup without a club", noClub, 0, -1},
        {"club group without a club", noClub, 11, -1},
        {"skills without a club: personal, first of its group", noClub, 10, 12},
        {"finances: the first available in screen order", onlyPlayerPool, 6, 8},
        {"year planning of the national coach: week planning", nationalCoach, 3, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveNavButton(c.button, c.available), c.resolved) << c.name;
}

// For each group, checks every non-empty sub-button. It must be a navigation button or an action,
// never both. It must sit at position 4 or later, and its label must be in range. It is two-line
// exactly when its label holds a '/'. A navigation button must lead to a screen of its own group.
TEST(Navigation, EveryGroupsBarButtonAndSubButtonBelongToThatGroup) {
    for (int g = 0; g < kNavGroupCount; ++g) {
        // g_navGroupButton holds a 0-based button, and the +1 turns it into the screen number that
        // g_navGroupOfScreen is indexed by.
        EXPECT_EQ(g_navGroupOfScreen[g_navGroupButton[g] + 1], g) << g;
        for (int p = 0; p < kSubButtonCount; ++p) {
            const uint32_t entry = g_subButtonTable[g][p];
            // A zero entry is an empty slot and has nothing to decode.
            if (entry == 0)
                continue;
            const SubButton b = DecodeSubButton(entry);
            EXPECT_NE(b.navigation, b.action) << g << "/" << p;
            EXPECT_GE(p, 4);
            EXPECT_LT(b.label, kNavLabelCount);
            EXPECT_EQ(b.twoLines, g_navLabels[b.label].find('/') != std::string::npos) << g_navLabels[b.label];
            if (b.navigation) {
                EXPECT_EQ(g_navGroupOfScreen[b.screen], g) << g_navLabels[b.label];
            }
        }
    }
}

// Decodes chosen table entries and compares each field by name with the expected SubButton. The
// label is compared as its text in g_navLabels.
TEST(Navigation, EntriesDecodeToTheirScreenButtonAndLabel) {
    struct Case {
        int group, position;
        SubButton expected;
        const char* label;
    };
    const Case cases[] = {
        {0, 4, {1, true, false, false, 0, 0}, "lineup"},
        {0, 10, {1, false, true, false, 11, 31}, "responsibilities"},
        {2, 12, {9, false, true, true, 8, 42}, "search /by club"},
        {3, 6, {12, false, true, true, 0, 34}, "extension-/of contract"},
        {4, 13, {16, false, true, false, 12, 27}, "miscellaneous"},
        {6, 5, {15, true, false, true, 0, 14}, "week/overview"},
        {7, 5, {17, false, true, false, 10, 45}, "highscore"},
    };
    for (const Case& c : cases) {
        const SubButton b = DecodeSubButton(g_subButtonTable[c.group][c.position]);
        EXPECT_EQ(b.screen, c.expected.screen) << c.label;
        EXPECT_EQ(b.navigation, c.expected.navigation) << c.label;
        EXPECT_EQ(b.action, c.expected.action) << c.label;
        EXPECT_EQ(b.twoLines, c.expected.twoLines) << c.label;
        EXPECT_EQ(b.button, c.expected.button) << c.label;
        EXPECT_EQ(g_navLabels[b.label], c.label);
    }
    // Every entry in row 8 of the table is zero.
    for (uint32_t entry : g_subButtonTable[8])
        EXPECT_EQ(entry, 0u);
}

}  // namespace navigation_test

/*
 * Checks the rectangles the match screen's layout produces for a given window, with and without
 * the user's own match. It checks exact panel positions for one window size, that every shown
 * control and label lies inside its panel without overlapping another, and how many result lines
 * fit for several window sizes. The layout is a pure function of the window and the flag, so each
 * case builds it afresh.
 */
#include <gtest/gtest.h>

#include "app/MatchScreenLayout.h"

namespace match_screen_layout_test {

// An empty rectangle never counts as inside, so a control collapsed to nothing fails these checks
// rather than passing them.
bool Inside(const Rect& inner, const Rect& outer) {
    return !inner.IsEmpty() && inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

TEST(MatchScreenLayout, PanelsFollowTheWindowWithAndWithoutTheUsersMatch) {
    struct Case {
        bool userPlays;
        Rect scoreboard, results, court, options, table, lineup;
    };
    // For a 1600 by 900 window: the options take 200 by 300 at the top left, the scoreboard fills
    // the rest of that top band up to x = 1000, and the right column from x = 1000 holds the
    // results over the table. Below the scoreboard, the court runs from 300 to 525 and the lineup
    // from 525 to the bottom.
    const Case cases[] = {
        {true, {200, 0, 1000, 300}, {1000, 0, 1600, 450}, {0, 300, 1000, 525}, {0, 0, 200, 300},
         {1000, 450, 1600, 900}, {0, 525, 1000, 900}},
        // The results take the whole right column, the table the left one.
        {false, {200, 0, 1000, 300}, {1000, 0, 1600, 900}, {}, {0, 0, 200, 300}, {0, 300, 1000, 900}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userPlays);
        const MatchScreenLayout l = LayOutMatchScreen({0, 0, 1600, 900}, c.userPlays);
        EXPECT_EQ(l.scoreboard, c.scoreboard);
        EXPECT_EQ(l.results, c.results);
        EXPECT_EQ(l.court, c.court);
        EXPECT_EQ(l.options, c.options);
        EXPECT_EQ(l.table, c.table);
        EXPECT_EQ(l.lineup, c.lineup);
    }
}

// The bars and switches stand on every match day, the lineup button and
// the assistant's icon only with the user's match.
TEST(MatchScreenLayout, ControlsLieInTheirPanelsAndDoNotOverlap) {
    for (const Rect client : {Rect{0, 0, 1280, 800}, Rect{0, 0, 1920, 1080}})
    for (bool userPlays : {true, false}) {
        SCOPED_TRACE(testing::Message() << client.right << ' ' << userPlays);
        const MatchScreenLayout l = LayOutMatchScreen(client, userPlays);
        int shown = 0;
        // An empty control is taken as not shown on this match day, and is left out of the
        // placement and overlap checks.
        for (size_t i = 0; i < l.controls.size(); ++i) {
            if (l.controls[i].IsEmpty())
                continue;
            ++shown;
            EXPECT_TRUE(Inside(l.controls[i], l.options)) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(l.controls[i].Intersect(l.controls[j]).IsEmpty()) << i << ' ' << j;
        }
        // The six controls listed below are always shown; the user's match adds the lineup button
        // and the assistant's icon, making eight.
        EXPECT_EQ(shown, userPlays ? 8 : 6);
        for (int c : {kMatchSpeed, kMatchEvents, kMatchTextSpeed, kMatchShowPenalties, kMatchShowDetails, kMatchBreak})
            EXPECT_FALSE(l.controls[static_cast<size_t>(c)].IsEmpty()) << c;
        // Only the three bars carry labels, and no label may sit under any control.
        for (int bar : {kMatchSpeed, kMatchEvents, kMatchTextSpeed}) {
            const Rect& label = l.labels[static_cast<size_t>(bar)];
            EXPECT_TRUE(Inside(label, l.options)) << bar;
            for (const Rect& c : l.controls)
                EXPECT_TRUE(label.Intersect(c).IsEmpty()) << bar;
        }
        for (const Rect& r : l.tableControls)
            EXPECT_TRUE(Inside(r, l.table));
        for (const Rect& r : l.resultsControls)
            EXPECT_TRUE(Inside(r, l.results));
        EXPECT_TRUE(Inside(l.resultsLines, l.results));
    }
}

// As many whole lines as the area inside the margin holds: the last one ends
// inside the area, one more would not.
TEST(MatchScreenLayout, TheResultsListShowsTheLinesItsHeightHolds) {
    struct Case {
        Rect client;
        bool userPlays;
        int lines;
    };
    // The expected count is the usable height divided by the line height, rounded down: 354 / 17
    // is 20.8, giving 20; 870 / 27 is 32.2, giving 32. An empty window holds no lines.
    const Case cases[] = {
        {{0, 0, 1024, 768}, true, 20},   // 354 / 17
        {{0, 0, 1024, 768}, false, 43},  // 738 / 17
        {{0, 0, 1600, 900}, true, 15},   // 420 / 27
        {{0, 0, 1600, 900}, false, 32},  // 870 / 27
        {{0, 0, 800, 600}, true, 20},    // 270 / 13
        {{0, 0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client.right);
        const MatchScreenLayout l = LayOutMatchScreen(c.client, c.userPlays);
        const int n = VisibleResultLines(l);
        EXPECT_EQ(n, c.lines);
        // With no lines there is no bound to check.
        if (n > 0) {
            EXPECT_LE(l.resultsLines.top + n * l.resultsLineHeight, l.resultsLines.bottom);
            // One more line would run past the bottom, so the count is the largest that fits.
            EXPECT_GT(l.resultsLines.top + (n + 1) * l.resultsLineHeight, l.resultsLines.bottom);
        }
    }
}

}  // namespace match_screen_layout_test

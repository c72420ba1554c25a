#include <gtest/gtest.h>

#include <string>

#include "app/CourtReport.h"
#include "engine/MatchReport.h"

// Each line shown is taken off the live report in order with its colour;
// the court keeps the last eight, the newest at the bottom.
TEST(CourtReport, ShowsTheLastEightLinesTakenOffTheReport) {
    for (int i = 0; i < 10; ++i)
        AddMatchLine("line " + std::to_string(i), i % 2 ? g_matchLineColourOther : g_matchLineColourUser);
    CourtReport court;
    for (int i = 0; i < 9; ++i)
        court.ShowNextLine();
    ASSERT_EQ(court.Lines().size(), CourtReport::kShownLines);
    EXPECT_EQ(court.Lines().front().text, "line 1");
    EXPECT_EQ(court.Lines().front().colour, g_matchLineColourOther);
    EXPECT_EQ(court.Lines().back().text, "line 8");
    EXPECT_EQ(court.Lines().back().colour, g_matchLineColourUser);
    ASSERT_EQ(g_matchLines.size(), 1u);
    EXPECT_EQ(g_matchLines[0], "line 9");
    EXPECT_EQ(g_matchLineColours.size(), 1u);

    court.ShowNextLine();
    court.ShowNextLine();  // none waits any more
    EXPECT_EQ(court.Lines().back().text, "line 9");
    EXPECT_EQ(court.Lines().size(), CourtReport::kShownLines);
}

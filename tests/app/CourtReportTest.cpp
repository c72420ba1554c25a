#include <gtest/gtest.h>

#include <string>

#include "app/CourtReport.h"
#include "engine/MatchReport.h"
#include "platform/GameOptions.h"

namespace court_report_test {

// Each line shown is taken off the live report in order with its colour;
// the court keeps the last eight, the newest at the bottom.
TEST(CourtReport, ShowsTheLastEightLinesTakenOffTheReport) {
    for (int i = 0; i < 10; ++i)
        AddMatchLine("line " + std::to_string(i), i % 2 ? g_matchLineColourOther : g_matchLineColourUser);
    CourtReport court;
    for (int i = 0; i < 9; ++i)
        court.ShowNext();
    ASSERT_EQ(court.Lines().size(), CourtReport::kShownLines);
    EXPECT_EQ(court.Lines().front().text, "line 1");
    EXPECT_EQ(court.Lines().front().colour, g_matchLineColourOther);
    EXPECT_EQ(court.Lines().back().text, "line 8");
    EXPECT_EQ(court.Lines().back().colour, g_matchLineColourUser);
    ASSERT_EQ(g_matchLines.size(), 1u);
    EXPECT_EQ(g_matchLines[0], "line 9");
    EXPECT_EQ(g_matchLineColours.size(), 1u);

    court.ShowNext();
    court.ShowNext();  // none waits any more
    EXPECT_EQ(court.Lines().back().text, "line 9");
    EXPECT_EQ(court.Lines().size(), CourtReport::kShownLines);
}

// The court picture takes the short report's figures one turn at a time,
// and only with "show details".
TEST(CourtReport, TakesTheFiguresOnlyWithShowDetails) {
    g_matchLineWords = {0x0041, 0x2080};
    g_matchLineValues = {0x6, 0x50000};
    CourtReport court;
    court.ShowNext();
    EXPECT_EQ(court.CurrentFigures().players, 0);
    EXPECT_EQ(g_matchLineWords.size(), 2u);

    uint32_t options = kOptMatchDetails;
    g_pOptions = &options;
    court.ShowNext();
    EXPECT_EQ(court.CurrentFigures().players, 0x0041);
    EXPECT_EQ(court.CurrentFigures().moves, 0x6u);
    court.ShowNext();
    EXPECT_EQ(court.CurrentFigures().players, 0x2080);
    EXPECT_EQ(court.CurrentFigures().moves, 0x50000u);
    EXPECT_TRUE(g_matchLineWords.empty());
    EXPECT_TRUE(g_matchLineValues.empty());
    court.ShowNext();  // none wait: an empty court
    EXPECT_EQ(court.CurrentFigures().players, 0);
    EXPECT_EQ(court.CurrentFigures().moves, 0u);
}

}  // namespace court_report_test

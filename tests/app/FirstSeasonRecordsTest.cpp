#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "screens/shell/ScreenIds.h"
#include "squad/Training.h"
#include "tests/app/SampleGame.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace first_season_records_test {

// A new game begins on its season's first Monday, which the day step never
// moves onto: the records of that first week come from the game's set-up.
class FirstSeasonRecords : public ::testing::Test, protected SampleGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenSampleGame());
        SeedRandom(9);
        ASSERT_TRUE(StartAtFirstClub());
        ASSERT_EQ(GetCurrentSeasonWeek(), 1);
    }
    void TearDown() override { view.reset(); }

    CTeam& Club() const { return *g_manager.club; }
};

TEST_F(FirstSeasonRecords, TheFirstWeekIsRecordedAsTheGameIsSetUp) {
    const CTeam& club = Club();
    const struct {
        const char* what;
        int64_t recorded, club;
    } cases[] = {
        {"balance", g_manager.weeklyBalance[1], club.account.GetBalance()},
        {"table position", g_manager.weeklyTablePosition[1], g_manager.league->GetTablePositionAfterUpdate(&club)},
        {"team spirit", g_manager.weeklyTeamSpirit[1], club.teamSpirit},
        {"fighting spirit", g_manager.weeklyFightingSpirit[1], club.fightingSpirit},
        {"fan reputation", g_manager.weeklyFanReputation[1], club.fanReputation},
        {"confidence", g_manager.weeklyConfidence[1], club.clubConfidence},
        {"strength", g_manager.weeklyStrength[1], static_cast<int64_t>(club.GetStrength())},
        {"freshness", g_manager.weeklyFreshness[1], club.GetAverageFreshness()},
        {"fitness", g_manager.weeklyFitness[1], club.GetAverageFitness()},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.club, 0) << c.what << ": the sample club has it";
        EXPECT_EQ(c.recorded, c.club) << c.what;
    }
}

// In the second week the yearly plan shows the first week's freshness and
// fitness, and the club screen's charts run from the season's start
// through the first week without falling to 0 between them.
TEST_F(FirstSeasonRecords, TheSecondWeekShowsTheFirstOnThePlanAndTheCharts) {
    g_gameDate = g_gameDate.AddDays(7);
    ASSERT_EQ(GetCurrentSeasonWeek(), 2);
    Bitmap surface(800, 600);
    RecordingDeviceContext plan(&surface);
    Club().DrawScreen({0, 0, 800, 600}, kScreenYearPlanning, plan, true);
    const std::vector<std::string> rows = RecordedTexts(plan);
    EXPECT_TRUE(Shows(rows, Format("%d/%d", g_manager.weeklyFreshness[1], g_manager.weeklyFitness[1])));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "-/-"), 25) << "weeks 2-26 are still to come";

    // Kinds 0, 1, 3-7: values far from 0, whose lowest line is 0 only when
    // a week is.
    for (const int kind : {0, 1, 3, 4, 5, 6, 7}) {
        RecordingDeviceContext chart(&surface);
        Club().DrawWeeklyValueChart(kind, {0, 0, 240, 180}, Rgb(75, 145, 215), chart);
        const std::vector<std::string> texts = RecordedTexts(chart);
        ASSERT_GT(texts.size(), 5u);
        EXPECT_NE(texts[5], "0") << texts[0] << ": the lowest value line";
    }
}

}  // namespace first_season_records_test

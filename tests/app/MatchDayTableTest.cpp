#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MatchScreenLayout.h"
#include "app/MatchScreenPanels.h"
#include "engine/CompetitionShown.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "world/Cup.h"
#include "world/Team.h"

namespace match_day_table_test {

// A continental cup of two groups of two, one match day each, and a
// final: Alpha won 30 : 25 at Bravo, Corsa and Delta drew 21 : 21, and
// Alpha meets Corsa in the final.
class MatchDayCupTable : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Bravo", "Corsa", "Delta"}) {
            teams.push_back(std::make_unique<CTeam>());
            teams.back()->name = name;
            cup.participants.push_back(teams.back().get());
        }
        cup.name = "Continental Cup";
        cup.takesPlace = 1;
        cup.roundCount = 2;
        cup.legs = 1;
        cup.groupRound = 1;
        cup.groups = 2;
        cup.teamsPerGroup = 2;
        cup.groupLegs = 1;
        cup.participantNations = {3, 4, 5, 6};
        cup.drawnRounds = {{0, 1, 2, 3}, {0, 2}};
        cup.roundRecords = {{30, 25, 21, 21}, {0, 0}};
        cup.groupWins = {1, 0, 0, 0};
        cup.groupDraws = {0, 0, 1, 1};
        cup.groupLosses = {0, 1, 0, 0};
        cup.groupGoalDifference = {5, -5, 0, 0};
    }

    bool Shown(const std::string& text) const {
        return std::any_of(dc.Texts().begin(), dc.Texts().end(), [&](const TextRecord& t) { return t.utf8 == text; });
    }

    std::vector<std::unique_ptr<CTeam>> teams;
    CCup cup{kCupContinental};
    Bitmap picture{1280, 800};
    RecordingDeviceContext dc{&picture};
};

// On a day of the group round the groups stand with the day's results;
// after it the table shows the latest drawn round's pairings.
TEST_F(MatchDayCupTable, GroupDaysShowTheGroupsLaterDaysThePairings) {
    struct Case {
        uint8_t day;
        const char* heading;
        const char* absent;
    };
    const Case cases[] = {
        {1, "group phase , 1. match day", "final"},
        {2, "final", "group phase , 1. match day"},
    };
    const MatchScreenLayout l = LayOutMatchScreen({0, 0, 1280, 800}, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.day));
        cup.currentMatchDay = c.day;
        dc.ClearTexts();
        int first = 0;
        const int range = DrawMatchDayTable(dc, l, {nullptr, &cup}, first);
        EXPECT_LT(range, 1) << "a table shorter than its panel has no first row but the top";
        EXPECT_FALSE(Shown("Continental Cup")) << "the cup's own page has no title line above it";
        EXPECT_TRUE(Shown(c.heading));
        EXPECT_FALSE(Shown(c.absent));
        for (const char* club : {"Alpha", "Corsa"})
            EXPECT_TRUE(Shown(club)) << club;
        for (const TextRecord& t : dc.Texts())
            EXPECT_TRUE(t.rect.left >= l.table.left && t.rect.right <= l.table.right && t.rect.top >= l.table.top &&
                        t.rect.bottom <= l.table.bottom)
                << t.utf8;
    }
}

// A window a few pixels high once left the table's buttons no width, and
// the rows they measure were divided by it.
TEST_F(MatchDayCupTable, ATinyWindowDrawsTheTableWithoutRows) {
    for (const Rect screen : {Rect{0, 0, 16, 9}, Rect{0, 0, 1, 1}, Rect{0, 0, 40, 30}, Rect{0, 0, 200, 28}})
        for (const uint8_t day : {1, 2}) {
            SCOPED_TRACE(std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) + " day " +
                         std::to_string(day));
            cup.currentMatchDay = day;
            int first = 0;
            // Every row lies beyond the view, from the top.
            EXPECT_GE(DrawMatchDayTable(dc, LayOutMatchScreen(screen, true), {nullptr, &cup}, first), 0);
            EXPECT_EQ(first, 0);
        }
}

}  // namespace match_day_table_test

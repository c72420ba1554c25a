#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/SurfaceTrace.h"
#include "squad/LineupSlots.h"
#include "tests/TempFolder.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace surface_trace_test {

// The words the real-window tests read by their labels: a label, then its
// value.
std::string WordAfter(const std::string& line, const std::string& label) {
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (word == label && words >> word)
            return word;
    return "";
}

// The places of the match sheet that hold a player, and the days to the
// next match the status panel shows.
TEST(SurfaceTrace, TellsTheFilledPlacesAndTheDaysToTheNextMatch) {
    TempFolder folder;
    const std::string file = (folder / "trace").string();
    CTeam team;
    for (int i = 0; i < 3; ++i)
        team.AddPlayer(std::make_unique<CPlayer>());
    team.lineup[kSlotGoalkeeper] = 1;
    team.lineup[kSlotFirstDefence] = team.lineup[kSlotFirstOffence] = 2;
    team.lineup[kSlotFirstBench] = 3;
    team.lineup[kLineupSlotCount - 1] = 3;  // past the sheet of 12
    const int days = g_manager.daysToNextMatch;
    g_manager.daysToNextMatch = 5;
    SurfaceTrace(file).Write(1, false, GameSurfaceLayout{}, ControlRects{}, team, "match", "01.08.03");
    g_manager.daysToNextMatch = days;
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(WordAfter(line, "filled"), "4");
    EXPECT_EQ(WordAfter(line, "next"), "5");
    EXPECT_EQ(WordAfter(line, "date"), "01.08.03");
}

}  // namespace surface_trace_test

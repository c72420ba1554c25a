#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/SurfaceTrace.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/MeetingDateDlg.h"
#include "squad/LineupSlots.h"
#include "tests/TempFolder.h"
#include "tests/career/DiaryFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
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

// While the meeting date dialog runs, the trace tells the season day of
// each card, a day the diary holds as -1; before and after it, "-".
TEST(SurfaceTrace, TellsTheDaysAMeetingDateDialogOffers) {
    TempFolder folder;
    const std::string file = (folder / "trace").string();
    g_gameDate = Date(2004, 7, 5);  // the season's first Monday
    BookDiaryEntry(2, DiaryHeadWord(DiaryKind::kFirstWorkEngagement, 0, 0), {});
    HeadlessModalRunner windowless;
    ModalRunner* previous = SetModalRunner(&windowless);
    std::vector<std::string> lines;
    CTeam team;
    {
        SurfaceTrace trace(file);
        trace.WatchDialogs([&] {
            trace.Write(1, false, GameSurfaceLayout{}, ControlRects{}, team, "match", "05.07.04");
            std::ifstream in(file);
            std::getline(in, lines.emplace_back());
        });
        CMeetingDateDlg dlg;
        EXPECT_TRUE(dlg.Open(0));
    }
    SetModalRunner(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" dialog meeting-date box fix-meeting meeting 0 1 -1 3 4 money "), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" dialog - box - meeting - money "), std::string::npos) << lines[1];
}

}  // namespace surface_trace_test

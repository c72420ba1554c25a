#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/SoundOptionsDlg.h"
#include "app/SurfaceTrace.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CalendarScreen.h"
#include "screens/career/CareerDlg.h"
#include "screens/career/CoachingSkillDlg.h"
#include "screens/editor/EditCupDlg.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/EditNationDlg.h"
#include "screens/editor/EditTeamDlg.h"
#include "screens/editor/EditContinentDlg.h"
#include "screens/editor/EditPlayerDlg.h"
#include "screens/editor/EditPersonDlg.h"
#include "screens/squad/HospitalDlg.h"
#include "screens/editor/LeagueMap.h"
#include "screens/shell/ScreenState.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/career/PropertyDlg.h"
#include "screens/career/SkillLevelsDlg.h"
#include "squad/LineupSlots.h"
#include "tests/TempFolder.h"
#include "tests/career/DiaryFixture.h"
#include "world/Continent.h"
#include "world/CoachingSkill.h"
#include "world/CareerRows.h"
#include "world/Diary.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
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
    EXPECT_NE(lines[0].find(" dialog meeting-date box fix-meeting says - meeting 0 1 -1 3 4 points "), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" dialog - box - says - meeting - points - options - card - coaching "),
              std::string::npos)
        << lines[1];
}

// The trace written into lines each time it is rewritten while it watches
// the dialogs.
class WatchedTrace {
public:
    explicit WatchedTrace(std::vector<std::string>& lines) : trace_((folder_ / "trace").string()) {
        trace_.WatchDialogs([this, &lines] {
            trace_.Write(1, false, GameSurfaceLayout{}, ControlRects{}, team_, "match", "28.07.03");
            std::ifstream in((folder_ / "trace").string());
            std::getline(in, lines.emplace_back());
        });
    }

private:
    TempFolder folder_;
    CTeam team_;
    SurfaceTrace trace_;
};

// A scripted screen with its dialog runner, in use while it lives.
class OnScreen {
public:
    OnScreen() : previousSystem_(SetWindowSystem(&screen)), previousRunner_(SetModalRunner(&runner_)) {}
    ~OnScreen() {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;

    ScriptedWindowSystem screen;
    HeadlessModalRunner& Windowless() { return windowless_; }

private:
    HeadlessModalRunner windowless_;
    WindowModalRunner runner_{screen, windowless_};
    WindowSystem* previousSystem_;
    ModalRunner* previousRunner_;
};

// While the skill levels dialog distributes on the screen, each paint
// after a press writes the trace again with the line under the groups, the
// points left and the values, beside the centres of the buttons on the
// screen; closed, "-" for each.
TEST(SurfaceTrace, FollowsTheSkillPointsAsTheDistributionIsPressed) {
    ResetManager();
    g_manager.coachingLevel = 2;
    g_manager.skillGroupPoints = {1, 1, 1, 1, 1, 1};
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    std::vector<std::string> lines;
    std::string plusAt;
    std::string beforeOk;
    {
        WatchedTrace trace(lines);
        CSkillLevelsDlg dlg;
        for (int press = 0; press < 7; ++press)
            screen.AddStep([&] {
                const Point plus = dlg.ClientToScreen(dlg.PaintedLayout().options[0].Center());
                plusAt = std::to_string(plus.x) + "," + std::to_string(plus.y);
                screen.Queue(InputEvent::Down(plus));
            });
        screen.AddStep([&] {
            beforeOk = lines.back();
            dlg.OnLButtonDown(0, dlg.PaintedLayout().ok.Center());
        });
        EXPECT_TRUE(dlg.Open(false, 0));
    }
    ASSERT_GE(lines.size(), 9u);
    EXPECT_NE(lines.front().find(" dialog skill-levels box distribut-skills says improved-by-1-level meeting - "
                                 "points points-still-for-distribution 6 1 1 1 1 1 1 options "),
              std::string::npos)
        << lines.front();
    EXPECT_NE(beforeOk.find(" points too-many-skills-points-distributed -1 8 1 1 1 1 1 options " + plusAt + " "),
              std::string::npos)
        << beforeOk;
    EXPECT_NE(lines.back().find(" dialog - box - says - meeting - points - options - card - "), std::string::npos)
        << lines.back();
}

// While the coaching skill dialog runs, the trace tells which of the
// manager's skills its card shows, -1 for one not his, beside his level,
// group points and skills held.
TEST(SurfaceTrace, TellsWhichOfHisSkillsTheCardShows) {
    ResetManager();
    g_manager.coachingSkills.push_back(std::make_unique<CCoachingSkill>(1, 0));
    g_manager.coachingSkills.push_back(std::make_unique<CCoachingSkill>(1, 2));
    const CCoachingSkill stranger(1, 1);
    HeadlessModalRunner windowless;
    ModalRunner* previous = SetModalRunner(&windowless);
    std::vector<std::string> lines;
    {
        WatchedTrace trace(lines);
        CCoachingSkillDlg newest;
        newest.Open(*g_manager.coachingSkills.back(), SkillAnnouncement::kWork, "successful work");
        CCoachingSkillDlg notHis;
        notHis.Open(stranger, SkillAnnouncement::kWork, "successful work");
    }
    SetModalRunner(previous);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" box successful-work says "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" card 1 coaching 1 1 1 1 1 1 1 skills 2 "), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find(" card -1 coaching "), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(" card - coaching "), std::string::npos) << lines[3];
}

// The n-th word after a label, counted from 1.
std::string WordAfter(const std::string& line, const std::string& label, int n) {
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (word == label) {
            for (int k = 0; k < n && words >> word; ++k) {
            }
            return word;
        }
    return "";
}

Point PointOf(const std::string& word) {
    Point p;
    char comma = 0;
    std::istringstream(word) >> p.x >> comma >> p.y;
    return p;
}

// While the coaching skill dialog plays a skill on the screen, the trace
// gives the centres of the rows that hold a player and of the use button,
// where a real click chooses and starts; then the timer's steps fill the
// result boxes one by one. Closed, "-" for each.
TEST(SurfaceTrace, FollowsTheUseOfASkillToItsResults) {
    ResetManager();
    CTeam club;
    for (int i = 0; i < 2; ++i)
        club.AddPlayer(std::make_unique<CPlayer>());
    CCoachingSkill skill;
    skill.kinds = {1, 5, -2};
    skill.amounts = {3, 2, 1};
    skill.isOnePlayer = 1;
    std::vector<std::string> lines;
    std::string opened;
    CCoachingSkillDlg dlg;
    {
        OnScreen onScreen;
        ScriptedWindowSystem& screen = onScreen.screen;
        WatchedTrace trace(lines);
        screen.AddStep([&] {
            opened = lines.back();
            screen.Queue(InputEvent::Down(PointOf(WordAfter(opened, "use-rows", 2))));
        });
        screen.AddStep([&] { screen.Queue(InputEvent::Down(PointOf(WordAfter(opened, "use-button")))); });
        EXPECT_TRUE(dlg.Open(skill, club, "use"));
    }
    EXPECT_EQ(WordAfter(opened, "use-rows", 3), "-1,-1");
    EXPECT_EQ(WordAfter(opened, "results"), "0");
    EXPECT_EQ(dlg.Target(), club.squad[1].get());
    std::vector<std::string> results;
    for (const std::string& line : lines)
        if (results.empty() || results.back() != WordAfter(line, "results"))
            results.push_back(WordAfter(line, "results"));
    EXPECT_EQ(results, (std::vector<std::string>{"0", "1", "2", "3", "-"}));
    EXPECT_NE(lines.back().find(" use-rows - use-button - results - "), std::string::npos) << lines.back();
}

// While the property dialog runs, the trace gives the digits of its
// balance boxes and the centres of its buttons, where a real click steps
// the amount up and buys; the boxes then show what is left. Closed, "-".
TEST(SurfaceTrace, FollowsThePropertyDialogsBalance) {
    ResetManager();
    g_manager.balance = 5000;
    std::vector<std::string> lines;
    std::string opened;
    CPropertyDlg dlg;
    {
        OnScreen onScreen;
        ScriptedWindowSystem& screen = onScreen.screen;
        WatchedTrace trace(lines);
        screen.AddStep([&] {
            opened = lines.back();
            screen.Queue(InputEvent::Down(PointOf(WordAfter(opened, "property-buttons", 4))));
        });
        screen.AddStep([&] { screen.Queue(InputEvent::Down(PointOf(WordAfter(opened, "property-buttons", 3)))); });
        screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        EXPECT_TRUE(dlg.Open(g_manager));
    }
    EXPECT_NE(opened.find(" property-digits 0 0 0 5 0 0 0 property-amount 0 property-selected -1 "), std::string::npos)
        << opened;
    const auto bought = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(" property-digits 0 0 0 4 9 0 0 property-amount 100 property-selected 0 ") != std::string::npos;
    });
    EXPECT_NE(bought, lines.end());
    EXPECT_NE(lines.back().find(" property-digits - property-amount - "), std::string::npos) << lines.back();
}

// While the hospital runs, the trace gives the centres of the lines that
// show a patient and of "visit player", and whether a visit is allowed: a
// visit booked for tomorrow forbids one. Closed, "-" for each.
TEST(SurfaceTrace, TellsTheHospitalsPatientsAndWhetherItAllowsAVisit) {
    ResetManager();
    g_gameDate = Date(2004, 7, 5);  // the season's first Monday
    CTeam club;
    for (int i = 0; i < 3; ++i)
        club.AddPlayer(std::make_unique<CPlayer>());
    club.injuries = {1 << 8 | 0, 2 << 8 | 2};
    std::vector<std::string> lines;
    std::string opened;
    for (const bool booked : {false, true}) {
        SCOPED_TRACE(booked ? "a visit tomorrow" : "no visit");
        if (booked)
            BookDiaryEntry(1, DiaryHeadWord(DiaryKind::kHospitalVisit, 2, 0), {});
        OnScreen onScreen;
        ScriptedWindowSystem& screen = onScreen.screen;
        WatchedTrace trace(lines);
        CHospitalDlg dlg;
        screen.AddStep([&] {
            opened = lines.back();
            screen.Queue(InputEvent::KeyDown(Key::kEscape));
        });
        dlg.Open(club);
        const auto onScreenAt = [&](const Rect& r) {
            const Point c = dlg.ClientToScreen(r.Center());
            return std::to_string(c.x) + "," + std::to_string(c.y);
        };
        const HospitalLayout& l = dlg.PaintedLayout();
        EXPECT_EQ(WordAfter(opened, "hospital-lines", 1), onScreenAt(l.lines[0]));
        EXPECT_EQ(WordAfter(opened, "hospital-lines", 2), onScreenAt(l.lines[1]));
        EXPECT_EQ(WordAfter(opened, "hospital-lines", 3), "-1,-1");
        EXPECT_EQ(WordAfter(opened, "hospital-visit"), onScreenAt(l.visit));
        EXPECT_EQ(WordAfter(opened, "hospital-visit", 2), booked ? "0" : "1");
        EXPECT_NE(lines.back().find(" hospital-lines - hospital-visit - - "), std::string::npos) << lines.back();
    }
}

// The calendar's month, its first card's commitment with variant, cost and
// bookings left, and the diary's kind on each day of the month.
TEST(SurfaceTrace, TellsTheCalendarsCardsAndTheDiaryOfItsMonth) {
    TempFolder folder;
    const std::string file = (folder / "trace").string();
    g_gameDate = Date(2024, 9, 10);
    g_shownMonth = 9;
    g_manager.commitmentCostBase[0] = 300;
    g_manager.commitmentVariant[0] = 1;
    g_manager.remainingCount[DiaryKind::kFirstCommitment] = 2;
    BookDiaryEntry(GetSeasonDayIndex(Date(2024, 9, 12)), DiaryHeadWord(DiaryKind::kFirstCommitment, 0, 1), {1});
    g_screenButtonRects[kFirstVariantButton] = {10, 20, 30, 40};
    SurfaceTrace(file).Write(14, false, GameSurfaceLayout{}, ControlRects{}, CTeam{}, "match", "10.09.24");
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(WordAfter(line, "calendar"), "9");
    EXPECT_EQ(WordAfter(line, "variant-buttons"), "20,30");
    EXPECT_NE(line.find(" commitments 0 1 600 2 1 0 0 "), std::string::npos) << line;
    std::istringstream words(line.substr(line.find(" diary ") + 7));
    std::vector<std::string> days;
    for (std::string word; words >> word && word != "money";)
        days.push_back(word);
    ASSERT_EQ(days.size(), 30u);
    EXPECT_EQ(days[11], "15");
    EXPECT_EQ(std::count(days.begin(), days.end(), "-"), 29);
}

// The skills screen's engagements, grey without bookings left, and its
// groups' status columns.
TEST(SurfaceTrace, TellsTheSkillsScreensEngagementsAndGroups) {
    TempFolder folder;
    const std::string file = (folder / "trace").string();
    for (int kind = DiaryKind::kFirstWorkEngagement; kind <= DiaryKind::kLastWorkEngagement; ++kind)
        g_manager.remainingCount[static_cast<size_t>(kind)] = 1;
    g_manager.remainingCount[DiaryKind::kFirstWorkEngagement] = 0;
    g_manager.skillGroupLevel = {1, 0, 10, 0, 0, 0};
    SurfaceTrace(file).Write(11, false, GameSurfaceLayout{}, ControlRects{}, CTeam{}, "match", "10.09.24");
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(" engagements 0 1 1 1 1 1 groups active for-lvl.-1 inactive -- active for-lvl.-10 "
                        "inactive -- inactive -- inactive -- calendar "),
              std::string::npos)
        << line;
}

// While the career overview runs, the trace tells its selection and where
// the lines of its lists stand; the page that founds an own club, where its
// controls stand and its pool, article and capital.
TEST(SurfaceTrace, TellsTheCareerDialogsSelectionAndControls) {
    ResetManager();
    g_manager.club = &g_noClubTeam;
    g_manager.nationalTeam = &g_noClubTeam;
    g_manager.clubCareerRows.assign(kClubRowWords, 0);
    g_manager.clubCareerRows[0] = 1999u << 16 | 1996u;
    g_manager.clubCareerNames = {"Hillside"};
    g_manager.balance = 3000;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    std::vector<std::string> lines;
    std::string rowAt, selected, page;
    {
        WatchedTrace trace(lines);
        CCareerDlg dlg;
        screen.AddStep([&] {
            const Point row = dlg.ClientToScreen(dlg.OverviewLayout().ListRow(CareerOverview::kClubs, 1).Center());
            rowAt = std::to_string(row.x) + "," + std::to_string(row.y);
            screen.Queue(InputEvent::Down(row));
        });
        screen.AddStep([&] {
            selected = lines.back();
            dlg.OnLButtonDown(0, CareerOkButton(dlg.ClientRect()).Center());
        });
        dlg.Open(CCareerDlg::kOverview);
        CCareerDlg ownClub;
        screen.AddStep([&] {
            page = lines.back();
            ownClub.OnLButtonDown(0, CareerCancelButton(ownClub.ClientRect()).Center());
        });
        EXPECT_FALSE(ownClub.Open(CCareerDlg::kOwnClub));
    }
    EXPECT_EQ(WordAfter(selected, "career-selected"), "0");
    EXPECT_NE(selected.find(" career-selected 0 1 clubs "), std::string::npos) << selected;
    EXPECT_NE(selected.find(" " + rowAt + " -1,-1 -1,-1 -1,-1 -1,-1 -1,-1 -1,-1 nations "), std::string::npos)
        << selected;
    EXPECT_NE(selected.find(" own-club - "), std::string::npos) << selected;
    EXPECT_NE(page.find(" career-selected - own-club "), std::string::npos) << page;
    EXPECT_NE(page.find(" pool 0 selected 0 article 0 capital 2000 "), std::string::npos) << page;
    EXPECT_EQ(WordAfter(page, "dialog"), "career");
    EXPECT_NE(lines.back().find(" career-selected - own-club - "), std::string::npos) << lines.back();
}

// The sound options' pictures, buttons and first playlist row on the
// screen, and the titles of the playlist.
TEST(SurfaceTrace, TellsTheSoundOptionsPartsAndThePlaylist) {
    std::vector<std::string> lines;
    std::string opened;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    MusicSettings music;
    music.titles = {"a.mp3", "b.mp3"};
    uint32_t options = kDefaultOptions;
    CSoundOptionsDlg dlg;
    screen.AddStep([&] {
        opened = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    dlg.Open(music, options);
    const auto onScreenAt = [&](const Rect& r) {
        const Point c = dlg.ClientToScreen(r.Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    const SoundOptionsLayout& l = dlg.PaintedLayout();
    EXPECT_EQ(WordAfter(opened, "sound-ok"), onScreenAt(l.ok));
    EXPECT_EQ(WordAfter(opened, "sound-transfer"), onScreenAt(l.transferAll));
    EXPECT_EQ(WordAfter(opened, "sound-row"), onScreenAt(l.Row(SoundTitleLists::kPlaylist, 0)));
    EXPECT_EQ(WordAfter(opened, "sound-playlist"), "2");
    EXPECT_NE(lines.back().find(" sound-remove - sound-playlist - "), std::string::npos) << lines.back();
}

// The club editor's name line with the name typed so far, its squad rows
// and selection, and the buttons a script presses.
TEST(SurfaceTrace, TellsTheClubEditorsNameSquadAndButtons) {
    std::vector<std::string> lines;
    std::string opened, selected;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CTeam club;
    club.name = "SG Nord";
    for (int i = 0; i < 2; ++i)
        club.AddPlayer(std::make_unique<CPlayer>());
    CEditTeamDlg dlg;
    dlg.values.name = club.name;
    dlg.SetTeam(&club);
    screen.AddStep([&] {
        opened = lines.back();
        const Point row = dlg.ClientToScreen(dlg.SquadList().RowRect(1).Center());
        screen.Queue(InputEvent::Down(row));
        screen.Queue(InputEvent::Up(row));
    });
    screen.AddStep([&] {
        selected = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    dlg.Open();
    const auto onScreenAt = [&](const Rect& r) {
        const Point c = dlg.ClientToScreen(r.Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    EXPECT_EQ(WordAfter(opened, "team-name"), onScreenAt(dlg.NameLine().GetRect()));
    EXPECT_NE(opened.find(" SG_Nord team-rows 2 team-selected -1 team-row " +
                          onScreenAt(dlg.SquadList().RowRect(0))), std::string::npos) << opened;
    EXPECT_EQ(WordAfter(opened, "team-edit"), onScreenAt(dlg.EditButton().GetRect()));
    EXPECT_EQ(WordAfter(opened, "team-ok"), onScreenAt(dlg.OkButton().GetRect()));
    EXPECT_EQ(WordAfter(opened, "team-cancel"), onScreenAt(dlg.CancelButton().GetRect()));
    EXPECT_EQ(WordAfter(selected, "team-selected"), "1");
    EXPECT_NE(lines.back().find(" team-name - - team-rows - "), std::string::npos) << lines.back();
}

// The league editor's name line with its name, the map's corner on the
// screen, the area as a map click left it, the first club row and the
// buttons a script presses.
TEST(SurfaceTrace, TellsTheLeagueEditorsNameMapAreaAndButtons) {
    std::vector<std::string> lines;
    std::string opened, clicked;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CLeague league;
    league.name = "Liga Nord";
    league.clubs.push_back(std::make_unique<CTeam>());
    league.tableOrder = {1};
    league.areaLeft = 60, league.areaTop = 30, league.areaRight = 120, league.areaBottom = 90;
    CEditLeagueDlg dlg;
    dlg.values = LeagueEditValuesOf(league);
    dlg.SetLeague(&league);
    screen.AddStep([&] {
        opened = lines.back();
        const Point map = dlg.ClientToScreen({g_editMapRect.left + 200, g_editMapRect.top + 10});
        screen.Queue(InputEvent::Down(map));
        screen.Queue(InputEvent::Up(map));
    });
    screen.AddStep([&] {
        clicked = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    dlg.Open();
    const auto onScreenAt = [&](const Rect& r) {
        const Point c = dlg.ClientToScreen(r.Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    const Point corner = dlg.ClientToScreen(g_editMapRect.TopLeft());
    EXPECT_NE(opened.find(" league-name " + onScreenAt(dlg.ControlById(CEditLeagueDlg::kName)->GetRect()) +
                          " Liga_Nord league-map " + std::to_string(corner.x) + "," + std::to_string(corner.y) +
                          " league-area 60,30,120,90 league-rows 1 league-row " + onScreenAt(dlg.TeamList().RowRect(0))),
              std::string::npos)
        << opened;
    EXPECT_EQ(WordAfter(opened, "league-import"), onScreenAt(dlg.ControlById(CEditLeagueDlg::kImportTeam)->GetRect()));
    EXPECT_EQ(WordAfter(opened, "league-ok"), onScreenAt(dlg.ControlById(CEditLeagueDlg::kOk)->GetRect()));
    EXPECT_EQ(WordAfter(clicked, "league-area"), "60,10,200,90");
    EXPECT_NE(lines.back().find(" league-name - - league-map - league-area - "), std::string::npos) << lines.back();
}

// The player editor's height line on the screen with its text, as typed,
// and its OK button.
TEST(SurfaceTrace, TellsThePlayerEditorsHeightAndOk) {
    std::vector<std::string> lines;
    std::string opened, typed;
    OnScreen onScreen;
    onScreen.Windowless().LeaveWindowedDialogsToTheirWindows(true);
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CPlayer player;
    player.height = 19;  // a figure short of what the line holds, for one typed
    CEditPlayerDlg dlg;
    screen.AddStep([&] {
        opened = lines.back();
        screen.Queue(InputEvent::Down(dlg.ClientToScreen(dlg.HeightEdit().GetRect().Center())));
        screen.Queue(InputEvent::Up(dlg.ClientToScreen(dlg.HeightEdit().GetRect().Center())));
        screen.Queue(InputEvent::Char('8'));
    });
    screen.AddStep([&] {
        typed = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    EXPECT_FALSE(player.EditInDialog(dlg));
    const auto onScreenAt = [&](const Rect& r) {
        const Point c = dlg.ClientToScreen(r.Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    EXPECT_EQ(WordAfter(opened, "edit-player-height"), onScreenAt(dlg.HeightEdit().GetRect()));
    EXPECT_NE(opened.find(" 19 edit-player-ok " + onScreenAt(dlg.OkButton().GetRect())), std::string::npos) << opened;
    EXPECT_NE(typed.find(" 198 edit-player-ok "), std::string::npos) << typed;
    EXPECT_NE(lines.back().find(" edit-player-height - - edit-player-ok -"), std::string::npos) << lines.back();
}

// The cup editor's OK, the places list's "plus 1" and first row on the
// screen, and the places over all sources as "plus 1" adds one.
TEST(SurfaceTrace, TellsTheCupEditorsPlacesAndButtons) {
    std::vector<std::string> lines;
    std::string opened, added;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CNation nation;
    CCup& cup = *nation.cups.front();
    CEditCupDlg dlg;
    const auto onScreenAt = [&](const Rect& r) {
        const Point c = dlg.ClientToScreen(r.Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    const auto& places = static_cast<const ListBox&>(*dlg.ControlById(CEditCupDlg::kPlaces));
    const auto click = [&](const Rect& r) {
        screen.Queue(InputEvent::Down(dlg.ClientToScreen(r.Center())));
        screen.Queue(InputEvent::Up(dlg.ClientToScreen(r.Center())));
    };
    screen.AddStep([&] {
        opened = lines.back();
        click(places.RowRect(0));
        click(dlg.ControlById(CEditCupDlg::kPlacesPlus)->GetRect());
    });
    screen.AddStep([&] {
        added = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    dlg.Open(cup, CupEditOwnerOf(cup, nation));
    EXPECT_NE(opened.find(" cup-editor " + onScreenAt(dlg.ControlById(CEditCupDlg::kOk)->GetRect()) + ' ' +
                          onScreenAt(dlg.ControlById(CEditCupDlg::kPlacesPlus)->GetRect()) + ' ' +
                          onScreenAt(places.RowRect(0)) + " 0"),
              std::string::npos)
        << opened;
    EXPECT_EQ(WordAfter(added, "cup-editor", 4), "1");
    EXPECT_NE(lines.back().find(" cup-editor -"), std::string::npos) << lines.back();
}

// The person editor's mode and the places of its name line, OK and Cancel
// while it runs; "-" once it has closed.
TEST(SurfaceTrace, TellsThePersonEditorsModeAndButtons) {
    std::vector<std::string> lines;
    std::string opened;
    OnScreen onScreen;
    onScreen.Windowless().LeaveWindowedDialogsToTheirWindows(true);
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CEditPersonDlg dlg;
    screen.AddStep([&] {
        opened = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    EXPECT_FALSE(dlg.Open(CEditPersonDlg::kSponsor));
    const auto onScreenAt = [&](int id) {
        const Point c = dlg.ClientToScreen(dlg.ControlById(id)->GetRect().Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    EXPECT_NE(opened.find(" person 2 " + onScreenAt(CEditPersonDlg::kName) + ' ' + onScreenAt(CEditPersonDlg::kOk) +
                          ' ' + onScreenAt(CEditPersonDlg::kCancel)),
              std::string::npos)
        << opened;
    EXPECT_NE(lines.back().find(" person -"), std::string::npos) << lines.back();
}

// The nation editor's OK, Cancel, national cup button and first league
// row on the screen, and its number of league rows.
TEST(SurfaceTrace, TellsTheNationEditorsButtonsAndLeagues) {
    std::vector<std::string> lines;
    std::string opened;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CNation nation;
    for (int i = 0; i < 2; ++i)
        nation.leagues.push_back(std::make_unique<CLeague>());
    CEditNationDlg dlg;
    screen.AddStep([&] {
        opened = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    EXPECT_FALSE(dlg.Open(nation));
    const auto onScreenAt = [&](int id) {
        const Point c = dlg.ClientToScreen(dlg.ControlById(id)->GetRect().Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    const Point row = dlg.ClientToScreen(dlg.LeagueList().RowRect(0).Center());
    EXPECT_NE(opened.find(" nation-editor " + onScreenAt(CEditNationDlg::kOk) + " " +
                          onScreenAt(CEditNationDlg::kCancel) + " " + onScreenAt(CEditNationDlg::kEditNationalCup) +
                          " " + std::to_string(row.x) + "," + std::to_string(row.y) + " 2"),
              std::string::npos)
        << opened;
    EXPECT_NE(lines.back().find(" nation-editor -"), std::string::npos) << lines.back();
}

// The continent editor's OK and Cancel on the screen while it runs.
TEST(SurfaceTrace, TellsTheContinentEditorsButtons) {
    std::vector<std::string> lines;
    std::string opened;
    OnScreen onScreen;
    ScriptedWindowSystem& screen = onScreen.screen;
    WatchedTrace trace(lines);
    CContinent continent;
    CEditContinentDlg dlg;
    screen.AddStep([&] {
        opened = lines.back();
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    EXPECT_FALSE(continent.Edit(dlg));
    const auto onScreenAt = [&](int id) {
        const Point c = dlg.ClientToScreen(dlg.ControlById(id)->GetRect().Center());
        return std::to_string(c.x) + "," + std::to_string(c.y);
    };
    EXPECT_NE(opened.find(" continent-editor " + onScreenAt(CEditContinentDlg::kOk) + " " +
                          onScreenAt(CEditContinentDlg::kCancel)),
              std::string::npos)
        << opened;
    EXPECT_NE(lines.back().find(" continent-editor -"), std::string::npos) << lines.back();
}

}  // namespace surface_trace_test

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex>

#include "app/GameView.h"
#include "app/MatchDayClock.h"
#include "app/StatusPanel.h"
#include "engine/MatchOptions.h"
#include "engine/MatchTeam.h"
#include "platform/EffectSounds.h"
#include "platform/GameOptions.h"
#include "platform/HeadlessSound.h"
#include "engine/SeasonCalendar.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/Random.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/LineupScreen.h"
#include "screens/shell/ScreenState.h"
#include "squad/LineupSlots.h"
#include "squad/Training.h"
#include "tests/app/SampleGame.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace user_match_test {


// A new game on a sample world in which the user manages a club, played
// on the headless screen up to the first day on which his team plays.
class UserMatch : public ::testing::Test, protected SampleGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenSampleGame());
        SeedRandom(9);
    }
    void TearDown() override { view.reset(); }

    CTeam& StartWithFirstClub(uint32_t extraOptions = 0) {
        EXPECT_TRUE(StartAtFirstClub(extraOptions));
        return *g_manager.club;
    }

    // Plays on until the match day's results are shown or the match waits.
    void PlayOn() {
        for (int tick = 0; tick < 10000 && view->ScreenId() == CGameView::kMatchScreen; ++tick)
            system.AdvanceTime(CGameView::kMatchTickMs);
    }

};

TEST_F(UserMatch, ManagerTeamsComeFromValidReferencesOnly) {
    CWorld& world = view->World();
    CNation& nation = *world.continents[1]->nations[0];
    EXPECT_TRUE(view->AssignManagerTeams(PackWorldRef(1, 0, 1, 2), PackWorldRef(1, 1, 0, 0)));
    EXPECT_EQ(g_manager.club, nation.leagues[1]->clubs[2].get());
    EXPECT_EQ(g_manager.league, nation.leagues[1].get());
    EXPECT_EQ(g_manager.nation, &nation);
    EXPECT_EQ(g_manager.continent, world.continents[1].get());
    EXPECT_EQ(g_manager.nationalTeam, &world.continents[1]->nations[1]->nationalTeam);
    EXPECT_EQ(g_trainingUnitsPerWeek, nation.leagues[1]->trainingUnits);

    for (WorldRef stale : {PackWorldRef(2, 0, 0, 0), PackWorldRef(0, 2, 0, 0), PackWorldRef(0, 0, 2, 0),
                           PackWorldRef(0, 0, 0, 6), kRefNotFound}) {
        EXPECT_FALSE(view->AssignManagerTeams(stale, PackWorldRef(0, 9, 0, 0))) << std::hex << stale;
        EXPECT_EQ(g_manager.club, &g_noClubTeam);
        EXPECT_EQ(g_manager.league, world.continents[0]->nations[0]->leagues[0].get());
        EXPECT_EQ(g_manager.nationalTeam, &g_noClubTeam);
    }
}

// While time runs, the quit question runs as a window in a nested loop for
// three seconds, three days' worth: the date stands until it is answered.
TEST_F(UserMatch, ABoxOverTheWindowHoldsTheDays) {
    StartWithFirstClub();
    view->LetTimeRun();
    WindowModalRunner windows(system, runner);
    SetModalRunner(&windows);
    const Date before = g_gameDate;
    Date inBox;
    system.AddStep([&] {
        system.AdvanceTime(3000);
        inBox = g_gameDate;
        system.Queue(InputEvent::KeyDown(Key::kEscape));  // "cancel": the game goes on
    });
    view->OnKeyDown(Key::kEscape, 0, 0);
    SetModalRunner(&runner);
    EXPECT_EQ(inBox, before) << "days passed behind the quit box";
    system.AdvanceTime(3000);
    EXPECT_NE(g_gameDate, before);
}

TEST_F(UserMatch, AnIncompleteLineupIsAskedAboutWordForWord) {
    struct Case {
        int filled;  // lineup places kept, from the goalkeeper on
        const char* text;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {11, "Your lineup ist incomplete. Would you like to change the lineup or start the game ?",
         {"start game", "change"}},
        {4, "Your lineup ist incomplete. You have less then 5 players on the field. You lose the game with 10:0!",
         {"lose", "change"}},
    };
    CTeam& club = StartWithFirstClub();
    ASSERT_TRUE(RunToUserMatch());
    ASSERT_GE(club.squad.size(), 13u);
    for (const Case& c : cases) {
        club.lineup.fill(0);
        for (int i = 0; i < c.filled; ++i)
            club.lineup[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        runner.ClearRecords();
        runner.Script(ModalAnswer::Choice(1));  // "change"
        view->StartUserMatch();
        ASSERT_EQ(runner.Records().size(), 1u) << c.filled;
        const ModalRecord& box = runner.Records()[0];
        EXPECT_EQ(box.title, "incomplete lineup");
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, 0x81u);
        EXPECT_EQ(box.extra, 4);
        EXPECT_EQ(std::vector<std::string>(box.choiceLabels.begin(), box.choiceLabels.begin() + 2), c.choices);
        EXPECT_EQ(view->ScreenId(), CGameView::kTeamScreen);
        EXPECT_TRUE(view->WaitsForUserMatch());
    }
    runner.Script(ModalAnswer::Choice(0));  // "lose": the match is given up
    view->StartUserMatch();
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
    EXPECT_FALSE(view->WaitsForUserMatch());
}

// A player who fell ill before the match day is taken off the sheet by the
// match day's lineup check, and his places stay empty; the start asks
// about the lineup only when fewer than twelve of its first thirteen
// places are left, so a lost goalkeeper or substitute goes without a word.
TEST_F(UserMatch, AnIllPlayerLeavesHisPlacesEmptyAndTheStartCountsThem) {
    struct Case {
        const char* who;
        int place;        // -1: any substitute's place
        int otherPlace;   // -1: none
        bool asked;
    };
    const Case cases[] = {
        {"the goalkeeper", kSlotGoalkeeper, -1, false},
        {"a player of both formations", kSlotFirstDefence, kSlotFirstOffence, true},
        {"a substitute", -1, -1, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(kOptQuickUserMatch | kOptNoOverview);
        ASSERT_TRUE(RunToUserMatch());
        club.AutoLineup(true);
        club.lineup[kSlotFirstOffence] = club.lineup[kSlotFirstDefence];
        club.ValidateLineup();
        const int used = SlotsInUse(g_matchSheetSize);
        // The case's player: he stands in its places and nowhere else.
        std::vector<int> places;
        for (int slot = c.place < 0 ? kSlotFirstSubstitute : c.place; slot < used && places.empty(); ++slot) {
            std::vector<int> his;
            for (int s = 0; s < used; ++s)
                if (club.lineup[slot] != 0 && club.lineup[s] == club.lineup[slot])
                    his.push_back(s);
            std::vector<int> wanted = {slot};
            if (c.otherPlace >= 0)
                wanted.push_back(c.otherPlace);
            if (his == wanted)
                places = his;
            if (c.place >= 0)
                break;
        }
        ASSERT_FALSE(places.empty()) << c.who;
        club.squad[club.lineup[places[0]] - 1]->SetAbsence(3);
        club.ValidateLineup();
        for (int slot : places)
            EXPECT_EQ(club.lineup[slot], 0) << c.who << " left place " << slot;
        runner.ClearRecords();
        runner.Script(ModalAnswer::Choice(1));  // "change"
        view->StartUserMatch();
        EXPECT_EQ(runner.Records().size(), c.asked ? 1u : 0u) << c.who;
        EXPECT_EQ(view->WaitsForUserMatch(), c.asked) << c.who;
    }
}

// Before the kick-off the overview of both teams is shown unless option
// bit 29 skips it; cancelled, the day waits on the team screen.
TEST_F(UserMatch, TheOverviewComesBeforeTheKickOff) {
    struct Case {
        uint32_t options;
        ModalAnswer answer;
        size_t overviews;
        int screen;
        bool waits;
    };
    const Case cases[] = {
        {0, ModalAnswer::Cancel(), 1, CGameView::kTeamScreen, true},
        {0, ModalAnswer::Ok(), 1, CGameView::kMatchScreen, false},
        {kOptNoOverview, ModalAnswer::Cancel(), 0, CGameView::kMatchScreen, false},
    };
    for (const Case& c : cases) {
        // A fresh game for each case; the old window goes before the new one comes.
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(c.options);
        ASSERT_TRUE(RunToUserMatch());
        club.AutoLineup(true);
        runner.ClearRecords();
        runner.Script(c.answer);
        view->StartUserMatch();
        const auto overviews = std::count_if(runner.Records().begin(), runner.Records().end(),
                                             [](const ModalRecord& r) { return r.kind == "match overview"; });
        EXPECT_EQ(static_cast<size_t>(overviews), c.overviews) << c.options;
        EXPECT_EQ(view->ScreenId(), c.screen) << c.options;
        EXPECT_EQ(view->WaitsForUserMatch(), c.waits) << c.options;
        EXPECT_EQ(g_matchDayStarted, !c.waits) << c.options;
        g_matchDayStarted = false;
    }
}

// The kick-off comes in its order: the lineups are checked first, so that
// a match a side loses at once for want of its lineup has no overview;
// then the overview; then the whistle, played to its end before the crowd
// takes the one channel of the waves.
TEST_F(UserMatch, TheKickOffChecksTheLineupsThenShowsTheOverviewThenWhistles) {
    struct Case {
        const char* what;
        int userPlaces;  // lineup places kept, from the goalkeeper on
        bool opponentWithout;
        size_t overviews;
    };
    const Case cases[] = {
        {"both lined up", kSlotLastOffence + 1, false, 1},
        {"the user lines up four and loses", 4, false, 0},
        {"the opponent without a lineup", kSlotLastOffence + 1, true, 0},
    };
    const std::vector<uint8_t> wave{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(kOptSoundEffects);
        ASSERT_TRUE(RunToUserMatch());
        for (const EffectSound effect : {kEffectWhistle, kEffectCheering, kEffectCheering2})
            g_effectSounds[effect] = system.Sound().LoadWave(wave);
        club.AutoLineup(true);
        for (int slot = c.userPlaces; slot <= kSlotLastOffence; ++slot)
            club.lineup[static_cast<size_t>(slot)] = 0;
        const CMatch& match = *view->ShownMatch();
        if (c.opponentWithout)
            (match.home.team == &club ? match.away.team : match.home.team)->lineup.fill(0);
        runner.ClearRecords();
        system.Sound().ClearCalls();
        if (c.userPlaces <= kSlotLastOffence)
            runner.Script(ModalAnswer::Choice(0));  // "lose"
        runner.Script(ModalAnswer::Ok());           // the overview
        view->StartUserMatch();
        const auto overviews = std::count_if(runner.Records().begin(), runner.Records().end(),
                                             [](const ModalRecord& r) { return r.kind == "match overview"; });
        EXPECT_EQ(static_cast<size_t>(overviews), c.overviews);
        EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
        std::vector<std::string> waves;
        for (const std::string& call : system.Sound().Calls())
            if (call.find("wave") != std::string::npos)
                waves.push_back(call);
        ASSERT_EQ(waves.size(), 2u);
        EXPECT_EQ(waves[0], "wave " + std::to_string(g_effectSounds[kEffectWhistle]) + " to its end");
        EXPECT_EQ(waves[1].rfind("loop wave ", 0), 0u) << waves[1];
    }
}

// The crowd is heard at each start of the watched match, the one after
// the half-time break too. Its noise is chosen at random only when it is
// heard: with the effects off a start draws nothing, which would change
// the match.
TEST_F(UserMatch, TheCrowdIsChosenOnlyWhenHeardAndComesBackAfterTheBreak) {
    const std::vector<uint8_t> wave{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(kOptNoOverview | kOptNoReport);
        ASSERT_TRUE(RunToUserMatch());
        view->State().options = effects ? view->State().options | kOptSoundEffects
                                        : view->State().options & ~kOptSoundEffects;
        for (const EffectSound effect : {kEffectWhistle, kEffectCheering, kEffectCheering2})
            g_effectSounds[effect] = system.Sound().LoadWave(wave);
        club.AutoLineup(true);
        for (const char* start : {"kick-off", "after the break"}) {
            SCOPED_TRACE(start);
            ASSERT_TRUE(view->WaitsForUserMatch());
            system.Sound().ClearCalls();
            const uint32_t before = random_detail::g_state;
            view->StartUserMatch();
            const uint32_t afterOneDraw = before * random_detail::kMultiplier + random_detail::kIncrement;
            EXPECT_EQ(random_detail::g_state, effects ? afterOneDraw : before);
            std::vector<std::string> loops;
            for (const std::string& call : system.Sound().Calls())
                if (call.rfind("loop wave ", 0) == 0)
                    loops.push_back(call);
            if (effects) {
                ASSERT_EQ(loops.size(), 1u);
                EXPECT_TRUE(loops[0] == "loop wave " + std::to_string(g_effectSounds[kEffectCheering]) ||
                            loops[0] == "loop wave " + std::to_string(g_effectSounds[kEffectCheering2]))
                    << loops[0];
            } else {
                EXPECT_TRUE(loops.empty());
            }
            PlayOn();
        }
    }
}

// Day by day the status panel counts the days from its date to the next
// day on which the calendar has the user's league: on the match day itself
// it says 0, and the match is played on the calendar's day, the day all
// lineups are made for. The count held between the days is that from
// tomorrow, one less, as the trace the real-window tests read gives it.
TEST_F(UserMatch, TheNextMatchCountEndsAtZeroOnTheMatchDay) {
    CTeam& club =
        StartWithFirstClub(kOptQuickUserMatch | kOptNoReport | kOptNoFigures | kOtherDaysGoOn << kOtherDaysShift);
    const int division = g_manager.league->division;
    const auto nextLeagueDay = [division](const Date& from) {
        Date day = from;
        while (!PlaysLeague(GetDayCode(GetSeasonDayIndex(day)), division))
            day = day.AddDays(1);
        return day;
    };
    view->MoveWindow(Rect{0, 0, 1280, 800});
    Bitmap picture(1280, 800);
    // The window is painted from the kept panel: what its next-match row
    // shows is written as that row's painter writes it.
    const auto shownCount = [&] {
        DeviceContext window(&picture);
        view->OnPaint(window);
        const StatusPanelContents* shown = view->StatusPanel().Shown(StatusPanelPart::kDaysToNextMatch);
        if (!shown)
            return -1;
        RecordingDeviceContext dc(&picture);
        PaintDaysToNextMatch(dc, view->StatusPanel().Layout(), shown->nextMatch);
        for (const TextRecord& t : dc.Texts())
            if (t.utf8.rfind("Next match in ", 0) == 0)
                return std::stoi(t.utf8.substr(std::strlen("Next match in ")));
        return -1;
    };
    std::vector<Date> matchDays;
    int counted = 0;
    // Up to the second match, while the user keeps his club.
    for (int tick = 0; tick < 100 * 2 * view->TicksPerDay() && matchDays.size() < 2 && g_manager.club == &club;
         ++tick) {
        if (!view->Running())
            view->LetTimeRun();
        const Date before = g_gameDate;
        system.AdvanceTime(CGameView::kDayTickMs);
        if (view->WaitsForUserMatch()) {
            EXPECT_EQ(before, nextLeagueDay(before)) << "the match is played on the calendar's day";
            EXPECT_EQ(g_dayMatchMask, GetDayCode(GetSeasonDayIndex(before))) << "the day's lineups are made for it";
            matchDays.push_back(before);
            view->StartUserMatch();
        } else if (g_gameDate != before && view->ScreenId() == CGameView::kStatusScreen && g_manager.club == &club) {
            const int count = shownCount();
            const Date match = nextLeagueDay(g_gameDate);
            EXPECT_EQ(count, match.DaysSince(g_gameDate)) << g_gameDate.Day() << "." << g_gameDate.Month()
                                                      << ", match on " << match.Day() << "." << match.Month();
            EXPECT_EQ(g_manager.daysToNextMatch, count - 1) << "the held count";
            ++counted;
        }
    }
    ASSERT_FALSE(matchDays.empty());
    EXPECT_GT(counted, 2 * kDaysPerWeek);
}

TEST_F(UserMatch, WithoutTheLiveMatchTheDayIsPlayedAtOnce) {
    StartWithFirstClub(kOptQuickUserMatch);
    ASSERT_TRUE(RunToUserMatch());
    const Date day = g_gameDate;
    view->StartUserMatch();
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchReportScreen);
    EXPECT_TRUE(view->Running()) << "the report page waits for a click";
    EXPECT_FALSE(view->WaitsForUserMatch());
    view->OnLButtonDown(0, {1, 1});
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchFiguresScreen);
    view->LetTimeRun();
    system.AdvanceTime(2 * view->TicksPerDay() * CGameView::kDayTickMs);
    EXPECT_EQ(g_gameDate, day.AddDays(1));
}

// The report page keeps the user's match as it ended, with the figures of
// every player, although completing the day has emptied them in the
// competition's own record; a click on its continue control (or anywhere)
// goes on as option bit 26 says, and from the day's figures a click on
// theirs lets time run on.
TEST_F(UserMatch, TheReportPageShowsTheMatchUntilAClickGoesOn) {
    struct Case {
        uint32_t options;
        int screenAfterClick;
        bool figuresAfterClick;
    };
    const Case cases[] = {
        {kOptQuickUserMatch, CGameView::kMatchFiguresScreen, true},
        {kOptQuickUserMatch | kOptNoFigures, CGameView::kStatusScreen, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(c.options);
        ASSERT_TRUE(RunToUserMatch());
        view->StartUserMatch();
        ASSERT_EQ(view->ScreenId(), CGameView::kMatchReportScreen);
        const CMatch* report = view->ReportMatch();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->home.team == &club || report->away.team == &club);
        EXPECT_TRUE(report->HasPlayerFigures()) << "the page's copy keeps the players' figures";

        view->MoveWindow(Rect{0, 0, 1280, 800});
        Bitmap picture(1280, 800);
        RecordingDeviceContext dc(&picture);
        view->OnPaint(dc);
        const std::string score = Format("%d : %d", report->home.goals, report->away.goals);
        const auto shown = [&](const std::string& text) {
            return std::any_of(dc.Texts().begin(), dc.Texts().end(),
                               [&](const TextRecord& t) { return t.utf8.rfind(text, 0) == 0; });
        };
        EXPECT_TRUE(shown(score)) << score;
        EXPECT_TRUE(shown(report->home.team->name));
        EXPECT_TRUE(shown("spectators: "));

        // The page shows in its bottom right corner where it waits for the click.
        const auto continueControl = [this] { return view->Controls()[CGameView::kContinueControl]; };
        const auto inCorner = [](const Rect& r) {
            return !r.IsEmpty() && r.left > 960 && r.top > 600 && r.right <= 1280 && r.bottom <= 800;
        };
        EXPECT_TRUE(inCorner(continueControl()));
        view->OnLButtonDown(0, continueControl().Center());
        EXPECT_EQ(view->ScreenId(), c.screenAfterClick) << c.options;
        EXPECT_TRUE(view->Running()) << c.options;
        EXPECT_EQ(view->ShowsMatchDayFigures(), c.figuresAfterClick) << c.options;
        EXPECT_EQ(view->ReportMatch(), nullptr) << c.options;
        if (c.figuresAfterClick) {
            dc.ClearTexts();
            view->OnPaint(dc);
            EXPECT_TRUE(shown("match day figures"));
            EXPECT_TRUE(shown("best players"));
            // A league's match days stand at the day just played.
            const auto dayHeading = std::find_if(dc.Texts().begin(), dc.Texts().end(), [](const TextRecord& t) {
                return std::regex_match(t.utf8, std::regex("[0-9]+\\. match day"));
            });
            if (!view->CompetitionOnScreen().IsCup()) {
                ASSERT_NE(dayHeading, dc.Texts().end());
                EXPECT_EQ(dayHeading->utf8,
                          Format("%d. match day", view->CompetitionOnScreen().league->currentMatchDay - 1));
            }
            EXPECT_TRUE(inCorner(continueControl()));
            view->OnLButtonDown(0, continueControl().Center());
            EXPECT_EQ(view->ScreenId(), CGameView::kStatusScreen) << "the figures' click goes on";
            EXPECT_TRUE(view->Running());
        }
    }
}

// On the day's figures the wheel and the bars move the two lists and no
// further than their ends; a click beside the controls stays on the page.
TEST_F(UserMatch, TheFiguresListsScrollByWheelAndBarAndOnlyTheControlGoesOn) {
    StartWithFirstClub(kOptQuickUserMatch | kOptNoReport);
    ASSERT_TRUE(RunToUserMatch());
    view->MoveWindow(Rect{0, 0, 1280, 800});
    view->StartUserMatch();
    ASSERT_TRUE(view->ShowsMatchDayFigures());
    ASSERT_FALSE(view->CompetitionOnScreen().IsCup());
    Bitmap picture(1280, 800);
    RecordingDeviceContext dc(&picture);
    view->OnPaint(dc);
    const Rect tables = view->Controls()[CGameView::kFiguresTablesBar];
    const Rect days = view->Controls()[CGameView::kFiguresMatchDaysBar];
    ASSERT_FALSE(tables.IsEmpty());
    ASSERT_FALSE(days.IsEmpty());
    const auto lists = [this] { return view->FigurePositions(); };
    const int day = lists()[kFigureMatchDays].first;
    constexpr int kNotch = 120;

    view->OnMouseWheel(0, kNotch, tables.Center());  // up, at the top already
    EXPECT_EQ(lists()[kFigureTables].first, 0);
    view->OnMouseWheel(0, -kNotch, tables.Center());
    // A table whose scroll range holds one first row does not move.
    EXPECT_EQ(lists()[kFigureTables].first, std::min(1, std::max(0, lists()[kFigureTables].rows - 1)));
    view->OnMouseWheel(0, kNotch, days.Center());
    EXPECT_EQ(lists()[kFigureMatchDays].first, std::max(0, day - 1));
    for (int i = 0; i < 400; ++i)
        view->OnMouseWheel(0, -kNotch, days.Center());
    const int last = lists()[kFigureMatchDays].first;
    EXPECT_GT(last, 0);
    view->OnMouseWheel(0, -kNotch, days.Center());
    EXPECT_EQ(lists()[kFigureMatchDays].first, last) << "a turn past the end does nothing";

    view->OnLButtonDown(0, {days.left + 1, days.top + 1});
    EXPECT_EQ(lists()[kFigureMatchDays].first, 0) << "the bar's top is the list's first row";
    view->OnLButtonDown(0, {640, 400});
    EXPECT_TRUE(view->ShowsMatchDayFigures()) << "a click elsewhere stays";
    view->OnLButtonDown(0, view->Controls()[CGameView::kContinueControl].Center());
    EXPECT_EQ(view->ScreenId(), CGameView::kStatusScreen);
}

// The match start's tooltip lies on the mode button in the corner where
// the day's figures put their continue control: starting the match, live
// or at once, and again after a break, switches the tooltips off, so that
// none covers the control.
TEST_F(UserMatch, StartingTheMatchSwitchesTheTooltipsOff) {
    for (const uint32_t options : {kOptNoReport, kOptNoReport | kOptQuickUserMatch}) {
        SCOPED_TRACE(options);
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(options | kOptToolTips);
        ASSERT_TRUE(RunToUserMatch());
        view->MoveWindow(Rect{0, 0, 1280, 800});
        system.ShowMainWindow(*view);  // so that a refresh paints it
        club.AutoLineup(true);
        for (int start = 0; start < 4 && view->WaitsForUserMatch(); ++start) {
            view->UpdateWindow();
            ASSERT_TRUE(view->Tips().Active()) << "the team screens' tooltips are on";
            view->StartUserMatch();
            EXPECT_FALSE(view->Tips().Active()) << "start " << start;
            PlayOn();
        }
        ASSERT_TRUE(view->ShowsMatchDayFigures());
        view->UpdateWindow();
        view->OnMouseMove(0, view->Controls()[CGameView::kContinueControl].Center());
        system.AdvanceTime(2 * ToolTips::kDelayMs);
        EXPECT_FALSE(view->Tips().IsShown()) << "a tooltip covers the continue control";
    }
}

// The live day stops at half-time for the user; his start goes on with
// the second half, and the day ends with the figures.
TEST_F(UserMatch, TheLiveMatchBreaksAtHalfTimeAndGoesOn) {
    CTeam& club = StartWithFirstClub(kOptNoReport);
    ASSERT_TRUE(RunToUserMatch());
    club.AutoLineup(true);
    view->StartUserMatch();
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
    PlayOn();
    EXPECT_TRUE(view->WaitsForUserMatch()) << "a break at half-time";
    EXPECT_TRUE(g_matchDayStarted);
    EXPECT_FALSE(view->Court().Lines().empty()) << "the first half was told on the court";
    runner.ClearRecords();
    view->StartUserMatch();
    EXPECT_TRUE(runner.Records().empty()) << "nothing is asked after a break";
    PlayOn();
    for (int breaks = 0; view->WaitsForUserMatch() && breaks < 4; ++breaks) {
        view->StartUserMatch();
        PlayOn();
    }
    EXPECT_TRUE(view->ShowsMatchDayFigures());
    EXPECT_FALSE(g_matchDayStarted);
}

// Nine minutes at the half-time break, or under the quit box opened a
// while into the second half, by the clock the match's timer runs by: the
// second half then takes as many ticks as it does without the wait, and no
// fewer than its time at the start speed. No tick missed while the game
// stood is made up afterwards.
TEST_F(UserMatch, ALongWaitIsNotMadeUpByTheSecondHalf) {
    constexpr uint64_t kLongWaitMs = 9 * 60 * 1000;
    constexpr int kBoxTick = 40;
    constexpr int kLeastTicks = MatchDayClock::kHalfUnits / kStartSliceSize[1];
    struct Case {
        const char* wait;
        uint64_t breakMs;
        uint64_t boxMs;
    };
    const Case cases[] = {{"none", 0, 0}, {"at the break", kLongWaitMs, 0}, {"under the box", 0, kLongWaitMs}};
    int usualTicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        TearDown();
        SetUp();
        CTeam& club = StartWithFirstClub(kOptNoReport);
        ASSERT_TRUE(RunToUserMatch());
        club.AutoLineup(true);
        view->StartUserMatch();
        PlayOn();
        ASSERT_TRUE(view->WaitsForUserMatch()) << "a break at half-time";
        system.AdvanceTime(c.breakMs);
        view->StartUserMatch();
        int ticks = 0;
        bool boxHeld = false;
        for (; ticks < 10000 && view->ScreenId() == CGameView::kMatchScreen; ++ticks) {
            if (ticks == kBoxTick && c.boxMs != 0) {
                WindowModalRunner windows(system, runner);
                SetModalRunner(&windows);
                system.AddStep([&] {
                    boxHeld = true;
                    system.AdvanceTime(c.boxMs);
                    system.Queue(InputEvent::KeyDown(Key::kEscape));  // "cancel": the match goes on
                });
                view->OnKeyDown(Key::kEscape, 0, 0);
                SetModalRunner(&runner);
            }
            system.AdvanceTime(CGameView::kMatchTickMs);
        }
        EXPECT_EQ(boxHeld, c.boxMs != 0);
        EXPECT_GE(ticks, kLeastTicks);
        if (usualTicks == 0)
            usualTicks = ticks;
        EXPECT_EQ(ticks, usualTicks) << "ticks of the second half";
    }
}

// On the match day the user makes room on the full bench by dragging its
// last player onto the squad list, then drags a player left out from the
// list onto an offence place, whose player goes to the bench: the match
// reads the new lineup and the newcomer plays it.
TEST_F(UserMatch, ALineupSetOnTheScreenIsTheOneTheMatchPlays) {
    constexpr int kOffenceSlot = 9;
    CTeam& club = StartWithFirstClub(kOptQuickUserMatch);
    ASSERT_TRUE(RunToUserMatch());
    // Fit all, so that the squad beyond the sheet has a player to bring in
    // whatever the weeks before brought.
    for (const auto& player : club.squad)
        player->status = 0;
    club.AutoLineup(true);
    const int lastSlot = SlotsInUse(g_matchSheetSize) - 1;
    ASSERT_NE(club.lineup[lastSlot], 0) << "a full match sheet";
    int newcomer = -1;
    for (int i = 0; i < static_cast<int>(club.squad.size()) && newcomer < 0; ++i) {
        bool inOffence = false, inDefence = false;
        if (!club.IsPlayerFielded(i, g_matchSheetSize, inOffence, inDefence) &&
            club.squad[i]->IsAvailable(g_userMatchMask)) {
            newcomer = i;
        }
    }
    ASSERT_GE(newcomer, 0) << "a player left out of the sheet";
    // Through the main window's mouse handlers, as the window system calls them.
    const auto drag = [&](Point from, Point to) {
        view->OnLButtonDown(0, from);
        view->OnMouseMove(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        view->OnMouseMove(0, to);
        view->OnLButtonUp(0, to);
    };
    view->MoveWindow(Rect{0, 0, 1280, 800});
    const auto paint = [&] {
        DeviceContext dc(&view->Surface());
        view->OnPaint(dc);
    };
    const auto rowOf = [&] {
        return static_cast<int>(std::find(g_screenListA.begin(), g_screenListA.end(), newcomer) -
                                g_screenListA.begin());
    };
    paint();
    ASSERT_EQ(view->ScreenId(), CGameView::kTeamScreen);
    const Rect& list = g_screenListRect;
    const uint8_t benched = club.lineup[lastSlot];
    drag(g_lineupCardRects[lastSlot].Center(), {list.left + list.Width() / 3, list.top + 2});
    ASSERT_EQ(club.lineup[lastSlot], 0) << "off the sheet";

    g_screenListTop = rowOf();
    paint();
    const int rowHeight = list.Height() / kLineupListRows;
    const uint8_t replaced = club.lineup[kOffenceSlot];
    drag({list.left + list.Width() / 3, list.top + (rowOf() - g_screenListTop) * rowHeight + rowHeight / 2},
         g_lineupCardRects[kOffenceSlot].Center());
    ASSERT_EQ(club.lineup[kOffenceSlot], newcomer + 1);
    EXPECT_EQ(club.lineup[lastSlot], replaced) << "to the bench";

    const match_team::SquadFielding sheet(club, g_matchSheetSize);
    EXPECT_TRUE(sheet.Of(newcomer).inOffence);
    EXPECT_FALSE(sheet.Of(benched - 1).onSheet);
    const uint16_t matches = club.squad[static_cast<size_t>(newcomer)]->allMatches;
    const uint16_t benchedMatches = club.squad[static_cast<size_t>(benched - 1)]->allMatches;
    view->StartUserMatch();
    EXPECT_EQ(club.squad[static_cast<size_t>(newcomer)]->allMatches, matches + 1) << "he played the match";
    EXPECT_EQ(club.squad[static_cast<size_t>(benched - 1)]->allMatches, benchedMatches) << "he did not";
}

}  // namespace user_match_test

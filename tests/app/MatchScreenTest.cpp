#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/GameView.h"
#include "app/MatchOptionBars.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/TextCuts.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "tests/app/SampleGame.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace match_screen_test {

// The user's live match on the headless screen with the shipped pictures,
// a few minutes into the first half, its screen painted once so that its
// rectangles stand.
class LiveMatchScreen : public ::testing::Test, protected SampleGame {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(std::filesystem::path(CORVANTA_PROGRAM_DIR) / "Bitmaps",
                                                  folder.Path() / "Bitmaps");
        ASSERT_TRUE(OpenSampleGame());
        view->MoveWindow(Rect{0, 0, 1280, 800});
        system.ShowMainWindow(*view);  // so that a refresh paints it
        SeedRandom(9);
        ASSERT_TRUE(StartAtFirstClub());
        ASSERT_TRUE(RunToUserMatch());
        g_manager.club->AutoLineup(true);
        view->StartUserMatch();
        ASSERT_EQ(view->ScreenId(), CGameView::kMatchScreen);
        system.AdvanceTime(20 * CGameView::kMatchTickMs);
        view->UpdateWindow();
    }
    void TearDown() override { view.reset(); }

    const Rect& Control(int i) const { return view->MatchLayout().controls[static_cast<size_t>(i)]; }
    void Click(const Rect& r) { view->OnLButtonDown(0, r.Center()); }
    // True when the live match's clock moved on within twenty seconds of
    // ticks: the court holds it while it shows the lines a slice told.
    bool ClockRuns() {
        const int before = view->MatchClock().Time();
        for (int tick = 0; tick < 200 && view->MatchClock().Time() == before; ++tick)
            system.AdvanceTime(CGameView::kMatchTickMs);
        return view->MatchClock().Time() != before;
    }
    // The window's pixels inside `area`, row by row.
    std::vector<Colour> PixelsIn(const Rect& area) const {
        std::vector<Colour> pixels;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                pixels.push_back(view->Surface().GetPixel(x, y));
        return pixels;
    }
};

// An option's click redraws the options panel alone, not the whole window,
// whose results and table would tell what the report still holds back.
TEST_F(LiveMatchScreen, OptionClicksSetTheirValuesAndRedrawTheirPanel) {
    struct Case {
        const char* what;
        int control;
        std::function<int()> read;
        std::function<int(const Rect&)> expected;
    };
    const bool assistant = g_manager.club->HasAssistantCoach();
    const Case cases[] = {
        {"speed", kMatchSpeed, [] { return g_matchSliceSize[1]; },
         [](const Rect& r) { return SpeedAt(r, r.Center().x); }},
        {"events", kMatchEvents, [] { return g_commentChance; },
         [](const Rect& r) { return CommentChanceAt(r, r.Center().x); }},
        {"text-speed", kMatchTextSpeed, [] { return g_textSpeed; },
         [](const Rect& r) { return TextSpeedAt(r, r.Center().x); }},
        {"show penalties", kMatchShowPenalties, [] { return int{g_matchReportOn}; },
         [](const Rect&) { return int{!g_matchReportOn}; }},
        {"show details", kMatchShowDetails, [this] { return int{(view->State().options & kOptMatchDetails) != 0}; },
         [this](const Rect&) { return int{(view->State().options & kOptMatchDetails) == 0}; }},
        {"assistant", kMatchAssistant, [] { return int{g_assistantSubstitutes}; },
         [assistant](const Rect&) { return assistant ? int{!g_assistantSubstitutes} : int{g_assistantSubstitutes}; }},
    };
    const Rect options = view->MatchLayout().options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->UpdateWindow();
        const int expected = c.expected(Control(c.control));
        const int before = c.read();
        const std::vector<Colour> panel = PixelsIn(options);
        Click(Control(c.control));
        EXPECT_EQ(c.read(), expected);
        EXPECT_FALSE(view->IsInvalid()) << "the whole window was repainted";
        if (expected != before) {
            EXPECT_NE(PixelsIn(options), panel) << "the options panel was not redrawn";
        }
        EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
        EXPECT_FALSE(view->MatchPaused());
    }
    EXPECT_EQ(g_matchSliceSize[0], 10) << "the speed of days without the user's match stays";
}

TEST_F(LiveMatchScreen, TheBreakSwitchHoldsTheMatchAndLetsItGoOn) {
    EXPECT_TRUE(ClockRuns());
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        view->UpdateWindow();
        Click(Control(kMatchBreak));
        EXPECT_EQ(view->MatchPaused(), paused);
        EXPECT_FALSE(view->IsInvalid()) << "the switch redraws the options alone";
        EXPECT_EQ(ClockRuns(), !paused);
    }
}

TEST_F(LiveMatchScreen, TheLineupButtonLeavesTheMatchUntilTheUserStartsItAgain) {
    Click(Control(kMatchBreak));
    Click(Control(kMatchToLineup));
    EXPECT_EQ(view->ScreenId(), CGameView::kTeamScreen);
    EXPECT_FALSE(view->MatchPaused());
    EXPECT_FALSE(ClockRuns());
    EXPECT_TRUE(view->WaitsForUserMatch());
    view->StartUserMatch();
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
    EXPECT_TRUE(ClockRuns());
}

// The quit question over the live match runs as a window in a nested loop
// for twenty seconds, longer than the court holds the match for its lines:
// the match clock stands until the box is answered.
TEST_F(LiveMatchScreen, ABoxOverTheWindowHoldsTheMatch) {
    WindowModalRunner windows(system, runner);
    SetModalRunner(&windows);
    int clockInBox = -1;
    const int clockBefore = view->MatchClock().Time();
    system.AddStep([&] {
        system.AdvanceTime(200 * CGameView::kMatchTickMs);
        clockInBox = view->MatchClock().Time();
        system.Queue(InputEvent::KeyDown(Key::kEscape));  // "cancel": the game goes on
    });
    view->OnKeyDown(Key::kEscape, 0, 0);
    SetModalRunner(&runner);
    EXPECT_EQ(clockInBox, clockBefore) << "the match ran on behind the quit box";
    EXPECT_FALSE(system.QuitRequested());
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
    EXPECT_TRUE(ClockRuns());
}

// A click on a list's controls moves it within its lines and paints its
// panel anew with the rows from there, as the whole window would show them.
TEST_F(LiveMatchScreen, TheListsScrollWithinTheirLines) {
    Click(Control(kMatchBreak));  // the screen stands still meanwhile
    const MatchScreenLayout& l = view->MatchLayout();
    // The league's table of the day goes no further down than its last
    // club under the title and the heads of its 20 lines: its scroll range
    // less one.
    const int last = std::max(0, view->TableLines() - 1);
    struct Case {
        const char* what;
        const Rect* rect;
        const Rect* panel;
        std::function<int()> read;
        int expected;
    };
    const auto results = [this] { return view->ResultsTop(); };
    const auto table = [this] { return view->TableTop(); };
    // The day's results go further than their panel.
    const Case cases[] = {
        {"results up at the top", &l.resultsControls[kResultsUp], &l.results, results, 0},
        {"results down", &l.resultsControls[kResultsDown], &l.results, results, 1},
        {"results up", &l.resultsControls[kResultsUp], &l.results, results, 0},
        {"table down", &l.tableControls[kTableDown], &l.table, table, std::min(1, last)},
        {"table down", &l.tableControls[kTableDown], &l.table, table, std::min(2, last)},
        {"table up", &l.tableControls[kTableUp], &l.table, table, std::min(1, last)},
        {"table bar at its top", &l.tableControls[kTableBar], &l.table, table, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->UpdateWindow();
        const std::vector<Colour> before = PixelsIn(*c.panel);
        const int top = c.read();
        view->OnLButtonDown(0, Point{c.rect->left, c.rect->top});
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_FALSE(view->IsInvalid()) << "a list redraws its own panel alone";
        const std::vector<Colour> clicked = PixelsIn(*c.panel);
        EXPECT_EQ(clicked != before, c.read() != top) << "the panel shows other rows only when the list moved";
        view->Invalidate();
        view->UpdateWindow();
        EXPECT_TRUE(clicked == PixelsIn(*c.panel)) << "the panel differs from the whole window's at the same rows";
    }
}

// The results' bar places the list by its own measure of the results
// area, 22 lines for every width of height beyond 30 pixels, less one,
// not by the lines the list paints.
TEST_F(LiveMatchScreen, TheResultsBarPlacesTheListByItsOwnMeasure) {
    Click(Control(kMatchBreak));
    const MatchScreenLayout& l = view->MatchLayout();
    const Rect& bar = l.resultsControls[kResultsBar];
    const int n = static_cast<int>(view->TodaysMatchCount());
    const int shown = (l.results.Height() - 30) * 22 / l.results.Width() - 1;
    ASSERT_GT(n, shown) << "the day's results reach past the bar's measure";
    for (int y : {bar.top, bar.top + bar.Height() / 2, bar.bottom - 1}) {
        view->OnLButtonDown(0, Point{bar.left, y});
        EXPECT_EQ(view->ResultsTop(), (y - bar.top) * (n - shown) / bar.Height()) << y;
    }
}

// The wheel moves the list under the pointer and redraws that panel alone,
// as the lists' clicks do: a mark left on the other panels stays.
TEST_F(LiveMatchScreen, TheWheelScrollsTheListUnderItAndRedrawsItsPanelAlone) {
    Click(Control(kMatchBreak));  // the screen stands still meanwhile
    const MatchScreenLayout& l = view->MatchLayout();
    constexpr int kNotch = 120;
    constexpr Colour kMark = Rgb(1, 2, 3);
    struct Case {
        const char* what;
        const Rect* turned;
        const Rect* other;
        int delta;
        std::function<int()> read;
        int expected;
    };
    // The league's table fits its panel; the day's results go one line further.
    const Case cases[] = {
        {"table down", &l.table, &l.results, -kNotch, [this] { return view->TableTop(); }, 0},
        {"table up", &l.table, &l.results, kNotch, [this] { return view->TableTop(); }, 0},
        {"results down", &l.results, &l.table, -kNotch, [this] { return view->ResultsTop(); }, 1},
        {"results up", &l.results, &l.table, kNotch, [this] { return view->ResultsTop(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->UpdateWindow();
        const std::vector<Point> marks = {c.other->Center(), l.options.Center(), l.scoreboard.Center()};
        for (const Point& p : marks)
            view->Surface().SetPixel(p.x, p.y, kMark);
        view->OnMouseWheel(0, c.delta, view->ClientToScreen(c.turned->Center()));
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_FALSE(view->IsInvalid()) << "the whole window was repainted";
        for (const Point& p : marks)
            EXPECT_EQ(view->Surface().GetPixel(p.x, p.y), kMark) << "another panel was redrawn";
    }
}

TEST_F(LiveMatchScreen, TheTablesArrowsStepBetweenTheLeaguesOfTheDay) {
    const ShownCompetition first = view->CompetitionOnScreen();
    ASSERT_EQ(first.league, g_manager.league);
    const MatchScreenLayout& l = view->MatchLayout();
    Click(l.tableControls[kTableNext]);
    Click(l.tableControls[kTablePrevious]);
    EXPECT_EQ(view->CompetitionOnScreen(), first);
}

// The panels show the live score, the teams and the report's latest line.
TEST_F(LiveMatchScreen, TheScreenShowsTheScoreTheTeamsAndTheReport) {
    for (int i = 0; i < 200 && view->Court().Lines().empty(); ++i)
        system.AdvanceTime(CGameView::kMatchTickMs);
    ASSERT_FALSE(view->Court().Lines().empty());
    const CMatch& m = *view->ShownMatch();
    RecordingDeviceContext dc(&view->Surface());
    view->DrawMatchScreen(dc, true);
    const auto shows = [&](const std::string& text, const Rect& panel) {
        return std::any_of(dc.Texts().begin(), dc.Texts().end(), [&](const TextRecord& t) {
            return t.utf8 == text && panel.Intersect(t.rect) == t.rect;
        });
    };
    const MatchScreenLayout& l = view->MatchLayout();
    EXPECT_TRUE(shows(m.home.team->name, l.scoreboard));
    EXPECT_TRUE(shows(m.away.team->name, l.scoreboard));
    EXPECT_TRUE(shows(std::to_string(m.home.goals) + " : " + std::to_string(m.away.goals), l.results));
    // The lines are the game's code page 1252 text, the recorded ones UTF-8.
    EXPECT_TRUE(shows(Cp1252ToUtf8(view->Court().Lines().back().text), l.court));
    for (const char* label : {"speed", "events", "text-speed", "show penalties", "show details", "break"})
        EXPECT_TRUE(shows(label, l.options)) << label;
    for (const char* heading : {"name", "a.str", "d.str", "a.pos", "power", "penalties", "rat.", "goals"})
        EXPECT_TRUE(shows(heading, l.lineup)) << heading;
    EXPECT_TRUE(shows(g_manager.league->name + Format(" , %d. match day", g_manager.league->currentMatchDay),
                      l.table));
}

// A window of 1024 x 768 or 1366 x 768 narrows the lineup's columns more
// than its rows: every text of the screen, "penalties" among the headings,
// is still whole.
TEST_F(LiveMatchScreen, NoTextIsCutInANarrowWindow) {
    for (int i = 0; i < 200 && view->Court().Lines().empty(); ++i)
        system.AdvanceTime(CGameView::kMatchTickMs);
    for (const Rect window : {Rect{0, 0, 1024, 768}, Rect{0, 0, 1366, 768}}) {
        view->MoveWindow(window);
        TextCutWatch watch;
        RecordingDeviceContext dc(&view->Surface());
        view->DrawMatchScreen(dc, true);
        EXPECT_FALSE(dc.Texts().empty());
        for (const CutText& cut : watch.Take())
            ADD_FAILURE() << window.right << " x " << window.bottom << ": " << DescribeCutText(cut);
    }
}

// With "show details" the court lies under the whole panel and the report
// runs over it: a line keeps the panel's width, not what a court beside it
// would leave.
TEST_F(LiveMatchScreen, TheCourtLiesUnderTheWholeReport) {
    for (int i = 0; i < 200 && view->Court().Lines().empty(); ++i)
        system.AdvanceTime(CGameView::kMatchTickMs);
    ASSERT_FALSE(view->Court().Lines().empty());
    Click(Control(kMatchBreak));  // the court stands still meanwhile
    const Rect& court = view->MatchLayout().court;
    const Point farEnd{court.right - 8, court.top + 8};  // above the goal area, beside no line
    Colour plain = 0, detailed = 0;
    for (const bool details : {false, true}) {
        SCOPED_TRACE(details);
        view->State().options = details ? view->State().options | kOptMatchDetails
                                        : view->State().options & ~kOptMatchDetails;
        RecordingDeviceContext dc(&view->Surface());
        view->DrawMatchScreen(dc, true);
        (details ? detailed : plain) = view->Surface().GetPixel(farEnd.x, farEnd.y);
        const auto lines = std::count_if(dc.Texts().begin(), dc.Texts().end(), [&](const TextRecord& t) {
            return court.Intersect(t.rect) == t.rect && t.rect.left < court.left + court.Width() / 10 &&
                   t.rect.right > court.right - court.Width() / 10;
        });
        EXPECT_EQ(lines, static_cast<long>(view->Court().Lines().size()));
    }
    EXPECT_NE(detailed, plain) << "no court at the panel's far end";
}

// While a report line holds the match, in its pause ticks and in a tick
// whose slice left lines waiting, only the court is painted: the
// scoreboard, even as a goal line shows, the results and the tables wait
// for the lines to be told. With details every goal has its line.
TEST_F(LiveMatchScreen, WhileReportLinesHoldTheMatchOnlyTheCourtIsPainted) {
    const Rect court = view->MatchLayout().court;
    const Rect scoreboard = view->MatchLayout().scoreboard;
    Click(Control(kMatchShowDetails));  // every goal has its line
    int goalsHeld = 0;
    int held = 0, told = 0;
    for (int tick = 0; tick < 600 && view->ScreenId() == CGameView::kMatchScreen; ++tick) {
        view->UpdateWindow();
        const bool pause = g_reportPauseTicks != 0;
        const std::string newest = view->Court().Lines().empty() ? "" : view->Court().Lines().back().text;
        const std::vector<Colour> before = PixelsIn(court);
        const std::vector<Colour> boardBefore = PixelsIn(scoreboard);
        const MatchScore boardScore = view->Court().BoardScore();
        system.AdvanceTime(CGameView::kMatchTickMs);
        if (view->ScreenId() != CGameView::kMatchScreen)
            break;
        const bool linesWait = g_reportPauseTicks != 0 && !g_matchLines.empty();
        if (!pause && !linesWait)
            continue;
        SCOPED_TRACE(tick);
        EXPECT_FALSE(view->IsInvalid()) << (pause ? "a pause tick" : "lines waiting") << " repainted the window";
        EXPECT_EQ(PixelsIn(scoreboard), boardBefore) << "the scoreboard was painted";
        goalsHeld += !(view->Court().BoardScore() == boardScore);
        ++held;
        if (!view->Court().Lines().empty() && view->Court().Lines().back().text != newest) {
            EXPECT_NE(PixelsIn(court), before) << "the court did not show its new line";
            ++told;
        }
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(told, 0);
    EXPECT_GT(goalsHeld, 0) << "no goal line was told while the lines held the match";
}

// An ordinary tick of the live day brings the scoreboard, the results, the
// table and the lineup up to date without painting the window whole: the
// options panel stays as it was, and the picture is the one a whole paint
// gives.
TEST_F(LiveMatchScreen, AnOrdinaryTickPaintsOnlyThePanels) {
    const Rect options = view->MatchLayout().options;
    int checked = 0;
    for (int tick = 0; tick < 600 && checked < 5 && view->ScreenId() == CGameView::kMatchScreen; ++tick) {
        view->UpdateWindow();
        const bool pause = g_reportPauseTicks != 0;
        const int clock = view->MatchClock().Time();
        const std::vector<Colour> optionsBefore = PixelsIn(options);
        system.AdvanceTime(CGameView::kMatchTickMs);
        if (pause || g_reportPauseTicks != 0 || view->ScreenId() != CGameView::kMatchScreen ||
            view->MatchClock().Time() == clock)
            continue;
        SCOPED_TRACE(tick);
        EXPECT_FALSE(view->IsInvalid()) << "the whole window was repainted";
        EXPECT_EQ(PixelsIn(options), optionsBefore) << "the options panel was painted";
        const Rect all = view->ClientRect();
        const std::vector<Colour> partly = PixelsIn(all);
        view->Invalidate();
        view->UpdateWindow();
        EXPECT_TRUE(PixelsIn(all) == partly) << "the panels differ from a whole paint";
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

// The score a goal line of the report tells, "9 : 5 (2. goal for ..." or
// with details "9 : 5, ..."; false for the other lines.
bool ToldScore(const std::string& line, MatchScore& score) {
    char after = 0;
    return std::sscanf(line.c_str(), "%d : %d%c", &score.home, &score.away, &after) == 3 &&
           (after == ' ' || after == ',');
}

// The score of the newest goal line among these texts, if any.
template <typename Texts, typename TextOf>
std::optional<MatchScore> NewestToldScore(const Texts& texts, TextOf textOf) {
    std::optional<MatchScore> newest;
    for (const auto& t : texts) {
        MatchScore s;
        if (ToldScore(textOf(t), s))
            newest = s;
    }
    return newest;
}

// "show details" switched on while the commentary of a goal still holds
// the match, and from then on every goal has its line. At the start's
// comment chance most goals go untold, but a goal line tells the match's
// score with them. Tick by tick the scoreboard's score is that of a goal
// line as soon as the line is shown, and changes otherwise only to the
// match's own score once no line waits.
TEST_F(LiveMatchScreen, TheScoreboardKeepsToTheReportWhenDetailsAreSwitchedOn) {
    const CMatch& m = *view->ShownMatch();
    const auto live = [&m] { return MatchScore{m.home.goals, m.away.goals}; };
    const auto text = [](const std::string& line) -> const std::string& { return line; };
    const auto shownText = [](const CourtReport::Line& line) -> const std::string& { return line.text; };
    for (int tick = 0; tick < 600 && !NewestToldScore(g_matchLines, text); ++tick)
        system.AdvanceTime(CGameView::kMatchTickMs);
    const std::optional<MatchScore> waiting = NewestToldScore(g_matchLines, text);
    ASSERT_TRUE(waiting);
    // The board shows at least the newest shown goal line's score (more
    // when the report caught up since), not the waiting line's, nor more
    // than the match; when the eight shown lines hold no goal line, theirs
    // have moved out of sight.
    MatchScore reached = view->Court().BoardScore();
    if (const std::optional<MatchScore> shown = NewestToldScore(view->Court().Lines(), shownText)) {
        EXPECT_GE(reached.home, shown->home);
        EXPECT_GE(reached.away, shown->away);
    }
    EXPECT_LE(reached.home, waiting->home);
    EXPECT_LE(reached.away, waiting->away);
    ASSERT_LE(waiting->home, live().home);
    ASSERT_LE(waiting->away, live().away);

    const auto board = [this] { return view->Court().BoardScore(); };
    view->UpdateWindow();
    Click(Control(kMatchShowDetails));
    ASSERT_TRUE(view->State().options & kOptMatchDetails);
    int goalLines = 0;
    std::deque<CourtReport::Line> before = view->Court().Lines();
    const auto sameLines = [](const std::deque<CourtReport::Line>& a, const std::deque<CourtReport::Line>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const CourtReport::Line& x, const CourtReport::Line& y) { return x.text == y.text; });
    };
    for (int tick = 0; tick < 600 && view->ScreenId() == CGameView::kMatchScreen; ++tick) {
        SCOPED_TRACE(tick);
        if (tick > 0)
            system.AdvanceTime(CGameView::kMatchTickMs);
        if (view->ScreenId() != CGameView::kMatchScreen)
            break;
        view->UpdateWindow();
        const MatchScore shown = board();
        MatchScore told;
        const std::deque<CourtReport::Line>& lines = view->Court().Lines();
        if (!sameLines(lines, before) && ToldScore(lines.back().text, told)) {
            EXPECT_EQ(shown, told) << lines.back().text;
            goalLines += !(told == reached);
            reached = told;
        } else if (!(shown == reached)) {
            // Without a goal line only the report's catching up moves the
            // board: to the match's own score, with no line waiting.
            EXPECT_TRUE(g_matchLines.empty());
            EXPECT_EQ(shown, live());
            reached = shown;
        }
        before = lines;
    }
    EXPECT_GT(goalLines, 1);
}

}  // namespace match_screen_test

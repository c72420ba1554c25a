#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsBookmarks.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tests/screens/money/MarkedScrollBar.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace statistics_screen_test {

// The screen fills 900 × 600: its margin is 30, the content stands at
// (30, 168, 870, 570), the list boxes at (30, 0, 300, 138), (330, 0, 600,
// 138) and (630, 0, 900, 138) with their strips left of them.
constexpr Rect kScreen{0, 0, 900, 600};
constexpr Rect kPressed{-10, -10, 0, 0};

// The manager's nation has two leagues; the first has nine clubs "Club0" to
// "Club8", and the user's club, the first, has 25 players.
class StatisticsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"First League", "Second League"}) {
            auto league = std::make_unique<CLeague>();
            league->name = name;
            nation.leagues.push_back(std::move(league));
        }
        CLeague& first = *nation.leagues[0];
        for (int i = 0; i < 9; ++i) {
            auto club = std::make_unique<CTeam>();
            club->name = "Club" + std::to_string(i);
            first.clubs.push_back(std::move(club));
        }
        nation.leagues[1]->clubs.push_back(std::make_unique<CTeam>());
        for (int i = 0; i < 25; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->lastName = "P" + std::to_string(i);
            p->leagueMatches = static_cast<uint8_t>(i);
            User().squad.push_back(std::move(p));
        }
        g_manager.nation = &nation;
        g_manager.league = &first;
        g_manager.club = &User();
    }

    CTeam& User() { return *nation.leagues[0]->clubs[0]; }
    std::vector<std::string> Paint(bool full = true) {
        Bitmap surface(900, 600, kBlack);
        RecordingDeviceContext dc(&surface);
        User().DrawScreen(kScreen, kScreenStatistics, dc, full);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }
    bool PressPage(int page, bool* redraw) {
        g_screenButtonRects[kFirstStatisticsPageButton + page] = kPressed;
        return User().OnScreenLButtonDown(kPressed.Center(), kScreenStatistics, redraw);
    }
    static Point At(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)].Center(); }

    CNation nation;
};

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(StatisticsScreen, TheTeamsPageButtonShowsTheLeaguesTheirClubsAndTheTable) {
    g_statisticsTableTop = 4;
    bool redraw = false;
    EXPECT_TRUE(PressPage(kStatisticsTeamsPage, &redraw));
    EXPECT_TRUE(redraw);
    EXPECT_EQ(g_statisticsPage, kStatisticsTeamsPage);
    EXPECT_EQ(g_statisticsTableTop, 0);

    const std::vector<std::string> texts = Paint();
    EXPECT_EQ(g_screenListRect, (Rect{30, 168, 870, 570}));
    EXPECT_EQ(g_screenButtonRects[kFirstSelectionList + 1], (Rect{330, 0, 600, 138}));
    EXPECT_EQ(g_statisticsSelections[0].count, 2);
    EXPECT_EQ(g_statisticsSelections[1].count, 9);
    EXPECT_EQ(g_statisticsSelections[2].count, 11);
    EXPECT_EQ(g_statisticsTeam, &User());
    for (const char* text : {"league", "team", "selection", "First League", "Second League", "Club0", "Club6",
                             "matches", "penalties", "n-matches"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "Club7"));  // seven entries are shown
    // The caption names the club; the most matches rank first.
    EXPECT_TRUE(Shows(texts, "Club0"));
    EXPECT_EQ(g_screenListA.front(), 24);
    EXPECT_EQ(g_statisticsTableRows, 7);  // 25 players in 20 rows, the heading one of them
    EXPECT_EQ(g_statisticsEntryCaptions[1].size(), 7u);
}

// The deepest list marks the views the manager keeps: here the first
// league's first club on its second page, and not its first page.
TEST_F(StatisticsScreen, TheDeepestListMarksTheBookmarkedViews) {
    g_statisticsPage = kStatisticsTeamsPage;
    g_manager.statisticsBookmarks = {StatisticsBookmarkKey(kStatisticsTeamsPage, {0, 0, 1}),
                                     StatisticsBookmarkKey(kStatisticsTeamsPage, {0, 1, kNoStatisticsEntry})};
    Bitmap surface(900, 600, kBlack);
    RecordingDeviceContext dc(&surface);
    User().DrawScreen(kScreen, kScreenStatistics, dc, true);
    std::vector<Rect> marks;
    for (const TextRecord& t : dc.Texts())
        if (t.utf8 == "F")
            marks.push_back(t.rect);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_GE(marks[0].left, 630);  // in the third list
    EXPECT_EQ(marks[0].top, 15 + 2 * 13);  // on its second entry's row: the box's rows are 13 high from 15
}

TEST_F(StatisticsScreen, TheToggleShowsTheBookmarksAloneAndBack) {
    g_statisticsPage = kStatisticsTeamsPage;
    g_statisticsSelections[1].selected = 4;
    std::vector<std::string> texts = Paint();
    EXPECT_TRUE(Shows(texts, "only favorites"));
    bool redraw = false;
    EXPECT_TRUE(User().OnScreenLButtonDown(At(kFavouritesToggle), kScreenStatistics, &redraw));
    EXPECT_TRUE(redraw);
    EXPECT_TRUE(g_statisticsBookmarkMode);
    EXPECT_EQ(g_statisticsPage, 0);
    EXPECT_EQ(g_statisticsSelections[1].selected, 0);

    // Page 0 lists the world's continents, and this world has none: the
    // bookmark list is not drawn while its page has nothing to choose.
    texts = Paint();
    EXPECT_EQ(g_screenButtonRects[kFirstSelectionList].right, 900);  // over all three boxes
    EXPECT_TRUE(Shows(texts, "all statistics"));
    EXPECT_FALSE(Shows(texts, "favorites"));
    g_statisticsPage = kStatisticsTeamsPage;
    texts = Paint();
    for (const char* text : {"favorites", "Please select your favorites by a right click.", "all statistics"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "team"));

    redraw = false;
    EXPECT_TRUE(User().OnScreenLButtonDown(At(kFavouritesToggle), kScreenStatistics, &redraw));
    EXPECT_FALSE(g_statisticsBookmarkMode);
    EXPECT_TRUE(Shows(Paint(), "only favorites"));
}

// Either way the toggle starts at the first page, so the surface is laid
// out anew and its page buttons stop marking the page left.
TEST_F(StatisticsScreen, TheToggleLaysTheSurfaceOutAnew) {
    Rect layout = kScreen;
    g_pLayoutRect = &layout;
    for (const bool bookmarks : {true, false}) {
        SCOPED_TRACE(bookmarks);
        g_statisticsPage = kStatisticsMatchDaysPage;
        layout = kScreen;
        Paint();
        bool redraw = false;
        EXPECT_TRUE(User().OnScreenLButtonDown(At(kFavouritesToggle), kScreenStatistics, &redraw));
        EXPECT_EQ(g_statisticsBookmarkMode, bookmarks);
        EXPECT_EQ(g_statisticsPage, 0);
        EXPECT_TRUE(layout.IsEmpty()) << "the surface keeps its old layout";
    }
    g_pLayoutRect = nullptr;
}

// A bookmark chosen in the list shows its view: its page and its lists'
// entries.
TEST_F(StatisticsScreen, ABookmarkChosenShowsItsView) {
    g_manager.statisticsBookmarks = {StatisticsBookmarkKey(kStatisticsTeamsPage, {0, 0, 1}),
                                     StatisticsBookmarkKey(kStatisticsTeamsPage, {0, 5, 9})};
    g_manager.statisticsBookmarkNames = {"teams - First League - Club0 - total matches",
                                         "teams - First League - Club5 - goal-getters"};
    g_statisticsBookmarkMode = true;
    std::vector<std::string> texts = Paint();
    EXPECT_TRUE(Shows(texts, "teams - First League - Club5 - goal-getters"));
    EXPECT_EQ(g_statisticsPage, kStatisticsTeamsPage);
    EXPECT_EQ(g_statisticsTeam, &User());
    // Rows of 14 below a margin of 13 (a twentieth of the third box's width): the second bookmark.
    bool redraw = true;
    EXPECT_TRUE(User().OnScreenLButtonDown({450, 13 + 2 * 14 + 7}, kScreenStatistics, &redraw));
    EXPECT_FALSE(redraw);
    EXPECT_EQ(g_statisticsBookmarkList.selected, 1);
    texts = Paint(false);
    EXPECT_EQ(g_statisticsTeam, nation.leagues[0]->clubs[5].get());
    EXPECT_EQ(g_statisticsSelections[2].selected, 9);
    EXPECT_TRUE(Shows(texts, "goals"));
}

// Whatever the first list selects, the lists painted alone look as the
// whole paint shows them, also below a list the choice left empty.
TEST_F(StatisticsScreen, ListsPaintedAloneLookAsTheWholePaint) {
    const Rect lists{0, 0, 900, 168};
    const auto pixels = [&](const Bitmap& b) {
        std::vector<Colour> v;
        for (int y = lists.top; y < lists.bottom; ++y)
            for (int x = lists.left; x < lists.right; ++x)
                v.push_back(b.GetPixel(x, y));
        return v;
    };
    for (int page = 0; page < kStatisticsPageCount; ++page) {
        g_statisticsPage = page;
        g_statisticsSelections = {};
        Bitmap shown(900, 600, kBlack);
        {
            DeviceContext dc(&shown);
            User().DrawScreen(kScreen, kScreenStatistics, dc, true);
        }
        const int count = g_statisticsSelections[0].count;
        for (int entry = 0; entry < count; ++entry) {
            SCOPED_TRACE(testing::Message() << "page " << page << ", entry " << entry);
            g_statisticsSelections[0].selected = entry;
            DeviceContext dc(&shown);
            User().DrawScreen(kScreen, kScreenStatistics, dc, false);
            Bitmap whole(900, 600, kBlack);
            DeviceContext wholeDc(&whole);
            User().DrawScreen(kScreen, kScreenStatistics, wholeDc, true);
            EXPECT_TRUE(pixels(shown) == pixels(whole));
        }
    }
}

// A page without lists empties them, and their choices go back to the
// start: the league chosen before does not come back on a later page.
TEST_F(StatisticsScreen, OtherPagesShowEmptyListsAndNoTable) {
    for (StatisticsSelection& s : g_statisticsSelections) {
        s.selected = 2;
        s.first = 1;
    }
    bool redraw = false;
    PressPage(0, &redraw);
    EXPECT_EQ(Paint(), std::vector<std::string>{"only favorites"});
    EXPECT_EQ(g_statisticsTeam, nullptr);
    for (const StatisticsSelection& s : g_statisticsSelections) {
        EXPECT_EQ(s.count, 0);
        EXPECT_EQ(s.selected, 0);
        EXPECT_EQ(s.first, 0);
    }
}

// Every list box has its arrows, also those after an empty list and in
// a list that is empty itself.
TEST_F(StatisticsScreen, EveryListBoxHasItsArrows) {
    const MarkedScrollBar marked;
    for (int page : {int{kStatisticsTablesPage}, kStatisticsTeamsPage}) {
        SCOPED_TRACE(page);
        g_statisticsPage = page;
        Bitmap surface(900, 600, kBlack);
        RecordingDeviceContext dc(&surface);
        User().DrawScreen(kScreen, kScreenStatistics, dc, true);
        for (int list = 0; list < kStatisticsSelectionLists; ++list) {
            const Rect& strip = g_screenButtonRects[static_cast<size_t>(kFirstSelectionStrip + list)];
            const int w = strip.Width();
            EXPECT_EQ(surface.GetPixel(strip.Center().x, strip.top + w / 2), MarkedScrollBar::kOtherCells) << list;
            EXPECT_EQ(surface.GetPixel(strip.Center().x, strip.bottom - w / 2), MarkedScrollBar::kOtherCells) << list;
        }
    }
}

TEST_F(StatisticsScreen, ClicksMoveTheListsAndTheTableAndRankByAHeader) {
    g_statisticsPage = kStatisticsTeamsPage;
    Paint();
    struct State {
        int selected1 = 0;
        int first1 = 0;
        int top = 0;
        int sort = 0;
    };
    struct Case {
        const char* what;
        State before;
        Point p;
        State after;
    };
    const Rect strip1 = g_screenButtonRects[kFirstSelectionStrip + 1];
    const Case cases[] = {
        // The box's rows are 14 high below a margin of 13, the heading first.
        {"the middle of the clubs' box", {0, 0, 0, 0}, At(kFirstSelectionList + 1), {3, 0, 0, 0}},
        {"a club's box scrolled by one", {0, 1, 0, 0}, {400, 13 + 14 + 7}, {1, 1, 0, 0}},
        {"the clubs' heading selects above the first", {5, 1, 0, 0}, {400, 20}, {0, 1, 0, 0}},
        {"the strip's up arrow", {0, 1, 0, 0}, {strip1.left + 5, 10}, {0, 0, 0, 0}},
        {"the strip's up arrow at the top", {0, 0, 0, 0}, {strip1.left + 5, 10}, {0, 0, 0, 0}},
        {"the strip's down arrow", {0, 1, 0, 0}, {strip1.left + 5, 130}, {0, 2, 0, 0}},
        {"the strip's down arrow at the end", {0, 2, 0, 0}, {strip1.left + 5, 130}, {0, 2, 0, 0}},
        {"the strip's track", {0, 0, 0, 0}, At(kFirstSelectionStrip + 1), {0, 1, 0, 0}},
        {"the content's upper left arrow", {0, 0, 2, 0}, At(kContentUpLeft), {0, 0, 1, 0}},
        {"the content's upper right arrow at the top", {0, 0, 0, 0}, At(kContentUpRight), {0, 0, 0, 0}},
        {"the content's lower left arrow", {0, 0, 2, 0}, At(kContentDownLeft), {0, 0, 3, 0}},
        {"the content's lower right arrow", {0, 0, 2, 0}, At(kContentDownRight), {0, 0, 3, 0}},
        // (369 - 168) × 16 / (402 × 16 / 7)
        {"the content's left strip", {0, 0, 0, 0}, At(kContentLeftStrip), {0, 0, 3, 0}},
        {"the content's right strip", {0, 0, 6, 0}, At(kContentRightStrip), {0, 0, 3, 0}},
        // Units of 52 from x = 30; the heading is 20 high from y = 168.
        {"the heading's \"intern.\"", {0, 0, 0, 0}, {30 + 13 * 52, 178}, {0, 0, 0, 1}},
        {"the heading's \"n-matches\"", {0, 0, 0, 1}, {30 + 15 * 52, 178}, {0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        g_statisticsSelections[1].selected = c.before.selected1;
        g_statisticsSelections[1].first = c.before.first1;
        g_statisticsTableTop = c.before.top;
        g_statisticsStep = c.before.sort;
        bool redraw = true;
        EXPECT_TRUE(User().OnScreenLButtonDown(c.p, kScreenStatistics, &redraw)) << c.what;
        EXPECT_FALSE(redraw) << c.what;
        EXPECT_EQ(g_statisticsSelections[1].selected, c.after.selected1) << c.what;
        EXPECT_EQ(g_statisticsSelections[1].first, c.after.first1) << c.what;
        EXPECT_EQ(g_statisticsTableTop, c.after.top) << c.what;
        EXPECT_EQ(g_statisticsStep, c.after.sort) << c.what;
        EXPECT_EQ(g_statisticsPage, kStatisticsTeamsPage) << c.what;
    }
    bool redraw = false;
    EXPECT_FALSE(User().OnScreenLButtonDown({450, 160}, kScreenStatistics, &redraw));  // between lists and table
}

// After a click the painter brings a selection past the list's end back.
TEST_F(StatisticsScreen, ASelectionPastTheEndIsClampedAtTheNextPaint) {
    g_statisticsPage = kStatisticsTeamsPage;
    Paint();
    bool redraw = true;
    User().OnScreenLButtonDown(At(kFirstSelectionList), kScreenStatistics, &redraw);
    EXPECT_EQ(g_statisticsSelections[0].selected, 3);
    Paint(false);
    EXPECT_EQ(g_statisticsSelections[0].selected, 1);
    EXPECT_EQ(g_statisticsTeam, nation.leagues[1]->clubs[0].get());
}

TEST_F(StatisticsScreen, TheWheelScrollsTheListUnderItOrTheTable) {
    g_statisticsPage = kStatisticsTeamsPage;
    Paint();
    struct Case {
        const char* what;
        int entry;
        int rows;
        bool moved;
        int first1;
        int top;
    };
    const Case cases[] = {
        {"the clubs down", kFirstSelectionList + 1, 1, true, 1, 0},
        {"the clubs past their end", kFirstSelectionList + 1, 5, false, 1, 0},
        {"the clubs up", kFirstSelectionList + 1, -1, true, 0, 0},
        {"the clubs above their start", kFirstSelectionList + 1, -1, false, 0, 0},
        {"two leagues do not scroll", kFirstSelectionList, 1, false, 0, 0},
        {"the table down", -1, 2, true, 0, 2},
        {"the table above its start", -1, -3, false, 0, 2},
    };
    for (const Case& c : cases) {
        const Point p = c.entry >= 0 ? At(c.entry) : g_screenListRect.Center();
        EXPECT_EQ(User().OnScreenMouseWheel(p, c.rows, kScreenStatistics), c.moved) << c.what;
        EXPECT_EQ(g_statisticsSelections[1].first, c.first1) << c.what;
        EXPECT_EQ(g_statisticsTableTop, c.top) << c.what;
    }
}

}  // namespace statistics_screen_test

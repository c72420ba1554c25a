#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsBookmarks.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/Vocabulary.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace statistics_pages_test {

// The screen fills 900 × 600: the content stands at (30, 168, 870, 570) in
// units of 52 and rows of 20 (of 21 on the league tables' pages), the step
// button at (420, 570, 480, 600).
constexpr Rect kScreen{0, 0, 900, 600};
constexpr Point kStepBack{430, 585};
constexpr Point kStepOn{470, 585};

// Two continents, "North" with the nations 1 and 2 and "South" with nation
// 3. Nation 1 has the leagues "Top" (the user's, four clubs) and "Low"
// (passive), its cup, super cup and the play-offs "Up" (two rounds) and
// "Down" (one round); nation 2 only a cup and a super cup.
class StatisticsPages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"North", "South"}) {
            world.continents.push_back(std::make_unique<CContinent>());
            world.continents.back()->name = name;
        }
        for (uint16_t number : {1, 2})
            AddNation(*world.continents[0], number);
        AddNation(*world.continents[1], 3);
        CNation& first = *world.continents[0]->nations[0];
        for (const char* name : {"Top", "Low"}) {
            first.leagues.push_back(std::make_unique<CLeague>());
            first.leagues.back()->name = name;
        }
        first.leagues[1]->flags |= kLeaguePassive;
        for (int i = 0; i < 4; ++i) {
            first.leagues[0]->clubs.push_back(std::make_unique<CTeam>());
            first.leagues[0]->clubs.back()->name = "Club" + std::to_string(i);
        }
        for (const auto& [name, rounds] : {std::pair{"Up", 2}, std::pair{"Down", 1}}) {
            first.cups.push_back(std::make_unique<CCup>(kCupPlayoff));
            first.cups.back()->name = name;
            first.cups.back()->roundCount = static_cast<uint8_t>(rounds);
        }
        g_manager.world = &world;
        g_manager.continent = world.continents[0].get();
        g_manager.nation = &first;
        g_manager.league = first.leagues[0].get();
        g_manager.club = first.leagues[0]->clubs[0].get();
    }
    static void AddNation(CContinent& continent, uint16_t number) {
        auto nation = std::make_unique<CNation>();
        nation->nationNumber = number;
        nation->cups.clear();
        for (const auto& [kind, name] : {std::pair{kCupNational, "Cup"}, std::pair{kCupNationalSuper, "Super"}}) {
            nation->cups.push_back(std::make_unique<CCup>(kind));
            nation->cups.back()->name = name;
        }
        continent.nations.push_back(std::move(nation));
    }

    CTeam& User() { return *g_manager.club; }
    std::vector<TextRecord> Paint(bool full = true) {
        Bitmap surface(kScreen.Width(), kScreen.Height(), kBlack);
        RecordingDeviceContext dc(&surface);
        User().DrawScreen(kScreen, kScreenStatistics, dc, full);
        return dc.Texts();
    }
    std::vector<std::string> PaintedTexts(bool full = true) {
        std::vector<std::string> texts;
        for (const TextRecord& t : Paint(full))
            texts.push_back(t.utf8);
        return texts;
    }
    static void Show(int page, int list0, int list1, int list2) {
        g_statisticsPage = page;
        g_statisticsSelections[0].selected = list0;
        g_statisticsSelections[1].selected = list1;
        g_statisticsSelections[2].selected = list2;
    }
    bool Click(Point p) {
        bool redraw = true;
        return User().OnScreenLButtonDown(p, kScreenStatistics, &redraw);
    }
    // The cup takes place with its first round drawn: the user's club
    // against the second club of his league.
    void DrawFirstRound(CCup& cup) {
        const auto& clubs = g_manager.league->clubs;
        cup.takesPlace = 1;
        cup.participants = {clubs[0].get(), clubs[1].get()};
        cup.drawnRounds = {{0, 1}};
    }

    CWorld world;
};

TEST_F(StatisticsPages, EachPageFillsItsListsFromTheWorld) {
    struct Case {
        int page;
        int list0;
        int list1;
        std::array<int, 3> counts;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {kStatisticsTablesPage, 0, 0, {2, 2, 2}, {"continent", "North", "South", "Top", "Low", "latest table"}},
        {kStatisticsCompetitionsPage, 0, 0, {2, 2, 4}, {"competition", "Cup", "Super", "--"}},
        {kStatisticsLeaguesPage, 0, 0, {2, 2, 12}, {"team overview", "best league player", "Club0"}},
        {kStatisticsRecentPage,
         0,
         0,
         {13, 0, 0},
         {"continental championships", "promotion and relegation matches", "national teams"}},
        {kStatisticsRecentPage, kRecentPlayoffs, 0, {13, 2, 2}, {"North", "South"}},
        {kStatisticsMatchDaysPage, 0, 0, {2, 2, 2}, {"match days", "1. match day"}},
        {kStatisticsRecordsPage, 1, 0, {5, 4, 0}, {"player", "world", "most successful team", "strongest team"}},
        {kStatisticsFinancePage, 0, 0, {9, 2, 2}, {"budget", "cost structure", "Top", "budget"}},
        {kStatisticsRankingsPage, 3, 0, {5, 2, 0}, {"most experienced national team", "strongest national team"}},
    };
    for (const Case& c : cases) {
        Show(c.page, c.list0, c.list1, 0);
        const std::vector<std::string> texts = PaintedTexts();
        for (int list = 0; list < 3; ++list)
            EXPECT_EQ(g_statisticsSelections[static_cast<size_t>(list)].count, c.counts[static_cast<size_t>(list)])
                << c.page << " list " << list;
        for (const std::string& text : c.shown)
            EXPECT_TRUE(Shows(texts, text)) << c.page << ": " << text;
    }
}

// The user's own entries stand out, those that do not apply are greyed.
TEST_F(StatisticsPages, EntriesTakeTheColoursOfWhatTheyAre) {
    struct Case {
        int page;
        int list0;
        const char* text;
        int colour;
    };
    const Case cases[] = {
        {kStatisticsTablesPage, 0, "North", 17},     {kStatisticsTablesPage, 0, "South", kTextColour},
        {kStatisticsTablesPage, 0, "Top", 17},       {kStatisticsTablesPage, 0, "Low", kTextColour},
        {kStatisticsMatchDaysPage, 0, "Low", 24},    {kStatisticsCompetitionsPage, 0, "Cup", 24},
        {kStatisticsRecentPage, kRecentPlayoffs, "North", 17},
    };
    for (const Case& c : cases) {
        Show(c.page, c.list0, 0, 0);
        bool found = false;
        for (const TextRecord& t : Paint())
            if (t.utf8 == c.text && t.rect.bottom <= g_screenButtonRects[kFirstSelectionList].bottom) {
                EXPECT_EQ(t.colour, Skin(c.colour)) << c.page << ": " << c.text;
                found = true;
            }
        EXPECT_TRUE(found) << c.page << ": " << c.text;
    }
    // A nation without play-offs is greyed on the play-offs row.
    Show(kStatisticsRecentPage, kRecentPlayoffs, 0, 0);
    const std::vector<TextRecord> texts = Paint();
    int greyed = 0;
    for (const TextRecord& t : texts)
        greyed += t.rect.left >= 630 && t.colour == Skin(24);
    EXPECT_EQ(greyed, 1);
}

// The play-offs "Up" (two rounds) and "Down" (one) as one run of the
// rounds drawn so far: the caption is the round page's, the competition's
// name after it; a step past them all goes back to the first.
TEST_F(StatisticsPages, TheStepButtonWalksTheNationsPlayoffs) {
    CNation& nation = *world.continents[0]->nations[0];
    Show(kStatisticsRecentPage, kRecentPlayoffs, 0, 0);
    PaintedTexts();
    EXPECT_EQ(g_statisticsCaption, " - Up") << "nothing drawn: the first, without a round";
    struct Case {
        Point p;
        int step;
        const char* caption;
    };
    DrawFirstRound(*nation.cups[2]);
    const Case upDrawn[] = {
        {kStepBack, 0, "1. round - Up"},
        {kStepOn, 0, "1. round - Up"},  // Up's second round and Down are not drawn yet
    };
    for (const Case& c : upDrawn) {
        EXPECT_TRUE(Click(c.p));
        PaintedTexts(false);
        EXPECT_EQ(g_statisticsStep, c.step) << c.caption;
        EXPECT_EQ(g_statisticsCaption, c.caption) << c.step;
    }
    DrawFirstRound(*nation.cups[3]);
    const Case bothDrawn[] = {
        {kStepOn, 1, "1. round - Down"},
        {kStepBack, 0, "1. round - Up"},
        {kStepOn, 1, "1. round - Down"},
        {kStepOn, 0, "1. round - Up"},
    };
    for (const Case& c : bothDrawn) {
        EXPECT_TRUE(Click(c.p));
        PaintedTexts(false);
        EXPECT_EQ(g_statisticsStep, c.step) << c.caption;
        EXPECT_EQ(g_statisticsCaption, c.caption) << c.step;
    }
    // A nation with its cup and super cup alone shows nothing.
    g_statisticsSelections[2].selected = 1;
    PaintedTexts(false);
    EXPECT_EQ(g_statisticsCaption, "");
}

// The national team's squad table starts the step anew, so that the
// play-offs shown after it start at their first round again.
TEST_F(StatisticsPages, TheNationalTeamsPageStartsTheStepAnew) {
    CNation& nation = *world.continents[0]->nations[0];
    DrawFirstRound(*nation.cups[2]);
    DrawFirstRound(*nation.cups[3]);
    Show(kStatisticsRecentPage, kRecentPlayoffs, 0, 0);
    PaintedTexts();
    EXPECT_TRUE(Click(kStepOn));
    PaintedTexts(false);
    ASSERT_EQ(g_statisticsCaption, "1. round - Down");
    Show(kStatisticsRecentPage, kRecentNationalTeams, 0, 0);
    PaintedTexts();
    EXPECT_EQ(g_statisticsStep, 0);
    Show(kStatisticsRecentPage, kRecentPlayoffs, 0, 0);
    PaintedTexts();
    EXPECT_EQ(g_statisticsCaption, "1. round - Up");
}

// A cup's round page names its round in the caption band, and only there;
// its match days have no caption.
TEST_F(StatisticsPages, ACupsRoundPageIsCaptionedWithTheRound) {
    CCup& cup = *world.continents[0]->nations[0]->cups[0];
    cup.roundCount = 3;
    DrawFirstRound(cup);
    struct Case {
        int page;
        std::string caption;
    };
    for (const Case& c : {Case{kStatisticsCompetitionsPage, "1/4 final"}, Case{kStatisticsCupMatchDaysPage, ""}}) {
        Show(c.page, 0, 0, 0);
        const std::vector<std::string> texts = PaintedTexts();
        EXPECT_EQ(g_statisticsCaption, c.caption) << c.page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "1/4 final"), c.caption.empty() ? 0 : 1) << c.page;
    }
}

// A bookmark or a selection past the lists of a smaller world.
TEST_F(StatisticsPages, ASelectionPastTheWorldsListsIsClamped) {
    Show(kStatisticsTablesPage, 7, 9, 9);
    PaintedTexts();
    EXPECT_EQ(g_statisticsSelections[0].selected, 1);
    EXPECT_EQ(g_statisticsSelections[1].selected, 0);
    EXPECT_EQ(g_statisticsSelections[2].count, 0);  // nation 3 has no league
    EXPECT_EQ(g_statisticsTableRows, 0);

    world.continents.clear();
    g_manager.continent = nullptr;
    g_manager.statisticsBookmarks = {StatisticsBookmarkKey(kStatisticsFinancePage, {8, 4, 3})};
    g_manager.statisticsBookmarkNames = {"finance - a lost league"};
    g_statisticsBookmarkMode = true;
    const std::vector<std::string> texts = PaintedTexts();
    EXPECT_EQ(g_statisticsPage, kStatisticsFinancePage);
    EXPECT_EQ(g_statisticsSelections[1].count, 0);
    EXPECT_EQ(g_statisticsTableRows, 0);
    EXPECT_FALSE(Shows(texts, "most earning players"));  // no caption
}

// The history page draws the manager's history table chosen in the two
// lists, captioned with its name, and keeps the scroll position within it.
TEST_F(StatisticsPages, TheHistoryPageShowsTheChosenTable) {
    g_manager.history.recordNames[CHistory::kBestPlayers * CHistory::kPlaces + 19] = "Twentieth";
    struct Case {
        int group;
        int table;
        int top;
        int topAfter;
        int rows;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, 2, 0, 0, 2, {"best players of all time", "points", "1."}},
        {0, 2, 5, 1, 2, {"best players of all time", "Twentieth", "20."}},
        {4, 1, 3, 0, 2 - 19, {"world champion", "year", "nation"}},
    };
    for (const Case& c : cases) {
        Show(kStatisticsRecordsPage, c.group, c.table, 0);
        g_statisticsTableTop = c.top;
        const std::vector<std::string> texts = PaintedTexts();
        EXPECT_EQ(g_statisticsTableTop, c.topAfter) << c.group << "/" << c.table << " from " << c.top;
        EXPECT_EQ(g_statisticsTableRows, c.rows) << c.group << "/" << c.table;
        for (const std::string& text : c.shown)
            EXPECT_TRUE(Shows(texts, text)) << c.group << "/" << c.table << ": " << text;
    }
}

// The ranking page draws the chosen list under its title; on "most
// expensive tickets" the step button's halves choose the bench or the seat
// fee, and the table keeps the choice within the two.
TEST_F(StatisticsPages, TheRankingPageShowsItsListAndTheStepChoosesTheFee) {
    Show(kStatisticsRankingsPage, 4, 0, 0);
    EXPECT_TRUE(Shows(PaintedTexts(), "financial world"));
    EXPECT_EQ(g_statisticsTableRows, 0);

    Show(kStatisticsRankingsPage, 1, 7, 0);
    EXPECT_TRUE(Shows(PaintedTexts(), "most expensive tickets"));
    EXPECT_EQ(g_statisticsTableRows, 2);
    struct Case {
        Point p;
        int step;
    };
    for (const Case& c : {Case{kStepOn, 1}, Case{kStepOn, 1}, Case{kStepBack, 0}, Case{kStepBack, 0}}) {
        EXPECT_TRUE(Click(c.p));
        PaintedTexts(false);
        EXPECT_EQ(g_statisticsStep, c.step);
    }
}

TEST_F(StatisticsPages, TheWheelMovesTheMatchDaysByEightAndStopsAtTheEnds) {
    struct Case {
        int page;
        int topBefore;
        int rows;
        bool moved;
        int topAfter;
    };
    const Case cases[] = {
        {kStatisticsMatchDaysPage, 0, 1, true, 8},
        {kStatisticsMatchDaysPage, 16, -1, true, 8},
        {kStatisticsTablesPage, 0, 1, true, 1},
        {kStatisticsTablesPage, 0, -1, false, 0},
    };
    Show(kStatisticsMatchDaysPage, 0, 0, 0);
    PaintedTexts();
    for (const Case& c : cases) {
        g_statisticsPage = c.page;
        g_statisticsTableTop = c.topBefore;
        EXPECT_EQ(User().OnScreenMouseWheel(g_screenListRect.Center(), c.rows, kScreenStatistics), c.moved) << c.page;
        EXPECT_EQ(g_statisticsTableTop, c.topAfter) << c.page;
    }
    // Two continents do not scroll their list.
    EXPECT_FALSE(User().OnScreenMouseWheel(g_screenButtonRects[kFirstSelectionList].Center(), 1, kScreenStatistics));
    EXPECT_EQ(g_statisticsSelections[0].first, 0);
}

// The heading of a sortable column ranks the leagues' and the finance
// tables by it; a heading of a single ranking does nothing.
TEST_F(StatisticsPages, ASortableHeadingChoosesTheSortColumn) {
    struct Case {
        int page;
        int list0;
        int list2;
        Point p;
        bool acts;
        int sort;
    };
    const Case cases[] = {
        {kStatisticsLeaguesPage, 0, 3, {30 + 12 * 52, 178}, true, 1},   // fairness: "Susp."
        {kStatisticsLeaguesPage, 0, 7, {30 + 15 * 52, 178}, true, 2},   // own goal: "awayG"
        {kStatisticsLeaguesPage, 0, 0, {30 + 12 * 52, 178}, false, 0},  // team overview
        {kStatisticsFinancePage, 6, 0, {446 + 2 * 105 + 5, 178}, true, 2},  // cost structure
        {kStatisticsFinancePage, 0, 0, {446 + 2 * 105 + 5, 178}, false, 0},  // budget
    };
    for (const Case& c : cases) {
        Show(c.page, c.list0, 0, c.list2);
        g_statisticsStep = 0;
        PaintedTexts();
        EXPECT_EQ(Click(c.p), c.acts) << c.page << " " << c.list0 << " " << c.list2;
        EXPECT_EQ(g_statisticsStep, c.sort) << c.page << " " << c.list0 << " " << c.list2;
    }
}

// On the ranked tables the step button's halves step the sort column as
// their headings set it; each table keeps it within its columns.
TEST_F(StatisticsPages, TheStepButtonStepsTheSortColumnOfTheRankedTables) {
    struct Case {
        int page;
        int list0;
        int list2;
        std::vector<int> sorts;  // after back, on, on, on, on, back
    };
    const Case cases[] = {
        {kStatisticsLeaguesPage, 0, 3, {0, 1, 2, 2, 2, 1}},   // fairness: three columns
        {kStatisticsLeaguesPage, 0, 0, {0, 0, 0, 0, 0, 0}},   // team overview: one
        {kStatisticsFinancePage, 6, 0, {0, 1, 2, 3, 3, 2}},   // cost structure: four shares
        {kStatisticsTeamsPage, 0, 3, {0, 1, 2, 3, 3, 2}},     // player's values
    };
    for (const Case& c : cases) {
        Show(c.page, c.list0, 0, c.list2);
        g_statisticsStep = 0;
        PaintedTexts();
        std::vector<int> sorts;
        for (Point p : {kStepBack, kStepOn, kStepOn, kStepOn, kStepOn, kStepBack}) {
            EXPECT_TRUE(Click(p));
            PaintedTexts(false);
            sorts.push_back(g_statisticsStep);
        }
        EXPECT_EQ(sorts, c.sorts) << c.page << " " << c.list0 << " " << c.list2;
    }
}

// The player pages leave every player of the league outside any lineup
// slot; the user's lineup is put right again after the page is drawn.
TEST_F(StatisticsPages, TheUsersLineupStandsAfterThePlayerPages) {
    for (int i = 0; i < 2; ++i)
        User().squad.push_back(std::make_unique<CPlayer>());
    User().lineup[0] = 1;  // the first player keeps the goal
    struct Case {
        int page;
        const char* title;
    };
    for (const Case& c : {Case{1, "goal-getters"}, Case{2, "7-m-shooter"}, Case{6, "best league player"}}) {
        User().ValidateLineup();
        ASSERT_EQ(User().squad[0]->GetSlot(), 0);
        Show(kStatisticsLeaguesPage, 0, 0, c.page);
        EXPECT_TRUE(ShowsPart(PaintedTexts(), c.title)) << c.title;
        EXPECT_EQ(User().squad[0]->GetSlot(), 0) << c.title;
        EXPECT_EQ(User().squad[1]->GetSlot(), CPlayer::kNoSlot) << c.title;
    }
}

// The rows of "recent" from "nation-ranking" on, chosen by clicks as a
// player would: the first list scrolled down by its strip's arrow, the
// continent and the nation picked where the page asks for them.
TEST_F(StatisticsPages, ClicksReachTheNationRankingAndTheWorldPages) {
    struct Case {
        int row;
        bool asksContinent;
        bool asksNation;
        std::string caption;
        int tableRows;
    };
    const Case cases[] = {
        {kRecentNationRanking, true, false, "North-ranking", 3},  // the heading and two nations
        {kRecentInternationalMatches, true, true, "most internation matches", kStatisticsTableRows + 1},
        {8, false, false, "best players world wide", kStatisticsTableRows + 1},
        {9, false, false, "best teams world wide", kStatisticsTableRows + 1},
        {10, false, false, "most successful teams", kStatisticsTableRows + 1},
        {11, false, false, "team with the highest budget", kStatisticsTableRows + 1},
        {12, false, false, "bigest arena", kStatisticsTableRows + 1},
    };
    // The entry row k (1 the first shown) of a list box: inside a margin of a
    // twentieth of its width, a heading and seven entries.
    const auto entry = [](int list, int k) {
        const Rect box = g_screenButtonRects[static_cast<size_t>(kFirstSelectionList + list)];
        const int m = box.Width() / 20;
        const int h = (box.Height() - 2 * m) / 8;
        return Point{box.left + box.Width() / 2, box.top + m + k * h + h / 2};
    };
    for (const Case& c : cases) {
        ResetStatisticsSelections();
        g_statisticsPage = kStatisticsRecentPage;
        PaintedTexts();
        const Rect strip = g_screenButtonRects[kFirstSelectionStrip];
        while (c.row - g_statisticsSelections[0].first > 6)
            ASSERT_TRUE(Click({strip.left + strip.Width() / 2, strip.bottom - 2})) << c.caption;
        ASSERT_TRUE(Click(entry(0, c.row - g_statisticsSelections[0].first + 1))) << c.caption;
        PaintedTexts();
        EXPECT_EQ(g_statisticsSelections[0].selected, c.row) << c.caption;
        EXPECT_EQ(g_statisticsSelections[1].count, c.asksContinent ? 2 : 0) << c.caption;
        EXPECT_EQ(g_statisticsSelections[2].count, c.asksNation ? 2 : 0) << c.caption;
        if (c.asksContinent) {
            ASSERT_TRUE(Click(entry(1, 1))) << c.caption;
            PaintedTexts();
        }
        if (c.asksNation) {
            ASSERT_TRUE(Click(entry(2, 1))) << c.caption;
        }
        const std::vector<std::string> texts = PaintedTexts();
        EXPECT_TRUE(Shows(texts, c.caption)) << c.row;
        EXPECT_EQ(g_statisticsTableRows, c.tableRows) << c.caption;
    }
    // The nation ranking names the continent's nations; the nation's page
    // ranks the players of the nation chosen.
    world.continents[0]->nations[0]->leagues[0]->clubs[1]->squad.push_back(std::make_unique<CPlayer>());
    CPlayer& capped = *world.continents[0]->nations[0]->leagues[0]->clubs[1]->squad.back();
    capped.nationality = 2;
    capped.nationalMatches = 33;
    Show(kStatisticsRecentPage, kRecentInternationalMatches, 0, 1);
    EXPECT_TRUE(Shows(PaintedTexts(), "33"));
    Show(kStatisticsRecentPage, kRecentInternationalMatches, 0, 0);
    EXPECT_FALSE(Shows(PaintedTexts(), "33"));
    Show(kStatisticsRecentPage, kRecentNationRanking, 0, 0);
    const std::vector<std::string> texts = PaintedTexts();
    EXPECT_TRUE(Shows(texts, g_nationNames[1]) && Shows(texts, g_nationNames[2]));
}

}  // namespace statistics_pages_test

/*
 * Tests how a team's player statistics table ranks, draws, scrolls and hit-tests its header. The
 * fixture builds a four-player squad, and `Set` writes one field across it in squad order. `Draw`
 * paints a page through `DrawPlayerStatistics` into a recording context and returns the drawn
 * texts in order. The tests check the ranking from `RankPlayers`, the rows and headers drawn, the
 * trend bar's pixels, the order left in `g_screenListA`, the scroll clamping, pages out of range,
 * and which header column `PlayerStatSortColumnAt` finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordingDeviceContext.h"
#include "screens/statistics/PlayerStatisticsTable.h"
#include "screens/shell/ScreenState.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_statistics_table_test {

using Order = std::vector<uint8_t>;

// The skin colour the trend bar is expected to show at its middle for a rising player.
constexpr int kRisingColour = 11;
// The darkest line of a tube keeps a little of its colour's smallest channel.
constexpr int kNearlyBlack = 8;

// Four players whose values differ page by page; their last names are
// "P0" to "P3".
class PlayerStatistics : public ::testing::Test {
protected:
    // Indices 0 to 3 here are the ones the expected orders in the tests below refer to.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->firstName = "Jon";
            p->lastName = "P" + std::to_string(i);
            team.squad.push_back(std::move(p));
        }
        // For example, league matches 5, 9, 5, 0 rank player 1 first, then players 0 and 2 (tied
        // at 5, kept in squad order), then player 3. That is the "matches" case.
        Set(&CPlayer::leagueMatches, {5, 9, 5, 0});
        Set(&CPlayer::intlClubMatches, {2, 2, 4, 0});
        Set(&CPlayer::nationalMatches, {0, 3, 1, 3});
        Set(&CPlayer::allMatches, {10, 30, 20, 0});
        Set(&CPlayer::averageGrade, {0.0f, 2.5f, 1.0f, 4.0f});
        Set(&CPlayer::averageForm, {10.0f, 12.5f, 9.0f, 12.5f});
        Set(&CPlayer::cards, {0x01, 0x08, 0, 0});  // an exclusion, a red card
        Set(&CPlayer::suspensions, {0, 0, 9, 0});
        // Ranking by the high nibble (3, 5, 4, 2) gives the strength-class order 1, 2, 0, 3.
        // Ranking by the low nibble (1, 2, 3, 4) gives the talent order 3, 2, 1, 0.
        Set(&CPlayer::strengthTalent, {0x31, 0x52, 0x43, 0x24});
        Set(&CPlayer::nationalGoals, {0, 4, 0, 7});
        // popularity normal, idol, unpopular, normal; health types 0, 3, 1, 4
        Set(&CPlayer::popularityHealth, {0x00, 0x0D, 0x06, 0x10});
        // Only player 1 has a nickname and traits, so only his name reads "Jon Ace P1" and only
        // his qualities row shows trait words.
        team.squad[1]->nickname = "Ace";
        team.squad[1]->styleTraits = CPlayer::TraitBit(kFighter) | CPlayer::TraitBit(kEgoist);
        team.squad[1]->characterTraits = CPlayer::TraitBit(kLeader);
    }

    // Each value is cast to the field's own type, so one `double` list serves both integer and
    // float fields. A list must not be longer than the squad.
    template <typename T>
    void Set(T CPlayer::*field, std::vector<double> values) {
        for (size_t i = 0; i < values.size(); ++i)
            (*team.squad[i]).*field = static_cast<T>(values[i]);
    }

    // The texts of a table of 16 units of 100 pixels and rows of 100.
    std::vector<std::string> Draw(int page, int rows, int* scroll, int* column, int* maxScroll) {
        // The bitmap is exactly the table's size, so each row, including the header row, is 100
        // pixels high.
        Bitmap surface(1600, 100 * rows, kBlack);
        RecordingDeviceContext dc(&surface);
        // Page, rows, scroll and column are passed by pointer so the call can correct them. The
        // maximum scroll is reported through `maxScroll`.
        team.DrawPlayerStatistics(&page, &rows, scroll, column, maxScroll, {0, 0, 1600, 100 * rows}, dc);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }

    CTeam team;
};

TEST_F(PlayerStatistics, EachPageRanksByItsColumnLargestFirstKeepingTheSquadOrderOnTies) {
    struct Case {
        const char* what;
        int page;
        int column;
        Order order;
    };
    // The average rating values 0.0, 2.5, 1.0, 4.0 give the order 2, 1, 3, 0: the lowest non-zero
    // rating comes first and 0.0 counts as no rating, so it comes last.
    const Case cases[] = {
        {"matches", kStatMatches, 0, {1, 0, 2, 3}},
        {"international club matches", kStatMatches, 1, {2, 0, 1, 3}},
        {"national matches", kStatMatches, 2, {1, 3, 2, 0}},
        {"a column past the page's last is its last", kStatMatches, 7, {1, 3, 2, 0}},
        {"a negative column is the first", kStatMatches, -3, {1, 0, 2, 3}},
        {"all matches ranks by its one column", kStatTotalMatches, 2, {1, 2, 0, 3}},
        {"a lower rating first, none last", kStatAverageRating, 0, {2, 1, 3, 0}},
        {"average form", kStatAverageForm, 0, {1, 3, 0, 2}},
        {"an exclusion before a red card before suspensions", kStatPenalties, 0, {0, 2, 1, 3}},
        {"the qualities keep the squad's order", kStatQualities, 0, {0, 1, 2, 3}},
        {"strength class", kStatStrength, 0, {1, 2, 0, 3}},
        {"talent before strength class", kStatStrength, 1, {3, 2, 1, 0}},
        {"national goals", kStatGoals, 4, {3, 1, 0, 2}},
        {"idols first, the unpopular last", kStatPopularity, 0, {1, 0, 3, 2}},
        {"the healthiest first", kStatPopularity, 1, {0, 2, 1, 3}},
    };
    // The message names the failing case, since all cases share one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(RankPlayers(team, c.page, c.column), c.order) << c.what;
}

TEST_F(PlayerStatistics, RowsShowRankNameAndThePagesColumnsUnderTheirHeaders) {
    struct Case {
        int page;
        int column;
        std::vector<std::string> header;
        std::vector<std::string> firstRow;  // rank, name, position, the page's columns
    };
    // The fourth case leaves its header empty, so that only its second row is checked.
    const Case cases[] = {
        {kStatMatches, 0, {"matches", "intern.", "n-matches"}, {"1.", "Jon Ace P1", "CB", "9", "2", "3"}},
        {kStatAverageRating, 0, {"average rating"}, {"1.", "Jon P2", "CB", "1.0"}},
        {kStatQualities, 0, {"qualities", "character"}, {"1.", "Jon P0", "CB"}},
        {kStatQualities, 0, {}, {"2.", "Jon Ace P1", "CB", "fighter egoist ", "leader "}},
        {kStatPopularity, 1, {"popularity", "health"}, {"1.", "Jon P0", "CB", "normal"}},
        {kStatGoals, 4, {"goals", "7m", "cp", "int", "ng"}, {"1.", "Jon P3", "CB", "0", "0", "0", "0", "7"}},
    };
    for (const Case& c : cases) {
        int scroll = 0;
        int column = c.column;
        int maxScroll = -1;
        const std::vector<std::string> texts = Draw(c.page, 6, &scroll, &column, &maxScroll);
        if (!c.header.empty()) {
            // The header starts with the rank, name and position headings; the page's own headings
            // follow.
            std::vector<std::string> header = {"pos.", "name", "pos."};
            header.insert(header.end(), c.header.begin(), c.header.end());
            ASSERT_GE(texts.size(), header.size()) << c.page;
            EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + header.size()), header) << c.page;
        }
        // The expected row must appear as one unbroken run somewhere in the drawn texts.
        EXPECT_NE(std::search(texts.begin(), texts.end(), c.firstRow.begin(), c.firstRow.end()), texts.end())
            << "page " << c.page << ", row " << c.firstRow[0];
    }
}

// The development bar of the first ranked player runs from 12 units
// rightwards through his whole row, shaded from the full rising colour at
// its middle to nearly black at its top and bottom.
TEST_F(PlayerStatistics, TheTrendBarFillsItsRowShadedDarkestAtTheEdges) {
    // An eighteen-year-old, the only one still rising.
    team.squad[0]->birthday = static_cast<uint32_t>(g_gameDate.Year() - 18) << 16 | 0x0101;
    // The bar's length grows with the trend, so a trend of at least 10 is needed for the top,
    // middle and bottom samples to fall on it.
    ASSERT_GE(team.squad[0]->GetDevelopmentTrend(), 10);  // a bar at least three pixels long
    Bitmap surface(1600, 600, kBlack);
    RecordingDeviceContext dc(&surface);
    int page = kStatDevelopment;
    int rows = 6;
    int scroll = 0;
    int column = 0;
    int maxScroll = -1;
    team.DrawPlayerStatistics(&page, &rows, &scroll, &column, &maxScroll, {0, 0, 1600, 600}, dc);
    // The first player's row lies below the header, from 100 to 200.
    const int x = 1201;
    // x = 1201 lies one pixel past 12 units of 100, and y = 150 is the middle of the first
    // player's row.
    EXPECT_EQ(surface.GetPixel(x, 150), Skin(kRisingColour));
    for (const int y : {100, 199})
        EXPECT_LE(SmallestChannel(surface.GetPixel(x, y)), kNearlyBlack) << y;
}

TEST_F(PlayerStatistics, TheRankedOrderIsLeftForTheRightClick) {
    int scroll = 0;
    int column = 1;
    int maxScroll = 0;
    Draw(kStatMatches, 6, &scroll, &column, &maxScroll);
    // Column 1 of the matches page ranks by international club matches, so the order left behind
    // matches that ranking case.
    EXPECT_EQ(g_screenListA, (Order{2, 0, 1, 3}));
}

TEST_F(PlayerStatistics, TheScrollPositionStaysWhereRowsAreLeftToShow) {
    struct Case {
        const char* what;
        int players;
        int rows;
        int scrollBefore;
        int scrollAfter;
        int maxScroll;
        std::vector<std::string> ranks;
    };
    // With 4 players and 3 rows, any scroll above 2 is cut back to 2, leaving ranks 3 and 4 in
    // view, while `maxScroll` still reports 3. An empty squad clamps both to 0.
    const Case cases[] = {
        {"fewer players than rows", 4, 6, 0, 0, 0, {"1.", "2.", "3.", "4."}},
        {"one row to spare", 4, 5, 3, 0, 1, {"1.", "2.", "3.", "4."}},
        {"scrolled by two", 4, 3, 2, 2, 3, {"3.", "4."}},
        {"beyond the end", 4, 3, 9, 2, 3, {"3.", "4."}},
        {"negative", 4, 3, -2, 0, 3, {"1.", "2."}},
        {"an empty squad", 0, 4, 2, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // Resizing down drops the players past the count.
        team.squad.resize(static_cast<size_t>(c.players));
        int scroll = c.scrollBefore;
        int column = 0;
        int maxScroll = -1;
        const std::vector<std::string> texts = Draw(kStatTotalMatches, c.rows, &scroll, &column, &maxScroll);
        EXPECT_EQ(scroll, c.scrollAfter) << c.what;
        EXPECT_EQ(maxScroll, c.maxScroll) << c.what;
        std::vector<std::string> ranks;
        // Only texts like "1." count as ranks; the "pos." headings start with a letter and are
        // left out.
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(ranks),
                     [](const std::string& t) { return t.size() >= 2 && t.back() == '.' && isdigit(t[0]); });
        EXPECT_EQ(ranks, c.ranks) << c.what;
    }
}

TEST_F(PlayerStatistics, APageOutsideTheTableDrawsNothing) {
    // The list is preset to {7} so that an untouched list can be told from a refilled one.
    g_screenListA = {7};
    for (const int page : {-1, kPlayerStatPages}) {
        int scroll = 0;
        int column = 0;
        int maxScroll = -1;
        EXPECT_TRUE(Draw(page, 6, &scroll, &column, &maxScroll).empty()) << page;
        EXPECT_EQ(g_screenListA, Order{7}) << page;
    }
}

TEST_F(PlayerStatistics, AHeaderButtonNamesItsSortColumn) {
    // A table of 16 units of 100 with a heading 50 high.
    const Rect table{0, 0, 1600, 1000};
    struct Case {
        int page;
        Point p;
        int column;
    };
    // y = 25 falls in the 50-pixel heading. Units of 100 put x = 1050, 1250 and 1550 on the first,
    // second and third value columns. A point below the heading, on the name's button, or on a
    // page outside the table gives -1.
    const Case cases[] = {
        {kStatMatches, {1050, 25}, 0},
        {kStatMatches, {1250, 25}, 1},
        {kStatMatches, {1550, 25}, 2},
        {kStatValues, {1550, 25}, 3},
        {kStatGoals, {1450, 25}, 4},
        {kStatMatches, {450, 25}, -1},  // the name's button
        {kStatMatches, {1050, 75}, -1},  // the first player's row
        {kPlayerStatPages, {1050, 25}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerStatSortColumnAt(c.page, table, 20, c.p), c.column) << c.page << " " << c.p.x;
}

}  // namespace player_statistics_table_test

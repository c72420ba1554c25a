/*
 * Tests the arena's grid of stand blocks: default layout and capacity, upgrades, seat conversion
 * and downgrades with their prices and inflation, and the block state whose high bit marks a
 * closed block and whose low bits count weeks down. It also covers adding and removing outer lines
 * within their limits, closing a line through GetGridLineCost, score board levels, hit testing and
 * copying. Blocks are stored row by row, as the kind lists show, and comparing WrittenBytes proves
 * that a refused call changed nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ScreenWords.h"
#include "tests/world/FileFormChecks.h"
#include "world/Arena.h"

namespace arena_test {

// A block beside the field of the default arena: column 1 of the row below it.
constexpr int kCol = 1;
constexpr int kRow = 2;
// Row 2 of three columns: 2 * 3 + 1 = 7.
constexpr size_t kIndex = 7;

CArena ArenaWithBlock(uint8_t kind) {
    CArena a;
    a.SetBlockKind(kIndex, kind);
    return a;
}

TEST(Arena, NewArenaHasThreeBlocksOfAHundred) {
    CArena a;
    EXPECT_EQ(a.GetColumnCount(), 3);
    EXPECT_EQ(a.GetRowCount(), 3);
    // The top two rows are the six field blocks; the bottom row's three blocks of kind 2 hold 100
    // places each.
    EXPECT_EQ(a.GetCapacity(), 300u);
    EXPECT_EQ(a.CountPlaces(false, false), 300u);
    EXPECT_EQ(a.CountPlaces(true, true), 0u);
    EXPECT_EQ(a.GetLongestBuildTime(), 0);
    EXPECT_TRUE(a.IsFieldBlock(2, 1));
    EXPECT_FALSE(a.IsFieldBlock(0, 2));
}

TEST(Arena, CapacityIsAtLeastOne) {
    CArena a;
    for (size_t i = 6; i < 9; ++i)
        a.SetBlockKind(i, kBlockEmpty);
    // Emptying the three blocks that hold places leaves none, yet capacity does not fall below 1.
    EXPECT_EQ(a.GetCapacity(), 1u);
}

TEST(Arena, UpgradePricesAndKinds) {
    struct Case {
        uint8_t kind;
        uint8_t newKind;
        uint32_t price;
        uint32_t placesAdded;
    };
    // Each step raises the kind by one and adds places, giving small 50, middle 100 and large 200;
    // the largest kinds and kSeatsNoPlaces are left as they are at no price.
    const Case cases[] = {
        {kBlockEmpty, kStandingSmall, 3000, 50},  {kStandingSmall, kStandingMiddle, 3000, 50},
        {kStandingMiddle, kStandingLarge, 9000, 100}, {kSeatsSmall, kSeatsMiddle, 4500, 50},
        {kSeatsMiddle, kSeatsLarge, 12000, 100},  {kStandingLarge, kStandingLarge, 0, 0},
        {kSeatsLarge, kSeatsLarge, 0, 0},         {kSeatsNoPlaces, kSeatsNoPlaces, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        CArena a = ArenaWithBlock(c.kind);
        // With the second argument true closed blocks count too, so the added places show at once.
        const uint32_t places = a.CountPlaces(false, true) + a.CountPlaces(true, true);
        EXPECT_EQ(a.UpgradeBlock(kCol, kRow, 0), c.price);
        EXPECT_EQ(a.GetBlockKind(kIndex), c.newKind);
        EXPECT_EQ(a.CountPlaces(false, true) + a.CountPlaces(true, true), places + c.placesAdded);
        // A paid upgrade closes the block for 3 weeks, 0x80 | 3.
        EXPECT_EQ(a.GetBlockState(kIndex), c.price ? 0x83 : 0);
    }
}

TEST(Arena, PricesRiseWithInflation) {
    CArena a;
    // Prices grow per mille of inflation with integer division, so 122400 + 12 * 122400 / 1000 =
    // 123868; the score board instead rises by 2 per point, 2000 + 48.
    EXPECT_EQ(a.UpgradeBlock(kCol, kRow, 24), 9000u + 24 * 9000 / 1000);
    EXPECT_EQ(a.GetGridLineCost(true, false, false, false, false, 12), 122400u + 12 * 122400 / 1000);
    EXPECT_EQ(a.UpgradeScoreBoard(24), 2000u + 2 * 24);
    CArena b = ArenaWithBlock(kStandingMiddle);
    EXPECT_EQ(b.ConvertToSeats(kCol, kRow, 110), 3000u + 110 * 3000 / 1000);
}

TEST(Arena, UpgradeRefusesFieldAndBlocksOutsideTheGrid) {
    // (0,0) and (2,1) lie in the field; the other points are outside the 3 by 3 grid.
    const Point refused[] = {{0, 0}, {2, 1}, {3, 2}, {-1, 2}, {0, 3}, {1, -1}};
    for (Point p : refused) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        CArena a;
        a.SetBlockKind(0, kStandingSmall);  // a field block holding a kind
        const auto before = WrittenBytes(a, 1);
        EXPECT_EQ(a.UpgradeBlock(p.x, p.y, 0), 0u);
        EXPECT_EQ(a.ConvertToSeats(p.x, p.y, 0), 0u);
        EXPECT_FALSE(a.DowngradeBlock(p.x, p.y));
        EXPECT_EQ(WrittenBytes(a, 1), before);
    }
}

TEST(Arena, TwoUpgradesInAWeekCloseForSixWeeks) {
    CArena a = ArenaWithBlock(kStandingSmall);
    a.UpgradeBlock(kCol, kRow, 0);
    a.UpgradeBlock(kCol, kRow, 0);
    // Weeks add up, 3 + 3 = 6, and the block is now large, so its 200 places are under
    // construction while capacity counts only the other two blocks of 100.
    EXPECT_EQ(a.GetBlockState(kIndex), 0x86);
    EXPECT_EQ(a.GetLongestBuildTime(), 6);
    EXPECT_EQ(a.CountPlacesUnderConstruction(false), 200u);
    EXPECT_EQ(a.GetCapacity(), 200u);  // the closed block holds no places
    for (int week = 5; week >= 0; --week) {
        a.CountDownConstruction();
        // Each countdown takes one week off; at zero the state clears and the block reopens with
        // its 200 places.
        EXPECT_EQ(a.GetBlockState(kIndex), week ? 0x80 | week : 0);
    }
    EXPECT_EQ(a.GetCapacity(), 400u);
    EXPECT_EQ(a.CountPlacesUnderConstruction(false), 0u);
}

TEST(Arena, OpenPlacesAreTheOpenBlocksOfEachKind) {
    CArena a = ArenaWithBlock(kStandingSmall);
    // Conversion closes the block for two weeks (0x82), so two countdowns open it again.
    a.ConvertToSeats(kCol, kRow, 0);
    const auto countedApart = [](const CArena& arena) {
        return std::vector<uint32_t>{arena.CountPlaces(false, false), arena.CountPlaces(true, false), arena.GetCapacity()};
    };
    const auto countedAtOnce = [](const CArena& arena) {
        // CountOpenPlaces must agree with the separate counts taken with the second argument
        // false, both while the block is closed and after it opens.
        const CArena::OpenPlaces open = arena.CountOpenPlaces();
        return std::vector<uint32_t>{open.standing, open.seats, open.capacity};
    };
    EXPECT_EQ(countedAtOnce(a), countedApart(a)) << "the converted block is closed";
    for (int week = 0; week < 2; ++week)
        a.CountDownConstruction();
    EXPECT_EQ(countedAtOnce(a), countedApart(a)) << "and open again";
    EXPECT_GT(a.CountOpenPlaces().seats, 0u);
}

TEST(Arena, WorkBeyondTheCounterStaysClosed) {
    CArena a;
    // Weeks left 0x7E plus 3 would overflow the seven low bits, so the count stops at 0x7F.
    a.SetBlockState(kIndex, 0xFE);
    a.UpgradeBlock(kCol, kRow, 0);
    EXPECT_EQ(a.GetBlockState(kIndex), 0xFF);
}

TEST(Arena, ConvertToSeats) {
    struct Case {
        uint8_t kind;
        uint8_t newKind;
        uint32_t price;
        uint8_t state;
    };
    // Standing kinds become the seat kind of the same size, closed for two weeks; seat kinds stay
    // as they are, unpaid and open.
    const Case cases[] = {
        {kStandingSmall, kSeatsSmall, 1500, 0x82}, {kStandingMiddle, kSeatsMiddle, 3000, 0x82},
        {kStandingLarge, kSeatsLarge, 6000, 0x82}, {kBlockEmpty, kBlockEmpty, 0, 0x82},
        {kSeatsSmall, kSeatsSmall, 0, 0},          {kSeatsNoPlaces, kSeatsNoPlaces, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        CArena a = ArenaWithBlock(c.kind);
        EXPECT_EQ(a.ConvertToSeats(kCol, kRow, 0), c.price);
        EXPECT_EQ(a.GetBlockKind(kIndex), c.newKind);
        EXPECT_EQ(a.GetBlockState(kIndex), c.state);
    }
}

TEST(Arena, DowngradeOnlyMiddleAndLargeBlocks) {
    for (uint8_t kind = 0; kind < kArenaBlockKindCount; ++kind) {
        SCOPED_TRACE(int{kind});
        CArena a = ArenaWithBlock(kind);
        // Only middle and large kinds shrink, by one kind each; every block stays open either way.
        const bool shrinks = kind == kStandingMiddle || kind == kStandingLarge ||
                             kind == kSeatsMiddle || kind == kSeatsLarge;
        EXPECT_EQ(a.DowngradeBlock(kCol, kRow), shrinks);
        EXPECT_EQ(a.GetBlockKind(kIndex), shrinks ? kind - 1 : kind);
        EXPECT_EQ(a.GetBlockState(kIndex), 0);
    }
}

TEST(Arena, AddingAndRemovingARightColumn) {
    CArena a;
    ASSERT_TRUE(a.AddGridLine(false, false, false, true, kBlockEmpty));
    EXPECT_EQ(a.GetColumnCount(), 4);
    EXPECT_EQ(a.GetRowCount(), 3);
    // Row by row with four columns, the new column lands at indices 3, 7 and 11.
    EXPECT_EQ(a.GetBlockKinds(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0}));
    ASSERT_TRUE(a.RemoveGridLine(false, false, false, true));
    EXPECT_EQ(a.GetBlockKinds(), CArena().GetBlockKinds());
    EXPECT_EQ(a.GetLongestBuildTime(), 0);
}

TEST(Arena, GridLinesOnEverySide) {
    struct Case {
        bool top, left, bottom, right;
        std::vector<uint8_t> kinds;  // after adding a line of kind 1 to the default arena
    };
    const Case cases[] = {
        {true, false, false, false, {1, 1, 1, 0, 0, 0, 0, 0, 0, 2, 2, 2}},
        {false, false, true, false, {0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 1, 1}},
        {false, true, false, false, {1, 0, 0, 0, 1, 0, 0, 0, 1, 2, 2, 2}},
        {false, false, false, true, {0, 0, 0, 1, 0, 0, 0, 1, 2, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        CArena a;
        ASSERT_TRUE(a.AddGridLine(c.top, c.left, c.bottom, c.right, kStandingSmall));
        EXPECT_EQ(a.GetBlockKinds(), c.kinds);
        // New blocks are open, so they count at once, and carry the fill
        // byte as their weeks left.
        EXPECT_EQ(a.GetCapacity(), 450u);
        EXPECT_EQ(a.GetLongestBuildTime(), kStandingSmall);
        // Blocks with weeks left count as under construction even while open and counted in
        // capacity: three small blocks of 50.
        EXPECT_EQ(a.CountPlacesUnderConstruction(false), 150u);
        // The fill byte is kStandingSmall weeks, so a single countdown ends the build time.
        a.CountDownConstruction();
        EXPECT_EQ(a.GetLongestBuildTime(), 0);
        EXPECT_EQ(a.GetCapacity(), 450u);
        ASSERT_TRUE(a.RemoveGridLine(c.top, c.left, c.bottom, c.right));
        EXPECT_EQ(a.GetBlockKinds(), CArena().GetBlockKinds());
    }
}

TEST(Arena, GridLinesStopAtTheLimits) {
    struct Case {
        bool top, left, bottom, right;
        int adds;     // lines that can be added to the default arena
        int removes;  // lines that can be removed from it
    };
    // Only the bottom line can be removed from the default arena, and only once.
    const Case cases[] = {
        {true, false, false, false, 5, 0},
        {false, true, false, false, 5, 0},
        {false, false, true, false, 4, 1},
        {false, false, false, true, 5, 0},
    };
    CArena full;
    for (const Case& c : cases) {
        CArena a;
        int added = 0;
        // The bound of 20 keeps the loop finite if a limit were not reached.
        while (a.AddGridLine(c.top, c.left, c.bottom, c.right, kBlockEmpty) && added < 20)
            ++added;
        EXPECT_EQ(added, c.adds);
        CArena b;
        int removed = 0;
        while (b.RemoveGridLine(c.top, c.left, c.bottom, c.right) && removed < 20)
            ++removed;
        EXPECT_EQ(removed, c.removes);
        // One arena grows to each limit in turn, side by side, for the size checks below.
        while (full.AddGridLine(c.top, c.left, c.bottom, c.right, kSeatsLarge)) {
        }
    }
    // Three rows plus 5 at the top and 4 at the bottom give 12; three columns plus 5 on each side
    // give 13.
    EXPECT_EQ(full.GetRowCount(), 12);
    EXPECT_EQ(full.GetColumnCount(), 13);
    EXPECT_EQ(full.GetBlockKinds().size(), 156u);
    EXPECT_EQ(full.GetCapacity(), (156u - 6 - 3) * 200 + 3 * 100);  // the old row keeps its 100s
    // Five lines above and five to the left move the field's corner from (0,0) to (5,5).
    EXPECT_TRUE(full.IsFieldBlock(5, 5));
    ExpectRoundTrip(full, 1);
}

TEST(Arena, GridLineCostClosesTheOutermostLine) {
    struct Case {
        bool top, bottom, left, right;
        std::vector<size_t> closed;  // of the default arena
    };
    const Case cases[] = {
        {true, false, false, false, {0, 1, 2}},
        {false, true, false, false, {6, 7, 8}},
        {false, false, true, false, {0, 3, 6}},
        {false, false, false, true, {2, 5, 8}},
    };
    for (const Case& c : cases) {
        CArena a;
        // Here the flags run top, bottom, left, right, unlike AddGridLine; a three-block line
        // costs 3 * 40800, and without closing no state changes.
        EXPECT_EQ(a.GetGridLineCost(c.top, c.bottom, c.left, c.right, false, 0), 122400u);
        EXPECT_EQ(a.GetLongestBuildTime(), 0);
        EXPECT_EQ(a.GetGridLineCost(c.top, c.bottom, c.left, c.right, true, 0), 122400u);
        for (size_t i = 0; i < 9; ++i) {
            const bool closed = std::find(c.closed.begin(), c.closed.end(), i) != c.closed.end();
            EXPECT_EQ(a.GetBlockState(i), closed ? 0x80 + 24 : 0) << i;
        }
    }
    CArena wide;
    wide.AddGridLine(false, false, false, true, kBlockEmpty);
    // A top row of the four-column arena holds four blocks, hence 4 * 40800.
    EXPECT_EQ(wide.GetGridLineCost(true, false, false, false, false, 0), 4u * 40800);
    // Without a side the line is counted as a column and nothing closes.
    EXPECT_EQ(wide.GetGridLineCost(false, false, false, false, true, 0), 3u * 40800);
    EXPECT_EQ(wide.GetLongestBuildTime(), 0);
}

// A line added and closed at once is closed for its 24 weeks on top of the
// weeks its fill byte brought.
TEST(Arena, ANewLineClosedAtOnceAddsItsWeeks) {
    CArena a;
    ASSERT_TRUE(a.AddGridLine(true, false, false, false, kSeatsMiddle));
    a.GetGridLineCost(true, false, false, false, true, 0);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(a.GetBlockState(i), 0x80 + kSeatsMiddle + 24) << i;
    // The three new blocks are closed, so capacity stays at the default 300.
    EXPECT_EQ(a.GetCapacity(), 300u);
}

TEST(Arena, ScoreBoardUpgrades) {
    CArena a;
    // One price per level up to level 4; beyond it an upgrade costs nothing and the level stays 4.
    for (uint32_t price : {2000u, 10000u, 200000u, 200000u})
        EXPECT_EQ(a.UpgradeScoreBoard(0), price);
    EXPECT_EQ(a.GetScoreBoard(), 4);
    EXPECT_EQ(a.UpgradeScoreBoard(0), 0u);
    EXPECT_EQ(a.GetScoreBoard(), 4);
    EXPECT_STREQ(g_scoreBoardNames[a.GetScoreBoard()], "video score board");
}

TEST(Arena, ClearFieldAreaFitsTheListsAndEmptiesTheField) {
    CArena a;
    a.AddGridLine(true, false, false, false, kStandingSmall);
    for (size_t i = 0; i < a.GetBlockKinds().size(); ++i)
        a.SetBlockKind(i, kSeatsSmall);
    a.SetScoreBoard(9);
    a.RemoveGridLine(true, false, false, false);
    EXPECT_TRUE(a.ClearFieldArea());
    // The six field blocks are emptied, the bottom row keeps kSeatsSmall, and the score board of 9
    // comes down to 4, the highest level ScoreBoardUpgrades reaches.
    EXPECT_EQ(a.GetBlockKinds(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 4, 4, 4}));
    EXPECT_EQ(a.GetScoreBoard(), 4);
}

TEST(Arena, HitTestCell) {
    const CArena a;
    // A 330 by 300 rect over three columns and rows makes cells 110 wide and 100 high: x 129 gives
    // (129 - 20) / 110 = 0 and x 130 gives 1; the right and bottom edges fall outside, and an
    // empty rect hits nothing.
    const Rect rect{20, 20, 350, 320};
    EXPECT_EQ(a.HitTestCell(20, 20, rect), (Point{0, 0}));
    EXPECT_EQ(a.HitTestCell(129, 119, rect), (Point{0, 0}));
    EXPECT_EQ(a.HitTestCell(130, 120, rect), (Point{1, 1}));
    EXPECT_EQ(a.HitTestCell(349, 319, rect), (Point{2, 2}));
    EXPECT_FALSE(a.HitTestCell(19, 100, rect));
    EXPECT_FALSE(a.HitTestCell(350, 100, rect));
    EXPECT_FALSE(a.HitTestCell(100, 100, Rect{}));
}

TEST(Arena, CopyIsEqualAndIndependent) {
    CArena a;
    a.SetName("Halle Nord");
    a.UpgradeBlock(kCol, kRow, 0);
    a.AddGridLine(false, true, false, false, kSeatsSmall);
    CArena copy;
    copy.CopyFrom(a);
    // Equal save-form bytes show the copy holds the states as well as the kinds and name.
    EXPECT_EQ(WrittenBytes(copy, 1), WrittenBytes(a, 1));
    copy.UpgradeBlock(0, 0, 0);
    copy.SetName("Other");
    EXPECT_EQ(a.GetName(), "Halle Nord");
    // Block 0 of a belongs to the left column added with kSeatsSmall; upgrading the copy's block 0
    // must not reach it.
    EXPECT_EQ(a.GetBlockKind(0), kSeatsSmall);
}

// A runner without a window ends the dialog with OK and nothing typed.
TEST(Arena, AWindowlessEditKeepsNameAndScoreBoard) {
    CArena a;
    a.SetName("Halle Nord");
    a.SetScoreBoard(2);
    EXPECT_TRUE(a.Edit());
    EXPECT_EQ(a.GetName(), "Halle Nord");
    EXPECT_EQ(a.GetScoreBoard(), 2);
}

}  // namespace arena_test

/*
 * Tests the transfer list dialog and its free functions. SortTransferList orders row indices by a
 * column's key and drops players under a minimum strength. FillTransferList turns a nation's
 * listed players, and then its free players, into rows. The fixture builds a nation in a calendar
 * world and swaps in a scripted window system and a headless modal runner. Tests then drive the
 * dialog on screen, by queuing clicks as steps, or without a window, by scripting the answers to
 * its boxes. The minimum strength is a global, so it carries over from one opening to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/TransferListDlg.h"
#include "tests/career/DiaryFixture.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"
#include "world/Vocabulary.h"

namespace transfer_list_dlg_test {

using L = TransferListLayout;
using Order = std::vector<uint16_t>;

std::unique_ptr<CPlayer> PlayerOfClass(int strength, int talent = 1, int position = 3) {
    // Builds a calendar player and then overwrites his strength byte so that the talent can be set
    // too.
    auto p = MakeCalendarPlayer(1, position, strength);
    // Strength goes in the high four bits and talent in the low four: strength 12 with talent 1
    // gives 12 << 4 | 1 = 193. A strength above 15 would lose its high bits in the cast.
    p->strengthTalent = static_cast<uint8_t>(strength << 4 | talent);
    return p;
}

// Rows over players of the given classes, each with what a case sets.
struct SortFixture {
    // Owns the players, so the rows' raw pointers stay valid as long as the fixture does. The
    // players sit on the heap, so growing this vector doesn't move them.
    std::vector<std::unique_ptr<CPlayer>> players;
    // Row i belongs to players[i]. The orders that SortTransferList returns index into this
    // vector.
    std::vector<TransferListRow> rows;

    // The reference returned stays valid only until the next Add, because push_back may
    // reallocate. Each case uses it at once.
    TransferListRow& Add(int strength) {
        players.push_back(PlayerOfClass(strength));
        TransferListRow row;
        row.player = players.back().get();
        rows.push_back(row);
        return rows.back();
    }
};

// Strengths 12, 9 and 12 give three checks. With minimum 1 the two 12s come first, in their row
// order 0 then 2, and the 9 comes last. Minimum 10 drops row 1. Minimum 13 leaves no row.
TEST(TransferListSort, EqualKeysKeepTheirRowOrder) {
    SortFixture f;
    for (int strength : {12, 9, 12})
        f.Add(strength);
    EXPECT_EQ(SortTransferList(f.rows, kTransferListStrengthColumn, 1), (Order{0, 2, 1}));
    EXPECT_EQ(SortTransferList(f.rows, kTransferListStrengthColumn, 10), (Order{0, 2}));
    EXPECT_EQ(SortTransferList(f.rows, kTransferListStrengthColumn, 13), Order{});
}

// Rows 0 to 3 in each case; the expected order by the column's key.
TEST(TransferListSort, EachColumnSortsByItsKey) {
    // Every case builds four rows of strength 5, so only the column's own key decides the order.
    struct Case {
        const char* what;
        int column;
        std::function<void(SortFixture&)> make;
        Order order;
    };
    const Case cases[] = {
        {"position: back court first, goalkeepers last", 1,
         [](SortFixture& f) {
             // The order {1, 2, 3, 0} puts position byte 6 first, then 3, then 1, and byte 0 last.
             for (int position : {0, 6, 3, 1})
                 f.Add(5).player->positions = static_cast<uint8_t>(position);
         },
         {1, 2, 3, 0}},
        {"talent", 3,
         [](SortFixture& f) {
             // Higher talent comes first: 4, 2, 1, 0 gives rows 1, 3, 0, 2.
             for (int talent : {1, 4, 0, 2})
                 f.Add(5).player->strengthTalent = static_cast<uint8_t>(5 << 4 | talent);
         },
         {1, 3, 0, 2}},
        {"age: youngest first", 4,
         [](SortFixture& f) {
             // The two age-19 rows keep their row order, 1 before 3.
             for (int age : {30, 19, 25, 19})
                 f.Add(5).age = age;
         },
         {1, 3, 2, 0}},
        {"league: lower divisions first, free players last", 5,
         [](SortFixture& f) {
             // Levels 3, 2, 1 come first, and level 0 comes last.
             for (int level : {1, 0, 3, 2})
                 f.Add(5).leagueLevel = level;
         },
         {2, 3, 0, 1}},
        {"contract: none, then the earliest end", 6,
         [](SortFixture& f) {
             // Year 0 comes first, then the years rise: 0, 2005, 2006, 2008.
             for (int year : {2006, 2005, 0, 2008})
                 f.Add(5).contractEndYear = year;
         },
         {2, 1, 0, 3}},
        {"price: dearest, then free players, free transfers, loans", 7,
         [](SortFixture& f) {
             // The price 100 row sorts first, then the free player, the free transfer and the
             // loan. Rows without a flag or price are left at zero.
             f.Add(5).flags = TransferListRow::kLoan;
             f.Add(5).flags = TransferListRow::kFreeTransfer;
             f.Add(5).price = 100;
             f.Add(5).flags = TransferListRow::kFreePlayer;
         },
         {2, 3, 1, 0}},
    };
    // Each case gets a fresh fixture, so rows from an earlier case never mix in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SortFixture f;
        // The case's lambda fills the fixture before the sort.
        c.make(f);
        EXPECT_EQ(SortTransferList(f.rows, c.column, 1), c.order);
    }
}

// The asking price for the listed player who is sold outright and for the own player.
constexpr uint32_t kPrice = 50000;
// The fee for the player offered on loan.
constexpr uint32_t kLoanPrice = 20000;
// With twenty more free players: four listed players and 21 free ones.
constexpr size_t kRows = 25;
// This is the first shown row when the list is scrolled to its end. With seventeen shown rows, as
// the scroll bar test implies, it is 25 - 17 = 8.
constexpr int kLastPage = static_cast<int>(kRows) - CTransferListDlg::kShownRows;

// October 2004. The manager runs club 1.1.1; nation 1 lists, in this
// order, a player of club 1.1.2 for a price, one of 1.1.2 on loan, an own
// player and a player of 1.1.3 on a free transfer, and has one free player
// of class 7. Dialogs inside the list go to a scripted runner.
class TransferListDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date is set before the day index is taken from it. Later tests index daySlots with
        // today.
        g_gameDate = Date(2004, 10, 4);
        today = GetSeasonDayIndex(g_gameDate);
        // ManageClub must come before g_manager.club and g_manager.nation are read.
        world.ManageClub(0, 0);
        own = g_manager.club;
        other = world.League(0, 0).clubs[1].get();
        third = world.League(0, 0).clubs[2].get();
        nation = g_manager.nation;
        // Starts the diary with only its marker, so the first booking gets a known slot.
        g_manager.diary = {kDiaryMarker};
        // The listing order here fixes the row order that FillTransferList gives back.
        priced = List(other->squad[2].get(), kPrice, false, false);
        lent = List(other->squad[4].get(), kLoanPrice, true, false);
        mine = List(own->squad[6].get(), kPrice, false, false);
        freed = List(third->squad[8].get(), 0, false, true);
        // Class 7 puts the free player below a minimum of 10, and within what the club accepts in
        // the free player test.
        nation->freePlayers.push_back(MakeCalendarPlayer(1, 3, 7));
        // The pointer stays valid while freePlayers keeps its first element. The scroll bar test
        // resizes to 1 for that reason.
        free = nation->freePlayers[0].get();
        // The earlier window system and modal runner are saved here and put back in TearDown, so
        // the globals don't leak into other tests.
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        // Restored in the reverse order of SetUp.
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // Gives the player a three-year professional contract before listing him. In October 2004 this
    // yields the contract end year 2007 that the row test expects.
    CPlayer* List(CPlayer* p, uint32_t price, bool loan, bool freeTransfer) {
        p->contractFlags = CPlayer::kProfessional;
        p->contractYears = 3;
        // Packs 1980, 1 and 1 into the high, middle and low fields.
        p->birthday = 1980 << 16 | 1 << 8 | 1;
        // A failed listing is reported, but the player is still returned, so later checks go on.
        EXPECT_TRUE(nation->AddToTransferList(p, price, loan, freeTransfer, false));
        return p;
    }

    // Runs the list on the scripted screen through the steps queued.
    void RunOnScreen() {
        // Queued screen steps run while Open is inside this runner. The runner is built over the
        // same boxes that record dialogs.
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.Open(nation, own);
        // Restores the runner so the next opening starts from the fixture's headless one.
        SetModalRunner(previous);
    }
    // Runs it without a window: the script acts on the shown player and
    // answers the dialogs that follow; the boxes after them get OK.
    void RunScripted(int shownRow, const std::vector<ModalAnswer>& then) {
        // The first scripted answer goes to the list itself and picks the shown row. A value of -1
        // picks no one, so only the list's own box is recorded.
        boxes.Script(ModalAnswer::Choice(shownRow));
        for (const ModalAnswer& answer : then)
            boxes.Script(answer);
        dlg.Open(nation, own);
    }
    // Where the player stands when the list opens, sorted by strength.
    int ShownRowOf(const CPlayer* p) const {
        // Rebuilds the rows and order the way the dialog does when it opens: strength column and
        // the current global minimum.
        const std::vector<TransferListRow> rows = FillTransferList(*nation, own);
        const Order order = SortTransferList(rows, kTransferListStrengthColumn, g_transferListMinimumStrength);
        for (size_t i = 0; i < order.size(); ++i)
            if (rows[order[i]].player == p)
                return static_cast<int>(i);
        // Returns -1 when the player is hidden by the minimum or not in the list at all.
        return -1;
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const ModalRecord& r : boxes.Records())
            kinds.push_back(r.kind == "message" ? r.title : r.kind);
        return kinds;
    }
    // Needs at least one record. Callers check the count first or know a box was shown.
    const ModalRecord& LastBox() const { return boxes.Records().back(); }

    CalendarWorld world;
    CTeam* own = nullptr;
    CTeam* other = nullptr;
    CTeam* third = nullptr;
    CNation* nation = nullptr;
    CPlayer* priced = nullptr;
    CPlayer* lent = nullptr;
    CPlayer* mine = nullptr;
    CPlayer* freed = nullptr;
    CPlayer* free = nullptr;
    // The season day index of g_gameDate at SetUp, used as the base for daySlots indices.
    int today = 0;
    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;
    CTransferListDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

TEST_F(TransferListDlgTest, TheRowsAreTheListedPlayersThenTheFreeOnes) {
    // Rows follow the listing order, and the one free player comes after the four listed ones.
    const std::vector<TransferListRow> rows = FillTransferList(*nation, own);
    struct Expected {
        const CPlayer* player;
        std::string club;
        uint8_t flags;
        uint32_t price;
        int contractEnd;
        int level;
        TransferListRow::Mark mark;
    };
    using Mark = TransferListRow::Mark;
    const Expected expected[] = {
        {priced, "Club 1.1.2", 0, kPrice, 2007, 1, Mark::kPriced},
        {lent, "Club 1.1.2", TransferListRow::kLoan, kLoanPrice, 2007, 1, Mark::kLoan},
        {mine, "Club 1.1.1", 0, kPrice, 2007, 1, Mark::kOwnPlayer},
        {freed, "Club 1.1.3", TransferListRow::kFreeTransfer, 0, 2007, 1, Mark::kFreeTransfer},
        {free, "--", TransferListRow::kFreePlayer, 0, 0, 0, Mark::kFreePlayer},
    };
    // Stops here if the count is wrong, so the loop never reads past expected.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].player, e.player);
        EXPECT_EQ(rows[i].name, e.player->firstName + " " + e.player->lastName);
        EXPECT_EQ(rows[i].clubName, e.club);
        EXPECT_EQ(rows[i].flags, e.flags);
        EXPECT_EQ(rows[i].price, e.price);
        EXPECT_EQ(rows[i].contractEndYear, e.contractEnd);
        EXPECT_EQ(rows[i].leagueLevel, e.level);
        EXPECT_EQ(rows[i].mark, e.mark);
    }
    // In the spring the current year is the first of those left.
    g_gameDate = Date(2005, 3, 1);
    EXPECT_EQ(FillTransferList(*nation, own)[0].contractEndYear, 2007);
}

// Each case clicks on a fresh opening; the minimum strength stays from one
// opening to the next, so each case sets the one it needs first.
TEST_F(TransferListDlgTest, ClicksSortFilterSelectAndScroll) {
    // Twenty weak free players bring the list to kRows, more than one page.
    for (int i = 0; i < 20; ++i)
        nation->freePlayers.push_back(MakeCalendarPlayer(1, 2, 3));
    using Where = std::function<Point(const L&)>;
    auto header = [](int column) -> Where {
        // Each Where is evaluated at click time against the layout painted then, so positions
        // follow any scroll or re-sort.
        return [column](const L& l) { return l.headers[static_cast<size_t>(column)].Center(); };
    };
    auto minimum = [](int strength) -> Where {
        // Strength s is button s - 1, so minimum(10) clicks button 9.
        return [strength](const L& l) { return l.minimumButtons[static_cast<size_t>(strength - 1)].Center(); };
    };
    auto row = [](int line) -> Where { return [line](const L& l) { return l.Row(line).Center(); }; };
    // One pixel above the bar's bottom edge, inside the bar.
    auto barBottom = [](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; };
    struct Case {
        const char* what;
        std::vector<Where> clicks;
        int sortColumn;
        int minimum;
        size_t shown;
        int firstShown;
        int selected;
        const CPlayer* firstPlayer;
    };
    // Minimum 1 is clicked first in most cases, because the global minimum survives from the
    // previous case's opening.
    const Case cases[] = {
        {"strength at first", {minimum(1)}, 2, 1, kRows, 0, -1, mine},
        {"a row selects", {minimum(1), row(3)}, 2, 1, kRows, 0, 3, mine},
        {"the bar's bottom shows the last page", {minimum(1), barBottom}, 2, 1, kRows, kLastPage, -1, mine},
        {"a minimum hides weaker players and goes to the top", {minimum(1), barBottom, minimum(10)}, 2, 10, 4, 0, -1,
         mine},
        {"a header sorts and keeps the page", {minimum(1), barBottom, header(4)}, 4, 1, kRows, kLastPage, -1, priced},
        {"the name is no header to sort by", {minimum(1), header(0)}, 2, 1, kRows, 0, -1, mine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Where& at : c.clicks)
            screen.AddStep([&, at] { dlg.OnLButtonDown(0, at(dlg.PaintedLayout())); });
        // A close click always ends the opening, so RunOnScreen returns.
        screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        RunOnScreen();
        EXPECT_EQ(dlg.sortColumn, c.sortColumn);
        EXPECT_EQ(g_transferListMinimumStrength, c.minimum);
        EXPECT_EQ(dlg.Order().size(), c.shown);
        EXPECT_EQ(dlg.firstShownRow, c.firstShown);
        EXPECT_EQ(dlg.selectedRow, c.selected);
        EXPECT_EQ(dlg.Rows()[dlg.Order()[0]].player, c.firstPlayer);
    }
}

// A row moves the inverted mark; a minimum or a header moves its mark and
// paints the list again over its ground, as the bar and the wheel do.
// None paints the whole, and each leaves the picture a whole paint gives.
TEST_F(TransferListDlgTest, AClickPaintsOnlyWhatItChanges) {
    for (int i = 0; i < 20; ++i)
        nation->freePlayers.push_back(MakeCalendarPlayer(1, 2, 3));
    // Saved so the global minimum that the cases change can be restored at the end.
    const int minimumBefore = g_transferListMinimumStrength;
    struct Case {
        const char* what;
        std::function<void(const L&)> act;
    };
    // ClickAt wraps a click at a layout point as an action on the dialog.
    const auto at = [&](std::function<Point(const L&)> where) { return ClickAt<L>(dlg, std::move(where)); };
    const Case cases[] = {
        {"a minimum", at([](const L& l) { return l.minimumButtons[0].Center(); })},
        {"a row", at([](const L& l) { return l.Row(3).Center(); })},
        {"another row", at([](const L& l) { return l.Row(5).Center(); })},
        {"the same row", at([](const L& l) { return l.Row(5).Center(); })},
        {"the bar", at([](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; })},
        {"a row after scrolling", at([](const L& l) { return l.Row(0).Center(); })},
        {"the wheel", [&](const L& l) { dlg.OnMouseWheel(0, 100 * kWheelDelta, dlg.ClientToScreen(l.list.Center())); }},
        {"a header", at([](const L& l) { return l.headers[4].Center(); })},
        {"another minimum", at([](const L& l) { return l.minimumButtons[2].Center(); })},
    };
    // The patterned ground is kept alive through the run.
    const PatternedDialogBackground background;
    screen.AddStep([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.act(dlg.PaintedLayout());
            // No action may invalidate the whole dialog. The partial paint must still look the
            // same as a full paint would.
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
            // Flushes this action's paint so the next case starts from a clean picture.
            dlg.UpdateWindow();
        }
        dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center());
    });
    RunOnScreen();
    // The last header click left column 4, and minimumButtons[2] left a minimum of 3.
    EXPECT_EQ(dlg.sortColumn, 4);
    EXPECT_EQ(g_transferListMinimumStrength, 3);
    // Put back so later tests see the minimum they started with.
    g_transferListMinimumStrength = minimumBefore;
}

TEST_F(TransferListDlgTest, TheMinimumStrengthStaysForTheNextOpening) {
    // Button 9 is minimum strength 10.
    screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().minimumButtons[9].Center()); });
    RunOnScreen();
    ASSERT_EQ(g_transferListMinimumStrength, 10);

    // Opening again without a screen: the list's box is recorded with the minimum it was opened
    // with, in extra.
    RunScripted(-1, {});
    EXPECT_EQ(LastBox().kind, "transfer list");
    EXPECT_EQ(LastBox().extra, 10);
    // Classes 12, 11 and 10 (at positions 3, 2 and 4) of the listed players;
    // the free player of class 7 is hidden too.
    for (uint16_t r : dlg.Order())
        EXPECT_GE(dlg.Rows()[r].player->GetStrengthClass(), 10);
    // Only the four listed players are class 10 or more.
    EXPECT_EQ(dlg.Order().size(), 4u);
}

TEST_F(TransferListDlgTest, TheWheelScrollsWithinTheList) {
    for (int i = 0; i < 20; ++i)
        nation->freePlayers.push_back(MakeCalendarPlayer(1, 2, 3));
    screen.AddStep([&] {
        const Point over = dlg.ClientToScreen(dlg.PaintedLayout().list.Center());
        // Each negative wheel delta scrolls one row down, so -2 deltas shows row 2 first.
        dlg.OnMouseWheel(0, -2 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, 2);
        // Scrolling stops at the last page and at row 0 instead of running past them.
        dlg.OnMouseWheel(0, -100 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, kLastPage);
        dlg.OnMouseWheel(0, 100 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, 0);
        // A wheel turn over the close button, outside the list, doesn't scroll.
        dlg.OnMouseWheel(0, -kWheelDelta, dlg.ClientToScreen(dlg.PaintedLayout().close.Center()));
        EXPECT_EQ(dlg.firstShownRow, 0);
    });
    RunOnScreen();
}

// The scroll bar stands beside a list of more than its seventeen rows only.
TEST_F(TransferListDlgTest, OnlyALongListHasAScrollBar) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    // Four listed players and one free one stand in the list already.
    struct Case {
        int shown;
        bool bar;
    };
    // The 17-row case shows exactly a full page with no bar. One row more brings the bar.
    const Case cases[] = {{5, false}, {17, false}, {18, true}};
    for (const Case& c : cases) {
        const int shown = c.shown;
        const bool bar = c.bar;
        SCOPED_TRACE(shown);
        // Keeps only the first free player, so each case counts up from five rows.
        nation->freePlayers.resize(1);
        for (int i = 5; i < shown; ++i)
            nation->freePlayers.push_back(MakeCalendarPlayer(1, 2, 3));
        Colour middle = kBehind;
        screen.AddStep([&] {
            Bitmap& surface = dlg.Surface();
            // Fills the surface with a colour the dialog doesn't paint. If the bar's centre still
            // holds it, no bar was drawn.
            DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
            DeviceContext dc(&surface);
            dlg.OnPaint(dc);
            EXPECT_EQ(dlg.Order().size(), static_cast<size_t>(shown));
            const Rect& r = dlg.PaintedLayout().scrollBar;
            middle = surface.GetPixel(r.Center().x, r.Center().y);
            dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center());
        });
        RunOnScreen();
        EXPECT_EQ(middle != kBehind, bar);
    }
}

// Another club's player: the day is fixed in the meeting date dialog, the
// nation's talks hold the user's club and his diary the meeting.
TEST_F(TransferListDlgTest, NegotiatingFixesTheDayAndStartsTheTalks) {
    screen.AddStep([&] {
        // Selects the priced player's row before Negotiate acts on it.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(ShownRowOf(priced)).Center());
        HeadlessModalRunner inner;
        // Choice 2 in the meeting date dialog books slot today + 2, and the row then shows talk
        // day 3.
        inner.Script(ModalAnswer::Choice(2));
        ModalRunner* previous = SetModalRunner(&inner);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().negotiate.Center());
        SetModalRunner(previous);
        // Exactly two boxes: the date asked, and the message that confirms the talks.
        ASSERT_EQ(inner.Records().size(), 2u);
        EXPECT_EQ(inner.Records()[0].kind, "meeting date");
        EXPECT_EQ(inner.Records()[1].title, "negotiations started");
        EXPECT_EQ(inner.Records()[1].text, "The meeting set, " + priced->GetDisplayName(false) +
                                               " looks forward to your offer.");
        EXPECT_EQ(dlg.Rows()[dlg.Order()[static_cast<size_t>(ShownRowOf(priced))]].TalkDay(), 3);
    });
    RunOnScreen();
    EXPECT_TRUE(nation->HasTransferTalks(priced));
    ASSERT_NE(g_manager.daySlots[static_cast<size_t>(today + 2)], 0);
    EXPECT_EQ(g_manager.diary[g_manager.daySlots[static_cast<size_t>(today + 2)]],
              DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 2, 1));
}

TEST_F(TransferListDlgTest, ADoubleClickOnTheListActsLikeNegotiate) {
    // The row is selected first, then double-clicked.
    screen.AddStep([&] {
        const Rect r = dlg.PaintedLayout().Row(ShownRowOf(lent));
        dlg.OnLButtonDown(0, r.Center());
        HeadlessModalRunner inner;
        // Cancelling the date must end the flow without a further box.
        inner.SetDefaultAnswer(ModalAnswer::Cancel());
        ModalRunner* previous = SetModalRunner(&inner);
        dlg.OnLButtonDblClk(0, r.Center());
        // A double click on the close button, outside the list, opens nothing.
        dlg.OnLButtonDblClk(0, dlg.PaintedLayout().close.Center());
        SetModalRunner(previous);
        ASSERT_EQ(inner.Records().size(), 1u);
        EXPECT_EQ(inner.Records()[0].kind, "meeting date");
    });
    RunOnScreen();
    EXPECT_FALSE(nation->HasTransferTalks(lent)) << "a cancelled date starts nothing";
}

// Talks already running keep their day: no date is asked, and that day
// must be free in the diary.
TEST_F(TransferListDlgTest, TalksAlreadyRunningAskNoDate) {
    // Talk day 4 maps to slot today + 3, as talk day 3 mapped to today + 2 above.
    ASSERT_TRUE(nation->OpenTransferTalks(lent, third, 4, true));
    struct Case {
        const char* what;
        bool dayTaken;
        std::vector<std::string> boxes;
        bool booked;
    };
    const Case cases[] = {
        {"the talks' day is taken", true, {"transfer list", "date occupied"}, false},
        {"the talks' day is free", false, {"transfer list", "negotiations started"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The diary and day slots are reset per case, so the first case's booking can't leak into
        // the second.
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        if (c.dayTaken)
            BookDiaryEntry(today + 3, DiaryHeadWord(5, 0, 0), {});
        boxes.ClearRecords();
        // No date answer is scripted: with talks already running, none is asked.
        RunScripted(ShownRowOf(lent), {});
        EXPECT_EQ(Kinds(), c.boxes);
        const size_t slot = g_manager.daySlots[static_cast<size_t>(today + 3)];
        // The slot counts only if it holds an entry of the other-player talks kind.
        EXPECT_EQ(slot != 0 && DiaryKindOf(g_manager.diary[slot]) == DiaryKind::kOtherPlayerTalks, c.booked);
    }
}

TEST_F(TransferListDlgTest, AFreePlayerIsBookedOrRefusesTheClub) {
    struct Case {
        const char* what;
        int strength;
        const char* title;
        bool booked;
    };
    const Case cases[] = {
        {"he comes to talk", 7, "negotiations started", true},
        {"too strong for the club", 15, "refusal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Class 7 comes to talk, and class 15 refuses the manager's club.
        free->strengthTalent = static_cast<uint8_t>(c.strength << 4 | 1);
        g_manager.daySlots.fill(0);
        boxes.ClearRecords();
        // Choice 0 answers the one dialog that follows the list.
        RunScripted(ShownRowOf(free), {ModalAnswer::Choice(0)});
        EXPECT_EQ(LastBox().title, c.title);
        // A free player's meeting, when booked, falls on today itself.
        EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(today)] != 0, c.booked);
    }
    // The text checked here is the refusal from the last case.
    EXPECT_EQ(LastBox().text, free->GetDisplayName(false) + " doesn't want to change to Club 1.1.1 .");
    // Checked after both cases: neither leaves talks with the free player in the nation's list.
    EXPECT_FALSE(nation->HasTransferTalks(free));
}

// An own player: the question first; a refusal says why.
TEST_F(TransferListDlgTest, AnOwnPlayerIsTakenOffTheListWhenAllowed) {
    const std::string name = mine->GetDisplayName(false);
    struct Case {
        const char* what;
        Date date;
        std::function<void()> make;
        ModalAnswer answer;
        bool listed;
        std::string refusal;
    };
    // Each case starts from the same listing at the asking price. Only the date, the setup and the
    // answer differ.
    const Case cases[] = {
        {"he leaves the list", Date(2004, 10, 4), [] {}, ModalAnswer::Ok(), false, ""},
        {"the user says no", Date(2004, 10, 4), [] {}, ModalAnswer::Cancel(), true, ""},
        {"talks run", Date(2004, 10, 4), [&] { ASSERT_TRUE(nation->OpenTransferTalks(mine, other, 2, true)); },
         ModalAnswer::Ok(), true, name + " can't be taken from the transfer list. A negotiation lines up."},
        {"a free transfer in the spring, one year left", Date(2005, 2, 1),
         [&] {
             // Relists him on a free transfer with one contract year left. With the spring date
             // this makes taking him off impossible.
             nation->RemoveFromTransferList(mine);
             mine->contractYears = 1;
             ASSERT_TRUE(nation->AddToTransferList(mine, 0, false, true, false));
         },
         ModalAnswer::Ok(), true, name + " can't be taken from the transfer list. The contract should be extended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_gameDate = c.date;
        // Clears talks left by the earlier case, so only this case's setup counts.
        nation->transferTalks.clear();
        // Removed and listed again so the contract and listing are fresh each time.
        nation->RemoveFromTransferList(mine);
        mine->contractYears = 3;
        ASSERT_TRUE(nation->AddToTransferList(mine, kPrice, false, false, false));
        c.make();
        boxes.ClearRecords();
        RunScripted(ShownRowOf(mine), {c.answer});
        ASSERT_GE(boxes.Records().size(), 2u);
        // Record 0 is the list itself, and record 1 is the question that always comes first.
        EXPECT_EQ(boxes.Records()[1].title, "player on transfer list");
        EXPECT_EQ(boxes.Records()[1].text, "Should " + name + " be taken from the transfer list ?");
        EXPECT_EQ(mine->IsOnTransferList(false), c.listed);
        // A third box appears only when taking him off is refused.
        EXPECT_EQ(boxes.Records().size(), c.refusal.empty() ? 2u : 3u);
        if (!c.refusal.empty()) {
            EXPECT_EQ(LastBox().title, "not possible");
            EXPECT_EQ(LastBox().text, c.refusal);
        }
    }
}

// A listed player shows his card, as an own player's where he is one;
// free players have none.
TEST_F(TransferListDlgTest, ARightClickShowsAListedPlayersCard) {
    screen.AddStep([&] {
        HeadlessModalRunner cards;
        ModalRunner* previous = SetModalRunner(&cards);
        const L& l = dlg.PaintedLayout();
        // The free player's click shows nothing, so only two cards are recorded.
        for (const CPlayer* p : {mine, priced, free})
            dlg.OnRButtonDown(0, l.Row(ShownRowOf(p)).Center());
        // A right click off the rows, on the close button, shows nothing.
        dlg.OnRButtonDown(0, l.close.Center());
        SetModalRunner(previous);
        ASSERT_EQ(cards.Records().size(), 2u);
        EXPECT_EQ(cards.Records()[0].title, mine->GetDisplayName(true));
        // The own player gets the own player card, and the other club's player the other player
        // card.
        EXPECT_EQ(cards.Records()[0].extra, CPlayer::kOwnPlayerCard);
        EXPECT_EQ(cards.Records()[1].title, priced->GetDisplayName(true));
        EXPECT_EQ(cards.Records()[1].extra, CPlayer::kOtherPlayerCard);
    });
    RunOnScreen();
}

TEST_F(TransferListDlgTest, PaintsTheMarketsOffersAndTalkDays) {
    // Running talks on day 2 give the priced player's row a talk day to paint.
    ASSERT_TRUE(nation->OpenTransferTalks(priced, third, 2, true));
    screen.AddStep([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        // Each text must be among the strings the dialog painted. The order is not checked.
        for (const std::string& text :
             {"transfer list - " + NationName(1), std::string("negotiate"), std::string("10"), std::string("condition"),
              std::string("da"), std::string("purchase (50000 \x80)"), std::string("lent (20000 \x80)"),
              std::string("free"), std::string("immediately"), std::string("--"), std::string("Tu"),
              std::string("2007"), std::string("Club 1.1.3"), std::string("RB(LB)")})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    // Set before the run so the position text painted for the free player comes from these bits.
    free->positions = static_cast<uint8_t>(2 | (4 + 1) << 4);
    RunOnScreen();
}

}  // namespace transfer_list_dlg_test

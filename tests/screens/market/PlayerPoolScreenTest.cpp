/*
 * Tests the club's contracts screen and its two pages. The pool page shows six player columns at a
 * time behind a scrollable header, and the planning page groups the squad into one scrollable box
 * per position. Every test paints first, because the click and wheel handlers read the rectangles
 * and limits the paint stores in globals such as g_screenButtonRects and g_screenListRect. The
 * page, the action and the scroll positions are globals too, and are set before the paint they
 * affect. Dialogs and message boxes go through a headless modal runner whose scripted answers are
 * used in order and whose records show which boxes came up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/PlayerMessages.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "screens/market/LendPlayerLayout.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/SkinBitmaps.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"
#include "world/Vocabulary.h"

namespace player_pool_screen_test {

// The screen fills 800 × 600 from (100, 50): its unit h is 50, the list
// stands at (112, 100)-(888, 550). Page 0 has rows of 18 and columns of
// 110 (labels, then six players); page 1 units of 15, its boxes inset by 7
// and moved right by 75 past the position codes.
constexpr Rect kScreen{100, 50, 900, 650};
// These are the pool page's row height and column width, plus the list's left edge: the screen's
// left of 100 plus the 12 the layout insets it by.
constexpr int kRow = 18;
constexpr int kColumn = 110;
constexpr int kListLeft = 112;

// The user's club in a top league of his nation on 1 September 2005: ten
// players "P0".."P9", two goalkeepers, a right wing, five centre backs and
// two line players, in that order; professionals with three years left.
class PlayerPoolScreen : public ::testing::Test {
protected:
    // Installs the headless runner for the whole test. It then builds the squad in the order the
    // planning cases count on: goalkeepers 0 and 1, right wing 2, centre backs 3 to 7, and line
    // players 8 and 9. The manager globals point at this fixture's objects because the screen code
    // reads them.
    void SetUp() override {
        previousRunner_ = SetModalRunner(&runner);
        g_gameDate = Date(2005, 9, 1);
        league.division = 1;
        for (const int position : {kGoalkeeper, kGoalkeeper, kRightWing, kCentreBack, kCentreBack, kCentreBack,
                                   kCentreBack, kCentreBack, kLinePlayer, kLinePlayer})
            Add(position);
        g_manager.club = &club;
        g_manager.league = &league;
        g_manager.nation = &nation;
    }
    void TearDown() override { SetModalRunner(previousRunner_); }

    // Each player is named "P" plus his squad index at the time of the push, so the names follow
    // the order of the Add calls.
    CPlayer* Add(int position) {
        auto p = std::make_unique<CPlayer>();
        p->lastName = "P" + std::to_string(club.squad.size());
        p->positions = static_cast<uint8_t>(position);
        p->contractFlags = CPlayer::kProfessional;
        p->contractYears = 3;
        p->salaryHundreds = 500;
        p->styleTraits = 0;
        CPlayer* raw = p.get();
        club.squad.push_back(std::move(p));
        return raw;
    }
    CPlayer& Player(int i) { return *club.squad[static_cast<size_t>(i)]; }
    std::string Name(int i) { return Player(i).GetDisplayName(false); }

    // Draws into the fixture's bitmap and returns the texts the recording context saw. full is
    // passed straight to DrawScreen as its full flag.
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenContracts, dc, full);
        return RecordedTexts(dc);
    }
    // Reads the rectangle stored by the last paint, so it is meaningful only after Paint.
    static Point At(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)].Center(); }
    static Rect PositionBox(int position) {
        return g_screenButtonRects[static_cast<size_t>(kFirstPositionRow + position)];
    }
    // The middle of page 0's column k (0 the labels), in its data rows.
    static Point Column(int k) { return {kListLeft + k * kColumn + kColumn / 2, 100 + 12 * kRow}; }
    // The middle of line n (0-2) of a position's box on page 1, right of its strip.
    static Point Line(int position, int n) {
        const Rect box = PositionBox(position);
        const int hh = g_screenButtonRects[kPlanningHeaderRow].Height();
        return {box.Center().x, box.top + n * hh + hh / 2};
    }
    // Returns whether the handler reports a change. Whether it asks for a redraw comes back
    // through the pointer.
    bool Click(Point p, bool* redraw) { return club.OnScreenLButtonDown(p, kScreenContracts, redraw); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const ModalRecord& r : runner.Records())
            titles.push_back(r.title);
        return titles;
    }

    Bitmap surface{1000, 700, kBlack};
    CLeague league;
    CNation nation;
    CTeam club;
    HeadlessModalRunner runner;

private:
    ModalRunner* previousRunner_ = nullptr;
};

// Checks the rectangles the layout stores for both pages, using one paint per page.
TEST_F(PlayerPoolScreen, BothPagesAreLaidOutFromTheScreen) {
    Paint();
    EXPECT_EQ(g_screenListRect, (Rect{112, 100, 888, 550}));
    EXPECT_EQ(g_screenButtonRects[kPoolHeaderRow], (Rect{112, 100, 888, 118}));
    // Thirds of 258 with 32 left out at both ends, fifths of 155 with 19.
    EXPECT_EQ(g_screenButtonRects[kFirstActionButton], (Rect{144, 575, 338, 600}));
    EXPECT_EQ(g_screenButtonRects[kFirstActionButton + 2], (Rect{660, 575, 854, 600}));
    EXPECT_EQ(g_screenButtonRects[kPlayersEvaluationButton], (Rect{131, 632, 248, 648}));
    EXPECT_EQ(g_screenButtonRects[kClubSearchButton], (Rect{751, 632, 868, 648}));
    EXPECT_TRUE(g_screenButtonRects[kFirstPoolPageButton].IsEmpty());
    EXPECT_TRUE(g_screenButtonRects[kFirstPoolPageButton + 1].IsEmpty());
    g_squadPoolPage = kPlanningPage;
    Paint();
    // The planning rows start at 112 + 7 + 75 = 194 on the left and at 100 + 7 = 107 at the top.
    EXPECT_EQ(g_screenButtonRects[kPlanningHeaderRow], (Rect{194, 107, 881, 123}));
    EXPECT_EQ(g_screenButtonRects[kFirstPositionRow], (Rect{194, 137, 881, 183}));
    // Position boxes stand 60 apart: the seventh starts 6 × 60 below the first.
    EXPECT_EQ(g_screenButtonRects[kFirstPositionRow + 6], (Rect{194, 497, 881, 543}));
    EXPECT_EQ(g_screenButtonRects[kFirstActionButton], (Rect{144, 575, 338, 600}));
}

TEST_F(PlayerPoolScreen, ThePoolShowsSixPlayersFromTheFirstColumnOn) {
    Player(2).contractYears = 1;
    Player(3).styleTraits = CPlayer::kStrengthHidden;
    Player(4).contractFlags = 0;
    Player(5).fixedFeeHundreds = 12;
    // With the list's top at 1, the six columns hold P1 to P6, so P0 and P7 must be absent.
    g_screenListTop = 1;
    const std::vector<std::string> texts = Paint();
    for (const char* label : {"talent", "contract length", "Share of costs", "probably player costs",
                              "share of budget", "extend contract", "planing", "search by club"})
        EXPECT_TRUE(Shows(texts, label)) << label;
    // The cards name the players.
    EXPECT_FALSE(ShowsPart(texts, "P0"));
    EXPECT_TRUE(ShowsPart(texts, "P1"));
    EXPECT_TRUE(ShowsPart(texts, "P6"));
    EXPECT_FALSE(ShowsPart(texts, "P7"));
    EXPECT_TRUE(Shows(texts, "1 year(s)*"));
    EXPECT_TRUE(Shows(texts, "3 year(s)"));
    EXPECT_TRUE(Shows(texts, "50000 "));  // the salary
    EXPECT_TRUE(Shows(texts, "1200 "));   // the fixed fee
    EXPECT_TRUE(Shows(texts, "500 th. \x80")) << "ten salaries of 50000 a year";
    EXPECT_TRUE(Shows(texts, "9.9 %")) << "50000 / (500000 / 1000 + 1) tenths of a percent";
    EXPECT_TRUE(Shows(texts, "no"));
    // A hidden contract (player 3) shows seven dashes, hidden terms (player
    // 4) five; the other four columns one for "valid from" and one for a
    // fixed fee of none.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-"), 7 + 5 + 4 * 2 - 1);
}

// Player 6's hidden strength and player 7's one-year contract give the "?" and "1*" texts.
TEST_F(PlayerPoolScreen, ThePlanningTableGroupsThePlayersByPosition) {
    g_squadPoolPage = kPlanningPage;
    Player(6).styleTraits = CPlayer::kStrengthHidden;
    Player(7).contractYears = 1;
    g_planningFirstRows[kCentreBack] = 4;  // five centre backs: at most 3 from the paint
    const std::vector<std::string> texts = Paint();
    for (const char* text : {"GK", "LP", "name", "ContVal", "costs", "?", "1*"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // With the first row clamped to 3, the box shows centre backs four and five, that is players 6
    // and 7, while player 5 has scrolled out.
    EXPECT_EQ(g_planningFirstRows[kCentreBack], 3);
    EXPECT_FALSE(Shows(texts, Name(5)));
    EXPECT_TRUE(Shows(texts, Name(6)));
    EXPECT_TRUE(Shows(texts, Name(7)));
    EXPECT_TRUE(Shows(texts, Name(0)));
}

// A scroll repaints the list over what stands; the label column and the
// space past the squad select nobody. A player's lending is closed at once,
// which changes nothing.
TEST_F(PlayerPoolScreen, ThePoolsHeaderScrollsAndAColumnSelectsItsPlayer) {
    // Every click runs with the lending action, so a click that selects a player opens the lending
    // box, which the scripted cancel closes.
    g_squadPoolAction = kLendPlayer;
    struct Case {
        const char* what;
        int topBefore;
        Point at;
        bool changed;
        bool redraw;
        int topAfter;
        int lent;  // the player whose lending opened, -1 none
    };
    // Arrows and the header return a change with no redraw, and other clicks do the reverse. The
    // sixth column with the top at 3 selects player 3 + 6 − 1 = 8. The top stops at 4 because ten
    // players fill six columns.
    const Case cases[] = {
        {"left arrow", 2, {kListLeft + 5, 105}, true, false, 1, -1},
        {"left arrow at the start", 0, {kListLeft + 5, 105}, true, false, 0, -1},
        {"right arrow", 1, {883, 105}, true, false, 2, -1},
        {"right arrow at the end", 4, {883, 105}, true, false, 4, -1},
        // (500 - 112) × (10 - 5) / 776
        {"the header's middle", 0, {500, 105}, true, true, 2, -1},
        {"the labels", 1, Column(0), false, true, 1, -1},
        {"the first player column", 1, Column(1), false, true, 1, 1},
        {"the sixth", 3, Column(6), false, true, 3, 8},
        {"below the list", 1, {Column(1).x, 560}, false, true, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_screenListTop = c.topBefore;
        Paint();
        runner.ClearRecords();
        // Cases that select nobody must leave the scripted cancel unused and the runner's records
        // empty.
        runner.Script(ModalAnswer::Cancel());
        // redraw starts true so each case shows the handler really sets it one way or the other.
        bool redraw = true;
        EXPECT_EQ(Click(c.at, &redraw), c.changed);
        EXPECT_EQ(redraw, c.redraw);
        EXPECT_EQ(g_screenListTop, c.topAfter);
        if (c.lent < 0) {
            EXPECT_TRUE(runner.Records().empty());
            continue;
        }
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].kind, "lend player");
        EXPECT_NE(runner.Records()[0].text.find(Name(c.lent)), std::string::npos);
    }
}

// Five centre backs scroll; two goalkeepers have a dead strip. A line
// selects the position's player of that line in squad order.
TEST_F(PlayerPoolScreen, ThePlanningBoxesScrollAndALineSelectsItsPlayer) {
    // Paints once up front, because the box rectangles do not move when the centre backs scroll.
    g_squadPoolPage = kPlanningPage;
    g_squadPoolAction = kLendPlayer;
    Paint();
    const Rect centre = PositionBox(kCentreBack);
    const Rect keeper = PositionBox(kGoalkeeper);
    const int hh = g_screenButtonRects[kPlanningHeaderRow].Height();
    // The strip at each box's left holds the scroll controls: points near its top and bottom are
    // the arrows, and its middle steps down by one.
    const int strip = centre.left + hh / 2;
    struct Case {
        const char* what;
        int firstBefore;
        Point at;
        bool changed;
        bool redraw;
        int firstAfter;  // of the centre backs
        int lent;  // the player whose lending opened, -1 none
    };
    const Case cases[] = {
        {"up", 1, {strip, centre.top + 2}, true, false, 0, -1},
        {"up at the top", 0, {strip, centre.top + 2}, true, false, 0, -1},
        {"down", 1, {strip, centre.bottom - 2}, true, false, 2, -1},
        {"down at the end", 2, {strip, centre.bottom - 2}, true, false, 2, -1},
        {"down one past the end, where the paint may leave it", 3, {strip, centre.bottom - 2}, true, false, 3, -1},
        {"the strip's middle", 0, {strip, centre.Center().y}, true, false, 1, -1},
        {"the keepers' dead strip", 0, {strip, keeper.bottom - 2}, false, true, 0, -1},
        {"the first keeper", 0, Line(kGoalkeeper, 0), false, true, 0, 0},
        {"the second keeper", 0, Line(kGoalkeeper, 1), false, true, 0, 1},
        {"past the keepers", 0, Line(kGoalkeeper, 2), false, true, 0, -1},
        {"a scrolled centre back", 2, Line(kCentreBack, 1), false, true, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_planningFirstRows[kCentreBack] = c.firstBefore;
        runner.ClearRecords();
        runner.Script(ModalAnswer::Cancel());
        bool redraw = true;
        EXPECT_EQ(Click(c.at, &redraw), c.changed);
        EXPECT_EQ(redraw, c.redraw);
        EXPECT_EQ(g_planningFirstRows[kCentreBack], c.firstAfter);
        if (c.lent < 0) {
            EXPECT_TRUE(runner.Records().empty());
            continue;
        }
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_NE(runner.Records()[0].text.find(Name(c.lent)), std::string::npos);
    }
}

// The navigation presses the page buttons and dialogs from off the screen;
// the action and page buttons repaint everything, the dialogs nothing.
TEST_F(PlayerPoolScreen, TheButtonsChooseTheActionAndPageAndOpenTheDialogs) {
    // Buttons from kFirstPoolPageButton on are pressed the way the navigation presses them: their
    // rectangle is moved off the screen and the click goes to its centre. They must still act, and
    // every button asks for a redraw.
    constexpr int kSame = -1;
    struct Case {
        const char* what;
        int button;
        bool changed;
        int action;
        int page;  // kSame: the page stays
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"extend contract", kFirstActionButton, true, kExtendContract, kSame, {}},
        {"to transfer list", kFirstActionButton + 1, true, kPutOnTransferList, kSame, {}},
        {"lend", kFirstActionButton + 2, true, kLendPlayer, kSame, {}},
        {"players evaluation", kPlayersEvaluationButton, false, kLendPlayer, kSame, {"players evaluation"}},
        {"transfer list", kTransferListButton, false, kLendPlayer, kSame, {"transfer list - Afghanistan"}},
        {"search player", kPlayerSearchButton, false, kLendPlayer, kSame, {"search player"}},
        {"planing", kTransferPlanButton, false, kLendPlayer, kSame, {"planing - upcoming transfers"}},
        {"search by club", kClubSearchButton, false, kLendPlayer, kSame, {"search by club"}},
        {"the planning page", kFirstPoolPageButton + 1, true, kLendPlayer, kPlanningPage, {}},
        {"the pool page", kFirstPoolPageButton, true, kLendPlayer, kPoolPage, {}},
    };
    constexpr Rect kPressed{-10, -10, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs from both pages. The page must stay as it was unless a page button was
        // pressed.
        for (const int before : {kPoolPage, kPlanningPage}) {
            g_squadPoolAction = kLendPlayer;
            g_squadPoolPage = before;
            Paint();
            runner.ClearRecords();
            const bool pressedByNavigation = c.button >= kFirstPoolPageButton;
            if (pressedByNavigation)
                g_screenButtonRects[static_cast<size_t>(c.button)] = kPressed;
            bool redraw = false;
            // Action and page buttons report a change. Dialog buttons report none, leave the
            // action at kLendPlayer, and record exactly the one box whose title the case lists.
            EXPECT_EQ(Click(pressedByNavigation ? kPressed.Center() : At(c.button), &redraw), c.changed);
            EXPECT_TRUE(redraw);
            EXPECT_EQ(g_squadPoolAction, c.action);
            EXPECT_EQ(g_squadPoolPage, c.page == kSame ? before : c.page);
            EXPECT_EQ(Titles(), c.boxes);
        }
    }
    // The dialogs are the game's own, no notice that a part is missing.
    for (const int button : {kPlayerSearchButton, kTransferPlanButton, kClubSearchButton}) {
        bool redraw = true;
        Paint();
        runner.ClearRecords();
        Click(At(button), &redraw);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_NE(runner.Records()[0].kind, "message");
    }
}

// The pool's top runs from 0 to 4, and a wheel step that would leave that range is refused whole.
// For example, 3 + 2 is rejected and the top stays 3, while 2 + 2 reaches 4.
TEST_F(PlayerPoolScreen, TheWheelScrollsWithinItsLimits) {
    struct Case {
        const char* what;
        int page;
        int before;
        int rows;
        bool changed;
        int after;
    };
    const Case cases[] = {
        {"the pool down", kPoolPage, 0, 3, true, 3},
        {"the pool to its end", kPoolPage, 2, 2, true, 4},
        {"the pool past its end", kPoolPage, 3, 2, false, 3},
        {"the pool past its start", kPoolPage, 1, -2, false, 1},
        {"the centre backs down", kPlanningPage, 0, 2, true, 2},
        {"the centre backs past their end", kPlanningPage, 1, 2, true, 1},
        {"the centre backs up", kPlanningPage, 2, -1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_squadPoolPage = c.page;
        Paint();
        // A reference to whichever global this page scrolls, so one check serves both pages.
        int& scrolled = c.page == kPoolPage ? g_screenListTop : g_planningFirstRows[kCentreBack];
        scrolled = c.before;
        const Point at = c.page == kPoolPage ? Column(2) : Line(kCentreBack, 1);
        EXPECT_EQ(club.OnScreenMouseWheel(at, c.rows, kScreenContracts), c.changed);
        EXPECT_EQ(scrolled, c.after);
    }
    g_squadPoolPage = kPlanningPage;
    Paint();
    // A wheel over the keepers' box leaves their first row at 0.
    EXPECT_FALSE(club.OnScreenMouseWheel(Line(kGoalkeeper, 0), 1, kScreenContracts)) << "two keepers do not scroll";
    EXPECT_EQ(g_planningFirstRows[kGoalkeeper], 0);
    g_squadPoolPage = kPoolPage;
    Paint();
    // (600, 600) lies below the list's bottom of 550, among the buttons.
    EXPECT_FALSE(club.OnScreenMouseWheel({600, 600}, 1, kScreenContracts)) << "outside the list";
}

// The summary rows' labels stand at the list's left end, their values at
// its right end.
TEST_F(PlayerPoolScreen, TheSummaryRowsSpanTheList) {
    // The labels are found by their exact texts. The values are taken to be the right-aligned
    // texts lower than three rows above the list's bottom.
    RecordingDeviceContext dc(&surface);
    club.DrawScreen(kScreen, kScreenContracts, dc, true);
    const Rect& list = g_screenListRect;
    int found = 0;
    for (const TextRecord& t : dc.Texts()) {
        if (t.utf8 == "probably player costs" || t.utf8 == "share of budget") {
            EXPECT_EQ(t.rect.left, list.left) << t.utf8;
            ++found;
        }
        if (t.format & TextRight && t.rect.top > list.bottom - 3 * kRow) {
            EXPECT_EQ(t.rect.right, list.right) << t.utf8;
        }
    }
    EXPECT_EQ(found, 2);
}

// The planning page's thumb is the whole thumb picture squeezed to half a
// unit: its upper and its lower half both show.
TEST_F(PlayerPoolScreen, ThePlanningThumbShowsTheWholePicture) {
    constexpr Colour kUpperHalf = Rgb(255, 0, 0);
    constexpr Colour kLowerHalf = Rgb(0, 0, 255);
    // The scroll bitmap becomes a black grid of 4 × 6 cells. Below, the area from (120, 40) to
    // (160, 60) is filled red and the area from (120, 60) to (160, 80) blue, so seeing both
    // colours in the box's edge column shows that both halves were drawn.
    g_bmpScrollBar = Bitmap(4 * kScrollBarCell, 6 * kScrollBarCell, kBlack);
    {
        DeviceContext cells(&g_bmpScrollBar);
        cells.FillRect({120, 40, 160, 60}, kUpperHalf);
        cells.FillRect({120, 60, 160, 80}, kLowerHalf);
    }
    g_squadPoolPage = kPlanningPage;
    Paint();
    const Rect box = PositionBox(kCentreBack);
    std::vector<Colour> thumb;
    // Samples the column two pixels inside the centre backs' box, over its full height.
    for (int y = box.top; y < box.bottom; ++y)
        thumb.push_back(surface.GetPixel(box.left + 2, y));
    EXPECT_NE(std::find(thumb.begin(), thumb.end(), kUpperHalf), thumb.end());
    EXPECT_NE(std::find(thumb.begin(), thumb.end(), kLowerHalf), thumb.end());
}

// A small squad has no thumb and its arrows do nothing.
TEST_F(PlayerPoolScreen, ASquadOfSixDoesNotScroll) {
    // Six players fill the six columns, so neither arrow nor the header middle moves the top off
    // 0, and the wheel reports no change.
    club.squad.resize(6);
    Paint();
    for (const Point at : {Point{kListLeft + 5, 105}, Point{883, 105}, Point{500, 105}}) {
        bool redraw = true;
        Click(at, &redraw);
        EXPECT_EQ(g_screenListTop, 0);
    }
    EXPECT_FALSE(club.OnScreenMouseWheel(Column(1), 1, kScreenContracts));
}

// Expected flags of question and notice message boxes, compared with the recorded flags as they
// stand.
constexpr uint32_t kQuestionFlags = 0xE1;
constexpr uint32_t kNoticeFlags = 0xA1;

// text must occur within the recorded text, and an empty one matches any. icon is compared with
// the record's extra value for every kind of box.
struct Box {
    std::string title;
    std::string text;  // a part of it
    uint32_t flags;
    int icon;
};

// The first goalkeeper, "P0", clicked on page 0 with an action; the boxes
// come up in turn and take the answers given.
struct ActionCase {
    const char* what;
    int action;
    void (*prepare)(CPlayer&, CNation&);
    std::vector<bool> answers;  // OK or cancel, in turn
    bool changed;
    std::vector<Box> boxes;
    bool listedAfter;
    int yearsAfter;
};

void Nothing(CPlayer&, CNation&) {}
// This also lists the player, so using the option is expected to take him off the list, while
// declining keeps him on it.
void ClubOption(CPlayer& p, CNation& n) {
    p.contractFlags |= CPlayer::kClubOption;
    n.AddToTransferList(&p, 0, false, false, true);
}
void ChangedTeamWithOption(CPlayer& p, CNation&) { p.contractFlags |= CPlayer::kClubOption; p.styleTraits = CPlayer::kChangedTeam; }
void ChangedTeam(CPlayer& p, CNation&) { p.styleTraits = CPlayer::kChangedTeam; }
void NoTransferValue(CPlayer& p, CNation&) { p.styleTraits = CPlayer::kNoTransferValue; }
// One year left, high motivation and no salary: the case that expects a meeting to be asked for.
void LastYearUnderpaid(CPlayer& p, CNation&) {
    p.contractYears = 1;
    p.motivation = 90;
    p.salaryHundreds = 0;
}
void LastYearWellPaid(CPlayer& p, CNation& n) {
    LastYearUnderpaid(p, n);
    p.salaryHundreds = 60000;
}
// Same well-paid player, with the date moved to 10 February 2006.
void LastYearWellPaidInFebruary(CPlayer& p, CNation& n) {
    LastYearWellPaid(p, n);
    g_gameDate = Date(2006, 2, 10);
}
void LastYearAmateur(CPlayer& p, CNation& n) {
    LastYearWellPaid(p, n);
    p.contractFlags = 0;
}
void LastYearContent(CPlayer& p, CNation& n) {
    LastYearUnderpaid(p, n);
    p.motivation = 85;
}
void Listed(CPlayer& p, CNation& n) { n.AddToTransferList(&p, 1000, false, false, true); }
void ListedWithTalks(CPlayer& p, CNation& n) {
    Listed(p, n);
    // Sets a bit at kOffsetShift in the first raw entry, the only one on the list after each
    // case's reset. The cases expect this to keep him from being taken off.
    n.transferEntries[0] |= 1u << TransferEntry::kOffsetShift;
}
void ListedWithTalksInLastYear(CPlayer& p, CNation& n) {
    ListedWithTalks(p, n);
    p.contractYears = 1;
}

TEST_F(PlayerPoolScreen, ThePlayerActionsAndTheirMessages) {
    const std::string option = "one-year-extension option - club";
    const ActionCase cases[] = {
        {"the club's option used", kExtendContract, ClubOption, {true}, true,
         {{option, "Should the contract of Marcus P0 be extended ?", kQuestionFlags, 3}}, false, 4},
        {"the club's option declined", kExtendContract, ClubOption, {false}, false,
         {{option, "The club has the option", kQuestionFlags, 3},
          {"contract extension", "Marcus P0 feels fine with the current contract. No need for a extension.",
           kNoticeFlags, 6}},
         true, 3},
        {"no option after a change of team", kExtendContract, ChangedTeamWithOption, {}, false,
         {{"transfer", "Due to his/her transfer this season,  Marcus P0 contract can't be extended.", kNoticeFlags,
           4}},
         false, 3},
        {"no talk without a transfer value", kExtendContract, NoTransferValue, {}, false, {}, false, 3},
        {"an underpaid last year asks for a talk", kExtendContract, LastYearUnderpaid, {}, false,
         {{"fix meeting", "", 0, 0}}, false, 1},
        {"a well paid one before day 180 does not", kExtendContract, LastYearWellPaid, {}, false,
         {{"contract extension", "feels fine", kNoticeFlags, 6}}, false, 1},
        {"from day 180 on he does", kExtendContract, LastYearWellPaidInFebruary, {}, false,
         {{"fix meeting", "", 0, 0}}, false, 1},
        {"an amateur talks any time", kExtendContract, LastYearAmateur, {}, false,
         {{"fix meeting", "", 0, 0}}, false, 1},
        {"motivation 85 is not enough", kExtendContract, LastYearContent, {}, false,
         {{"contract extension", "feels fine", kNoticeFlags, 6}}, false, 1},
        {"no listing after a change of team", kPutOnTransferList, ChangedTeam, {}, false,
         {{"transfer", "Due to his/her transfer this season,  Marcus P0 can't be listed on the transfer list.",
           kNoticeFlags, 4}},
         false, 3},
        {"nor lending", kLendPlayer, ChangedTeam, {}, false, {{"transfer", "can't be listed", kNoticeFlags, 4}},
         false, 3},
        {"staying on the list", kPutOnTransferList, Listed, {false}, false,
         {{"player on transfer list", "Should Marcus P0 be taken from the transfer list ?", kQuestionFlags, 2}}, true,
         3},
        {"taken from the list", kLendPlayer, Listed, {true}, true,
         {{"player on transfer list", "Should Marcus P0", kQuestionFlags, 2}}, false, 3},
        {"talks keep him listed", kPutOnTransferList, ListedWithTalks, {true}, false,
         {{"player on transfer list", "Should Marcus P0", kQuestionFlags, 2},
          {"not possible", "Marcus P0 can't be taken from the transfer list. A negotiation lines up.", kNoticeFlags,
           2}},
         true, 3},
        {"in his last year", kPutOnTransferList, ListedWithTalksInLastYear, {true}, false,
         {{"player on transfer list", "Should Marcus P0", kQuestionFlags, 2},
          {"not possible", "Marcus P0 can't be taken from the transfer list. The contract should be extended",
           kNoticeFlags, 2}},
         true, 1},
        {"the transfer status, closed", kPutOnTransferList, Nothing, {false}, false,
         {{"player on transfer list", "Marcus P0", 0, 0}}, false, 3},
        {"the lending, closed", kLendPlayer, Nothing, {false}, false, {{"no willingness", "Marcus P0", 0, 4}}, false,
         3},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The old entry must be removed first, while the pointer still names the listed player,
        // because the next line replaces that player with a new object.
        nation.RemoveFromTransferList(&Player(0));
        club.squad[0] = std::make_unique<CPlayer>();
        CPlayer& p = Player(0);
        p.firstName = "Marcus";
        p.lastName = "P0";
        // Birth year 1975, in the upper sixteen bits as the other tests write it.
        p.birthday = 1975u << 16 | 0x0101;
        p.contractFlags = CPlayer::kProfessional;
        p.contractYears = 3;
        p.salaryHundreds = 500;
        p.styleTraits = 0;
        g_gameDate = Date(2005, 9, 1);
        c.prepare(p, nation);
        g_squadPoolAction = c.action;
        g_squadPoolPage = kPoolPage;
        g_screenListTop = 0;
        Paint();
        runner.ClearRecords();
        for (const bool ok : c.answers)
            runner.Script(ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        bool redraw = true;
        // With the top at 0, Column(1) selects player 0. The handler asks for a redraw exactly
        // when it reports no change.
        EXPECT_EQ(Click(Column(1), &redraw), c.changed);
        EXPECT_EQ(redraw, !c.changed);
        ASSERT_EQ(runner.Records().size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            const ModalRecord& r = runner.Records()[i];
            EXPECT_EQ(r.title, c.boxes[i].title) << i;
            EXPECT_NE(r.text.find(c.boxes[i].text), std::string::npos) << r.text;
            // Only message boxes carry flags. For the lending box, the extra value is the lending
            // code.
            if (r.kind == "message") {
                EXPECT_EQ(r.flags, c.boxes[i].flags) << i;
                EXPECT_EQ(r.extra, c.boxes[i].icon) << i;
            } else {
                EXPECT_EQ(r.extra, c.boxes[i].icon) << "the lending code";
            }
        }
        TransferEntry entry;
        EXPECT_EQ(nation.GetTransferEntryOfPlayer(&p, entry), c.listedAfter);
        EXPECT_EQ(p.contractYears, c.yearsAfter);
        // Comparing the function pointer picks out the club-option cases, where an answered OK
        // must also remove the extension option.
        if (c.prepare == ClubOption) {
            EXPECT_EQ(p.HasExtensionOption(false), !c.answers.front()) << "an option used is gone";
        }
    }
}

// From the pool the player is listed through the dialog: its choice lists
// him, and the screen repaints its list.
TEST_F(PlayerPoolScreen, TheTransferStatusListsThePlayer) {
    g_squadPoolAction = kPutOnTransferList;
    Paint();
    // Motivation 50 makes him willing, and the scripted choice answers the dialog as if the free
    // button had been pressed.
    Player(0).motivation = 50;  // willing
    runner.Script(ModalAnswer::Choice(kFreeButton));
    bool redraw = true;
    EXPECT_TRUE(Click(Column(1), &redraw));
    // A listing counts as a change, with no redraw asked for.
    EXPECT_FALSE(redraw);
    TransferEntry entry;
    ASSERT_TRUE(nation.GetTransferEntryOfPlayer(&Player(0), entry));
    EXPECT_TRUE(entry.free);
    EXPECT_TRUE(Player(0).IsOnTransferList(true));
}

}  // namespace player_pool_screen_test

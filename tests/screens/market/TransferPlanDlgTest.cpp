/*
 * Exercises FillTransferPlan, SortTransferPlan and CTransferPlanDlg in a CalendarWorld. SetUp puts
 * four agreed transfers into the nation's list and swaps in a scripted window system and a
 * headless modal runner. RunOnScreen queues a step followed by a click on the close area, then
 * opens the dialog under a WindowModalRunner. The step therefore runs while the dialog is open,
 * and the close ends Open. The global g_transferPlanShowsNation holds the chosen tab from one
 * opening to the next, so tests that change it affect later openings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/TransferPlanDlg.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

namespace transfer_plan_dlg_test {

using Order = std::vector<uint16_t>;

// The manager runs club 1.1.1 of nation 1. Two of his players leave, for
// clubs 1.1.2 and 1.1.3; one of club 1.1.4 joins him; one of 1.1.5 goes to
// 1.1.6, which the nation's list alone shows.
class TransferPlanDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the game date so the calendar world's players keep the same ages, and so the same
        // order when sorted by age.
        g_gameDate = Date(2004, 10, 4);
        // Makes club 1.1.1 the one g_manager manages. own and nation are read back from g_manager.
        world.ManageClub(0, 0);
        own = g_manager.club;
        nation = g_manager.nation;
        auto club = [&](int i) { return world.League(0, 0).clubs[static_cast<size_t>(i)].get(); };
        leaving = own->squad[3].get();        // RW, class 11
        leavingKeeper = own->squad[1].get();  // GK, class 11
        joining = club(3)->squad[12].get();   // LP, class 9
        elsewhere = club(4)->squad[0].get();  // GK, class 8
        // The list deliberately departs from squad order: elsewhere comes first and leaving comes
        // before leavingKeeper. The fill test can then show that departures follow the squad, with
        // squad[1] before squad[3], and not the list.
        nation->agreedTransfers = {{elsewhere, club(5)}, {leaving, club(1)}, {joining, own}, {leavingKeeper, club(2)}};
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }
    void RunOnScreen(std::function<void()> step) {
        screen.AddStep(std::move(step));
        // Queued after the caller's step, so every opening ends with the close click once the step
        // has run.
        screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.Open(own, nation);
        SetModalRunner(previous);
    }
    // Turns the dialog's sorted row indices back into players, in the order shown.
    std::vector<const CPlayer*> Shown() const {
        std::vector<const CPlayer*> players;
        for (uint16_t row : dlg.Order())
            players.push_back(dlg.Rows()[row].player);
        return players;
    }

    CalendarWorld world;
    CTeam* own = nullptr;
    CNation* nation = nullptr;
    CPlayer* leaving = nullptr;
    CPlayer* leavingKeeper = nullptr;
    CPlayer* joining = nullptr;
    CPlayer* elsewhere = nullptr;
    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;
    CTransferPlanDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

TEST_F(TransferPlanDlgTest, TheListsHoldTheClubsDealsOrTheNations) {
    // Without the nation flag only the club's own deals appear: the two departures and then the
    // one arrival.
    const std::vector<TransferPlanRow> own_ = FillTransferPlan(*own, *nation, false);
    ASSERT_EQ(own_.size(), 3u);
    EXPECT_EQ(own_[0].player, leavingKeeper) << "departures in squad order, then arrivals";
    EXPECT_EQ(own_[1].player, leaving);
    EXPECT_EQ(own_[2].player, joining);
    EXPECT_EQ(own_[0].clubName, "Club 1.1.1");
    EXPECT_EQ(own_[0].destinationName, "Club 1.1.3");
    EXPECT_EQ(own_[2].clubName, "Club 1.1.4");
    EXPECT_EQ(own_[2].destinationName, "Club 1.1.1");
    // With the nation flag the transfer between clubs 1.1.5 and 1.1.6 is added too, and it comes
    // first.
    const std::vector<TransferPlanRow> all = FillTransferPlan(*own, *nation, true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].player, elsewhere);
    EXPECT_EQ(all[0].clubName, "Club 1.1.5");
    EXPECT_EQ(all[0].destinationName, "Club 1.1.6");
}

TEST_F(TransferPlanDlgTest, SortingIsStableAndDescendingByKey) {
    struct Case {
        const char* what;
        int column;
        std::vector<int> classes;    // strength of rows 0-3
        std::vector<int> positions;  // position of rows 0-3
        Order order;
    };
    const Case cases[] = {
        {"equal strength keeps the fill order", kPlanByStrength, {7, 9, 7, 7}, {3, 3, 3, 3}, {1, 0, 2, 3}},
        {"goalkeepers first, line players last", kPlanByPosition, {5, 5, 5, 5}, {6, 0, 3, 0}, {1, 3, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<CPlayer>> players;
        std::vector<TransferPlanRow> rows;
        for (size_t i = 0; i < c.classes.size(); ++i) {
            players.push_back(MakeCalendarPlayer(1, c.positions[i], c.classes[i]));
            rows.push_back({players.back().get(), "", ""});
        }
        EXPECT_EQ(SortTransferPlan(rows, c.column), c.order);
    }
    // The club's departures before its arrivals when the keys are equal.
    joining->strengthTalent = leaving->strengthTalent;
    const std::vector<TransferPlanRow> rows = FillTransferPlan(*own, *nation, false);
    const Order order = SortTransferPlan(rows, kPlanByStrength);
    EXPECT_EQ(rows[order[0]].player, leavingKeeper);
    EXPECT_EQ(rows[order[1]].player, leaving);
    EXPECT_EQ(rows[order[2]].player, joining);
}

// The tab chosen stays for the next opening; a header sorts anew.
TEST_F(TransferPlanDlgTest, TabsAndHeadersChooseTheListAndItsOrder) {
    RunOnScreen([&] {
        EXPECT_EQ(dlg.Order().size(), 3u);
        // Clicking the nation tab lets the list grow from three rows to four.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().tabs[1].Center());
        EXPECT_EQ(dlg.Order().size(), 4u);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().headers[kPlanByPosition].Center());
        EXPECT_EQ(dlg.sortColumn, kPlanByPosition);
        // Sorted by position: the two goalkeepers first, elsewhere before leavingKeeper, then
        // leaving (RW) and joining (LP).
        EXPECT_EQ(Shown(), (std::vector<const CPlayer*>{elsewhere, leavingKeeper, leaving, joining}));
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const std::string text : {"planing - upcoming transfers", "own team", "nation", "destination", "Club 1.1.6"})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    // The tab chosen survives the close. The second opening therefore shows the nation's list but
    // sorts by strength again, because the sort column is not kept.
    EXPECT_EQ(g_transferPlanShowsNation, 1);
    RunOnScreen([&] {
        EXPECT_EQ(dlg.Order().size(), 4u) << "the nation's list again";
        EXPECT_EQ(dlg.sortColumn, kPlanByStrength);
    });
}

// A tab or a header moves its inverted mark and paints the list again,
// as the bar and the wheel do; none paints the whole, and each leaves the
// picture a whole paint gives.
TEST_F(TransferPlanDlgTest, AClickPaintsOnlyWhatItChanges) {
    // Saved so the tab flag can be put back after the clicks below change it.
    const uint8_t tabBefore = g_transferPlanShowsNation;
    for (size_t i = 0; i < 16; ++i)
        nation->agreedTransfers.push_back({world.League(0, 0).clubs[4 + i / 10]->squad[i % 10 + 1].get(), own});
    using L = TransferPlanLayout;
    struct Case {
        const char* what;
        std::function<void(const L&)> act;
    };
    // ClickAt builds an action that clicks at the point the lambda picks from the current layout.
    const auto at = [&](std::function<Point(const L&)> where) { return ClickAt<L>(dlg, std::move(where)); };
    const Case cases[] = {
        {"the nation's tab", at([](const L& l) { return l.tabs[1].Center(); })},
        {"a header", at([](const L& l) { return l.headers[kPlanByPosition].Center(); })},
        {"the same header", at([](const L& l) { return l.headers[kPlanByPosition].Center(); })},
        {"the bar", at([](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; })},
        {"the wheel", [&](const L& l) { dlg.OnMouseWheel(0, 3 * kWheelDelta, dlg.ClientToScreen(l.list.Center())); }},
        {"another header", at([](const L& l) { return l.headers[kPlanByAge].Center(); })},
        {"the own tab", at([](const L& l) { return l.tabs[0].Center(); })},
    };
    const PatternedDialogBackground background;
    RunOnScreen([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.act(dlg.PaintedLayout());
            // No action may invalidate the window. Each must draw its own change so that the
            // picture equals a whole paint.
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
            dlg.UpdateWindow();
        }
    });
    // The clicks leave the list sorted by age and on the own tab. The flag is then put back for
    // later tests.
    EXPECT_EQ(dlg.sortColumn, kPlanByAge);
    EXPECT_EQ(g_transferPlanShowsNation, 0);
    g_transferPlanShowsNation = tabBefore;
}

// Every text of a row stands centred in its column, the destination's
// column at least as wide as the club's.
TEST_F(TransferPlanDlgTest, TheRowsTextsAreCentredInTheirColumns) {
    RunOnScreen([&] {
        const TransferPlanLayout& l = dlg.PaintedLayout();
        // Compares the last column, the destination's, with the one before it, the club's.
        EXPECT_GE(l.headers[TransferPlanLayout::kColumns - 1].Width(), l.headers[TransferPlanLayout::kColumns - 2].Width());
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        int rowTexts = 0;
        for (const TextRecord& t : dc.Texts()) {
            // Only texts that lie wholly inside the list's band count as row texts. Headers and
            // tabs are left out.
            if (t.rect.top < l.list.top || t.rect.bottom > l.list.bottom)
                continue;
            ++rowTexts;
            SCOPED_TRACE(t.utf8);
            EXPECT_EQ(t.format, TextCentred);
        }
        // The own tab has three rows, so at least eighteen texts, six per row, must fall in the
        // band.
        EXPECT_GE(rowTexts, 3 * 6);
        EXPECT_TRUE(Shows(RecordedTexts(dc), leaving->firstName + " " + leaving->lastName));
        EXPECT_TRUE(Shows(RecordedTexts(dc), "Club 1.1.2")) << "where he goes";
    });
}

// With fifteen rows the bar does nothing; with sixteen it reaches the first
// rows 0 to 14, the wheel the last one too.
TEST_F(TransferPlanDlgTest, TheBarAndTheWheelKeepTheirLimits) {
    // Shows the nation's list, so that every planted transfer becomes a row.
    g_transferPlanShowsNation = 1;
    for (const size_t rows : {15u, 16u}) {
        SCOPED_TRACE(rows);
        nation->agreedTransfers.clear();
        for (size_t i = 0; i < rows; ++i)
            nation->agreedTransfers.push_back({world.League(0, 0).clubs[1 + i / 10]->squad[i % 10].get(), own});
        RunOnScreen([&] {
            const Rect& bar = dlg.PaintedLayout().scrollBar;
            // Clicks just above fifteen sixteenths of the bar's height. With 16 rows that reaches
            // first row 14; with 15 rows the bar stays at 0.
            dlg.OnLButtonDown(0, {bar.Center().x, bar.top + bar.Height() * 15 / 16 - 1});
            EXPECT_EQ(dlg.firstRow, rows == 16 ? 14 : 0);
            dlg.OnLButtonDown(0, {bar.Center().x, bar.bottom - 1});
            EXPECT_EQ(dlg.firstRow, rows == 16 ? 14 : 0) << "the last row is no first row for the bar";
            dlg.OnLButtonDown(0, {bar.Center().x, bar.top});
            EXPECT_EQ(dlg.firstRow, 0);
            const Point over = dlg.ClientToScreen(dlg.PaintedLayout().list.Center());
            // Twenty notches down are more than enough to reach the wheel's limit, the last row,
            // 15 or 14.
            for (int notch = 0; notch < 20; ++notch)
                dlg.OnMouseWheel(0, -kWheelDelta, over);
            EXPECT_EQ(dlg.firstRow, static_cast<int>(rows) - 1);
        });
    }
}

TEST_F(TransferPlanDlgTest, ARightClickOnARowShowsTheCard) {
    RunOnScreen([&] {
        HeadlessModalRunner cards;
        ModalRunner* previous = SetModalRunner(&cards);
        // Rows 0 and 2 of the own list are leavingKeeper and joining. Row 3 lies past the three
        // rows, so it opens nothing.
        dlg.OnRButtonDown(0, dlg.PaintedLayout().Row(0).Center());
        dlg.OnRButtonDown(0, dlg.PaintedLayout().Row(2).Center());
        dlg.OnRButtonDown(0, dlg.PaintedLayout().Row(3).Center());  // no row
        SetModalRunner(previous);
        ASSERT_EQ(cards.Records().size(), 2u);
        // The first card is of his own player and the second of another club's player.
        EXPECT_EQ(cards.Records()[0].extra, CPlayer::kOwnPlayerCard);
        EXPECT_EQ(cards.Records()[1].extra, CPlayer::kOtherPlayerCard);
    });
}

}  // namespace transfer_plan_dlg_test

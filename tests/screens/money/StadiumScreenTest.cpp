#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/money/StadiumScreen.h"
#include "tests/screens/money/FinanceScreenFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Arena.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace stadium_screen_test {

constexpr Rect kScreen{100, 50, 900, 626};
constexpr const char* kFeeLocked = "The admission fee can't be changed just before home matches.";

// The club plays in a new arena: three blocks of 100 standing places
// below the field, no score board.
class StadiumScreen : public FinanceScreenFixture {
protected:
    StadiumScreen() : FinanceScreenFixture(kScreenStadium, kScreen) {}

    void SetUp() override {
        FinanceScreenFixture::SetUp();
        Account().SetAdmissionFee(kBenchAdmission, 1000);
        Account().SetAdmissionFee(kSeatAdmission, 2000);
        Account().SetSeasonTicketPrice(800);
    }
    void TearDown() override {
        g_manager.averageHomeSpectators = 0;
        g_manager.league = nullptr;
        FinanceScreenFixture::TearDown();
    }
    CFinance& Account() { return Club().account; }
    void SetNextMatchAway(bool away) {
        Club().flags = static_cast<uint8_t>(away ? Club().flags | kTeamAwayMatch : Club().flags & ~kTeamAwayMatch);
    }
};

// On the wide screen areas of both window sizes the plan gives way to the
// box of the spectators' income: the box keeps two units at least and its
// rows stay inside it, below the plan.
TEST_F(StadiumScreen, TheIncomeBoxKeepsItsRowsOnWideScreens) {
    // The screen areas beside the team panel at 1280 x 800 and 1920 x 1080.
    const Rect areas[] = {{243, 0, 1280, 730}, {346, 0, 1920, 973}};
    surface = Bitmap(1920, 1080);
    for (const Rect& area : areas) {
        SCOPED_TRACE(area.Width());
        RecordingDeviceContext dc(&surface);
        Club().DrawScreen(area, kScreenStadium, dc, true);
        const int unit = area.Height() / kScreenUnitsPerHeight;
        const Rect box = g_screenButtonRects[kSpectatorIncomeBox];
        EXPECT_GE(box.Height(), 2 * unit);
        EXPECT_EQ(box.Intersect(area), box);
        EXPECT_LE(g_screenListRect.bottom, box.top) << "the plan stands above the box";
        int rows = 0;
        for (const TextRecord& text : dc.Texts()) {
            if (text.utf8 != "actual income from spectators" && text.utf8 != "share on total income")
                continue;
            ++rows;
            EXPECT_GT(text.rect.Height(), 0) << text.utf8;
            EXPECT_EQ(text.rect.Intersect(box), text.rect) << text.utf8;
        }
        EXPECT_EQ(rows, 2);
    }
}

// Where the screen is high enough, the plan takes half its width whole,
// even where two thirds of that are no whole number.
TEST_F(StadiumScreen, ThePlanTakesHalfTheWidthWhereHeightAllows) {
    surface = Bitmap(1920, 1080);
    for (const int width : {600, 602, 604}) {
        SCOPED_TRACE(width);
        RecordingDeviceContext dc(&surface);
        Club().DrawScreen({0, 0, width, 1000}, kScreenStadium, dc, true);
        EXPECT_EQ(g_screenListRect.Width(), width / 2);
        EXPECT_EQ(g_screenListRect.Height(), width / 2 * 2 / 3);
    }
}

// The texts stand in the rows themselves, from the panel's or box's left
// edge to its right.
TEST_F(StadiumScreen, TextsSpanTheirWholeRows) {
    RecordingDeviceContext dc(&surface);
    Club().DrawScreen(kScreen, kScreenStadium, dc, true);
    const Rect panel = g_screenButtonRects[kStadiumDataPanel];
    const Rect box = g_screenButtonRects[kSpectatorIncomeBox];
    const struct {
        const char* text;
        const Rect& within;
    } cases[] = {
        {"available places", panel}, {"bench places", panel}, {"actual income from spectators", box},
        {"0 %", box},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto t = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                    [&](const TextRecord& r) { return r.utf8 == c.text; });
        ASSERT_NE(t, dc.Texts().end());
        EXPECT_EQ(t->rect.left, c.within.left);
        EXPECT_EQ(t->rect.right, c.within.right);
    }
}

TEST_F(StadiumScreen, ThePanelShowsTheArenaAndItsPrices) {
    g_manager.averageHomeSpectators = 280;
    Account().SellSeasonTickets(100, 0);
    const std::vector<std::string> texts = Paint();
    for (const char* text :
         {"stadium data", "available places", "300", "no score board", "admission fee", "10.00 Euro", "20.00 Euro",
          "8.00 Euro", "100", "construction project", "none", "places concerned", "300 (0)", "0 (0)",
          "league income with a sold out arena", "2800 ", "income miscellaneous matches", "3000 ",
          "actual spectators average", "280 spectators", "arena construction", "change admission fee bench places",
          "change seat admission fee", "financial informations", "actual income from spectators",
          "share on total income", "0 %"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "duration"));
}

// A repaint over the screen leaves the plan and its name as they stand on
// the background and draws the panel, the buttons and the box anew.
TEST_F(StadiumScreen, ARepaintOverTheScreenLeavesThePlan) {
    Club().arena.SetName("Riverside Hall");
    EXPECT_TRUE(Shows(Paint(true), "Riverside Hall"));
    const std::vector<std::string> over = Paint(false);
    EXPECT_FALSE(Shows(over, "Riverside Hall"));
    for (const char* text : {"stadium data", "arena construction", "financial informations", "share on total income"})
        EXPECT_TRUE(Shows(over, text)) << text;
}

// A project under way shows its longest closure, and the places of the
// closed blocks in brackets; the closed blocks hold no places.
TEST_F(StadiumScreen, AProjectShowsItsDurationAndThePlacesUnderWork) {
    ASSERT_GT(Club().arena.UpgradeBlock(0, 2, 0), 0u);
    const std::vector<std::string> texts = Paint();
    EXPECT_TRUE(Shows(texts, "duration"));
    EXPECT_TRUE(Shows(texts, "3 week(s)"));
    EXPECT_TRUE(Shows(texts, "400 (200)"));
    EXPECT_TRUE(Shows(texts, "200"));
    EXPECT_FALSE(Shows(texts, "none"));
}

// A full house pays its gate at the mean fee of the open places, the
// season-ticket holders their price per match.
TEST_F(StadiumScreen, TheIncomeOfAFullHouse) {
    struct Case {
        const char* name;
        uint8_t kindOfFirstBlock;
        int tickets;
        int64_t soldOut, other;
    };
    const Case cases[] = {
        {"standing places only", kStandingMiddle, 0, 3000, 3000},
        {"season tickets pay their price", kStandingMiddle, 100, 800 + 2000, 3000},
        // (1000 x 200 + 2000 x 100) / 300 = 1333 cents a place
        {"a block of seats", kSeatsMiddle, 0, 3999, 3999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Club().arena = CArena();
        Club().arena.SetBlockKind(6, c.kindOfFirstBlock);
        Account().SellSeasonTickets(c.tickets, 0);
        const StadiumIncome income = StadiumIncomeOf(Club());
        EXPECT_EQ(income.soldOutLeagueMatch, c.soldOut);
        EXPECT_EQ(income.otherMatch, c.other);
    }
}

TEST_F(StadiumScreen, TheSpectatorsShareOfAllIncome) {
    Account().Book(kIncomeSpectators, 50000);
    Account().Book(kIncomeMedia, 50000 - Account().GetTotalIncome() + 50000);
    ASSERT_EQ(Account().GetTotalIncome(), 100000u);
    EXPECT_EQ(SpectatorIncomeShare(Club()), 49u);  // 50000 / (1000 + 1)
    EXPECT_TRUE(Shows(Paint(), "49 %"));
}

// A fee changes only while an away match is next, and never beyond
// 600.00 Euro; a cancelled entry changes nothing.
TEST_F(StadiumScreen, TheFeeButtons) {
    struct Case {
        bool away;
        int button;
        ModalAnswer answer;
        uint16_t bench, seat;
        const char* refusal;  // the box's title, none when the entry opens
    };
    const Case cases[] = {
        {true, kBenchFeeButton, ModalAnswer::Input("1250"), 1250, 2000, nullptr},
        {true, kSeatFeeButton, ModalAnswer::Input("99999"), 1000, 60000, nullptr},
        {true, kSeatFeeButton, ModalAnswer::Cancel(), 1000, 2000, nullptr},
        {false, kBenchFeeButton, ModalAnswer::Input("1250"), 1000, 2000, "bench admission fee changement"},
        {false, kSeatFeeButton, ModalAnswer::Input("1250"), 1000, 2000, "seat admission fee changement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Account().SetAdmissionFee(kBenchAdmission, 1000);
        Account().SetAdmissionFee(kSeatAdmission, 2000);
        SetNextMatchAway(c.away);
        Paint();
        runner.ClearRecords();
        runner.Script(c.answer);
        Click(c.button, false);
        EXPECT_TRUE(redraw);
        EXPECT_EQ(Account().GetAdmissionFee(kBenchAdmission), c.bench);
        EXPECT_EQ(Account().GetAdmissionFee(kSeatAdmission), c.seat);
        ASSERT_EQ(runner.Records().size(), 1u);
        const ModalRecord& r = runner.Records()[0];
        if (c.refusal) {
            EXPECT_EQ(r.title, c.refusal);
            EXPECT_EQ(r.text, kFeeLocked);
            EXPECT_EQ(r.flags, 0x122u);
            EXPECT_EQ(r.extra, 4);
            continue;
        }
        EXPECT_EQ(r.kind, "change value");
        EXPECT_EQ(r.title, c.button == kBenchFeeButton ? "bench admission fee" : "seat admission fee");
        EXPECT_EQ(r.extra, 60000);
    }
}

TEST_F(StadiumScreen, ArenaConstructionOpensTheStadiumPage) {
    Paint();
    runner.ClearRecords();
    EXPECT_TRUE(Click(kArenaConstructionButton, false));
    EXPECT_TRUE(redraw);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "club finances");
    EXPECT_EQ(runner.Records()[0].extra, CFinanceDetailDlg::kStadiumPage);
}

}  // namespace stadium_screen_test

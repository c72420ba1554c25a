#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "screens/money/LoansScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/money/FinanceScreenFixture.h"
#include "tests/screens/money/MarkedScrollBar.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Manager.h"

namespace loans_screen_test {

// u = 48: the list runs from y = 266 to 482 in rows of 16 pixels, so 13
// fit; eleven of them show transactions.
constexpr Rect kScreen{100, 50, 900, 626};
constexpr int kRowsShown = 11;

class LoansScreen : public FinanceScreenFixture {
protected:
    LoansScreen() : FinanceScreenFixture(kScreenSituation, kScreen) {}

    void AddLoans(int count) {
        for (int i = 0; i < count; ++i)
            Club().account.AppendTransaction({true, 75, static_cast<uint32_t>(12 + i), 10000});
    }
};

TEST_F(LoansScreen, ShowsThePanelsAndTheBanksRates) {
    const struct {
        InterestRates rates;
        std::vector<std::string> shown;
    } cases[] = {
        {{25, 75, 110}, {"2.5 %", "7.5 %", "11.0 %"}},
        {{31, 88, 120}, {"3.1 %", "8.8 %", "12.0 %"}},
    };
    for (const auto& c : cases) {
        g_interestRates = c.rates;
        const std::vector<std::string> texts = Paint();
        for (const char* text : {"budget", "expenses", "fortune", "account balance", "12 month deposit",
                                 "12 month loan", "interest rate", "loans and investments", "loan or investments",
                                 "rep. period", "int. rate", "amount", "invest / sell investment",
                                 "get loan / payback loan"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        for (const std::string& rate : c.shown)
            EXPECT_TRUE(Shows(texts, rate)) << rate;
    }
}

// Every cell of the rate box, title and value alike, is shaded in the
// panels' colour; a shaded cell shows its colour unchanged on its top line.
TEST_F(LoansScreen, TheRatesStandOnThePanelColour) {
    g_interestRates = {25, 75, 110};
    RecordingDeviceContext dc(&surface);
    Club().DrawScreen(kScreen, kScreenSituation, dc, true);
    for (const char* text : {"12 month deposit", "2.5 %", "12 month loan", "7.5 %", "interest rate", "11.0 %"}) {
        const auto cell = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                       [&](const TextRecord& t) { return t.utf8 == text; });
        ASSERT_NE(cell, dc.Texts().end()) << text;
        EXPECT_EQ(surface.GetPixel(cell->rect.left + 1, cell->rect.top), Skin(kPanelColour)) << text;
    }
}

// A repaint over the screen, as scrolling makes, renews all but the
// heading on the background, which would grow bold.
TEST_F(LoansScreen, ARepaintOverTheScreenLeavesTheHeading) {
    EXPECT_TRUE(Shows(Paint(true), "loans and investments"));
    const std::vector<std::string> over = Paint(false);
    EXPECT_FALSE(Shows(over, "loans and investments"));
    EXPECT_TRUE(Shows(over, "get loan / payback loan"));
    EXPECT_TRUE(Shows(over, "7.5 %"));
}

// A club in debt shows its fortune and balance with "- " before the
// magnitude, never a wrapped number.
TEST_F(LoansScreen, AmountsKeepTheirSign) {
    const struct {
        const char* what;
        int32_t capital;
        uint32_t loan;
        const char* balance;
        const char* fortune;
    } cases[] = {
        {"in credit", 150000, 0, "150 th. \x80", "150 th. \x80"},
        {"in debt", -150000, 0, "- 150 th. \x80", "- 150 th. \x80"},
        {"credit from a loan", 150000, 400000, "150 th. \x80", "- 250 th. \x80"},
        {"a deep debt", -2500000, 0, "- 2.50 m \x80", "- 2.50 m \x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().capital = c.capital;
        Club().account.Reset();
        if (c.loan)
            Club().account.AppendTransaction({true, 75, 12, c.loan});
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, c.balance));
        EXPECT_TRUE(Shows(texts, c.fortune));
    }
}

TEST_F(LoansScreen, TheListShowsEachTransaction) {
    Club().account.AppendTransaction({true, 82, 36, 1250000});
    Club().account.AppendTransaction({false, 31, 7, 45000});
    const std::vector<std::string> texts = Paint();
    for (const char* text : {"loan", "36 mon.", "8.2 %", "1.25 m \x80", "investment", "7 mon.", "3.1 %", "45 th. \x80"})
        EXPECT_TRUE(Shows(texts, text)) << text;
}

// The bar and the wheel answer a list that fills its rows. The wheel moves
// the first row freely and the painter then keeps it within the list: past
// the last first row it stays the last. The bar's length stands for the
// list less ten entries.
TEST_F(LoansScreen, OnlyAListThatFillsItsRowsScrolls) {
    const struct {
        const char* what;
        int loans;
        int wheel;
        bool scrolls;
        int topAfterWheel;  // as the next paint leaves it
    } cases[] = {
        {"fewer than the rows", 3, 2, false, 0},
        {"two fewer than the rows", kRowsShown - 1, 2, false, 0},
        {"as many as the rows", kRowsShown, 2, true, 0},
        {"one more, wheel past the end", kRowsShown + 1, 2, true, 1},
        {"many more, wheel down", kRowsShown + 10, 4, true, 4},
        {"many more, wheel to the end", kRowsShown + 10, 10, true, 10},
        {"many more, wheel past the end", kRowsShown + 10, 40, true, 10},
        {"wheel up from the first", kRowsShown + 10, -3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().account.Reset();
        AddLoans(c.loans);
        g_financeListTop = 0;
        Paint();
        EXPECT_EQ(Club().OnScreenMouseWheel(g_screenListRect.Center(), c.wheel, kScreenSituation), c.scrolls);
        Paint();
        EXPECT_EQ(g_financeListTop, c.topAfterWheel);
        const Rect bar = g_screenButtonRects[kFinanceScrollBar];
        EXPECT_EQ(ClickAt({bar.Center().x, bar.bottom - 1}, true), c.scrolls);
        if (c.scrolls) {
            EXPECT_FALSE(redraw) << "scrolling repaints over the screen";
            EXPECT_EQ(g_financeListTop, c.loans - kRowsShown);
        }
        Paint();
        EXPECT_GE(g_financeListTop, 0);
    }
}

// Notch by notch the newest entry comes into view and stays there: the
// list once jumped back a row at the notch past its end.
TEST_F(LoansScreen, ASteadyWheelNeverTakesTheListBack) {
    const struct {
        const char* what;
        int loans;
        int rows;  // a notch's
        std::vector<int> tops;  // after each notch, as the next paint leaves it
        bool newestShown;
    } cases[] = {
        {"two more than the rows, down", kRowsShown + 2, 1, {1, 2, 2, 2}, true},
        {"one more than the rows, down", kRowsShown + 1, 1, {1, 1, 1}, true},
        {"two more than the rows, up from the end", kRowsShown + 2, -1, {1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().account.Reset();
        AddLoans(c.loans);
        g_financeListTop = c.rows < 0 ? c.loans - kRowsShown : 0;
        Paint();
        std::vector<int> tops;
        std::vector<std::string> texts;
        for (size_t notch = 0; notch < c.tops.size(); ++notch) {
            EXPECT_TRUE(Club().OnScreenMouseWheel(g_screenListRect.Center(), c.rows, kScreenSituation));
            texts = Paint(false);
            tops.push_back(g_financeListTop);
        }
        EXPECT_EQ(tops, c.tops);
        const std::string newest = std::to_string(12 + c.loans - 1) + " mon.";
        EXPECT_EQ(Shows(texts, newest), c.newestShown) << newest;
    }
}

// The thumb is the scroll bar picture's thumb, as on every other list.
TEST_F(LoansScreen, TheThumbIsTheScrollBarsThumbPicture) {
    const MarkedScrollBar marked;
    AddLoans(kRowsShown + 10);
    Paint();
    MarkedScrollBar::ExpectOnlyTheThumbIn(surface, g_screenButtonRects[kFinanceScrollBar]);
}

// The buttons open the loans dialog of their kind; every end of it, a
// booking or the close picture, repaints the whole screen.
TEST_F(LoansScreen, TheButtonsOpenTheLoansDialog) {
    const struct {
        const char* what;
        int button;
        ModalAnswer answer;
        const char* title;
        bool booked;
        int64_t moved;
    } cases[] = {
        {"a loan taken", kLoanButton, ModalAnswer::Input("200000"), "credits", true, 200000},
        {"an investment made", kInvestButton, ModalAnswer::Input("50000"), "investments", true, -50000},
        {"closed", kLoanButton, ModalAnswer::Cancel(), "credits", false, 0},
    };
    Club().account.Book(kIncomeSponsors, 1000000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paint();
        const int64_t before = int64_t{Club().account.GetBalance()} + Club().capital;
        const size_t transactions = Club().account.TransactionCount();
        runner.Script(c.answer);
        EXPECT_TRUE(Click(c.button, false));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(runner.Records().back().title, c.title);
        EXPECT_EQ(int64_t{Club().account.GetBalance()} + Club().capital - before, c.moved);
        EXPECT_EQ(Club().account.TransactionCount(), transactions + (c.booked ? 1 : 0));
        if (c.booked) {
            EXPECT_TRUE(Shows(Paint(), FormatMoney(c.moved < 0 ? -c.moved : c.moved)));
        }
    }
}

}  // namespace loans_screen_test

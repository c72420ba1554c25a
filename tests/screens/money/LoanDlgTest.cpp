/*
 * Tests of CLoanDlg, the dialog for taking and ending loans and investments, run on a scripted
 * window system. Each test queues steps on `screen` through Step and then calls Open, which lets
 * the dialog's modal dialogs run on that screen with the answers queued in `script`. Steps press
 * buttons at the centres of the last painted layout and check term, amount, rate and the list.
 * Most steps end with the close picture so that Open returns. After Open, the tests check the
 * club's money and transactions. The last test runs the dialog without a window, with scripted
 * answers in place of clicks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/InterestRates.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/money/LoanDlg.h"
#include "tests/finance/FinanceSamples.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/money/MarkedScrollBar.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/SkinBitmaps.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Team.h"

namespace loan_dlg_test {

using B = LoanLayout::Button;

// The fixture's club is a professional one, the first of four clubs in a league. Its booked
// sponsor income gives it a season income, so its credit limit is not trivially zero. The window
// system is swapped for `screen` during each test.
class LoanDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetWindowSystem returns the system it replaces. TearDown puts that system back, so later
        // tests do not run on this test's scripted screen.
        previous_ = SetWindowSystem(&screen);
        for (int i = 0; i < 4; ++i)
            league.clubs.push_back(std::make_unique<CTeam>());
        league.ValidateSettings();
        Club().account = ProfessionalAccount();
        // A season that booked this much has at least this much income.
        Account().Book(kIncomeSponsors, 1000000);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    CTeam& Club() { return *league.clubs[0]; }
    CFinance& Account() { return Club().account; }
    // The club's money is its account balance plus its capital, summed in 64 bits. Investments
    // draw on this figure, and the tests compare it before and after a transaction.
    int64_t Money() { return int64_t{Account().GetBalance()} + Club().capital; }
    // The dialog is expected to hold loans to this limit. The limit is worked out from the season
    // income at the investment base rate and the club's capital, so it changes whenever a case
    // changes capital or booked income.
    int64_t CreditLimit() {
        return Account().CalcCreditLimit(Account().CalcSeasonIncome(league, Club(), g_interestRates.investmentBase),
                                         Club().capital, false);
    }

    // After the step runs, UpdateWindow makes the dialog paint what the step changed. The next
    // step's checks and clicks then see the new layout and surface.
    void Step(std::function<void()> step) {
        screen.AddStep([this, step] {
            step();
            dlg.UpdateWindow();
        });
    }
    // The button's place is taken from the layout as last painted, so a press only hits once the
    // dialog has been painted.
    void Press(B b) { dlg.OnLButtonDown(0, dlg.PaintedLayout().buttons[static_cast<size_t>(b)].Center()); }
    // List row 0 is the heading, so ListRow(r) shows entry r - 1 from the first row on. For
    // example, with the list unscrolled, PressListRow(2) selects row 1, as
    // StartTransactionEndsTheSelectedEntry checks.
    void PressListRow(int row) { dlg.OnLButtonDown(0, dlg.PaintedLayout().ListRow(row).Center()); }
    void Close() { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); }
    // While the dialog is open, its own modal runner shows the dialog on `screen` and answers its
    // entries and boxes from `script`. The previous runner is restored before returning. The
    // result is whatever dlg.Open returns.
    bool Open(uint8_t kind) {
        WindowModalRunner onScreen(screen, script);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool booked = dlg.Open(kind, Club(), league);
        SetModalRunner(previous);
        return booked;
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner script;
    CLeague league;
    CLoanDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

// Rates are in tenths of a percent: 75 shows as "7.5 %" and 25 as "2.5 %". A loan and an
// investment each open with a term of 12 months and no amount.
TEST_F(LoanDlgTest, OpensOnTwelveMonthsAtTheBaseRateOfItsKind) {
    const struct {
        uint8_t kind;
        uint32_t rate;
        std::vector<std::string> texts;
    } cases[] = {
        {CLoanDlg::kLoan,
         75,
         {"credits", "loan money", "12 mon.", "7.5 %", "to get", "repay loan", "start transaction"}},
        {CLoanDlg::kInvestment, 25, {"investments", "invest money", "12 mon.", "2.5 %", "invest", "sale"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        // The step checks the painted texts and then closes through the close picture, which the
        // expectation on Open's result counts as a normal end.
        Step([&] {
            EXPECT_EQ(dlg.TermMonths(), 12u);
            EXPECT_EQ(dlg.Rate(), c.rate);
            EXPECT_EQ(dlg.Amount(), 0u);
            const std::vector<std::string> texts = PaintedTexts(dlg);
            for (const std::string& text : c.texts)
                EXPECT_TRUE(Shows(texts, text)) << text;
            Close();
        });
        EXPECT_TRUE(Open(c.kind)) << "the close picture is a normal end too";
    }
}

// Each control keeps the period within 1 to 96 months, and the rate
// follows the period and the amount at once.
TEST_F(LoanDlgTest, TheTermStaysWithinItsMonthsAndTheRateFollows) {
    // The cases show the term kept within 1 to 96 months. A typed 0 becomes 1, a typed 99 becomes
    // 96, and "shorter" at 1 or "longer" at 96 leaves the term unchanged.
    const struct {
        const char* what;
        std::vector<B> presses;
        std::vector<ModalAnswer> entries;
        uint32_t term;
        uint32_t amount;
    } cases[] = {
        {"a month longer", {B::kLonger}, {}, 13, 0},
        {"two months shorter", {B::kShorter, B::kShorter}, {}, 10, 0},
        {"typed 0 months", {B::kChangeTerm}, {ModalAnswer::Input("0")}, 1, 0},
        {"shorter than one month", {B::kChangeTerm, B::kShorter}, {ModalAnswer::Input("1")}, 1, 0},
        {"typed 99 months", {B::kChangeTerm}, {ModalAnswer::Input("99")}, 96, 0},
        {"longer than 96 months", {B::kChangeTerm, B::kLonger}, {ModalAnswer::Input("96")}, 96, 0},
        {"an amount", {B::kChangeAmount}, {ModalAnswer::Input("1200000")}, 12, 1200000},
        {"an amount, then a longer term", {B::kChangeAmount, B::kLonger}, {ModalAnswer::Input("150000")}, 13,
         150000},
        {"a cancelled entry", {B::kChangeAmount}, {ModalAnswer::Cancel()}, 12, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Answers are queued before Open and used in order by the value entries that kChangeTerm
        // and kChangeAmount open. ScriptLeft of 0 afterwards proves that each queued answer was
        // asked for.
        for (const ModalAnswer& a : c.entries)
            script.Script(a);
        Step([&] {
            for (B b : c.presses)
                Press(b);
            EXPECT_EQ(dlg.TermMonths(), c.term);
            EXPECT_EQ(dlg.Amount(), c.amount);
            // The rate must equal CalcInterestRate for the final term and amount, so it has to
            // follow every change, including a term changed after an amount.
            EXPECT_EQ(dlg.Rate(), CalcInterestRate(InterestKind::kLoan, c.term, c.amount));
            Close();
        });
        Open(CLoanDlg::kLoan);
        EXPECT_EQ(script.ScriptLeft(), 0u);
    }
}

// The value entry offers what the club may take: its money for an
// investment, its credit limit for a loan, never below 0 nor above 6 million.
TEST_F(LoanDlgTest, TheAmountOffersAtMostTheMoneyOrTheCreditLimit) {
    const struct {
        const char* what;
        uint8_t kind;
        int32_t capital;
        uint32_t bookedIncome;
    } cases[] = {
        {"an investment of the club's money", CLoanDlg::kInvestment, 250000, 0},
        {"no investment for a club in debt", CLoanDlg::kInvestment, -3000000, 0},
        {"a loan within the credit limit", CLoanDlg::kLoan, 0, 0},
        {"a loan of at most 6 million", CLoanDlg::kLoan, 0, 6000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().capital = c.capital;
        Account().Book(kIncomeSponsors, c.bookedIncome);
        // A loan is offered at most the credit limit and an investment at most the club's money.
        // Either is held within 0 to 6,000,000. For example, a capital of -3,000,000 leaves
        // negative money, so an investment is offered 0.
        const int64_t most = c.kind == CLoanDlg::kLoan ? CreditLimit() : Money();
        const int64_t expected = std::clamp<int64_t>(most, 0, 6000000);
        // 99999999 is above any maximum, so the amount that results is the maximum itself.
        script.Script(ModalAnswer::Input("99999999"));
        Step([&] {
            Press(B::kChangeAmount);
            EXPECT_EQ(dlg.AmountMaximum(), expected);
            EXPECT_EQ(dlg.Amount(), expected);
            Close();
        });
        Open(c.kind);
        // The last record's `extra` is the maximum that the dialog handed to the value entry.
        EXPECT_EQ(script.Records().back().extra, expected);
    }
}

// Taking moves the amount into the club's money and adds the transaction
// at the rate shown; the dialog then ends.
TEST_F(LoanDlgTest, TakingALoanOrInvestmentMovesExactlyTheAmount) {
    const struct {
        const char* what;
        uint8_t kind;
        const char* typed;
        int64_t moved;
    } cases[] = {
        {"a loan", CLoanDlg::kLoan, "300000", 300000},
        {"an investment", CLoanDlg::kInvestment, "120000", -120000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().capital = 500000;
        // Reset drops the transaction from the previous case. The sponsor booking is then made
        // again so that the credit limit stays the same.
        Account().Reset();
        Account().Book(kIncomeSponsors, 1000000);
        const int64_t before = Money();
        script.Script(ModalAnswer::Input(c.typed));
        uint32_t rate = 0;
        Step([&] {
            Press(B::kChangeAmount);
            // "Longer" after the amount makes the term 13 months. The rate is read after both
            // changes, just before kTake, which ends the dialog without a Close.
            Press(B::kLonger);
            rate = dlg.Rate();
            Press(B::kTake);
        });
        EXPECT_TRUE(Open(c.kind));
        EXPECT_EQ(Money() - before, c.moved);
        ASSERT_EQ(Account().TransactionCount(), 1u);
        const FinanceTransaction t = Account().GetTransaction(0);
        EXPECT_EQ(t.loan, c.kind == CLoanDlg::kLoan);
        EXPECT_EQ(t.months, 13u);
        EXPECT_EQ(t.rate, rate);
        // An investment moves money out of the club, so `moved` is negative there, while the
        // stored amount is always the positive figure.
        EXPECT_EQ(int64_t{t.amount}, c.moved < 0 ? -c.moved : c.moved);
    }
}

TEST_F(LoanDlgTest, ALoanBeyondTheCreditLimitIsRefusedAndTheDialogStays) {
    const int64_t limit = CreditLimit();
    ASSERT_LT(limit, FinanceTransaction::kMostAmount);
    // The existing loan uses the whole limit rounded down to hundreds, for example 123,456 becomes
    // 123,400. That leaves less than the 100,000 typed, so the take is refused. The ASSERT_LT
    // keeps that amount within what a transaction can hold.
    Account().AppendTransaction({true, 75, 24, static_cast<uint32_t>(limit / 100 * 100)});
    script.Script(ModalAnswer::Input("100000"));
    Step([&] {
        Press(B::kChangeAmount);
        Press(B::kTake);
        EXPECT_EQ(dlg.Amount(), 100000u) << "the values stay";
        Close();
    });
    EXPECT_TRUE(Open(CLoanDlg::kLoan));
    EXPECT_EQ(Account().TransactionCount(), 1u);
    const ModalRecord& box = script.Records().back();
    EXPECT_EQ(box.title, "not possible");
    EXPECT_EQ(box.text, "Your credit rating of " + std::to_string(limit) + " \x80 would be exceeded by more loans.");
    EXPECT_EQ(box.flags, 292u);
    EXPECT_EQ(box.extra, 5);
}

// With no amount, kTake adds nothing and shows no box. The dialog stays open, so the step must
// close it.
TEST_F(LoanDlgTest, TakingNothingDoesNothing) {
    Step([&] {
        Press(B::kTake);
        EXPECT_EQ(Account().TransactionCount(), 0u);
        Close();
    });
    EXPECT_TRUE(Open(CLoanDlg::kLoan));
    EXPECT_EQ(Account().TransactionCount(), 0u);
    EXPECT_TRUE(script.Records().empty()) << "no box";
}

// Ending one pays its principal back and books the fee; the list shows
// only the dialog's kind, and the selection keeps its number.
TEST_F(LoanDlgTest, StartTransactionEndsTheSelectedEntry) {
    // The capital of 2,000,000 lets the money cover paying back. The fee is worked out beforehand
    // for account entry 2, the second loan, which PressListRow(2) selects.
    Club().capital = 2000000;
    Account().AppendTransaction({true, 90, 30, 400000});
    Account().AppendTransaction({false, 30, 12, 100000});
    Account().AppendTransaction({true, 60, 6, 200000});
    const int64_t before = Money();
    const uint32_t fee = Account().CalcEarlySettlementFee(2);
    Step([&] {
        EXPECT_EQ(dlg.EntryCount(), 2) << "the loans only";
        PressListRow(2);
        EXPECT_EQ(dlg.SelectedRow(), 1);
        EXPECT_TRUE(Shows(PaintedTexts(dlg), std::to_string(fee) + " \x80"));
        Press(B::kStartTransaction);
        EXPECT_EQ(dlg.EntryCount(), 1);
        EXPECT_EQ(dlg.SelectedRow(), 1) << "the selection keeps its number, now past the list";
        Press(B::kStartTransaction);
        EXPECT_EQ(dlg.EntryCount(), 1) << "without a valid selection nothing ends";
        PressListRow(0);
        EXPECT_EQ(dlg.SelectedRow(), 1) << "the heading selects nothing";
        Close();
    });
    EXPECT_TRUE(Open(CLoanDlg::kLoan));
    // Ending the loan pays back its 200,000 and the fee. The first loan and the investment remain.
    EXPECT_EQ(Money() - before, -200000 - int64_t{fee});
    ASSERT_EQ(Account().TransactionCount(), 2u);
    EXPECT_EQ(Account().GetTransaction(0).amount, 400000u);
    EXPECT_FALSE(Account().GetTransaction(1).loan);
}

// Each click paints at once what it changes, as a whole paint would: the
// content after a changed value or an ended entry, the list after a
// selection or a scroll. The dialog is not painted again as a whole.
TEST_F(LoanDlgTest, AClickPaintsOnlyWhatItChanges) {
    // Six loans are more than the list shows at once, so the wheel and the strip have something to
    // scroll.
    for (int i = 0; i < 6; ++i)
        Account().AppendTransaction({true, 75, 12, 10000});
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a row", [&] { PressListRow(2); }},
        {"a longer term", [&] { Press(B::kLonger); }},
        {"a shorter term", [&] { Press(B::kShorter); }},
        {"the wheel", [&] { dlg.OnMouseWheel(0, -120, dlg.ClientToScreen(dlg.PaintedLayout().list.Center())); }},
        {"the strip's end", [&] {
             const Rect& strip = dlg.PaintedLayout().scrollStrip;
             dlg.OnLButtonDown(0, {strip.Center().x, strip.bottom - 1});
         }},
        {"start transaction", [&] { Press(B::kStartTransaction); }},
    };
    Step([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // UpdateWindow clears what is still invalid, so after the click any repaint must
            // already have happened, and the result must match a full paint.
            dlg.UpdateWindow();
            c.act();
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
        }
        Close();
    });
    Open(CLoanDlg::kLoan);
}

TEST_F(LoanDlgTest, TheWheelScrollsOnlyALongerList) {
    const struct {
        int loans;
        std::vector<int> firstRows;  // after each notch down, down, up, up
    } cases[] = {
        {5, {1, 1, 0, 0}},
        {4, {0, 0, 0, 0}},
        {7, {1, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loans);
        Account().Reset();
        for (int i = 0; i < c.loans; ++i)
            Account().AppendTransaction({true, 75, 12, 10000});
        Step([&] {
            const Point over = dlg.ClientToScreen(dlg.PaintedLayout().list.Center());
            // A wheel value of -120 is one notch down. One notch moves the first row by one: five
            // loans scroll to row 1, seven to row 2, and four do not scroll at all.
            const int notches[] = {-120, -120, 120, 120};
            for (size_t i = 0; i < 4; ++i) {
                dlg.OnMouseWheel(0, notches[i], over);
                EXPECT_EQ(dlg.FirstRow(), c.firstRows[i]) << "notch " << i;
            }
            Close();
        });
        Open(CLoanDlg::kLoan);
    }
}

// A click in the strip of any list with entries places its first row,
// also in a list that shrank to four or fewer entries while scrolled.
TEST_F(LoanDlgTest, TheStripPlacesTheFirstRowOfAnyListWithEntries) {
    const struct {
        const char* what;
        int loans;
        int ended;
        bool atFoot;
        int firstRow;
    } cases[] = {
        {"seven loans, the strip's top", 7, 0, false, 0},
        {"seven loans, the strip's foot", 7, 0, true, 3},
        {"four left of five scrolled, the strip's top", 5, 1, false, 0},
        {"four left of five scrolled, the strip's foot", 5, 1, true, 0},
        {"one left of five scrolled, the strip's top", 5, 4, false, 0},
        {"one left of five scrolled, the strip's foot: below row 0", 5, 4, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account().Reset();
        for (int i = 0; i < c.loans; ++i)
            Account().AppendTransaction({true, 75, 12, 10000});
        Club().capital = 1000000;
        Step([&] {
            // Before entries are ended, the list is scrolled to first row 1 and its first shown
            // entry is selected. Each kTake-free press of kStartTransaction then ends the selected
            // entry. The capital of 1,000,000 covers the repayments.
            dlg.OnMouseWheel(0, -120, dlg.ClientToScreen(dlg.PaintedLayout().list.Center()));
            EXPECT_EQ(dlg.FirstRow(), 1);
            PressListRow(1);
            for (int i = 0; i < c.ended; ++i)
                Press(B::kStartTransaction);
            EXPECT_EQ(dlg.EntryCount(), c.loans - c.ended);
            const Rect& strip = dlg.PaintedLayout().scrollStrip;
            // The strip's top and its last pixel row are the two ends whose effect on the first
            // row is checked.
            dlg.OnLButtonDown(0, {strip.Center().x, c.atFoot ? strip.bottom - 1 : strip.top});
            EXPECT_EQ(dlg.FirstRow(), c.firstRow);
            Close();
        });
        Open(CLoanDlg::kLoan);
    }
}

// Both lists' thumbs are the scroll bar picture's thumb, as on every other
// list.
TEST_F(LoanDlgTest, EachListsThumbIsTheScrollBarsThumbPicture) {
    const MarkedScrollBar marked;
    for (const uint8_t kind : {CLoanDlg::kLoan, CLoanDlg::kInvestment}) {
        SCOPED_TRACE(kind);
        Account().Reset();
        // Five entries are one more than the list shows, so each kind's strip draws a thumb.
        for (int i = 0; i < 5; ++i)
            Account().AppendTransaction({kind == CLoanDlg::kLoan, 75, 12, 10000});
        Step([&] {
            MarkedScrollBar::ExpectOnlyTheThumbIn(dlg.Surface(), dlg.PaintedLayout().scrollStrip);
            Close();
        });
        Open(kind);
    }
}

// Only the rows of entries are painted; below them the dialog's picture
// shows.
TEST_F(LoanDlgTest, RowsWithoutAnEntryAreNotPainted) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    Account().AppendTransaction({true, 75, 12, 10000});
    Step([&] {
        Bitmap& surface = dlg.Surface();
        // The surface is first filled with an unusual colour. A row that stays that colour after
        // OnPaint was not painted. Row 1 holds the single entry, and rows 2 onward must show the
        // background.
        DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
        DeviceContext dc(&surface);
        dlg.OnPaint(dc);
        const auto row = [&](int r) {
            const Rect line = dlg.PaintedLayout().ListRow(r);
            return surface.GetPixel(line.left + 1, line.Center().y);
        };
        EXPECT_NE(row(1), kBehind);
        for (int r = 2; r < LoanLayout::kListRows; ++r)
            EXPECT_EQ(row(r), kBehind) << r;
        Close();
    });
    Open(CLoanDlg::kLoan);
}

// Without a window the dialog takes a typed amount or ends a chosen entry.
TEST_F(LoanDlgTest, AWindowlessAnswerTakesOrEnds) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    // Without a window, an Input answer takes the typed amount as a new loan into the capital. A
    // Choice answer ends the entry with that index, and Choice(3) names none, so nothing changes.
    runner.Script(ModalAnswer::Input("250000"));
    EXPECT_TRUE(dlg.Open(CLoanDlg::kLoan, Club(), league));
    ASSERT_EQ(Account().TransactionCount(), 1u);
    EXPECT_EQ(Account().GetTransaction(0).amount, 250000u);
    EXPECT_EQ(Club().capital, 250000);
    runner.Script(ModalAnswer::Choice(0));
    EXPECT_TRUE(dlg.Open(CLoanDlg::kLoan, Club(), league));
    EXPECT_EQ(Account().TransactionCount(), 0u);
    runner.Script(ModalAnswer::Choice(3));
    EXPECT_TRUE(dlg.Open(CLoanDlg::kLoan, Club(), league));
    EXPECT_EQ(Account().TransactionCount(), 0u) << "no such entry";
    SetModalRunner(previous);
    // The first box recorded is titled with the loan kind's heading, "credits".
    EXPECT_EQ(runner.Records()[0].title, "credits");
}

}  // namespace loan_dlg_test

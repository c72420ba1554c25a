/*
 * Runs the loans or investments dialog for one team. Open resets the new transaction to nothing at
 * the first term, lists the running transactions of the chosen kind and hands the dialog to the
 * modal runner. Clicks, value entries and a windowless answer change the amount or term, and each
 * change recomputes the rate. Take and SettleSelected move money only through the team's account.
 * Shown() snapshots the visible state before a click, so only a real change repaints.
 */
#include "screens/money/LoanDlg.h"

#include <algorithm>
#include <charconv>

#include "finance/InterestRates.h"
#include "platform/Input.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/shell/ChangeValueDlg.h"
#include "ui/DialogUnits.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Team.h"

namespace {

constexpr int kShownEntries = LoanLayout::kListRows - 1;
constexpr uint32_t kLoanRefusal = MSG_MESSAGE | MSG_OK | MSG_RED;
constexpr uint32_t kInvestmentRefusal = MSG_MESSAGE | MSG_OK | MSG_GREEN;
constexpr int kLoanRefusalIcon = 5;
constexpr int kInvestmentRefusalIcon = 4;

// The value entry's layouts: whole euros in seven places of which the
// thousands and up change; a period of two places.
constexpr int kAmountDigits = 7;
constexpr int kAmountLowestPlace = 3;
constexpr int kTermDigits = 2;

}  // namespace

bool CLoanDlg::Open(uint8_t kind, CTeam& team, CLeague& league) {
    isLoan_ = kind == kLoan;
    team_ = &team;
    league_ = &league;
    amount_ = 0;
    termMonths_ = kFirstTerm;
    const InterestRates& r = g_interestRates;
    // Until the amount or term changes, the rate shown is the low byte of the kind's base rate.
    rate_ = (isLoan_ ? r.loanBase : r.investmentBase) & 0xFF;
    firstRow_ = 0;
    selectedRow_ = -1;
    BuildList();
    CurrentModalRunner().Run(*this);
    // The screen behind is repainted after every end, by a transaction or
    // by the close picture, whether money moved or not.
    return true;
}

void CLoanDlg::BuildList() {
    transactionIndex_.clear();
    const CFinance& account = team_->account;
    for (size_t i = 0; i < account.TransactionCount(); ++i)
        if (account.GetTransaction(i).loan == isLoan_)
            transactionIndex_.push_back(static_cast<uint8_t>(i));
}

// In 64 bits: near the capital's limit the 32-bit sum would wrap to the other sign.
int64_t CLoanDlg::Money() const { return int64_t{team_->account.GetBalance()} + team_->capital; }

int64_t CLoanDlg::CreditLimit() const {
    const CFinance& account = team_->account;
    const uint32_t income = account.CalcSeasonIncome(*league_, *team_, g_interestRates.investmentBase);
    return account.CalcCreditLimit(income, team_->capital, false);
}

// A club in debt has nothing to invest and no credit.
uint32_t CLoanDlg::AmountMaximum() const {
    // Example: a balance plus capital of -500 gives 0; a credit limit of 8,000,000 gives
    // 6,000,000.
    const int64_t most = isLoan_ ? CreditLimit() : Money();
    return static_cast<uint32_t>(std::clamp<int64_t>(most, 0, kMostAmount));
}

void CLoanDlg::UpdateRate() {
    rate_ = CalcInterestRate(isLoan_ ? InterestKind::kLoan : InterestKind::kInvestment, termMonths_, amount_);
}

void CLoanDlg::SetTerm(int64_t months) {
    // Example: a step shorter at 1 month asks for 0 and stays 1, and a step longer at 96 stays 96;
    // the 64-bit argument keeps the caller's subtraction from wrapping.
    termMonths_ = static_cast<uint32_t>(std::clamp<int64_t>(months, 1, kLongestTerm));
    UpdateRate();
}

void CLoanDlg::ChangeAmount() {
    CChangeValueDlg entry;
    entry.caption = "change amount";
    entry.value = amount_;
    entry.maximum = AmountMaximum();
    if (!entry.Open(0, kAmountDigits, kAmountLowestPlace, true, false))
        return;
    amount_ = entry.value;
    UpdateRate();
}

void CLoanDlg::ChangeTerm() {
    CChangeValueDlg entry;
    entry.caption = "change repayment period";
    entry.value = termMonths_;
    entry.maximum = kLongestTerm;
    if (entry.Open(0, kTermDigits, 0, false, false))
        SetTerm(entry.value);
}

bool CLoanDlg::Take() {
    // A zero amount is no transaction and returns false without telling the player.
    if (amount_ == 0)
        return false;
    const FinanceTransaction t{isLoan_, rate_, termMonths_, amount_};
    // The account decides whether the money may move; a refusal is explained for the kind in hand
    // and the dialog stays open.
    if (!team_->account.AddTransaction(t, *league_, *team_, true)) {
        TellRefusal();
        return false;
    }
    return true;
}

void CLoanDlg::TellRefusal() const {
    if (isLoan_)
        TellPlayer({"not possible",
                    Format("Your credit rating of %lld \x80 would be exceeded by more loans.",
                           static_cast<long long>(CreditLimit())),
                    kLoanRefusal, kLoanRefusalIcon});
    else
        TellPlayer({"not possible", "You don't have enough money.", kInvestmentRefusal, kInvestmentRefusalIcon});
}

// The selection keeps its number, so ending the last entry leaves none.
void CLoanDlg::SettleSelected() {
    if (!IsValidRow(selectedRow_))
        return;
    // The stored indices were taken before the settlement, so the list is rebuilt from the account
    // right after.
    team_->account.SettleTransaction(transactionIndex_[static_cast<size_t>(selectedRow_)], *team_, true);
    BuildList();
}

ModalRecord CLoanDlg::Describe() const {
    ModalRecord r;
    r.kind = "loans";
    r.title = isLoan_ ? "credits" : "investments";
    r.extra = isLoan_ ? kLoan : kInvestment;
    return r;
}

void CLoanDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok)
        return;
    if (answer.choice) {
        selectedRow_ = *answer.choice;
        SettleSelected();
    }
    if (answer.inputText) {
        const std::string& text = *answer.inputText;
        uint32_t typed = 0;
        // The whole text must be a decimal number that fits uint32_t; "12x", an empty text or a
        // value past 4294967295 is ignored.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        if (error != std::errc{} || end != text.data() + text.size())
            return;
        // A typed amount above the maximum is cut to it, then taken at the current term.
        amount_ = std::min(typed, AmountMaximum());
        UpdateRate();
        Take();
    }
}

void CLoanDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutLoans(ClientRect());
}

void CLoanDlg::OnLButtonDown(unsigned, Point p) {
    using B = LoanLayout::Button;
    const auto hit = [&](B b) { return layout_.buttons[static_cast<size_t>(b)].Contains(p); };
    if (layout_.close.Contains(p))
        return EndModal(false);
    const auto before = Shown();
    if (hit(B::kChangeAmount))
        ChangeAmount();
    else if (hit(B::kLonger))
        SetTerm(int64_t{termMonths_} + 1);
    else if (hit(B::kShorter))
        SetTerm(int64_t{termMonths_} - 1);
    else if (hit(B::kChangeTerm))
        ChangeTerm();
    else if (hit(B::kTake)) {
        // Only a transaction the account accepts closes the dialog with true; a refusal or a zero
        // amount leaves it open.
        if (Take())
            return EndModal(true);
    } else if (hit(B::kStartTransaction))
        SettleSelected();
    else if (layout_.list.Contains(p)) {
        ClickList(p);
        if (Shown() != before)
            RepaintAfterClick(Repaint::kList);
        return;
    } else {
        return;
    }
    // Any other change, such as a new amount, term, rate or a settled entry, repaints the content
    // without its headings.
    if (Shown() != before)
        RepaintAfterClick(Repaint::kContent);
}

// The heading row chooses nothing; a row below the entries leaves no valid
// selection. The strip scrolls any list with entries, so a list that shrank
// while scrolled comes back to its first row.
void CLoanDlg::ClickList(Point p) {
    const Rect& strip = layout_.scrollStrip;
    if (strip.Contains(p)) {
        const int entries = EntryCount();
        if (entries == 0)
            return;
        // The strip maps its height onto first rows 0 to entries-3. Example: 6 entries, a strip
        // 100 high and a click 50 below its top give 50*3/100 = 1.
        const int first = (p.y - strip.top) * (entries - (kShownEntries - 1)) / strip.Height();
        if (first >= 0 && first < entries)
            firstRow_ = first;
        return;
    }
    // Example: a list 100 high and a click 45 below its top give 45*5/100 = row 2, which selects
    // entry firstRow_+1.
    const int row = (p.y - layout_.list.top) * LoanLayout::kListRows / layout_.list.Height();
    if (row > 0)
        selectedRow_ = firstRow_ - 1 + row;
}

void CLoanDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (!layout_.list.Contains(ScreenToClient(screenPoint)))
        return;
    const int first = firstRow_ - delta / kWheelDelta;
    // Scrolling stops once the last four entries fill the rows: with 6 entries the first row stays
    // within 0 to 2, and a list of four or fewer does not scroll.
    if (first >= 0 && first <= EntryCount() - kShownEntries) {
        firstRow_ = first;
        RepaintAfterClick(Repaint::kList);
    }
}

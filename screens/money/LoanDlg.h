#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/money/LoanLayout.h"

class CLeague;
class CTeam;

// The loans dialog of one kind, loans or investments: the user takes new
// money (an amount and a repayment period, for which the bank names its
// rate) and ends running ones early for a fee. Money moves only through
// the club's account, which refuses a loan beyond the credit limit and an
// investment of money the club does not have.
//
//     CLoanDlg dlg;
//     if (dlg.Open(kLoan, club, league)) ... repaint
//
// A runner without a window may answer with an amount typed as the entry
// line's text, which is then taken for twelve months, or with a choice,
// the list entry to end.
class CLoanDlg : public ModalDialog, public Window {
public:
    static constexpr uint8_t kInvestment = 0;
    static constexpr uint8_t kLoan = 1;
    static constexpr Size kSizeInDialogUnits{440, 300};
    static constexpr uint32_t kFirstTerm = 12;
    static constexpr uint32_t kLongestTerm = 96;
    // The most one transaction may bring.
    static constexpr uint32_t kMostAmount = 6000000;

    // True at every end of the dialog: the caller repaints the screen.
    bool Open(uint8_t kind, CTeam& team, CLeague& league);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last paint placed and the state the tests check.
    const LoanLayout& PaintedLayout() const { return layout_; }
    uint32_t Amount() const { return amount_; }
    uint32_t TermMonths() const { return termMonths_; }
    uint32_t Rate() const { return rate_; }
    int SelectedRow() const { return selectedRow_; }
    int FirstRow() const { return firstRow_; }
    int EntryCount() const { return static_cast<int>(transactionIndex_.size()); }

    // The largest amount the value entry offers: the club's money for an
    // investment, the credit limit for a loan, between 0 and kMostAmount.
    uint32_t AmountMaximum() const;

private:
    void BuildList();
    int64_t Money() const;
    int64_t CreditLimit() const;
    void UpdateRate();
    void SetTerm(int64_t months);
    void ChangeAmount();
    void ChangeTerm();
    bool Take();
    void TellRefusal() const;
    bool IsValidRow(int row) const { return row >= 0 && row < EntryCount(); }
    void SettleSelected();
    void ClickList(Point p);

    // With the headings on a whole paint, without them when a value changed.
    void PaintContent(DeviceContext& dc, bool headings) const;
    void PaintLine(DeviceContext& dc, const LoanLayout::Line& line, const std::string& label,
                   const std::string& value) const;
    void PaintList(DeviceContext& dc) const;
    // Onto the dialog's picture at once: the content a changed value shows,
    // or the list alone after a selection or a scroll.
    enum class Repaint { kContent, kList };
    void RepaintAfterClick(Repaint what);
    void PaintBackgroundUnder(DeviceContext& dc, const Rect& area) const;
    // What the dialog shows; a click that leaves it as it was paints nothing.
    auto Shown() const {
        return std::tuple(amount_, termMonths_, rate_, selectedRow_, firstRow_, transactionIndex_);
    }

    CTeam* team_ = nullptr;
    CLeague* league_ = nullptr;
    bool isLoan_ = false;
    uint32_t amount_ = 0;
    uint32_t termMonths_ = kFirstTerm;
    uint32_t rate_ = 0;
    int selectedRow_ = -1;
    int firstRow_ = 0;
    // For each list entry the index of its transaction in the account.
    std::vector<uint8_t> transactionIndex_;
    LoanLayout layout_;
};

/*
 * Paints the loans dialog. OnPaint works the layout out again from the client area, then draws the
 * title, the background, the close picture and the content with its headings. RepaintAfterClick
 * draws straight onto the dialog's surface after a click. It first restores the background under
 * the list, and also under the notes when the whole content is redrawn. PaintContent draws the
 * left half and ends with PaintList, which draws the list, its thumb and the sale costs of the
 * selected entry. Each path saves the device context and restores it at the end.
 */
#include <algorithm>
#include <cstdint>

#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "screens/money/LoanDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Finance.h"
#include "world/Team.h"

namespace {

constexpr int kLabelColour = 3;
constexpr int kValueColour = 4;
constexpr int kSelectedRowColour = 0;
constexpr Colour kDebtColour = Rgb(224, 128, 128);
constexpr Colour kCreditColour = Rgb(128, 224, 128);
// Texts take this share of their band's height.
constexpr int kTextParts = 3;
constexpr int kTextShare = 2;

void SelectFontFor(DeviceContext& dc, const Rect& band) {
    // Example: a band 30 high gets a font 20 high.
    dc.SelectFont(FontForHeight(band.Height() * kTextShare / kTextParts));
}

void DrawBand(DeviceContext& dc, const Rect& r, Colour c, const std::string& text) {
    FillGradientRect(r, c, false, kShadeLimit, dc);
    dc.DrawText(text, r, TextCentred);
}

std::string TermText(uint32_t months) { return Format("%u mon.", months); }

}  // namespace

void CLoanDlg::OnPaint(DeviceContext& dc) {
    // The layout is worked out again on every full paint, so clicks are tested against the
    // rectangles last painted.
    layout_ = LayOutLoans(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, isLoan_ ? "credits" : "investments");
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    const Rect& c = layout_.close;
    dc.BitBlt(c.left, c.top, c.Width(), c.Height(), g_bmpDButtons, kCancelPicture.x, kCancelPicture.y,
              RasterOp::Copy);
    PaintContent(dc, true);
    dc.Restore(saved);
}

void CLoanDlg::PaintBackgroundUnder(DeviceContext& dc, const Rect& area) const {
    const Rect client = ClientRect();
    DrawDialogBackgroundUnder(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom}, area);
}

// Rows without an entry and notes no longer counted are not painted over:
// the dialog's picture goes back under the list and the notes first.
void CLoanDlg::RepaintAfterClick(Repaint what) {
    // Drawn onto the surface at once rather than through OnPaint, so the layout used is the one
    // last painted.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    PaintBackgroundUnder(dc, layout_.list);
    if (what == Repaint::kList) {
        PaintList(dc);
    } else {
        PaintBackgroundUnder(dc, layout_.notes);
        PaintContent(dc, false);
    }
    dc.Restore(saved);
}

void CLoanDlg::PaintLine(DeviceContext& dc, const LoanLayout::Line& line, const std::string& label,
                         const std::string& value) const {
    SelectFontFor(dc, line.label);
    DrawBand(dc, line.label, Skin(kLabelColour), label);
    DrawBand(dc, line.value, Skin(kValueColour), value);
}

void CLoanDlg::PaintContent(DeviceContext& dc, bool headings) const {
    using B = LoanLayout::Button;
    const auto button = [&](B b) { return layout_.buttons[static_cast<size_t>(b)]; };
    SelectFontFor(dc, layout_.takeHeading);
    // The headings appear only on a full paint; a repaint after a click restores no background
    // under them and leaves them as they stand.
    if (headings) {
        DrawBand(dc, layout_.takeHeading, Skin(kHeadingColour), isLoan_ ? "loan money" : "invest money");
        DrawBand(dc, layout_.repayHeading, Skin(kHeadingColour), isLoan_ ? "repay loan" : "sale");
    }

    const int64_t money = Money();
    // The magnitude is taken in unsigned arithmetic, so even the most negative int64_t has one.
    // Example: -2500 gives 2500.
    const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
    DrawBand(dc, layout_.balance.label, Skin(kLabelColour), "account balance");
    // Below zero the balance takes the debt colour; at zero and above it takes the credit colour.
    DrawBand(dc, layout_.balance.value, money < 0 ? kDebtColour : kCreditColour, FormatSignedMoney(money));
    // A sum past an int shows the notes of the highest.
    DrawMoneyNotes(static_cast<int>(std::min<uint64_t>(magnitude, INT32_MAX)), layout_.notes, dc);

    PaintLine(dc, layout_.amount, "amount", FormatMoney(amount_));
    PaintLine(dc, layout_.term, "repayment period", TermText(termMonths_));
    // The arrows fill the squares that the layout cut off the end of the term's value band.
    StretchScrollBarCell(dc, button(B::kLonger), kScrollUpCell);
    StretchScrollBarCell(dc, button(B::kShorter), kScrollDownCell);
    PaintLine(dc, layout_.interest, "interest", FormatRate(rate_));

    const Colour c = Skin(kButtonColour);
    DrawBevelButton(button(B::kChangeAmount), "change amount", c, dc, kShadeLimit);
    DrawBevelButton(button(B::kChangeTerm), "change repayment period", c, dc, kShadeLimit);
    DrawBevelButton(button(B::kTake), isLoan_ ? "to get" : "invest", c, dc, kShadeLimit);
    DrawBevelButton(button(B::kStartTransaction), "start transaction", c, dc, kShadeLimit);
    PaintList(dc);
}

// The heading row, then up to four entries from the first shown, the
// selected one lit; rows without an entry are not painted. The strip's thumb shows where a longer list stands.
void CLoanDlg::PaintList(DeviceContext& dc) const {
    const LoanLayout& l = layout_;
    const Rect head = l.ListRow(0);
    // List texts are half a row high.
    dc.SelectFont(FontForHeight(head.Height() / 2));
    static constexpr const char* kHeadings[] = {"amount", "int. rate", "rep. period"};
    for (int column = 0; column < 3; ++column)
        DrawBand(dc, l.ListCell(head, column), Skin(kLabelColour), kHeadings[column]);
    const CFinance& account = team_->account;
    for (int row = 1; row < LoanLayout::kListRows; ++row) {
        // Example: with firstRow_ 2, rows 1 to 4 show entries 2 to 5, and rows past the last entry
        // are skipped.
        const int entry = firstRow_ + row - 1;
        if (!IsValidRow(entry))
            continue;
        const Rect r = l.ListRow(row);
        FillGradientRect(r, Skin(entry == selectedRow_ ? kSelectedRowColour : kValueColour), false, kShadeLimit,
                         dc);
        // Each entry reads its transaction afresh from the account by its stored index.
        const FinanceTransaction t = account.GetTransaction(transactionIndex_[static_cast<size_t>(entry)]);
        dc.DrawText(FormatMoney(t.amount), l.ListCell(r, 0), TextCentred);
        dc.DrawText(FormatRate(t.rate), l.ListCell(r, 1), TextCentred);
        dc.DrawText(TermText(t.months), l.ListCell(r, 2), TextCentred);
    }
    const Rect& strip = l.scrollStrip;
    FillGradientRectHorz(strip, Skin(kLabelColour), true, kShadeLimit, dc);
    const int entries = EntryCount();
    // Only a list with more than four entries, more than its rows can show, gets a thumb.
    if (entries > LoanLayout::kListRows - 1) {
        const int side = strip.Width();
        // A list that ended an entry while scrolled to its end keeps the thumb at the strip's end.
        const int last = entries - (LoanLayout::kListRows - 1);
        // The thumb travels over the strip's height less its own side. Example: a strip 100 high
        // and 10 wide with 6 entries gives last 2, and firstRow_ 1 puts the thumb 90*1/2 = 45
        // below the strip's top.
        const int top = strip.top + (strip.Height() - side) * std::min(firstRow_, last) / last;
        StretchScrollBarCell(dc, {strip.left, top, strip.right, top + side}, kScrollThumbCell);
    }
    // Without a valid selection the sale costs band is painted empty.
    const std::string fee = IsValidRow(selectedRow_)
                                ? Format("%u \x80", account.CalcEarlySettlementFee(
                                                        transactionIndex_[static_cast<size_t>(selectedRow_)]))
                                : std::string();
    PaintLine(dc, l.saleCosts, "sale costs", fee);
}

/*
 * Paints the transfer list in the skin's colours. OnPaint works the layout out anew from the
 * client rectangle and keeps it in layout_, which the click handlers and the direct painters below
 * then use. It draws the title, the background, the button strip, the header with the sort column
 * inverted, and the shown rows with the scroll bar. Between paints, InvertOnPicture and
 * RepaintList draw straight onto the dialog's picture.
 */
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/market/PlayerRowTexts.h"
#include "screens/market/TransferListDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/TransferMarket.h"
#include "world/Vocabulary.h"

// The dialog paints itself in the skin's colours; a row's colour says what
// kind of offer it is.

namespace {

using Mark = TransferListRow::Mark;

constexpr int kTransferListHeaderColour = 9;
// Only the left-aligned texts (the name, the condition and the club) are moved in by this many
// pixels; centred texts use the whole cell.
constexpr int kTransferListCellPadding = 4;

// Skin colours of the rows by their mark.
constexpr int kOwnPlayerColour = 14;
constexpr int kFreeTransferColour = 15;
constexpr int kLoanColour = 51;
constexpr int kPricedColour = 57;
constexpr int kFreePlayerColour = 73;

// The headings follow the column numbers that DrawRow's cells and TransferListSortKey use: column
// 2 is the strength, the default sort, and column 9 is the talks' day.
constexpr const char* kTransferListHeadings[TransferListLayout::kColumns] = {"name", "pos", "st",        "tal",  "age",
                                               "lg",   "contract", "condition", "club", "da"};
// The talks' day by its offset, 1 to 5.
constexpr const char* kTalkDays[] = {"--", "Mo", "Tu", "We", "Th", "Fr"};

// The narrow columns take their texts in two thirds of a row's height.
Font ListFont(const TransferListLayout& l) { return FontForHeight(l.RowHeight() * 2 / 3); }

Colour ColourOf(Mark mark) {
    switch (mark) {
    case Mark::kOwnPlayer: return Skin(kOwnPlayerColour);
    case Mark::kFreeTransfer: return Skin(kFreeTransferColour);
    case Mark::kLoan: return Skin(kLoanColour);
    case Mark::kPriced: return Skin(kPricedColour);
    case Mark::kFreePlayer: return Skin(kFreePlayerColour);
    default: return Skin(kTextColour);
    }
}

// The tests run in this order, so a row flagged both lent and free reads as lent. A free player's
// row carries neither flag and reads "immediately", and a purchase with price 0 shows no amount.
std::string ConditionText(const TransferListRow& row) {
    if (row.flags & TransferListRow::kLoan)
        return Format("lent (%u \x80)", row.price);
    if (row.flags & TransferListRow::kFreeTransfer)
        return "free";
    if (row.IsFreePlayer())
        return "immediately";
    return row.price == 0 ? std::string("purchase") : Format("purchase (%u \x80)", row.price);
}

void DrawTransferListLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kTransferListCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

void DrawCentred(DeviceContext& dc, const std::string& text, const Rect& cell) {
    dc.DrawText(text, cell, TextCentred);
}

}  // namespace

// The layout comes first so that each drawing, and each hit test until the next paint, uses the
// current client size. Save and Restore keep the fonts and modes set here from outliving the
// paint.
void CTransferListDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutTransferList(ClientRect());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    DrawDialogTitle(dc, layout_.titleBand, "transfer list - " + NationName(nation_->nationNumber));
    DrawDialogBackground(dc, Background());
    DrawStrip(dc);
    DrawHeader(dc);
    DrawList(dc);
    dc.Restore(saved);
}

void CTransferListDlg::SelectPaintTools(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

Rect CTransferListDlg::Background() const {
    const Rect client = ClientRect();
    return {client.left, layout_.titleBand.bottom, client.right, client.bottom};
}

// Inverting is its own inverse: a second call on the same rectangle brings the picture back.
void CTransferListDlg::InvertOnPicture(const Rect& r) {
    DeviceContext dc(&Surface());
    dc.InvertRect(r);
}

// A minimum of 1 to 10 stands on button 0 to 9.
void CTransferListDlg::InvertMinimumButton() {
    InvertOnPicture(layout_.minimumButtons[static_cast<size_t>(g_transferListMinimumStrength - 1)]);
}

void CTransferListDlg::InvertSelectedRow() {
    const int line = selectedRow - firstShownRow;
    if (line >= 0 && line < kShownRows)
        InvertOnPicture(layout_.Row(line));
}

// The rows' texts stand on the background: it goes back under the rows
// and the bar first.
void CTransferListDlg::RepaintList() {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    // The background is put back only over the rows and the bar, from the list's left to the bar's
    // right. Old texts and an old thumb vanish while the strip and the header stay.
    DrawDialogBackgroundUnder(dc, Background(),
                              Rect{layout_.list.left, layout_.list.top, layout_.scrollBar.right, layout_.list.bottom});
    DrawList(dc);
    dc.Restore(saved);
}

void CTransferListDlg::DrawStrip(DeviceContext& dc) const {
    dc.SelectFont(FontForHeight(layout_.negotiate.Height()));
    for (int i = 0; i < TransferListLayout::kMinimumButtons; ++i) {
        const Rect& button = layout_.minimumButtons[static_cast<size_t>(i)];
        DrawBevelButton(button, Format("%d", i + 1), Skin(kButtonColour), dc, 0);
        if (i + 1 == g_transferListMinimumStrength)
            dc.InvertRect(button);
    }
    DrawBevelButton(layout_.negotiate, "negotiate", Skin(kButtonColour), dc, 0);
    const Rect& close = layout_.close;
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
}

void CTransferListDlg::DrawHeader(DeviceContext& dc) const {
    dc.SelectFont(ListFont(layout_));
    for (int c = 0; c < TransferListLayout::kColumns; ++c) {
        const Rect& head = layout_.headers[static_cast<size_t>(c)];
        DrawCushionButton(head, "", Skin(kTransferListHeaderColour), dc, kShadeLimit);
        DrawCentred(dc, kTransferListHeadings[c], head);
        // The sort column is inverted after its heading is drawn, so its text shows inverted too.
        if (c == sortColumn)
            dc.InvertRect(head);
    }
}

void CTransferListDlg::DrawList(DeviceContext& dc) const {
    dc.SelectFont(ListFont(layout_));
    for (int line = 0; line < kShownRows; ++line) {
        const Rect r = layout_.Row(line);
        const int entry = firstShownRow + line;
        // Lines past the end of the order stay empty, but the selection test below does not depend
        // on a row being drawn there.
        if (entry < static_cast<int>(order_.size()))
            DrawRow(dc, line, rows_[order_[static_cast<size_t>(entry)]]);
        if (entry == selectedRow)
            dc.InvertRect(r);
    }
    DrawScrollBar(dc);
}

void CTransferListDlg::DrawRow(DeviceContext& dc, int line, const TransferListRow& row) const {
    const Rect r = layout_.Row(line);
    const CPlayer& p = *row.player;
    // The mark picks the text colour. It is set back to the plain text colour at the end, so the
    // next row and later drawing start plain.
    dc.SetTextColour(ColourOf(row.mark));
    auto cell = [&](int column) { return layout_.Cell(column, r); };
    DrawTransferListLeft(dc, row.name, cell(0));
    DrawCentred(dc, PositionWithAlternative(p), cell(1));
    DrawCentred(dc, Format("%d", p.GetStrengthClass()), cell(2));
    DrawRowTalentBadge(dc, cell(3), p.GetTalent());
    DrawCentred(dc, Format("%d", row.age), cell(4));
    DrawCentred(dc, row.leagueLevel != 0 ? Format("%d", row.leagueLevel) : std::string("-"), cell(5));
    DrawCentred(dc, row.contractEndYear != 0 ? Format("%d", row.contractEndYear) : std::string("--"), cell(6));
    DrawTransferListLeft(dc, ConditionText(row), cell(7));
    DrawTransferListLeft(dc, row.clubName, cell(8));
    // A damaged file may hold a talk day beyond Friday: it reads as none rather than past the day names.
    DrawCentred(dc, kTalkDays[row.TalkDay() <= TransferEntry::kMaxTalksOffset ? row.TalkDay() : 0], cell(9));
    dc.SetTextColour(Skin(kTextColour));
}

// The bar stands only beside a list longer than its rows.
void CTransferListDlg::DrawScrollBar(DeviceContext& dc) const {
    // The count is the filtered order, not all rows. At 17 or fewer there is nothing to scroll,
    // and the early return also keeps the division below from meeting zero.
    const int shown = static_cast<int>(order_.size());
    if (shown <= kShownRows)
        return;
    const Rect& bar = layout_.scrollBar;
    FillGradientRectHorz(bar, Skin(kBarColour), true, kShadeLimit, dc);
    // The thumb is a square as wide as the bar and travels the bar's height less its side. With 27
    // rows shown there are 10 scroll positions; on a bar 340 high and 20 wide, firstShownRow 5
    // puts the thumb 320 * 5 / 10 = 160 below the bar's top.
    const int side = bar.Width();
    // A list that shrank while scrolled to its end keeps the thumb at the bar's end.
    const int y = bar.top + (bar.Height() - side) * std::min(firstShownRow, shown - kShownRows) / (shown - kShownRows);
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}

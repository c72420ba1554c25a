/*
 * Paints the transfer planning dialog. OnPaint draws the whole picture: the title band, the
 * background, the close picture, the two tabs and the column headers, with the shown tab and the
 * sort header inverted, and then the list. DrawList draws the rows and the scroll bar, and is
 * shared with RepaintList, which redraws only those after a click or a wheel move. InvertOnPicture
 * toggles a highlight on the existing picture, so the inversions painted here must match the state
 * that the click handlers toggle later.
 */
#include <string>

#include "platform/Text.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerRowTexts.h"
#include "screens/market/TransferPlanDlg.h"
#include "ui/BoxMeasures.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"

// The planning in the skin's colours: the list chosen and the sort column
// are shown inverted.

namespace {

constexpr int kTransferPlanListFillColour = 6;
constexpr int kRowFontTenths = 5;  // tenths of a point per pixel of a row
constexpr Point kTransferPlanClosePicture{0, 0};
constexpr const char* kTabLabels[TransferPlanLayout::kTabs] = {"own team", "nation"};
constexpr const char* kTransferPlanHeadings[TransferPlanLayout::kColumns] = {"name", "pos.", "st.",        "ta.",
                                                                             "age",  "club", "destination"};

// Matches the range the click handler sorts by, so only these headers look like buttons. The other
// headers are drawn flat.
bool Sorts(int column) { return column >= kPlanByPosition && column <= kPlanByAge; }

}  // namespace

void CTransferPlanDlg::OnPaint(DeviceContext& dc) {
    // The layout is recomputed on every paint, so the click tests and later partial redraws use
    // the same rectangles.
    layout_ = LayOutTransferPlan(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    FillGradientRect(layout_.titleBand, Skin(kMarketPanelColour), true, kShadeLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kTitleTenths));
    dc.DrawText("planing - upcoming transfers", layout_.titleBand, TextCentred);
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    const Rect& close = layout_.close;
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kTransferPlanClosePicture.x,
              kTransferPlanClosePicture.y, RasterOp::Copy);

    dc.SelectFont(FontForHeight(layout_.tabs[0].Height() * 2 / 3));
    for (int t = 0; t < TransferPlanLayout::kTabs; ++t) {
        DrawBevelButton(layout_.tabs[static_cast<size_t>(t)], kTabLabels[t], Skin(kMarketPanelColour), dc, 0);
        // The tab shown is inverted, and InvertShownTab later toggles exactly this rectangle.
        if (t == g_transferPlanShowsNation)
            dc.InvertRect(layout_.tabs[static_cast<size_t>(t)]);
    }
    dc.SelectFont(FontForHeight(layout_.headers[0].Height() * 2 / 3));
    for (int c = 0; c < TransferPlanLayout::kColumns; ++c) {
        const Rect& head = layout_.headers[static_cast<size_t>(c)];
        if (Sorts(c))
            DrawBevelButton(head, kTransferPlanHeadings[c], Skin(kMarketPanelColour), dc, 0);
        else {
            FillGradientRect(head, Skin(kMarketOddRowColour), true, kShadeLimit, dc);
            dc.DrawText(kTransferPlanHeadings[c], head, TextCentred);
        }
        // The sort header is inverted last, over whichever style it was drawn in.
        if (c == sortColumn)
            dc.InvertRect(head);
    }
    DrawList(dc);
    dc.Restore(saved);
}

void CTransferPlanDlg::InvertOnPicture(const Rect& r) {
    DeviceContext dc(&Surface());
    dc.InvertRect(r);
}

void CTransferPlanDlg::InvertShownTab() {
    // A stored value of kTabs or more matches no tab, so nothing is inverted.
    if (g_transferPlanShowsNation < TransferPlanLayout::kTabs)
        InvertOnPicture(layout_.tabs[g_transferPlanShowsNation]);
}

void CTransferPlanDlg::RepaintList() {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    // The text colour is not set here, because DrawList sets it itself.
    DrawList(dc);
    dc.Restore(saved);
}

void CTransferPlanDlg::DrawList(DeviceContext& dc) const {
    const Rect& list = layout_.list;
    // The list fills its own ground first, so rows left from an earlier scroll position vanish.
    FillRaisedRect(list, Skin(kTransferPlanListFillColour), true, kShadeLimit, dc);
    // The font's size in tenths of a point is five per pixel of row height: a 20-pixel row gets
    // 100 tenths.
    dc.SelectFont(Font::Point(g_fontFaceName, kRowFontTenths * layout_.RowHeight()));
    dc.SetTextColour(Skin(kTextColour));
    for (int line = 0; line < kShownRows; ++line) {
        const int entry = firstRow + line;
        // When fewer than kShownRows entries remain from firstRow, the lines below stay empty.
        if (entry >= static_cast<int>(order_.size()))
            break;
        const TransferPlanRow& row = rows_[order_[static_cast<size_t>(entry)]];
        const CPlayer& p = *row.player;
        const Rect r = layout_.Row(line);
        auto cell = [&](int column) { return layout_.Cell(column, r); };
        dc.DrawText(p.firstName + " " + p.lastName, cell(0), TextCentred);
        dc.DrawText(PositionWithAlternative(p), cell(1), TextCentred);
        dc.DrawText(Format("%d", p.GetStrengthClass()), cell(2), TextCentred);
        DrawRowTalentBadge(dc, cell(3), p.GetTalent());
        dc.DrawText(Format("%d", p.GetAge()), cell(4), TextCentred);
        dc.DrawText(row.clubName, cell(5), TextCentred);
        dc.DrawText(row.destinationName, cell(6), TextCentred);
    }
    const Rect& bar = layout_.scrollBar;
    FillGradientRectHorz(bar, Skin(kMarketOddRowColour), true, kShadeLimit, dc);
    const int rows = static_cast<int>(order_.size());
    // When every row fits, the bar is drawn without a thumb.
    if (rows <= kShownRows)
        return;
    const int side = bar.Width();
    // The thumb is a square as wide as the bar, moved in proportion to firstRow over rows - 1. On
    // a 300-pixel bar 20 wide with 31 rows, firstRow 15 puts it 280 * 15 / 30 = 140 pixels down.
    const int y = bar.top + (bar.Height() - side) * firstRow / (rows - 1);
    // The thumb cell of the scroll-bar bitmap is stretched to the thumb's square.
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}

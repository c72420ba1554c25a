/*
 * Each paint rebuilds the layout from the client rectangle and draws the frame, rows, the selected
 * offer's card and the footer. All of this sits between a save and a restore of the device
 * context, so fonts chosen here do not outlast the paint. Headings share one size fitted to the
 * narrowest header. Row texts share one size from SelectRowFont. Row buttons share a size fitted
 * to the first button.
 */
#include <algorithm>
#include <string>
#include <variant>

#include "platform/Text.h"
#include "screens/career/JobOfferDlg.h"
#include "screens/market/MarketColours.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

// The offers as rows in the market's colours with the selected one shown
// inverted, the selected team's card beneath as the club search shows a
// club's.

namespace {

constexpr int kOfferCellPadding = 4;
// The order of each heading list matches the order of RowTexts' columns for that mode.
constexpr const char* kClubHeadings[JobOfferLayout::kClubColumns] = {"club", "league", "nation", "estimated position",
                                                        "supposed budget"};
constexpr const char* kNationalHeadings[JobOfferLayout::kNationalColumns] = {"nation", "offer"};
constexpr int kTeamInformation = 1;
constexpr const char* kRowButton = "information / select";

// Padding is added on the left only. The fitting widths subtract it twice to leave the same room
// on the right.
void DrawOfferCell(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kOfferCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// 0 is passed when the team's nation does not resolve.
uint16_t OfferNationNumber(const CTeam& team) {
    const WorldObject found = g_manager.ResolveRef(g_manager.GetTeamRef(&team), RefLevel::kNation);
    CNation* const* nation = std::get_if<CNation*>(&found);
    return nation ? (*nation)->nationNumber : 0;
}

}  // namespace

void CJobOfferDlg::OnPaint(DeviceContext& dc) {
    // Clicks are tested against the layout stored by the latest paint.
    layout_ = LayOutJobOffers(ClientRect(), national_);
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, Title());
    DrawRows(dc);
    if (const CTeam* team = Offer(selectedRow))
        team->DrawInfoPanel(layout_.infoPanel, Skin(kMarketPanelColour), dc, kTeamInformation, national_,
                            national_ ? OfferNationNumber(*team) : 0);
    DrawFooter(dc);
    dc.Restore(saved);
}

void CJobOfferDlg::DrawRows(DeviceContext& dc) const {
    const JobOfferLayout& l = layout_;
    std::vector<std::string> headings;
    // With headers 120, 80 and 100 pixels wide, every heading is fitted to 80 − 8 = 72 pixels.
    int narrowest = l.headers[0].Width();
    for (int c = 0; c < l.columns; ++c) {
        headings.push_back(national_ ? kNationalHeadings[c] : kClubHeadings[c]);
        narrowest = std::min(narrowest, l.headers[static_cast<size_t>(c)].Width());
    }
    // Headings start at three quarters of the header height and only shrink from there.
    FittingTenths(dc, headings, narrowest - 2 * kOfferCellPadding, l.headers[0].Height() * kTenthsPerPixelOfHeight * 3 / 4);
    // The row buttons' column has no heading.
    for (int c = 0; c < l.columns; ++c) {
        const Rect& head = l.headers[static_cast<size_t>(c)];
        DrawCushionButton(head, "", Skin(kMarketHeaderColour), dc, kShadeLimit);
        dc.DrawText(headings[static_cast<size_t>(c)], head, TextCentred);
    }
    const Rect& last = l.rows[JobOfferLayout::kRows - 1];
    // The gradient spans every layout row, so rows without an offer still show the band.
    FillGradientRect(Rect{l.rows[0].left, l.rows[0].top, last.right, last.bottom}, Skin(kMarketEvenRowColour), true,
                     kShadeLimit, dc);
    SelectRowFont(dc);
    for (int row = 0; row < ShownOffers(); ++row) {
        const std::vector<std::string> texts = RowTexts(row);
        for (int c = 0; c < l.columns; ++c)
            DrawOfferCell(dc, texts[static_cast<size_t>(c)], l.Cell(c, row));
        const Rect& line = l.rows[static_cast<size_t>(row)];
        if (row == selectedRow)
            dc.InvertRect(Rect{line.left, line.top, l.headers[static_cast<size_t>(l.columns)].left, line.bottom});
    }
    const Rect& button = l.rowButtons[0];
    const int saved = dc.Save();
    // The first row button sets the size for all of them. The save before this keeps that font
    // from reaching the footer.
    FittingTenths(dc, {kRowButton}, button.Width() - 2 * kOfferCellPadding,
                  button.Height() * kTenthsPerPixelOfHeight * 2 / 3);
    for (int row = 0; row < ShownOffers(); ++row) {
        const Rect& r = l.rowButtons[static_cast<size_t>(row)];
        DrawBevelButton(r, "", Skin(kMarketPanelColour), dc, 0);
        dc.DrawText(kRowButton, r, TextCentred);
    }
    dc.Restore(saved);
}

// One size for all rows, the largest at which every text keeps to its cell.
void CJobOfferDlg::SelectRowFont(DeviceContext& dc) const {
    const JobOfferLayout& l = layout_;
    // Each column's call starts from the previous result, so the size only falls. For example,
    // starting at 100 with columns fitting 90 and then 70 leaves 70.
    int tenths = l.rows[0].Height() * kTenthsPerPixelOfHeight / 2;
    for (int c = 0; c < l.columns; ++c) {
        std::vector<std::string> column;
        for (int row = 0; row < ShownOffers(); ++row)
            column.push_back(RowTexts(row)[static_cast<size_t>(c)]);
        tenths = FittingTenths(dc, column, l.headers[static_cast<size_t>(c)].Width() - 2 * kOfferCellPadding, tenths);
    }
}

void CJobOfferDlg::DrawFooter(DeviceContext& dc) const {
    const JobOfferLayout& l = layout_;
    const std::string status = "status:";
    const std::string text = StatusText();
    FittingTenths(dc, {status + " " + text}, l.statusLine.Width() - 2 * kOfferCellPadding,
                  l.statusLine.Height() * kTenthsPerPixelOfHeight * 3 / 4);
    // The label's width is measured in the fitted font, so the status text starts just after
    // "status: ".
    const int labelWidth = dc.MeasureText(status + " ").x;
    dc.DrawText(status, l.statusLine, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(text, Rect{l.statusLine.left + labelWidth, l.statusLine.top, l.statusLine.right, l.statusLine.bottom},
                TextLeft | TextVCenter | TextSingleLine);
    // The button's font is two thirds of the button's height.
    dc.SelectFont(FontForHeight(l.accept.Height() * 2 / 3));
    DrawBevelButton(l.accept, national_ ? "accept" : "negotiate", Skin(kMarketPanelColour), dc, 0);
    // The close picture is copied from the skin's button bitmap into the rectangle that clicks are
    // tested against.
    dc.BitBlt(l.close.left, l.close.top, l.close.Width(), l.close.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
}

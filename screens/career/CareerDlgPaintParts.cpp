/*
 * Draws the pieces that both career dialog modes share. A heading is a cushion button in the
 * market header colour, with its text centred in a font sized to the band. Cell text sits on one
 * line, four pixels in from the left or right edge. The up and down arrows are stretched from
 * cells of the scroll-bar bitmap.
 */
#include "screens/career/CareerDlgPaintParts.h"

#include "screens/market/MarketColours.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

namespace {

constexpr int kCareerCellPadding = 4;

void DrawScrollBarPicture(DeviceContext& dc, const Rect& r, Point cell) {
    dc.StretchBlt(r, g_bmpScrollBar, {cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

}  // namespace

void DrawCareerHeading(DeviceContext& dc, const Rect& heading, const std::string& text) {
    DrawCushionButton(heading, "", Skin(kMarketHeaderColour), dc, kShadeLimit);
    // Saving before the font change and restoring afterwards gives the caller back its own font
    // for the cells it draws next.
    const int saved = dc.Save();
    dc.SelectFont(FontForHeight(heading.Height()));
    dc.DrawText(text, heading, TextCentred);
    dc.Restore(saved);
}

void DrawCellLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kCareerCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

void DrawCellRight(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.right -= kCareerCellPadding;
    dc.DrawText(text, cell, TextRight | TextVCenter | TextSingleLine);
}

void DrawScrollArrows(DeviceContext& dc, const Rect& up, const Rect& down) {
    DrawScrollBarPicture(dc, up, kScrollUpCell);
    DrawScrollBarPicture(dc, down, kScrollDownCell);
}

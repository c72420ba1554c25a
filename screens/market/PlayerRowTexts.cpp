/*
 * Builds the position text from PositionCode, sizes the talent badge from the cell's smaller side
 * less 2 pixels but at least 1, and paints a scroll bar as a gradient with a square thumb taken
 * from the scroll bar bitmap.
 */
#include "screens/market/PlayerRowTexts.h"

#include <algorithm>

#include "screens/market/MarketColours.h"
#include "screens/market/PlayerPoolPages.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

std::string PositionWithAlternative(const CPlayer& p) {
    const int alt = p.GetAltPosition();
    // A negative alternative position means there is none, so only the main code is shown.
    return PositionCode(p.GetPosition()) + (alt >= 0 ? "(" + PositionCode(alt) + ")" : std::string());
}

void DrawRowTalentBadge(DeviceContext& dc, const Rect& cell, int talent) {
    DrawTalentBadge(dc, cell, talent, std::max(std::min(cell.Height(), cell.Width()) - 2, 1));
}

void DrawListScrollBar(DeviceContext& dc, const Rect& bar, int firstShown, int count, int shown) {
    FillGradientRectHorz(bar, Skin(kMarketBarColour), true, kShadeLimit, dc);
    if (count <= shown)
        return;
    const int side = bar.Width();
    // The thumb is square, its side equal to the bar's width, and it travels over Height - side.
    // For a bar 20 wide and 200 high, with 30 rows, 10 shown and the first shown at 10, y is top +
    // 180 * 10 / 20 = top + 90.
    const int y = bar.top + (bar.Height() - side) * firstShown / (count - shown);
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}

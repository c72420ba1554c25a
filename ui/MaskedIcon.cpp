/*
 * Draws masked pictures stretched into a destination: the mask cell is ANDed in first, then the
 * picture ORed over it.
 */
#include "ui/MaskedIcon.h"

#include "ui/SkinBitmaps.h"

namespace {

Rect CellAt(Point p) { return {p.x, p.y, p.x + kIconCell, p.y + kIconCell}; }

}  // namespace

void DrawMaskedIcon(DeviceContext& dc, const Rect& dst, const IconCells& cells) {
    dc.StretchBlt(dst, g_bmpPics, CellAt(cells.mask), RasterOp::And);
    dc.StretchBlt(dst, g_bmpPics, CellAt(cells.picture), RasterOp::Or);
}

void DrawMoodFace(DeviceContext& dc, const Rect& dst, int face) {
    // Each face cell is s pixels square, s being half the bitmap's height; a bitmap under two
    // pixels high draws nothing.
    const int s = g_bmpLogoBall.Height() / 2;
    if (s <= 0)
        return;
    dc.StretchBlt(dst, g_bmpLogoBall, {face * s, s, face * s + s, 2 * s}, RasterOp::And);
    dc.StretchBlt(dst, g_bmpLogoBall, {face * s, 0, face * s + s, s}, RasterOp::Or);
}

#pragma once

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"
#include "ui/SkinBitmaps.h"

// Cells of the skin's pictures that boxes and tables draw from.

// The pictures on the boxes' buttons (g_bmpDButtons), 50 × 50 each.
constexpr Point kOkPicture{0, 0};
constexpr Point kCancelPicture{0, 50};

// Copies the button picture at cell, unscaled, to r's top left corner.
inline void DrawButtonPicture(DeviceContext& dc, const Rect& r, Point cell) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), g_bmpDButtons, cell.x, cell.y, RasterOp::Copy);
}

// Stretches the scroll bar picture's cell at cell over r.
inline void StretchScrollBarCell(DeviceContext& dc, const Rect& r, Point cell) {
    dc.StretchBlt(r, g_bmpScrollBar, Rect{cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

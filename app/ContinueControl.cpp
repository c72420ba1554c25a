/*
 * Places the continue control as a square in the client area's bottom-right corner, sized from the
 * client height, and paints it from the skin picture.
 */
#include "app/ContinueControl.h"

#include "ui/SkinBitmaps.h"

namespace {

constexpr int kHeightsPerControl = 16;
constexpr int kControlMargin = 6;
constexpr Rect kContinuePicture{0, 0, 50, 50};  // of g_bmpDButtons

}  // namespace

Rect ContinueControlRect(const Rect& client) {
    // A client 480 pixels high gives a 30-pixel side, ending 6 pixels in from the right and bottom
    // edges.
    const int side = client.Height() / kHeightsPerControl;
    return {client.right - kControlMargin - side, client.bottom - kControlMargin - side, client.right - kControlMargin,
            client.bottom - kControlMargin};
}

int ContinueStripTop(const Rect& client) { return ContinueControlRect(client).top - kControlMargin; }

void PaintContinueControl(DeviceContext& dc, const Rect& control) {
    // The previous stretch mode is put back afterwards, so later drawing on the same context keeps
    // it.
    const StretchMode old = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(control, g_bmpDButtons, kContinuePicture, RasterOp::Copy);
    dc.SetStretchMode(old);
}

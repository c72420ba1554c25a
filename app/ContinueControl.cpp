#include "app/ContinueControl.h"

#include "ui/SkinBitmaps.h"

namespace {

constexpr int kHeightsPerControl = 16;
constexpr int kMargin = 6;
constexpr Rect kOkPicture{0, 0, 50, 50};  // of g_bmpDButtons

}  // namespace

Rect ContinueControlRect(const Rect& client) {
    const int side = client.Height() / kHeightsPerControl;
    return {client.right - kMargin - side, client.bottom - kMargin - side, client.right - kMargin,
            client.bottom - kMargin};
}

int ContinueStripTop(const Rect& client) { return ContinueControlRect(client).top - kMargin; }

void PaintContinueControl(DeviceContext& dc, const Rect& control) {
    const StretchMode old = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(control, g_bmpDButtons, kOkPicture, RasterOp::Copy);
    dc.SetStretchMode(old);
}

#include "ui/DialogFrame.h"

#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"

namespace {

constexpr int kTitleBandColour = 1;
constexpr int kTitleTenthsOfPoint = 150;

}  // namespace

Font FontForHeight(int pixels) { return Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * pixels); }

bool DrawDialogBackground(DeviceContext& dc, const Rect& area) {
    if (g_bmpBackDialog.IsEmpty())
        return false;
    dc.StretchBlt(area, g_bmpBackDialog, Rect{0, 0, g_bmpBackDialog.Width(), g_bmpBackDialog.Height()},
                  RasterOp::Copy);
    return true;
}

void DrawDialogTitle(DeviceContext& dc, const Rect& band, const std::string& title) {
    FillGradientRect(band, g_skinColours[kTitleBandColour], false, kShadeLimit, dc);
    if (title.empty())
        return;
    dc.SelectFont(Font::Point(g_fontFaceName, kTitleTenthsOfPoint));
    dc.DrawText(title, band, TextCentred);
}

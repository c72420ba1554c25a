// The gradient members of the shading family.
#include <algorithm>

#include "ui/PaintSettings.h"
#include "ui/Shading.h"

namespace {

constexpr int kStripLighten = 16;
constexpr int kStripHeight = 2;

// Raises a channel by 16 and stops at 255: 239 becomes 255, and 240 also gives 255 rather than
// 256.
int LightenChannel(int v) { return v >= 255 - kStripLighten + 1 ? 255 : v + kStripLighten; }

// One stretched strip that darkens toward the left edge, with a lighter
// two-pixel line along the dark edge.
void FillGradientStrips(const Rect& r, Colour c, bool darkTop, int limit, DeviceContext& dc) {
    // No bitmap 0 pixels wide can be made: a limit of 0 fills with the colour itself.
    const int width = std::max(1, limit);
    // Pixel x is darkened by limit - x, so the left end loses limit and the right end loses 1.
    Bitmap strip(width, 1);
    for (int x = 0; x < width; ++x)
        strip.SetPixel(x, 0, Darken(c, limit - x));
    // The target is one pixel taller than r, matching the height + 1 rows that the line-by-line
    // path fills.
    dc.StretchBlt(Rect{r.left, r.top, r.right, r.bottom + 1}, strip, Rect{0, 0, width, 1}, RasterOp::Copy);
    const Colour light = Rgb(LightenChannel(RedOf(c)), LightenChannel(GreenOf(c)), LightenChannel(BlueOf(c)));
    // The two-pixel light line lies on the top rows when darkTop, otherwise on the two rows just
    // above r.bottom.
    const int top = darkTop ? r.top : r.bottom - kStripHeight;
    dc.FillRect(Rect{r.left, top, r.right, top + kStripHeight}, light);
}

}  // namespace

// Channels are not clamped, so callers keep d no larger than the smallest channel, as
// FillGradientRect does through L.
Colour Darken(Colour c, int d) { return Rgb(RedOf(c) - d, GreenOf(c) - d, BlueOf(c) - d); }

int SmallestChannel(Colour c) { return std::min({RedOf(c), GreenOf(c), BlueOf(c)}); }

void FillGradientRect(const Rect& r, Colour c, bool darkTop, int limit, DeviceContext& dc) {
    const int height = r.Height();
    if (height <= 0)
        return;
    // Capping the darkening at the smallest channel stops Darken from taking any channel below
    // zero.
    const int L = std::min(SmallestChannel(c), limit);
    if (g_pOptions && (*g_pOptions & kOptionGradientStrips)) {
        FillGradientStrips(r, c, darkTop, L, dc);
        return;
    }
    // The step is in sixteenths, so short rects still shade: with L 10 over 40 rows, L / height
    // would be 0, but the step is 4 and the darkest row gets 40 * 4 >> 4 = 10.
    const int step = L * 16 / height;
    int y = darkTop ? r.top : r.bottom;
    // Runs height + 1 rows, from the dark edge (darkening i * step >> 4) to the far edge
    // (darkening 0).
    for (int i = height; i >= 0; --i) {
        dc.FillRect(Rect{r.left, y, r.right, y + 1}, Darken(c, (i * step) >> 4));
        y += darkTop ? 1 : -1;
    }
}

void FillGradientRectHorz(const Rect& r, Colour c, bool darkLeft, int limit, DeviceContext& dc) {
    const int width = r.Width();
    // Nothing to shade, and the step would divide by zero.
    if (width <= 0)
        return;
    // The step is in eighths: with L 20 over 10 columns it is 16, and the darkest column gets 10 *
    // 16 >> 3 = 20.
    const int step = std::min(SmallestChannel(c), limit) * 8 / width;
    int x = darkLeft ? r.left : r.right;
    for (int i = width; i >= 0; --i) {
        dc.FillRect(Rect{x, r.top, x + 1, r.bottom}, Darken(c, (i * step) >> 3));
        x += darkLeft ? 1 : -1;
    }
}

void DrawShadowedGradientRect(const Rect& r, Colour c, int grey, bool darkTop, bool up, bool left,
                              DeviceContext& dc) {
    const int height = r.Height();
    Rect shadow = r;
    // Shifted a full height sideways and half a height vertically: a 20-high rect moves by 20 and
    // 10.
    shadow.Offset(left ? -height : height, up ? -height / 2 : height / 2);
    // The shadow is drawn first, so the coloured rect covers the overlap. With grey as both colour
    // and limit, its dark edge goes nearly to black.
    FillGradientRect(shadow, Rgb(grey, grey, grey), darkTop, grey, dc);
    FillGradientRect(r, c, darkTop, grey, dc);
}

void FillTwoColourGradient(Colour from, Colour to, bool vertical, const Rect& r, DeviceContext& dc) {
    const int size = vertical ? r.Height() : r.Width();
    if (size < 1)
        return;
    // Steps are in 256ths and may be negative: 0 to 255 over 100 lines gives 652, so the last
    // line, i = 99, reaches 252, one step short of `to`.
    const int stepR = (RedOf(to) - RedOf(from)) * 256 / size;
    const int stepG = (GreenOf(to) - GreenOf(from)) * 256 / size;
    const int stepB = (BlueOf(to) - BlueOf(from)) * 256 / size;
    for (int i = 0; i < size; ++i) {
        const Colour c = Rgb(RedOf(from) + ((i * stepR) >> 8), GreenOf(from) + ((i * stepG) >> 8),
                             BlueOf(from) + ((i * stepB) >> 8));
        const Rect line = vertical ? Rect{r.left, r.top + i, r.right, r.top + i + 1}
                                   : Rect{r.left + i, r.top, r.left + i + 1, r.bottom};
        dc.FillRect(line, c);
    }
}

// The members of the shading family that draw round and slanted shapes.
#include <algorithm>
#include <cstdlib>

#include "ui/KeepTools.h"
#include "ui/Shading.h"

namespace {

// The fixed-point scale that lets the triangle's base points move in steps smaller than a pixel.
constexpr int kSubPixel = 256;

// Pen and brush share one colour, so each filled shape's outline matches its inside.
void SelectSolid(DeviceContext& dc, int penWidth, Colour c) {
    dc.SelectPen(Pen::Solid(penWidth, c));
    dc.SelectBrush(Brush::Solid(c));
}

void ShadedShapesLine(DeviceContext& dc, Point from, Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

}  // namespace

// Draws n = half the shorter side (at least 1) ellipses inward, the outer one darkened by the full
// smallest channel. Every second ring shifts one pixel toward the chosen corner, so the lightest
// spot sits off-centre.
void DrawShadedEllipse(DeviceContext& dc, const Rect& r, Colour c, bool towardTop, bool towardLeft) {
    KeepTools keep(dc);
    const int n = std::max(1, std::min(r.Width(), r.Height()) / 2);
    const int step = SmallestChannel(c) * 8 / n;
    Rect ball = r;
    for (int i = 0; i < n; ++i) {
        SelectSolid(dc, 1, Darken(c, ((n - i) * step) >> 3));
        dc.Ellipse(ball);
        ball.Inflate(-1, -1);
        if (i & 1)
            ball.Offset(towardLeft ? -1 : 1, towardTop ? -1 : 1);
    }
}

void DrawShadedDot(const Rect& r, Colour c, DeviceContext& dc) {
    // Without height the step would divide by zero.
    if (r.Height() <= 0)
        return;
    KeepTools keep(dc);
    // The darkening follows the dot's height: about half the smallest channel at full size,
    // falling toward 0 as the dot shrinks.
    const int step = SmallestChannel(c) * 8 / r.Height();
    for (Rect dot = r; dot.Height() >= 1; dot.Inflate(-1, -1)) {
        SelectSolid(dc, 1, Darken(c, (dot.Height() * step) >> 4));
        dc.Ellipse(dot);
    }
}

void DrawShadedTriangle(Colour c, Point apex, Point base1, Point base2, int limit, DeviceContext& dc) {
    KeepTools keep(dc);
    // The base's longer axis sets n. A base from (0,0) to (20,0) gives n = 11, and dx = 5120 / 22
    // = 232 in 1/256 pixel.
    const int span = std::max(std::abs(base2.x - base1.x), std::abs(base2.y - base1.y));
    const int n = span / 2 + 1;
    const int colourStep = std::min(SmallestChannel(c), limit) * 16 / n;
    // The base points in 1/256 pixel, each moving halfway toward the other over n steps.
    int x1 = base1.x * kSubPixel, y1 = base1.y * kSubPixel, x2 = base2.x * kSubPixel, y2 = base2.y * kSubPixel;
    const int dx = (x2 - x1) / (2 * n), dy = (y2 - y1) / (2 * n);
    // The two lines from the apex start at the base ends and close in on the middle. The darkening
    // grows with i, so the edges keep c and the centre lines are darkest.
    for (int i = 0; i < n; ++i) {
        dc.SelectPen(Pen::Solid(2, Darken(c, (i * colourStep) >> 4)));
        ShadedShapesLine(dc, apex, Point{x1 / kSubPixel, y1 / kSubPixel});
        ShadedShapesLine(dc, apex, Point{x2 / kSubPixel, y2 / kSubPixel});
        x1 += dx, y1 += dy, x2 -= dx, y2 -= dy;
    }
}

// The band is width pixels wide and centred on from–to; across points along x for a vertical line.
// With width 6, pairs at offsets 3, 2 and 1 from the centre are darkened by the full, two-thirds
// and one-third smallest channel.
void DrawShadedLine(Colour c, Point from, Point to, int width, bool vertical, DeviceContext& dc) {
    const int half = width / 2;
    // Narrower than two pixels the step would divide by zero.
    if (half <= 0)
        return;
    KeepTools keep(dc);
    const int step = (SmallestChannel(c) << 8) / half;
    const Point across = vertical ? Point{1, 0} : Point{0, 1};
    Point a0{from.x - across.x * half, from.y - across.y * half}, a1{to.x - across.x * half, to.y - across.y * half};
    Point b0{a0.x + across.x * width, a0.y + across.y * width}, b1{a1.x + across.x * width, a1.y + across.y * width};
    for (int i = 0; i < half; ++i) {
        dc.SelectPen(Pen::Solid(2, Darken(c, ((half - i) * step) >> 8)));
        ShadedShapesLine(dc, a0, a1);
        ShadedShapesLine(dc, b0, b1);
        a0 = {a0.x + across.x, a0.y + across.y}, a1 = {a1.x + across.x, a1.y + across.y};
        b0 = {b0.x - across.x, b0.y - across.y}, b1 = {b1.x - across.x, b1.y - across.y};
    }
}

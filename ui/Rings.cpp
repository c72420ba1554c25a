// The members of the shading family built from frame rings and line pairs.
#include <algorithm>

#include "ui/KeepTools.h"
#include "ui/Shading.h"

namespace {

void Ring(DeviceContext& dc, const Rect& r, Colour c) { dc.FrameRect(r, Brush::Solid(c)); }

void Line(DeviceContext& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

}  // namespace

// Frames run from the rim inward, the outermost darkest, and the centre keeps c. With a smallest
// channel of 96 and 4 rings, step is 768 / 4 / 3 = 64, so the rings are darkened by 32, 24, 16 and
// 8.
void FillSoftEdgedRect(DeviceContext& dc, const Rect& r, Colour c, int rings) {
    // Without rings the step would divide by zero.
    if (rings <= 0)
        return;
    const int step = SmallestChannel(c) * 8 / rings / 3;
    Rect ring = r;
    for (int i = 0; i < rings; ++i) {
        Ring(dc, ring, Darken(c, ((rings - i) * step) >> 3));
        ring.Inflate(-1, -1);
    }
    dc.FillRect(ring, c);
}

// Makes height / 3 rings, with the step in 1/256. When not sunken the outer ring is darkest;
// sunken reverses this. For a channel of 120, limit 60 and height 30: third is 10 and step is
// 1536, so the rings are darkened by 60 down to 6. The centre takes the last ring's colour, so it
// continues the gradient without a seam.
void FillRaisedRect(const Rect& r, Colour c, bool sunken, int limit, DeviceContext& dc) {
    const int third = r.Height() / 3;
    if (third <= 0)
        return;
    dc.PaintingControlOver(r);
    const int step = (std::min(SmallestChannel(c), limit) << 8) / third;
    Colour last = c;
    Rect ring = r;
    for (int i = 0; i < third; ++i) {
        last = Darken(c, ((sunken ? i : third - i) * step) >> 8);
        Ring(dc, ring, last);
        ring.Inflate(-1, -1);
    }
    dc.FillRect(ring, last);
}

// A limit of 0 means no cap. The darkening follows half the distance between the paired top and
// bottom rows, so the middle row keeps c. With a height of 20 and L = 50, step is 50 and the
// outermost pair is darkened by 50.
void FillTubeRect(Colour c, const Rect& r, DeviceContext& dc, int limit) {
    const int half = r.Height() / 2;
    // Below two lines the step would divide by zero.
    if (half <= 0)
        return;
    int L = SmallestChannel(c);
    if (limit != 0)
        L = std::min(L, limit);
    const int step = L * 10 / half;
    // Rows top to bottom inclusive, as the tube's look was drawn.
    for (int top = r.top, bottom = r.bottom; bottom - top >= 0; ++top, --bottom) {
        const Colour line = Darken(c, ((bottom - top) / 2) * step / 10);
        dc.FillRect(Rect{r.left, top, r.right, top + 1}, line);
        dc.FillRect(Rect{r.left, bottom, r.right, bottom + 1}, line);
    }
}

// The rings lie outside r, starting one pixel out, and use limit rather than the colour's
// channels. With limit 40 and 4 rings, step is 160, and from the inside outward the rings are
// darkened by 40, 30, 20 and 10.
void DrawShadowFrame(const Rect& r, int rings, Colour c, int limit, DeviceContext& dc) {
    // Without rings the step would divide by zero.
    if (rings <= 0)
        return;
    const int step = limit * 16 / rings;
    Rect ring = r;
    ring.Inflate(1, 1);
    for (int i = rings; i >= 1; --i) {
        Ring(dc, ring, Darken(c, (step * i) >> 4));
        ring.Inflate(1, 1);
    }
}

// The outer and inner frames close in until they cross, so the difference in their widths falls by
// 4 each pass. With a band of 8 and a channel of 64, step is 128 and the passes are darkened by
// 16, 8 and 0: darkest at both edges of the band.
void DrawShadedBorder(const Rect& r, Colour c, int bandWidth, DeviceContext& dc) {
    const int half = bandWidth / 2;
    // Below two pixels of band the step would divide by zero.
    if (half <= 0)
        return;
    const int step = SmallestChannel(c) * 8 / half;
    Rect outer = r, inner = r;
    inner.Inflate(-half, -half);
    while (outer.Width() >= inner.Width()) {
        const Colour ring = Darken(c, (((outer.Width() - inner.Width()) >> 2) * step) >> 4);
        Ring(dc, outer, ring);
        Ring(dc, inner, ring);
        outer.Inflate(-1, -1);
        inner.Inflate(1, 1);
    }
}

// The brush is darkened by the full L once for all rings, and the pens are 2 pixels wide. The
// outer ring keeps c; with 4 rings and L = 64, the rings are darkened by 0, 16, 32 and 48. The
// rounding spans half the short side and an eighth of the long one.
void DrawShadedRoundRect(const Rect& r, Colour c, int rings, int limit, DeviceContext& dc) {
    // Without rings the step would divide by zero.
    if (rings <= 0)
        return;
    KeepTools keep(dc);
    const int L = std::min(SmallestChannel(c), limit);
    const int step = L * 8 / rings;
    const int w = r.Width(), h = r.Height();
    const int cornerW = w <= h ? w / 2 : w / 8;
    const int cornerH = w <= h ? h / 8 : h / 2;
    dc.SelectBrush(Brush::Solid(Darken(c, L)));
    Rect ring = r;
    for (int i = 0; i < rings; ++i) {
        dc.SelectPen(Pen::Solid(2, Darken(c, (step * i) >> 3)));
        dc.RoundRect(ring, cornerW, cornerH);
        ring.Inflate(-1, -1);
    }
}

// The centre, inset by w - 1, is filled first. The frames then grow outward, and each side moves
// from fill toward its edge colour by i / 2w. With a red of 100 toward 200 and w = 10, the
// outermost ring reaches 145, only halfway.
void DrawFourSidedBevel(Colour fill, Colour leftEdge, Colour rightEdge, Colour topEdge, Colour bottomEdge,
                        const Rect& r, DeviceContext& dc) {
    const int w = r.Height() / 4;
    if (w <= 0)
        return;
    KeepTools keep(dc);
    // Per side the step of each channel from the fill toward the edge, in 1/256.
    struct Blend {
        int r, g, b;
    };
    auto blendOf = [&](Colour edge) {
        // An edge equal to the fill would give a zero step; flipping the low five bits of each
        // channel keeps a visible gradient.
        if (edge == fill)
            edge ^= 0x1F1F1F;
        return Blend{(RedOf(edge) - RedOf(fill)) * 128 / w, (GreenOf(edge) - GreenOf(fill)) * 128 / w,
                     (BlueOf(edge) - BlueOf(fill)) * 128 / w};
    };
    auto colourAt = [&](const Blend& s, int i) {
        return Rgb(RedOf(fill) + ((i * s.r) >> 8), GreenOf(fill) + ((i * s.g) >> 8), BlueOf(fill) + ((i * s.b) >> 8));
    };
    const Blend left = blendOf(leftEdge), right = blendOf(rightEdge), top = blendOf(topEdge),
                bottom = blendOf(bottomEdge);
    Rect ring = r;
    ring.Inflate(-(w - 1), -(w - 1));
    dc.FillRect(ring, fill);
    // Each frame is drawn top, right, bottom, then left, and each side gets its own pen.
    for (int i = 0; i < w; ++i) {
        dc.SelectPen(Pen::Solid(1, colourAt(top, i)));
        Line(dc, ring.left, ring.top, ring.right, ring.top);
        dc.SelectPen(Pen::Solid(1, colourAt(right, i)));
        dc.LineTo(ring.right, ring.bottom);
        dc.SelectPen(Pen::Solid(1, colourAt(bottom, i)));
        dc.LineTo(ring.left, ring.bottom);
        dc.SelectPen(Pen::Solid(1, colourAt(left, i)));
        dc.LineTo(ring.left, ring.top);
        ring.Inflate(1, 1);
    }
}

// The bottom and right lines are drawn in edge and the top and left in black, all 2 pixels wide
// and inset by one pixel.
void DrawEdgedBox(DeviceContext& dc, const Rect& r, Colour edge, Colour fill) {
    KeepTools keep(dc);
    dc.FillRect(r, fill);
    Rect box = r;
    box.Inflate(-1, -1);
    dc.SelectPen(Pen::Solid(2, edge));
    Line(dc, box.left, box.bottom, box.right, box.bottom);
    dc.LineTo(box.right, box.top);
    dc.SelectPen(Pen::Solid(2, kBlack));
    dc.LineTo(box.left, box.top);
    dc.LineTo(box.left, box.bottom);
}

// The state of a device context, pixels, rectangles and lines.
#include "platform/DeviceContext.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

// Rounds to the nearest pixel; the minimum of 1 keeps tiny or zero sizes drawable.
int Font::PixelSize() const {
    const int pixels = (tenthsOfPoint * kDotsPerInch + kTenthsPerInch / 2) / kTenthsPerInch;
    return std::max(1, pixels);
}

DeviceContext::DeviceContext(Bitmap* target) : target_(target) {}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(state_.pen, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(state_.brush, brush); }
Font DeviceContext::SelectFont(const Font& font) { return std::exchange(state_.font, font); }
// Colours are kept masked, as the pixels themselves are.
Colour DeviceContext::SetTextColour(Colour c) { return std::exchange(state_.textColour, c & kColourMask); }
Colour DeviceContext::SetBackColour(Colour c) { return std::exchange(state_.backColour, c & kColourMask); }
BackMode DeviceContext::SetBackMode(BackMode m) { return std::exchange(state_.backMode, m); }
StretchMode DeviceContext::SetStretchMode(StretchMode m) { return std::exchange(state_.stretchMode, m); }
void DeviceContext::SetClipRect(const Rect& clip) { state_.clip = clip; }

// Depths start at 1: the first Save returns 1.
int DeviceContext::Save() {
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

// Going back to depth n drops that state and every deeper one: after two Saves, Restore(1) brings
// back the first state and empties the stack.
bool DeviceContext::Restore(int depth) {
    if (depth < 0)
        depth = static_cast<int>(saved_.size());
    if (depth < 1 || depth > static_cast<int>(saved_.size()))
        return false;
    state_ = saved_[depth - 1];
    saved_.resize(depth - 1);
    return true;
}

// An empty clip means the whole bitmap; any other clip is cut to the bitmap's edges.
Rect DeviceContext::ClipBounds() const {
    const Rect bounds{0, 0, Width(), Height()};
    return state_.clip.IsEmpty() ? bounds : bounds.Intersect(state_.clip);
}

Colour DeviceContext::GetPixel(int x, int y) const { return target_ ? target_->GetPixel(x, y) : kBlack; }

void DeviceContext::SetPixel(int x, int y, Colour c) {
    if (ClipBounds().Contains({x, y}))
        target_->Row(y)[x] = c & kColourMask;
}

// The span is half-open, x0 up to but not including x1, and is clipped on both ends before
// filling.
void DeviceContext::FillSpan(int y, int x0, int x1, Colour c) {
    const Rect clip = ClipBounds();
    if (y < clip.top || y >= clip.bottom)
        return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 < x1)
        FillPixels(target_->Row(y) + x0, target_->Row(y) + x1, c & kColourMask);
}

// Clipped once, and row after row by a step of the picture's width: the
// sides of nested frames, a shaded sheet's rings, are a pixel wide and many
// rows long, and such a column is set a pixel a row.
void DeviceContext::FillRect(const Rect& r, const Brush& brush) {
    const Rect area = r.Intersect(ClipBounds());
    if (brush.hollow || area.IsEmpty())
        return;
    const uint32_t colour = brush.colour & kColourMask;
    const int width = area.Width();
    const int stride = target_->Stride();
    uint32_t* row = target_->Row(area.top) + area.left;
    if (width == 1) {
        for (int y = area.top; y < area.bottom; ++y, row += stride)
            *row = colour;
        return;
    }
    for (int y = area.top; y < area.bottom; ++y, row += stride)
        FillPixels(row, row + width, colour);
}

// The top and bottom rows take the full width and the sides leave out those rows, so no pixel is
// set twice; a one-row rectangle gets empty sides.
void DeviceContext::FrameRect(const Rect& r, const Brush& brush) {
    if (brush.hollow || r.IsEmpty())
        return;
    FillRect({r.left, r.top, r.right, r.top + 1}, brush);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, brush);
    FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush);
    FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush);
}

// XOR with the mask flips every colour bit, so inverting the same area twice brings it back.
void DeviceContext::InvertRect(const Rect& r) {
    const Rect area = r.Intersect(ClipBounds());
    for (int y = area.top; y < area.bottom; ++y)
        for (uint32_t* p = target_->Row(y) + area.left; p != target_->Row(y) + area.right; ++p)
            *p ^= kColourMask;
}

// A None pen draws no edge and the brush fills all of r. Otherwise, for r 0,0,10,10 and width 2,
// the brush fills 2,2,8,8 and two rings, 0..10 and 1..9, are framed solid in the pen colour.
void DeviceContext::Rectangle(const Rect& r) {
    const int w = state_.pen.style == PenStyle::None ? 0 : state_.pen.width;
    Rect inside = r;
    inside.Inflate(-w, -w);
    FillRect(inside, state_.brush);
    if (w == 0)
        return;
    const Brush edge = Brush::Solid(state_.pen.colour);
    for (int i = 0; i < w; ++i) {
        Rect ring = r;
        ring.Inflate(-i, -i);
        FrameRect(ring, edge);
    }
}

void DeviceContext::MoveTo(int x, int y) { state_.position = {x, y}; }

void DeviceContext::LineTo(int x, int y) {
    DrawSegment(state_.position, {x, y}, false);
    state_.position = {x, y};
}

// A wide pen is a square of its width centred on the pixel (the odd pixel of
// an even width falls to the left and above).
void DeviceContext::PlotPen(int x, int y) {
    const Pen& pen = state_.pen;
    // A dotted pen draws every other point along a segment.
    if (pen.style == PenStyle::Dotted && (dotPhase_++ & 1))
        return;
    const int w = std::max(1, pen.width);
    const int x0 = x - w / 2, y0 = y - w / 2;
    for (int row = y0; row < y0 + w; ++row)
        FillSpan(row, x0, x0 + w, pen.colour);
}

void DeviceContext::DrawSegment(Point from, Point to, bool includeEnd) {
    const Pen& pen = state_.pen;
    if (pen.style == PenStyle::None || !target_)
        return;
    // Each segment starts on a drawn dot, whatever the last one ended on.
    dotPhase_ = 0;
    if (from.y == to.y && pen.style == PenStyle::Solid) {
        int x0 = std::min(from.x, to.x), x1 = std::max(from.x, to.x);
        // Drops the end point; for a single point, x0 passes x1 and nothing is drawn.
        if (!includeEnd)
            from.x < to.x ? --x1 : ++x0;
        if (x0 > x1)
            return;
        const int w = std::max(1, pen.width);
        // Fills the same pixels as PlotPen's squares along the row, in one span per row.
        for (int row = from.y - w / 2; row < from.y - w / 2 + w; ++row)
            FillSpan(row, x0 - w / 2, x1 - w / 2 + w, pen.colour);
        return;
    }
    // Integer line stepping: dy is negative, and err weighs both steps so that x, y or both
    // advance toward the end point.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    Point p = from;
    while (p != to) {
        PlotPen(p.x, p.y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    // LineTo passes false, so a joined line's next segment draws the shared point once.
    if (includeEnd)
        PlotPen(to.x, to.y);
}

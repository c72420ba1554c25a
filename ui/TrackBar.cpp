/*
 * A horizontal slider that keeps pos_ within low_..high_ and maps it linearly to the x of the
 * thumb's centre between TrackLeft and TrackRight. Clicks, drags and keys all become a new
 * position through MoveTo, which reports Changed only when the position really moves. A drag lives
 * in dragging_ and grip_ from OnLButtonDown through OnMouseMove to OnLButtonUp, and losing focus
 * ends it.
 */
#include "ui/TrackBar.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/ControlLook.h"

namespace {

constexpr int kThumbWidth = 11;
constexpr int kThumbHeight = 21;
constexpr int kChannelHeight = 4;
constexpr int kTickLength = 4;
constexpr int kEdgeGap = 2;

}  // namespace

void TrackBar::SetRange(int low, int high) {
    low_ = low;
    // A high below low collapses the range to the single value low: SetRange(10, 5) gives 10..10.
    high_ = std::max(low, high);
    pos_ = std::clamp(pos_, low_, high_);
}

void TrackBar::SetPos(int pos) { pos_ = std::clamp(pos, low_, high_); }

int TrackBar::TrackLeft() const { return GetRect().left + kEdgeGap + kThumbWidth / 2; }

int TrackBar::TrackRight() const { return std::max(TrackLeft(), GetRect().right - kEdgeGap - 1 - kThumbWidth / 2); }

int TrackBar::XOfPos(int pos) const {
    if (high_ == low_)
        return TrackLeft();
    // E.g. TrackLeft 7, TrackRight 107, range 0..100: pos 50 gives 7 + 100 * 50 / 100 = 57. A
    // single-value range puts the thumb at the left.
    return TrackLeft() + (TrackRight() - TrackLeft()) * (std::clamp(pos, low_, high_) - low_) / (high_ - low_);
}

// The nearest position to a point of the channel.
int TrackBar::PosAt(int x) const {
    const int span = TrackRight() - TrackLeft();
    if (span <= 0)
        return low_;
    const int along = std::clamp(x - TrackLeft(), 0, span);
    // Adding half the span rounds to the nearest position: span 100, range 0..10, along 46 gives
    // (460 + 50) / 100 = 5.
    return low_ + (along * (high_ - low_) + span / 2) / span;
}

int TrackBar::ThumbTop() const {
    // kTickLength stays free below the thumb for the end ticks.
    const int height = std::min(kThumbHeight, GetRect().Height() - kTickLength);
    return GetRect().top + std::max(0, (GetRect().Height() - kTickLength - height) / 2);
}

Rect TrackBar::ThumbRect() const {
    const int x = XOfPos(pos_);
    const int top = ThumbTop();
    const int height = std::min(kThumbHeight, GetRect().Height() - kTickLength);
    return {x - kThumbWidth / 2, top, x + kThumbWidth / 2 + 1, top + std::max(1, height)};
}

Reaction TrackBar::MoveTo(int pos) {
    const int old = pos_;
    SetPos(pos);
    return pos_ != old ? Reaction::Changed : Reaction::Taken;
}

// The thumb taken keeps the point where the mouse holds it; the channel
// beside it pages.
Reaction TrackBar::OnLButtonDown(unsigned /*flags*/, Point p) {
    const Rect thumb = ThumbRect();
    if (thumb.Contains(p)) {
        dragging_ = true;
        // grip_ keeps the offset so the thumb does not jump to centre itself on the mouse.
        grip_ = p.x - XOfPos(pos_);
        return Reaction::Taken;
    }
    return MoveTo(p.x < thumb.left ? pos_ - page_ : pos_ + page_);
}

Reaction TrackBar::OnMouseMove(unsigned /*flags*/, Point p) {
    if (!dragging_)
        return Reaction::Ignored;
    const int pos = PosAt(p.x - grip_);
    return pos == pos_ ? Reaction::Ignored : MoveTo(pos);
}

Reaction TrackBar::OnLButtonUp(unsigned flags, Point p) {
    if (!dragging_)
        return Reaction::Ignored;
    const Reaction moved = OnMouseMove(flags, p);
    dragging_ = false;
    // The release point is applied as a last move; a result that tests false is still reported as
    // Taken.
    return moved ? moved : Reaction::Taken;
}

Reaction TrackBar::OnKeyDown(unsigned key, unsigned /*flags*/) {
    switch (key) {
    case Key::kLeft:
    case Key::kUp:
        return MoveTo(pos_ - 1);
    case Key::kRight:
    case Key::kDown:
        return MoveTo(pos_ + 1);
    case Key::kPageUp:
        return MoveTo(pos_ - page_);
    case Key::kPageDown:
        return MoveTo(pos_ + page_);
    case Key::kHome:
        return MoveTo(low_);
    case Key::kEnd:
        return MoveTo(high_);
    default:
        return Reaction::Ignored;
    }
}

void TrackBar::OnFocus(bool gained, bool /*byTab*/) {
    // Otherwise a drag cut off by losing focus would keep following the mouse.
    if (!gained)
        dragging_ = false;
}

void TrackBar::Draw(DeviceContext& dc) {
    const Rect& r = GetRect();
    dc.FillRect(r, kControlFill);
    const Rect thumb = ThumbRect();
    const int middle = thumb.top + thumb.Height() / 2;
    const Rect channel{TrackLeft() - kThumbWidth / 2, middle - kChannelHeight / 2, TrackRight() + kThumbWidth / 2 + 1,
                       middle - kChannelHeight / 2 + kChannelHeight};
    PaintRaisedFace(dc, channel, true);
    const Colour ink = IsEnabled() ? kControlText : kDisabledText;
    for (int end : {low_, high_}) {
        const int x = XOfPos(end);
        // Each tick stands under the thumb's centre at its end, cut at the control's bottom.
        dc.FillRect(Rect{x, thumb.bottom + 1, x + 1, std::min(r.bottom, thumb.bottom + 1 + kTickLength)}, ink);
    }
    PaintRaisedFace(dc, thumb, dragging_);
    if (HasFocus())
        PaintFocusFrame(dc, Rect{r.left, r.top, r.right, r.bottom});
}

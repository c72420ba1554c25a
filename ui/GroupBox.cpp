/*
 * Paints a group box. The whole rectangle is filled with the control fill, an etched frame is
 * drawn whose top runs through the middle of the first text line, and then a strip of that line is
 * cleared and the caption written over it.
 */
#include "ui/GroupBox.h"

#include <algorithm>

#include "ui/ControlLook.h"

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

// One line of the etched frame: shadow, with the light edge beside it.
void EtchedLine(DeviceContext& dc, const Rect& shadow, int dx, int dy) {
    dc.FillRect(shadow, kShadowEdge);
    Rect light = shadow;
    light.Offset(dx, dy);
    dc.FillRect(light, kLightEdge);
}

}  // namespace

void GroupBox::Draw(DeviceContext& dc) {
    const Rect& r = GetRect();
    dc.FillRect(r, kControlFill);
    SelectControlText(dc, IsEnabled());
    const int lineHeight = ControlLineHeight();
    // Half a line down, so the frame's top edge crosses the middle of the caption.
    const int frameTop = r.top + lineHeight / 2;
    // Right and bottom end one pixel short, so each light line, offset by one, stays inside the
    // rectangle.
    const Rect frame{r.left, frameTop, r.right - 1, r.bottom - 1};
    EtchedLine(dc, Rect{frame.left, frame.top, frame.right, frame.top + 1}, 1, 1);
    EtchedLine(dc, Rect{frame.left, frame.bottom - 1, frame.right, frame.bottom}, 1, 1);
    EtchedLine(dc, Rect{frame.left, frame.top, frame.left + 1, frame.bottom}, 1, 0);
    EtchedLine(dc, Rect{frame.right - 1, frame.top, frame.right, frame.bottom}, 1, 0);
    if (text_.empty())
        return;
    // The caption is capped to the box less an indent on each side: a box 100 wide takes at most
    // 84.
    const int width = std::min(ControlTextWidth(text_), r.Width() - 2 * kCaptionIndent);
    const Rect caption{r.left + kCaptionIndent - kCaptionPadding, r.top,
                       r.left + kCaptionIndent + width + kCaptionPadding, r.top + lineHeight};
    // Clears the frame line beneath the text, two pixels beyond it on each side.
    dc.FillRect(caption, kControlFill);
    dc.DrawText(text_, Rect{r.left + kCaptionIndent, r.top, caption.right, caption.bottom},
                TextLeft | TextTop | TextSingleLine);
}

/*
 * Implements a check box's press and its painting. Act works from the current state to set a new
 * checked state, and SetChecked always clears the indeterminate state. Draw fills the control and
 * draws a box centred in its height. It then adds the pressed shade, then either the indeterminate
 * square or the tick. Last come the label, on one line or wrapped, and the focus frame.
 */
#include "ui/CheckBox.h"

#include <algorithm>

#include "ui/ControlLook.h"

namespace {

constexpr int kBoxSize = 13;
constexpr int kLabelGap = 4;
// The indeterminate square stands this far inside the box.
constexpr int kSquareInset = 3;

}  // namespace

Reaction CheckBox::Act() {
    // Checked becomes unchecked, unchecked becomes checked, and indeterminate becomes unchecked.
    SetChecked(!checked_ && !indeterminate_);
    return Reaction::Changed;
}

Rect CheckBox::BoxRect() const {
    const Rect& r = GetRect();
    // Example: in a row 21 pixels high the box is 13 pixels square, 4 pixels below the row's top.
    const int size = std::min(kBoxSize, r.Height());
    const int top = r.top + (r.Height() - size) / 2;
    return {r.left, top, r.left + size, top + size};
}

void CheckBox::Draw(DeviceContext& dc) {
    dc.FillRect(GetRect(), kControlFill);
    const Rect box = BoxRect();
    PaintControlWell(dc, box);
    if (IsPressed())
        dc.FillRect(Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kShadowEdge);
    const Colour ink = IsEnabled() ? kControlText : kDisabledText;
    if (indeterminate_)
        dc.FillRect(Rect{box.left + kSquareInset, box.top + kSquareInset, box.right - kSquareInset,
                         box.bottom - kSquareInset},
                    ink);
    if (checked_) {
        // A tick of two strokes, two pixels thick, inside the box.
        dc.SelectPen(Pen::Solid(2, ink));
        // Example: a 13-pixel box gives a unit of 2. The tick runs from 2,5 down to 4 and 3 above
        // the bottom, then up to 2 left of the right edge and 2 below the top.
        const int unit = box.Width() / 5;
        dc.MoveTo(box.left + unit, box.top + 2 * unit + unit / 2);
        dc.LineTo(box.left + 2 * unit, box.bottom - unit - 1);
        dc.LineTo(box.right - unit, box.top + unit);
    }
    SelectControlText(dc, IsEnabled());
    const Rect label{box.right + kLabelGap, GetRect().top, GetRect().right, GetRect().bottom};
    // A label too long for one line wraps, its lines centred as one.
    if (ControlTextWidth(text_) <= label.Width()) {
        dc.DrawText(text_, label, TextLeft | TextVCenter | TextSingleLine);
    } else {
        // At most two lines are counted when centring the wrapped text. The top never rises above
        // the label's top.
        const int lines = std::max(1, label.Height() / std::max(1, ControlLineHeight()));
        const int top = label.top + (label.Height() - std::min(lines, 2) * ControlLineHeight()) / 2;
        const Rect wrapped{label.left, std::max(label.top, top), label.right, label.bottom};
        dc.DrawText(text_, wrapped, TextLeft | TextWordBreak);
    }
    if (HasFocus()) {
        // The focus frame hugs the text's width plus two pixels, but stays within the label.
        const int right = std::min(label.right, label.left + ControlTextWidth(text_) + 2);
        PaintFocusFrame(dc, Rect{label.left - 1, label.top, right, label.bottom});
    }
}

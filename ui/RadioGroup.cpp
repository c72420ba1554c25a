/*
 * A group keeps its buttons in the order added, plus one index, value_, and each button points
 * back to its group. Whether a button is checked is worked out from that index rather than stored,
 * so choosing one button unchecks the others just by moving value_. Both sides hold plain
 * pointers, so the buttons and the group must stay where they are once added.
 */
#include "ui/RadioGroup.h"

#include <algorithm>

#include "ui/ControlLook.h"

namespace {

constexpr int kDotSize = 12;
constexpr int kRadioLabelGap = 4;

}  // namespace

void RadioGroup::Add(RadioButton& button) {
    button.group_ = this;
    buttons_.push_back(&button);
}

int RadioGroup::IndexOf(const RadioButton& button) const {
    const auto at = std::find(buttons_.begin(), buttons_.end(), &button);
    return at == buttons_.end() ? -1 : static_cast<int>(at - buttons_.begin());
}

bool RadioButton::IsChecked() const { return group_ && group_->value_ == group_->IndexOf(*this); }

Reaction RadioButton::Act() {
    // Pressing the chosen button, or a button outside any group, changes nothing and reports
    // Taken, so Changed means the choice really moved.
    if (!group_ || IsChecked())
        return Reaction::Taken;
    group_->value_ = group_->IndexOf(*this);
    return Reaction::Changed;
}

Rect RadioButton::DotRect() const {
    const Rect& r = GetRect();
    const int size = std::min(kDotSize, r.Height());
    // A 20-pixel-high rect gets the full 12-pixel dot, starting 4 pixels down.
    const int top = r.top + (r.Height() - size) / 2;
    return {r.left, top, r.left + size, top + size};
}

void RadioButton::Draw(DeviceContext& dc) {
    dc.FillRect(GetRect(), kControlFill);
    const Rect dot = DotRect();
    const Colour ink = IsEnabled() ? kControlText : kDisabledText;
    dc.SelectPen(Pen::Solid(1, kBlack));
    dc.SelectBrush(Brush::Solid(IsPressed() ? kShadowEdge : kControlFill));
    dc.Ellipse(dot);
    if (IsChecked()) {
        const int inset = std::max(2, dot.Width() / 3);
        dc.SelectPen(Pen::Solid(1, ink));
        dc.SelectBrush(Brush::Solid(ink));
        dc.Ellipse(Rect{dot.left + inset, dot.top + inset, dot.right - inset, dot.bottom - inset});
    }
    SelectControlText(dc, IsEnabled());
    const Rect label{dot.right + kRadioLabelGap, GetRect().top, GetRect().right, GetRect().bottom};
    dc.DrawText(text_, label, TextLeft | TextVCenter | TextSingleLine);
    if (HasFocus()) {
        const int right = std::min(label.right, label.left + ControlTextWidth(text_) + 2);
        PaintFocusFrame(dc, Rect{label.left - 1, label.top, right, label.bottom});
    }
}

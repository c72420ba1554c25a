/*
 * Routes a dialog's mouse, key and character input to the controls it holds, and paints them.
 * Three pieces of state are shared by every handler: the list in tab order, the focused control
 * and the control that captured the current press. Click finds its target through ControlAt, which
 * asks OpenControl first, so an open control lies above the rest. The moves and the release that
 * follow a press go to capture_, and the release clears it. Every focus change passes through
 * ChangeFocus. Controls point back to their set, so Add, Remove and the destructor keep both sides
 * in step.
 */
#include "ui/ControlSet.h"

#include <algorithm>

#include "platform/Input.h"

// Clears each control's back pointer, so a later Add of that control to another set does not call
// Remove on this destroyed set.
ControlSet::~ControlSet() {
    for (Control* c : controls_)
        c->set_ = nullptr;
}

void ControlSet::Add(Control& control) {
    // A control is in one set at a time, so adding it first takes it out of its old set; that also
    // drops the old set's focus or capture on it. Adding it again to this set removes it and
    // appends it, moving it to the end of the tab order instead of listing it twice.
    if (control.set_)
        control.set_->Remove(control);
    control.set_ = this;
    controls_.push_back(&control);
}

void ControlSet::Add(std::initializer_list<Control*> controls) {
    for (Control* c : controls)
        Add(*c);
}

void ControlSet::Remove(Control& control) {
    // Focus and capture are cleared before the erase so neither points at a control outside the
    // list; the focus is dropped without ChangeFocus, so the control gets no Close or
    // OnFocus(false).
    if (focus_ == &control)
        focus_ = nullptr;
    if (capture_ == &control)
        capture_ = nullptr;
    std::erase(controls_, &control);
    control.set_ = nullptr;
}

void ControlSet::FocusFirst() {
    auto first = std::find_if(controls_.begin(), controls_.end(),
                              [](const Control* c) { return c->TakesInput() && c->TakesFocus(); });
    // When no control qualifies, the focus is cleared; either way the change is reported as made
    // by tab.
    ChangeFocus(first == controls_.end() ? nullptr : *first, true);
}

void ControlSet::SetFocus(Control* control) { ChangeFocus(control, false); }

void ControlSet::ChangeFocus(Control* control, bool byTab) {
    // Refocusing the focused control sends no events.
    if (control == focus_)
        return;
    Control* old = focus_;
    // focus_ changes before the notifications, so the old control's Close and OnFocus already see
    // the new focus.
    focus_ = control;
    if (old) {
        old->Close();
        old->OnFocus(false, byTab);
    }
    if (control)
        control->OnFocus(true, byTab);
}

Control* ControlSet::OpenControl() const {
    // Only the focused control can count as open; an open control that lost the focus or stopped
    // taking input is treated as closed.
    return focus_ && focus_->IsOpen() && focus_->TakesInput() ? focus_ : nullptr;
}

Control* ControlSet::ControlAt(Point p) const {
    if (Control* open = OpenControl(); open && open->HitTest(p))
        return open;
    for (Control* c : controls_)
        if (c->TakesInput() && c->HitTest(p))
            return c;
    return nullptr;
}

ControlEvent ControlSet::Click(unsigned flags, Point p, Press press) {
    Control* open = OpenControl();
    if (open && !open->HitTest(p)) {
        open->Close();
        capture_ = open;  // the release belongs to the same press
        return {open, Reaction::Taken};
    }
    Control* target = ControlAt(p);
    if (!target)
        return {};
    // focusMoved is taken before SetFocus changes focus_. A click that only moves the focus still
    // reports Taken, so the dialog repaints even when the control ignores the press.
    const bool focusMoved = target->TakesFocus() && target != focus_;
    if (target->TakesFocus())
        SetFocus(target);
    capture_ = target;
    Reaction reaction =
        press == Press::Double ? target->OnLButtonDblClk(flags, p) : target->OnLButtonDown(flags, p);
    if (!reaction && focusMoved)
        reaction = Reaction::Taken;
    return {target, reaction};
}

ControlEvent ControlSet::OnLButtonDown(unsigned flags, Point p) { return Click(flags, p, Press::Single); }

ControlEvent ControlSet::OnLButtonDblClk(unsigned flags, Point p) { return Click(flags, p, Press::Double); }

ControlEvent ControlSet::OnLButtonUp(unsigned flags, Point p) {
    Control* target = capture_;
    // The capture is dropped before the checks, so a release with no press, or over a control that
    // stopped taking input, leaves nothing behind.
    capture_ = nullptr;
    if (!target || !target->TakesInput())
        return {};
    return {target, target->OnLButtonUp(flags, p)};
}

ControlEvent ControlSet::OnMouseMove(unsigned flags, Point p) {
    // Without a captured press, moves go to no control.
    if (!capture_ || !capture_->TakesInput())
        return {};
    return {capture_, capture_->OnMouseMove(flags, p)};
}

ControlEvent ControlSet::OnRButtonDown(unsigned flags, Point p) {
    // While a control is open, the right button does nothing at all, whereas a left click closes
    // the open control.
    if (OpenControl())
        return {};
    Control* target = ControlAt(p);
    if (!target)
        return {};
    if (target->TakesFocus())
        SetFocus(target);
    return {target, target->OnRButtonDown(flags, p)};
}

ControlEvent ControlSet::OnMouseWheel(unsigned flags, int delta, Point p) {
    Control* target = ControlAt(p);
    if (!target)
        return {};
    return {target, target->OnMouseWheel(flags, delta, p)};
}

ControlEvent ControlSet::MoveFocus(bool backwards) {
    const int count = static_cast<int>(controls_.size());
    const auto current = std::find(controls_.begin(), controls_.end(), focus_);
    // Without a focus the walk starts just outside the list on the side it comes from.
    int index = current == controls_.end() ? (backwards ? count : -1)
                                           : static_cast<int>(current - controls_.begin());
    const int step = backwards ? -1 : 1;
    for (int tried = 0; tried < count; ++tried) {
        // The double modulo keeps C++'s negative remainder in range. With 4 controls and the focus
        // at 3, going forward gives ((3+1)%4+4)%4 = 0. Going back from 0 gives ((0-1)%4+4)%4 = 3.
        // At most count controls are tried, so an empty list or one with nothing focusable ends
        // with no event; a lone focusable control comes back to itself and still reports Taken.
        index = ((index + step) % count + count) % count;
        Control* c = controls_[index];
        if (c->TakesInput() && c->TakesFocus()) {
            ChangeFocus(c, true);
            return {c, Reaction::Taken};
        }
    }
    return {};
}

ControlEvent ControlSet::OnKeyDown(unsigned key, unsigned flags) {
    // The set always takes Tab itself, even with no focus, so Tab never reaches a control's
    // OnKeyDown.
    if (key == Key::kTab)
        return MoveFocus((flags & MK_SHIFT) != 0);
    if (!focus_ || !focus_->TakesInput())
        return {};
    return {focus_, focus_->OnKeyDown(key, flags)};
}

ControlEvent ControlSet::OnChar(unsigned character, unsigned flags) {
    if (!focus_ || !focus_->TakesInput())
        return {};
    return {focus_, focus_->OnChar(character, flags)};
}

void ControlSet::Paint(DeviceContext& dc) {
    // The open control is skipped in the loop and painted last, so its dropped part lies over the
    // controls listed after it.
    Control* open = OpenControl();
    for (Control* c : controls_)
        if (c->IsVisible() && c != open)
            c->Paint(dc);
    if (open)
        open->Paint(dc);
}

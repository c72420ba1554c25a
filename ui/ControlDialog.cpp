/*
 * Hands each mouse, key and character message of the dialog to its control set and gives the
 * resulting event to OnControlEvent, which by default repaints the whole dialog whenever that
 * event tests true.
 */
#include "ui/ControlDialog.h"

void ControlDialog::OnControlEvent(const ControlEvent& e) {
    if (e)
        Invalidate();
}

void ControlDialog::OnLButtonDown(unsigned flags, Point p) { OnControlEvent(controls_.OnLButtonDown(flags, p)); }

void ControlDialog::OnLButtonDblClk(unsigned flags, Point p) { OnControlEvent(controls_.OnLButtonDblClk(flags, p)); }

void ControlDialog::OnLButtonUp(unsigned flags, Point p) { OnControlEvent(controls_.OnLButtonUp(flags, p)); }

void ControlDialog::OnRButtonDown(unsigned flags, Point p) { OnControlEvent(controls_.OnRButtonDown(flags, p)); }

void ControlDialog::OnMouseMove(unsigned flags, Point p) { OnControlEvent(controls_.OnMouseMove(flags, p)); }

void ControlDialog::OnMouseWheel(unsigned flags, int delta, Point screenPoint) {
    // The wheel comes with a screen point, while the controls expect client points.
    OnControlEvent(controls_.OnMouseWheel(flags, delta, ScreenToClient(screenPoint)));
}

void ControlDialog::OnKeyDown(unsigned key, unsigned /*repeat*/, unsigned flags) {
    // The repeat count is dropped; each message reaches the controls once.
    OnControlEvent(controls_.OnKeyDown(key, flags));
}

void ControlDialog::OnChar(unsigned character, unsigned /*repeat*/, unsigned flags) {
    OnControlEvent(controls_.OnChar(character, flags));
}

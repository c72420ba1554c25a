#pragma once

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "ui/ControlSet.h"

// A modal dialog built of standard controls: it hands every mouse, key and
// character message to its control set and what a control did to
// OnControlEvent, which repaints when a control changed. A dialog that
// also reacts to clicks beside its controls (a map, a palette) overrides
// that one handler and calls the base's first.
class ControlDialog : public ModalDialog, public Window {
public:
    Window* DialogWindow() override { return this; }

    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeat, unsigned flags) override;

protected:
    // What a control did with one input; the default only repaints.
    virtual void OnControlEvent(const ControlEvent& e);

    ControlSet controls_;
};

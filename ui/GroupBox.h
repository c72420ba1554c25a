#pragma once

#include <string>

#include "ui/Control.h"

// A group box: a panel of the control fill with an etched frame and its
// caption set into the frame's top edge. It gathers the controls that lie
// on it and takes neither the focus nor a click; its dialog adds it to the
// control set before them, so they are painted over it.
class GroupBox : public Control {
public:
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }

    bool TakesFocus() const override { return false; }
    bool HitTest(Point) const override { return false; }

protected:
    void Draw(DeviceContext& dc) override;

private:
    std::string text_;
};

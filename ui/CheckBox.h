#pragma once

#include <string>

#include "ui/Pressable.h"

// A check box: a small box at the left, ticked or not, and its label beside
// it. A press turns the tick over (Changed). A box may also be shown
// indeterminate, a filled square in place of the tick, when what it stands
// for is neither wholly true nor false; a press then clears it.
class CheckBox : public Pressable {
public:
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }
    void SetChecked(bool checked) {
        checked_ = checked;
        indeterminate_ = false;
    }
    bool IsChecked() const { return checked_; }
    void SetIndeterminate() {
        checked_ = false;
        indeterminate_ = true;
    }
    bool IsIndeterminate() const { return indeterminate_; }

protected:
    Reaction Act() override;
    void Draw(DeviceContext& dc) override;

private:
    Rect BoxRect() const;

    std::string text_;
    bool checked_ = false;
    bool indeterminate_ = false;
};

#pragma once

#include <string>
#include <vector>

#include "ui/Pressable.h"

class RadioGroup;

// A round button with its label beside it; one of its group is chosen. A
// press chooses it (Changed when the group's choice moved).
class RadioButton : public Pressable {
public:
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& GetText() const { return text_; }
    bool IsChecked() const;

protected:
    Reaction Act() override;
    void Draw(DeviceContext& dc) override;

private:
    friend class RadioGroup;
    Rect DotRect() const;

    std::string text_;
    RadioGroup* group_ = nullptr;
};

// The buttons of one choice, in order; the value is the index of the one
// chosen. Every button lies in its dialog's control set on its own.
class RadioGroup {
public:
    RadioGroup() = default;
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    void Add(RadioButton& button);
    int Count() const { return static_cast<int>(buttons_.size()); }
    RadioButton& Button(int index) { return *buttons_[static_cast<size_t>(index)]; }
    // Out of range chooses none.
    void SetValue(int value) { value_ = value; }
    int Value() const { return value_; }

private:
    friend class RadioButton;
    int IndexOf(const RadioButton& button) const;

    std::vector<RadioButton*> buttons_;
    int value_ = 0;
};

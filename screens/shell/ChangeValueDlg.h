#pragma once

#include <cstdint>
#include <string>

#include "platform/Colour.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/shell/ChangeValueLayout.h"

// The change value box's last whole column.
constexpr int kLastWholeColumn = 8;

// The value entry: one number on a panel of digit wheels, like a counter,
// beside a picture of its size and a grid of "+" and "-" buttons for its
// places. Each step turns one digit without carrying into the next place,
// and the wheel rolls to the new digit; no step takes the value above the
// maximum. The caller sets caption, value and maximum, opens it with a
// digit layout and reads the value back after OK:
//
//     CChangeValueDlg dlg;
//     dlg.caption = "change amount";
//     dlg.value = amount;
//     dlg.maximum = most;
//     if (dlg.Open(0, 7, 3, true, false)) amount = dlg.value;
//
// A runner without a window, or a scripted one behind a window, may answer
// with a number typed as the entry line's text, which OK then takes, at
// most the maximum.
class CChangeValueDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{414, 260};
    static constexpr unsigned kRollTimer = 104;
    static constexpr unsigned kRollTickMs = 20;
    static constexpr Colour kWholeColour = 0x60C460;
    static constexpr Colour kDecimalColour = 0x60A4C4;

    std::string caption = "change value";
    uint32_t maximum = 0;
    uint32_t value = 0;  // in units of the scale

    // scale: 0 whole units, -1 tenths, -2 hundredths; digits: whole places
    // shown (1-9); lowestPlace: the lowest place that may change (3
    // thousands ... -2 hundredths). True when the dialog ended with OK.
    bool Open(int scale, int digits, int lowestPlace, bool money, bool rate);

    bool IsShown(int column) const;
    bool IsChangeable(int column) const;
    // Turns the column's digit by delta places (+1 up, -1 down), without
    // carry; a column that may not change stays.
    void StepDigit(int column, int delta);

    // The wheel's roll toward the new digit, one pixel a tick. The rest of
    // the body keeps showing the old value until the roll ends.
    struct Roll {
        int offset = 0;      // moves by direction each tick
        int passedAt = 0;    // a digit has passed when direction × offset reaches it
        int digit = 0;       // at the wheel's reference position
        int target = 0;
        int column = -1;
        int direction = 0;   // -1 toward higher digits, +1 toward lower
        bool rolling = false;
    };
    const Roll& RollState() const { return roll_; }

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }
    bool ScriptMayAnswer() const override { return true; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnTimer(unsigned id) override;
    void OnOK() override;
    void OnCancel() override;

    const ChangeValueLayout& PaintedLayout() const { return layout_; }

private:
    ValueKind Kind() const;
    uint64_t PlaceValue(int column) const;
    int DigitOf(int column) const;
    void TickRoll();
    void EndRoll();
    void Close(bool ok);

    void PaintRollFrame();
    void PaintBodyOnWindow();
    void PrepareForText(DeviceContext& dc) const;
    void PaintBody(DeviceContext& dc, bool grid) const;
    void PaintDigits(DeviceContext& dc) const;
    void PaintWheel(DeviceContext& dc, int column, int digit, int offset) const;
    void PaintPicture(DeviceContext& dc) const;
    void PaintGrid(DeviceContext& dc) const;

    int scale_ = 0;
    int digits_ = 0;
    int lowestPlace_ = 0;
    bool money_ = false;
    bool rate_ = false;
    Roll roll_;
    ChangeValueLayout layout_;
};

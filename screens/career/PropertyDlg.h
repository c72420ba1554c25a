#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/career/PropertyLayout.h"

class CManager;
class CProperty;

// The manager's private property: the items he uses and the further ones
// he holds, four cards a row, the selected one's description, his private
// balance in eight boxes and the amount he may spend, chosen on the bar
// or stepped up and down. "buy" gets a random item for the amount (into
// his use while that row has room), "sell" turns the selected item into
// money, "use" / "don't use" moves it to the other row. What cannot be
// done does nothing; everything done stays done when the close picture
// ends the dialog.
//
//     CPropertyDlg dlg;
//     dlg.Open(g_manager);
//
// A runner without a window is told the items and closes it.
class CPropertyDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{588, 369};
    static constexpr int kSlots = PropertyLayout::kSlots;
    static constexpr int kSlotsPerRow = PropertyLayout::kSlotsPerRow;
    static constexpr int kNoSlot = -1;
    // The seven boxes of the balance's digits, millions down to units.
    static constexpr int kDigitBoxes = PropertyLayout::kBalanceBoxes - 1;

    bool Open(CManager& manager);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    // The item a slot shows: 0-3 the used row, 4-7 the further row; null
    // for an empty slot.
    CProperty* GetItemAt(int slot) const;
    int SelectedSlot() const { return selected_; }
    int32_t Amount() const { return amount_; }
    // What the balance's boxes show: its digits, millions first.
    std::array<std::string, kDigitBoxes> BalanceDigits() const;
    // The label of the first button for the selected slot.
    const char* UseLabel() const;
    // Where the bar's marker stands for the chosen amount: at the bar's right
    // end for nothing, at its left end for the whole balance.
    Rect MarkerRect() const;
    const PropertyLayout& PaintedLayout() const { return layout_; }

private:
    // Each true when it changed what the dialog shows.
    bool ChooseOnBar(int x);
    bool Increase();
    bool Decrease();
    bool MoveSelected();
    bool SellSelected();
    bool Buy();
    bool SelectSlot(Point p);
    // Capped at the balance, nothing below 0, in round steps.
    bool SetAmount(int64_t amount);

    void DrawScreen(DeviceContext& dc) const;
    void DrawCards(DeviceContext& dc) const;
    void DrawBalance(DeviceContext& dc) const;
    void DrawAmount(DeviceContext& dc) const;
    void DrawButtons(DeviceContext& dc) const;
    void DrawDescription(DeviceContext& dc) const;

    CManager* manager_ = nullptr;
    int selected_ = kNoSlot;
    int32_t amount_ = 0;
    PropertyLayout layout_;
};

#pragma once

#include <array>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/SkillSelectionLayout.h"

class CPlayer;

// The skill selection: a table of the player's general training and his
// special skills with each one's level and the progress he would keep when
// he switched to it. A click highlights a row that can be chosen, OK (or a
// double click on the row) switches his training to it; cancel leaves him
// as he was. Opened through CPlayer::ShowSkillSelection:
//
//     player.ShowSkillSelection();
//
// A runner without a window may answer with a choice (0 general, i + 1
// special skill i), which OK then applies like a click.
class CSkillSelectionDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{300, 260};
    static constexpr int kTableRows = SkillSelectionLayout::kTableRows;

    // True unless the dialog was cancelled.
    bool RunForPlayer(CPlayer& player);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnOK() override;

    // What the last paint placed, and the state the tests check.
    const SkillSelectionLayout& PaintedLayout() const { return layout_; }
    int Selection() const { return selection_; }

private:
    std::string Title() const;
    // The choosable row under the point, 0 when none (the header is never chosen).
    int ChoosableRowAt(Point p) const;
    void ApplySelection();

    void PaintTable(DeviceContext& dc);
    // The table painted onto the window's picture alone.
    void RepaintTable();
    void PaintHeader(DeviceContext& dc) const;
    void PaintRow(DeviceContext& dc, int row) const;

    CPlayer* player_ = nullptr;
    int selection_ = kGeneralChoice;
    SkillSelectionLayout layout_;
    // Rewritten for every row the last paint drew.
    std::array<bool, kTableRows> rowChoosable_{};
    int paintedRows_ = 0;
};

#pragma once

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/SquadEvaluationLayout.h"
#include "squad/SquadEvaluation.h"

class CLeague;
class CPlayer;
class CTeam;

// The players evaluation: the club's squad cheapest per point first, seven
// rows at a time, with each player's points, benefit, cost per point and
// contract mood; a click selects a player and shows under the table how
// his points and his benefit come about, with a label of three words on
// what stands out about him. It changes nothing; a right click
// on a row shows the player's card, the close picture ends it.
//
//     CSquadEvaluationDlg dlg;
//     dlg.EvaluateTeam(club, league);
//
// A runner without a window is told the listed players in their order.
class CSquadEvaluationDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{600, 360};
    static constexpr int kShownPlayers = SquadEvaluationLayout::kTableRows - 1;

    // Evaluates the squad, then runs the dialog; true when it was closed with OK.
    bool EvaluateTeam(CTeam& team, CLeague& league);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last paint placed, and the state the tests check.
    const SquadEvaluationLayout& PaintedLayout() const { return layout_; }
    const SquadEvaluation& Evaluation() const { return evaluation_; }
    int ScrollPos() const { return scrollPos_; }
    int Selected() const { return selected_; }

private:
    int LastScrollPos() const;
    // The entry of the order a row of the table stands for (the header
    // counts as the one before the first shown).
    int EntryAtHeight(int y) const;
    CPlayer* ListedPlayer(int entry) const;

    void PaintTable(DeviceContext& dc) const;

    // The table painted onto the window's picture alone.

    void RepaintTable();
    void PaintHeader(DeviceContext& dc) const;
    void PaintPlayerRow(DeviceContext& dc, int row, int entry) const;
    void PaintMood(DeviceContext& dc, const Rect& cell, int satisfaction) const;
    void PaintScrollBar(DeviceContext& dc) const;
    void PaintDetail(DeviceContext& dc) const;

    CTeam* team_ = nullptr;
    SquadEvaluation evaluation_;
    int scrollPos_ = 0;
    int selected_ = 0;
    SquadEvaluationLayout layout_;
};

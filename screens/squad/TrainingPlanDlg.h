#pragma once

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/TrainingPlanLayout.h"

class CTeam;

// The training unit dialog: the 29 kinds of training about a circle that
// shows the chosen kind's picture. A click on a kind writes it into the
// current week's row at once, so the next training of the day runs it; a
// double click takes it and closes; cancel puts the unit's old kind back.
// The team's plans of the season stay as they are.
//
//     CTrainingPlanDlg dlg;
//     if (dlg.EditUnit(unit, team)) ...
//
// A runner without a window may answer with a choice (kind - 1), which OK
// then takes like a click.
class CTrainingPlanDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{400, 340};

    // True unless the dialog was cancelled; a unit outside the week
    // changes nothing and counts as cancelled.
    bool EditUnit(int unit, CTeam& team);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnOK() override;
    void OnCancel() override;

    // What the last paint placed, and the kind the unit has now.
    const TrainingPlanLayout& PaintedLayout() const { return layout_; }
    int Kind() const;

private:
    void SetKind(int kind);
    void PaintRing(DeviceContext& dc) const;
    // The labels of the old and the chosen kind and the picture, painted onto the window's picture alone.
    void RepaintChoice(int oldKind);

    CTeam* team_ = nullptr;
    int unit_ = 0;
    int oldKind_ = 0;
    TrainingPlanLayout layout_;
};

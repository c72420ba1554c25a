#pragma once

#include <vector>

#include "screens/squad/SpecialLineupLayout.h"
#include "squad/SpecialLineup.h"
#include "ui/ControlDialog.h"
#include "ui/ListBox.h"

class CTeam;

// The assistant coach's lineup tool of the lineup screen. Two lists of the
// squad in squad order, each row the position code, the strength class and
// the full name: the players selected in the first are always nominated,
// those in the second never; both start from the players' marks. A click
// on a criterion button sets the marks from the lists and ends the dialog
// with that choice, which the caller applies; cancel changes nothing.
// "game system" and "free system" are offered only where the club has an
// assistant coach.
//
//     CSpecialLineupDlg dlg;
//     dlg.SetTeam(club);
//     if (dlg.Open())
//         ApplySpecialLineup(club, dlg.Choice());
//
// A runner without a window is offered the names of the choices there are,
// in button order; its choice picks one with the lists' selections as they
// stand.
class CSpecialLineupDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{440, 290};
    // Where the name and the strength class start, from the row's start.
    static constexpr int kTabStops[] = {15, 30};

    CSpecialLineupDlg();

    // Fills both lists from the squad and selects the marked players.
    void SetTeam(CTeam& team);
    // True when the dialog ended with a choice; the marks are set then.
    bool Open();
    int Choice() const { return choice_; }
    // The choices the dialog offers, in button order.
    std::vector<int> OfferedChoices() const;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // Enter chooses nothing: only a criterion button ends with a choice.
    void OnOK() override {}

    // What the last layout placed, and the lists the tests select in.
    const SpecialLineupLayout& PaintedLayout() const { return layout_; }
    ListBox& AlwaysList() { return alwaysList_; }
    ListBox& NeverList() { return neverList_; }

private:
    bool HasAssistantCoach() const;
    void LayOut();
    // Sets the marks from the lists and ends with the choice.
    void Choose(int choice);

    void PaintFrame(DeviceContext& dc) const;
    void PaintCriteria(DeviceContext& dc) const;

    CTeam* team_ = nullptr;
    int choice_ = kNoSpecialLineup;
    SpecialLineupLayout layout_;
    ListBox alwaysList_;
    ListBox neverList_;
};

// The name of a choice as its button shows it; empty for no choice.
const char* SpecialLineupChoiceName(int choice);

/*
 * Runs the training unit dialog over one unit of g_weekTrainingRow: EditUnit records the unit and
 * its old kind, then hands the dialog to the current modal runner. Every change writes straight
 * into that row, so each way of cancelling writes oldKind_ back. Kind reads 0 until EditUnit has
 * set team_.
 */
#include "screens/squad/TrainingPlanDlg.h"

#include "squad/Training.h"
#include "ui/DialogUnits.h"

namespace {

uint8_t& WeekUnit(int unit) { return g_weekTrainingRow[static_cast<size_t>(unit)]; }

// Kinds run from 1; a runner's choice is 0-based, so choice 0 means kind 1.
bool IsKind(int kind) { return kind >= 1 && kind <= kTrainingUnitKindCount; }

}  // namespace

bool CTrainingPlanDlg::EditUnit(int unit, CTeam& team) {
    if (unit < 0 || unit >= UnitsPerWeekInRow())
        return false;
    team_ = &team;
    unit_ = unit;
    // Kept before the dialog runs, so that a cancel can restore it.
    oldKind_ = WeekUnit(unit);
    return CurrentModalRunner().Run(*this);
}

int CTrainingPlanDlg::Kind() const { return team_ ? WeekUnit(unit_) : 0; }

void CTrainingPlanDlg::SetKind(int kind) { WeekUnit(unit_) = static_cast<uint8_t>(kind); }

ModalRecord CTrainingPlanDlg::Describe() const {
    ModalRecord r;
    r.kind = "training unit";
    r.title = "change training unit";
    r.extra = unit_;
    for (const char* name : g_trainingUnitNames)
        r.choiceLabels.push_back(name);
    return r;
}

// An OK without a choice keeps whatever the clicks have already written.
void CTrainingPlanDlg::Accept(const ModalAnswer& answer) {
    if (!team_)
        return;
    if (!answer.ok)
        return SetKind(oldKind_);
    if (answer.choice && IsKind(*answer.choice + 1))
        SetKind(*answer.choice + 1);
}

void CTrainingPlanDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutTrainingPlan(ClientRect());
}

void CTrainingPlanDlg::OnOK() { EndModal(true); }

void CTrainingPlanDlg::OnCancel() {
    SetKind(oldKind_);
    EndModal(false);
}

void CTrainingPlanDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return OnOK();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    // The old kind is passed so that its label is inverted back to plain.
    if (const int kind = layout_.KindAt(p); kind > 0 && kind != Kind()) {
        const int old = Kind();
        SetKind(kind);
        RepaintChoice(old);
    }
}

void CTrainingPlanDlg::OnLButtonDblClk(unsigned, Point p) {
    if (const int kind = layout_.KindAt(p); kind > 0) {
        SetKind(kind);
        OnOK();
    }
}

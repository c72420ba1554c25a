/*
 * Runs the skill selection for one player and handles its input; painting is done elsewhere.
 * RunForPlayer stores the player, starts from his current choice and hands the dialog to the
 * current modal runner. That runner either shows the window or uses Describe and Accept. Clicks
 * find rows through ChoosableRowAt, which knows only the rows and choosability the last paint
 * recorded. The choice reaches the player only through ApplySelection, by way of OK, a double
 * click or an accepted answer.
 */
#include "screens/squad/SkillSelectionDlg.h"

#include "ui/DialogUnits.h"
#include "world/Player.h"
#include "world/PlayerNames.h"

void CPlayer::ShowSkillSelection() {
    CSkillSelectionDlg dlg;
    dlg.RunForPlayer(*this);
}

bool CSkillSelectionDlg::RunForPlayer(CPlayer& player) {
    player_ = &player;
    selection_ = CurrentSkillChoice(player);
    // Cleared so that no row counts as choosable until a paint has run for this player.
    rowChoosable_.fill(false);
    paintedRows_ = 0;
    return CurrentModalRunner().Run(*this);
}

std::string CSkillSelectionDlg::Title() const {
    if (!player_)
        return "";
    std::string title = player_->firstName;
    if (!player_->nickname.empty())
        title += " '" + player_->nickname + "'";
    return title + " " + player_->lastName + " - skill selection";
}

ModalRecord CSkillSelectionDlg::Describe() const {
    ModalRecord r;
    r.kind = "skill selection";
    r.title = Title();
    r.extra = selection_;
    if (player_) {
        r.choiceLabels.push_back("general");
        // Labels follow choice numbers: label 0 is general, label i is choice i.
        for (int choice = 1; choice < SkillChoiceCount(*player_); ++choice)
            r.choiceLabels.push_back(g_skillNames[SkillChoiceNameIndex(*player_, choice)]);
    }
    return r;
}

void CSkillSelectionDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok || !player_)
        return;
    // A choice the player cannot take is ignored, and the current selection is applied instead.
    if (answer.choice && DescribeSkillChoice(*player_, *answer.choice).choosable)
        selection_ = *answer.choice;
    ApplySelection();
}

void CSkillSelectionDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutSkillSelection(ClientRect());
}

int CSkillSelectionDlg::ChoosableRowAt(Point p) const {
    // Row 0 is the header, so the search starts at 1. A hit on a locked row returns 0 at once
    // rather than searching on.
    for (int row = 1; row < paintedRows_; ++row)
        if (layout_.Row(row).Contains(p))
            return rowChoosable_[static_cast<size_t>(row)] ? row : 0;
    return 0;
}

void CSkillSelectionDlg::ApplySelection() { ApplySkillChoice(*player_, selection_); }

void CSkillSelectionDlg::OnOK() {
    ApplySelection();
    EndModal(true);
}

void CSkillSelectionDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return OnOK();
    if (layout_.cancel.Contains(p))
        return EndModal(false);
    const int row = ChoosableRowAt(p);
    // Row n shows choice n - 1. Clicking the row that is already selected repaints nothing.
    if (row > 0 && row - 1 != selection_) {
        selection_ = row - 1;
        RepaintTable();
    }
}

void CSkillSelectionDlg::OnLButtonDblClk(unsigned, Point p) {
    if (const int row = ChoosableRowAt(p); row > 0) {
        selection_ = row - 1;
        OnOK();
    }
}

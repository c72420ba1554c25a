/*
 * Each request builds its dialog on the stack and runs it to its end before returning; the player
 * card is shown by the player itself.
 */
#include "screens/career/SkillDialogs.h"

#include "screens/career/CoachingSkillDlg.h"
#include "screens/career/SkillLevelsDlg.h"
#include "world/Player.h"

void PaintedSkillDialogs::Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) {
    CCoachingSkillDlg dlg;
    dlg.Open(skill, mode, caption);
}

void PaintedSkillDialogs::DistributeSkillPoints() {
    CSkillLevelsDlg dlg;
    // Opens the distribution, so the group argument goes unused.
    dlg.Open(false, 0);
}

void PaintedSkillDialogs::ShowPlayerCard(CPlayer& player) { player.ShowCard(CPlayer::kOtherPlayerCard); }

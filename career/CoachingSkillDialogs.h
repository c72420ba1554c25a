#pragma once

#include <string>

class CCoachingSkill;
class CPlayer;

// How the player meets the manager's coaching skills: a skill he has just
// gained is announced, and after his coaching level has moved he spreads
// the points of his six skill groups anew. The rules speak only through
// this; the program installs its painted dialogs behind it (screens/).
// With none installed each goes to the dialog runner as a plain box
// ("coaching skill", "skill levels"), and the group points are brought to
// six times the level as a dialog that ends untouched would leave them.
enum class SkillAnnouncement : int { kCommitment = 1, kWork = 2, kSuccess = 8 };

class CoachingSkillDialogs {
public:
    virtual ~CoachingSkillDialogs() = default;
    // Shows the skill's card under the caption.
    virtual void Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) = 0;
    // Lets the player spread the group points; they sum to six times the
    // coaching level afterwards, whatever he does.
    virtual void DistributeSkillPoints() = 0;
    // Shows the card of a player a skill lets the manager look at closely;
    // without a painted card a plain box "player card" with his name.
    virtual void ShowPlayerCard(CPlayer& player);
};

void AnnounceSkill(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption);
void DistributeSkillPoints();
void ShowSkillPlayerCard(CPlayer& player);
// Installs the dialogs (null: none); returns the ones installed before.
CoachingSkillDialogs* SetCoachingSkillDialogs(CoachingSkillDialogs* dialogs);
// The dialogs in use: the installed ones, else the plain boxes.
CoachingSkillDialogs& CurrentCoachingSkillDialogs();

// The words of the plain boxes, which the painted dialogs show as well.
std::string SkillAnnouncementText(SkillAnnouncement mode);
// "improved by 1 level" while the points fall short of six times the
// level, else "worsened by 1 level".
std::string LevelChangeText();

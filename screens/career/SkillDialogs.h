#pragma once

#include "career/CoachingSkillDialogs.h"

// The painted dialogs behind the rules' coaching skills while the main
// window lives: the coaching skill dialog announces a skill, the skill
// levels dialog distributes the group points, the player card shows a
// player a skill lets the manager look at. It hands back the dialogs
// it replaced.
class PaintedSkillDialogs : public CoachingSkillDialogs {
public:
    PaintedSkillDialogs() : previous_(SetCoachingSkillDialogs(this)) {}
    ~PaintedSkillDialogs() override { SetCoachingSkillDialogs(previous_); }
    PaintedSkillDialogs(const PaintedSkillDialogs&) = delete;
    PaintedSkillDialogs& operator=(const PaintedSkillDialogs&) = delete;

    void Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) override;
    void DistributeSkillPoints() override;
    void ShowPlayerCard(CPlayer& player) override;

private:
    CoachingSkillDialogs* previous_;
};

#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>

#include "career/CoachingSkillDialogs.h"

class CManager;

// Counts the coaching skills the manager gains by where they come from,
// standing in front of the dialogs it found while it lives; the skills he
// holds when it is made count as those of the start.
class SkillTally : public CoachingSkillDialogs {
public:
    SkillTally();
    ~SkillTally() override;
    SkillTally(const SkillTally&) = delete;
    SkillTally& operator=(const SkillTally&) = delete;

    void Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) override;
    void DistributeSkillPoints() override;

    size_t start = 0;
    size_t work = 0;
    size_t engagements = 0;
    size_t titles = 0;
    size_t levelChanges = 0;
    // Skills gained stay when his level falls: he may hold what his
    // highest level allowed.
    int highestLevel = 0;

private:
    CoachingSkillDialogs* previous_;
};

// The manager of a managed club after a change of season: his own money,
// the seasons his club reached his target, what he owns, his coaching
// level with his skills by origin, and his diary, which the new season
// starts afresh (its marker alone; anything more is a fault), and more
// skills than his highest level let him hold is one too. False on a fault.
bool PrintManagerReport(std::ostream& out, const CManager& manager, const SkillTally& skills, int year);

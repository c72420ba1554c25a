/*
 * SkillTally puts itself in place as the coaching-skill dialog handler while it lives. It counts
 * announcements by mode and point distributions, and passes each call on to the handler it
 * replaced. PrintManagerReport prints the manager's balance, property, coaching level and skill
 * origins with those counts. It returns false if he holds too many skills or if his diary holds
 * more than one word.
 */
#include "tools/simulate/ManagerReport.h"

#include <algorithm>
#include <ostream>

#include "career/CoachingSkillTables.h"

#include "platform/Text.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"

namespace {

void PrintProperty(std::ostream& out, const char* list, const std::vector<std::unique_ptr<CProperty>>& items) {
    out << "  " << list << ":";
    if (items.empty())
        out << " none";
    const char* separator = " ";
    for (const auto& item : items) {
        out << separator << Format("%s worth %u", Cp1252ToUtf8(item->GetName()).c_str(), item->GetValue());
        separator = ", ";
    }
    out << "\n";
}

}  // namespace

// start is the skill count when the tally is made; previous_ keeps the handler it replaced, which
// the destructor restores.
SkillTally::SkillTally()
    : start(g_manager.coachingSkills.size()),
      highestLevel(g_manager.coachingLevel),
      previous_(SetCoachingSkillDialogs(this)) {}

SkillTally::~SkillTally() { SetCoachingSkillDialogs(previous_); }

void SkillTally::Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) {
    // Modes other than kWork and kCommitment count as titles.
    ++(mode == SkillAnnouncement::kWork ? work : mode == SkillAnnouncement::kCommitment ? engagements : titles);
    // The old handler is put back for the forwarded call, so the call does not come back to this
    // tally; the tally then reinstalls itself.
    SetCoachingSkillDialogs(previous_);
    CurrentCoachingSkillDialogs().Announce(skill, mode, caption);
    SetCoachingSkillDialogs(this);
}

void SkillTally::DistributeSkillPoints() {
    ++levelChanges;
    SetCoachingSkillDialogs(previous_);
    CurrentCoachingSkillDialogs().DistributeSkillPoints();
    SetCoachingSkillDialogs(this);
    // Keeps the highest level reached, so the skill limit check allows for a level that later
    // fell.
    highestLevel = std::max<int>(highestLevel, g_manager.coachingLevel);
}

bool PrintManagerReport(std::ostream& out, const CManager& manager, const SkillTally& skills, int year) {
    out << Format("The manager after the change of season %d: balance %d, placing bonuses %d, diary %zu word(s)\n",
                  year, manager.balance, manager.placingBonusCount, manager.diary.size());
    PrintProperty(out, "in use", manager.usedProperty);
    PrintProperty(out, "further", manager.furtherProperty);
    const size_t held = manager.coachingSkills.size();
    out << Format("  coaching level %d after %zu change(s), skill points %d %d %d %d %d %d, %zu skill(s) of at most "
                  "%zu: %zu from the start, %zu from work, %zu from engagements, %zu from titles\n",
                  manager.coachingLevel, skills.levelChanges, manager.skillGroupPoints[0], manager.skillGroupPoints[1],
                  manager.skillGroupPoints[2], manager.skillGroupPoints[3], manager.skillGroupPoints[4],
                  manager.skillGroupPoints[5], held, manager.UsableSkillCount(), skills.start, skills.work,
                  skills.engagements, skills.titles);
    bool kept = true;
    // The limit comes from the highest level seen, capped at 10.
    if (held > g_usableSkillsByLevel[static_cast<size_t>(std::min(skills.highestLevel, 10))]) {
        out << "FAULT: he holds more coaching skills than his level lets him\n";
        kept = false;
    }
    if (manager.diary.size() != 1) {
        out << "FAULT: the new season's diary holds more than its marker\n";
        kept = false;
    }
    return kept;
}

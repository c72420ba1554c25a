/*
 * Routes coaching-skill announcements, skill-point distribution and player cards to the installed
 * dialogs. When none is installed, they go to plain boxes run by the current modal runner. The
 * plain boxes carry only a record of what they show and choose nothing. After the plain
 * distribution box, the manager's skill points are rebalanced.
 */
#include "career/CoachingSkillDialogs.h"

#include <numeric>
#include <utility>

#include "platform/ModalRunner.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"
#include "world/Player.h"

namespace {

CoachingSkillDialogs* g_dialogs = nullptr;

// A box that only shows something; whatever answers it, nothing is chosen.
class PlainSkillBox : public ModalDialog {
public:
    explicit PlainSkillBox(ModalRecord record) : record_(std::move(record)) {}
    ModalRecord Describe() const override { return record_; }
    void Accept(const ModalAnswer&) override {}

private:
    ModalRecord record_;
};

// The boxes as the dialog runner sees them when no window paints them.
class PlainSkillDialogs : public CoachingSkillDialogs {
public:
    void Announce(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) override {
        ModalRecord record;
        record.kind = "coaching skill";
        record.title = caption;
        record.text = skill.GetName() + "\n" + SkillAnnouncementText(mode);
        // The extra value is the mode's number: 1, 2 or 8.
        record.extra = static_cast<int>(mode);
        PlainSkillBox box(std::move(record));
        CurrentModalRunner().Run(box);
    }
    void DistributeSkillPoints() override {
        ModalRecord record;
        record.kind = "skill levels";
        record.title = "distribut skills";
        record.text = LevelChangeText();
        PlainSkillBox box(std::move(record));
        CurrentModalRunner().Run(box);
        // Runs after the box whatever its answer, so the points are brought in line although the
        // plain box lets nothing be chosen.
        g_manager.RebalanceSkillPoints();
    }
};

}  // namespace

std::string SkillAnnouncementText(SkillAnnouncement mode) {
    switch (mode) {
    case SkillAnnouncement::kCommitment:
        return "A new coaching skill is gained due to the good commitment.";
    case SkillAnnouncement::kWork:
        return "A new coaching skill is gained due to the good work.";
    case SkillAnnouncement::kSuccess:
        return "A new coaching skill is gained due to the success.";
    }
    // A value outside the three modes gives empty text.
    return {};
}

std::string LevelChangeText() {
    const CManager& m = g_manager;
    const int points = std::accumulate(m.skillGroupPoints.begin(), m.skillGroupPoints.end(), 0);
    // For example, six groups at coaching level 3 holding 17 points in all give 17 < 18, so
    // "improved"; 18 or more give "worsened".
    return points < CManager::kSkillGroups * m.coachingLevel ? "improved by 1 level" : "worsened by 1 level";
}

void AnnounceSkill(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) {
    CurrentCoachingSkillDialogs().Announce(skill, mode, caption);
}

void DistributeSkillPoints() { CurrentCoachingSkillDialogs().DistributeSkillPoints(); }

void ShowSkillPlayerCard(CPlayer& player) { CurrentCoachingSkillDialogs().ShowPlayerCard(player); }

void CoachingSkillDialogs::ShowPlayerCard(CPlayer& player) {
    ModalRecord record;
    record.kind = "player card";
    record.title = player.GetDisplayName(false);
    PlainSkillBox box(std::move(record));
    CurrentModalRunner().Run(box);
}

CoachingSkillDialogs& CurrentCoachingSkillDialogs() {
    // Function-local, so the fallback exists from the first call on, and dialogs installed later
    // take precedence over it.
    static PlainSkillDialogs plain;
    return g_dialogs ? *g_dialogs : plain;
}

CoachingSkillDialogs* SetCoachingSkillDialogs(CoachingSkillDialogs* dialogs) {
    // Returning the previous dialogs lets a caller put them back after a nested install.
    CoachingSkillDialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}

#include "career/ManagerAppointmentEffects.h"

#include <memory>

#include "platform/PlayerMessages.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kVisitFormSteps = 1;
constexpr int kVisitMotivationSteps = 5;
constexpr uint32_t kEngagementFailedBox = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kEngagementFailedPicture = 1;

// The season's visits were counted when the visit was booked: every
// booked visit is held, however many are left for later bookings.
void VisitPatient(CTeam& club, int squadIndex) {
    if (static_cast<size_t>(squadIndex) >= club.squad.size())
        return;
    CPlayer& player = *club.squad[static_cast<size_t>(squadIndex)];
    player.ChangeForm(kVisitFormSteps);
    player.ChangeMotivation(kVisitMotivationSteps);
}

// A skill beyond the number his coaching level lets him hold is lost as
// though the engagement had brought nothing.
void HoldEngagement(int kind) {
    auto skill = std::make_unique<CCoachingSkill>();
    if (skill->GenerateForEngagement(kind - DiaryKind::kFirstWorkEngagement) &&
        g_manager.coachingSkills.size() < g_manager.UsableSkillCount()) {
        g_manager.coachingSkills.push_back(std::move(skill));
        g_manager.coachingSkills.back()->ShowEngagementSkill();
        return;
    }
    TellPlayer({"engagement not successfully", "Unfortunately you could achieve nothing.", kEngagementFailedBox,
                kEngagementFailedPicture});
}

}  // namespace

void HoldAppointmentEffects(int kind, int value, uint32_t data) {
    if (kind >= DiaryKind::kFirstWorkEngagement && kind <= DiaryKind::kLastWorkEngagement)
        return HoldEngagement(kind);
    // The visit and the commitments are his club's business: held without a
    // club they would change the stand-in for no club and give it youth players.
    if (!g_manager.HasClub())
        return;
    if (kind == DiaryKind::kHospitalVisit)
        return VisitPatient(*g_manager.club, value);
    if (kind >= DiaryKind::kFirstCommitment && kind <= DiaryKind::kLastCommitment)
        HoldCommitment(*g_manager.club, kind, data);
}

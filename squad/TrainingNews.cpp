// The words of the training's player events.
#include "squad/TrainingNews.h"

#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/PlayerNames.h"

namespace {

// The pop-up box flags for every training notice that carries a caption.
constexpr uint32_t kTrainingNewsEventBox = MSG_TEAM | MSG_OK | MSG_BLUE;  // 0xA1
// The extra value each kind of notice passes to its pop-up box; an improved skill passes none.
constexpr int kSicknessExtra = 5;
constexpr int kAbsenceExtra = 2;
constexpr int kImprovedExtra = 0;
constexpr uint32_t kReturnNewsColour = 0x080810;

std::string SkillName(const CPlayer& player, int skill) {
    // A goalkeeper's skill is looked up past the keeper offset in the shared name table; an index
    // outside the table gives an empty name.
    const int entry = skill + (player.IsGoalkeeper() ? kKeeperSkillNameOffset : 0);
    return entry >= 0 && entry < kSkillNameCount ? g_skillNames[entry] : "";
}

}  // namespace

TrainingNotice DescribeSickness(const CPlayer& player, const std::string& sickness, int days) {
    const std::string name = player.GetDisplayName(false);
    return {name + " sick", CManager::kNewsRed, "player is sick",
            name + " suffers from " + sickness + Format(" and will not be available for %d days.", days),
            kSicknessExtra};
}

// A vacation or a job absence gets its own wording; only the job text's pronoun depends on the
// women's game.
TrainingNotice DescribeAbsence(const CPlayer& player, bool vacation, bool womensGame, int days) {
    const std::string name = player.GetDisplayName(false);
    if (vacation)
        return {name + " on vacation", CManager::kNewsRed, "player on vacation",
                name + Format(" is going on vacation, and will not be available for %d days.", days), kAbsenceExtra};
    const char* caption = womensGame ? "player busy with her job" : "player busy with his job";
    const char* text = womensGame ? " is informing you that she doesn't have time for the club the next %d days."
                                  : " is informing you that he doesn't have time for the club the next %d days.";
    return {name + " busy with the job", CManager::kNewsRed, caption, name + Format(text, days), kAbsenceExtra};
}

TrainingNotice DescribeSkillImproved(const CPlayer& player, int skill) {
    const std::string skillName = SkillName(player, skill);
    // The news line names the player by first and last name, while the box text uses his display
    // name.
    return {player.firstName + " " + player.lastName + " : Skill " + skillName + " improved", CManager::kNewsGreen,
            "improved skill",
            player.GetDisplayName(false) + " has improved his skill " + skillName +
                " and is now able to concentrate on a new challenge.",
            kImprovedExtra};
}

TrainingNotice DescribeReturn(const CPlayer& player, bool toYouthTeam) {
    const char* where = toYouthTeam ? " is going back to the youth team." : " is going back to the amateur team.";
    // With an empty caption and text, Announce adds only this news line, in the return colour, and
    // shows no box.
    return {player.GetDisplayName(false) + where, kReturnNewsColour, "", "", 0};
}

// Every notice goes to the manager's news; the pop-up box follows only when a caption is set.
void Announce(const TrainingNotice& notice) {
    g_manager.AddNews(notice.news, notice.newsColour);
    if (notice.caption.empty())
        return;
    TellPlayer({notice.caption, notice.text, kTrainingNewsEventBox, notice.boxExtra});
}

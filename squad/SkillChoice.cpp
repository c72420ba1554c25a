/*
 * Maps choice numbers onto a player's skill training: choice 0 is general training and choice i +
 * 1 is skill i, read through GetSkillTrainingState and applied through SetSkillTraining.
 */
#include "squad/SkillChoice.h"

#include "world/Player.h"
#include "world/PlayerNames.h"

namespace {

constexpr int kMaxShownProgress = 500;

}  // namespace

int SkillChoiceCount(const CPlayer& player) { return 1 + (player.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount); }

// A row that cannot be chosen shows the skill's present level, so a
// skill at the top shows its best picture.
SkillChoiceRow DescribeSkillChoice(const CPlayer& player, int choice) {
    if (choice < kGeneralChoice || choice >= SkillChoiceCount(player))
        return {};
    SkillChoiceRow row;
    row.choosable = player.GetSkillTrainingState(choice - 1, row.level, row.progress);
    if (!row.choosable) {
        // Example: a skill at level 5 that cannot be chosen shows level 3; a level or progress
        // still outside its shown range afterwards shows 0.
        row.level = row.level >= kShownSkillLevels ? kShownSkillLevels - 1 : row.level;
        row.progress = 0;
    }
    if (row.level < 0 || row.level >= kShownSkillLevels)
        row.level = 0;
    if (row.progress < 0 || row.progress > kMaxShownProgress)
        row.progress = 0;
    return row;
}

int CurrentSkillChoice(const CPlayer& player) {
    const int skill = player.GetSkillInTraining();
    // A negative skill means no special skill is in training.
    return skill < 0 ? kGeneralChoice : skill + 1;
}

int SkillChoiceNameIndex(const CPlayer& player, int choice) {
    return choice - 1 + (player.IsGoalkeeper() ? kKeeperSkillNameOffset : 0);
}

bool ApplySkillChoice(CPlayer& player, int choice) {
    if (choice == CurrentSkillChoice(player) || !DescribeSkillChoice(player, choice).choosable)
        return false;
    const uint8_t training = player.skillTraining;
    const uint8_t progress = player.skillProgress;
    player.SetSkillTraining(choice - 1);
    // Comparing the two fields before and after reports false when SetSkillTraining left both as
    // they were.
    return player.skillTraining != training || player.skillProgress != progress;
}

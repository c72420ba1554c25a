// A player's special skills: changing them, training them, losing them.
#include <algorithm>
#include <vector>

#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"

namespace {

// The training byte keeps the level in bits 5-6 and the trained skill in bits 0-4.
constexpr int kMaxProgress = CPlayer::kMaxSkillProgress;
constexpr int kTrainingLevelShift = 5;
constexpr uint8_t kTrainingLevelMask = 0x60;
constexpr uint8_t kTrainedSkillMask = 0x1F;

// For example, the byte 0x45 gives (0x40) >> 5 = level 2.
int TrainingLevel(uint8_t trainingByte) { return (trainingByte & kTrainingLevelMask) >> kTrainingLevelShift; }

}  // namespace

int CPlayer::GetSkillTrainingLevel() const { return TrainingLevel(skillTraining); }

namespace {

struct OffLevelSkill {
    int skill;
    int level;
};

constexpr uint32_t kDeclineNewsColour = 0x60;
constexpr uint32_t kPlayerEventBox = 0xA1;
constexpr int kPlayerEventExtra = 1;

// Builds the notice text once and uses it twice: the news line goes to the manager and the caption
// and text to the player message.
void AnnounceSkillDecline(const CPlayer& player, const SkillDecline& decline) {
    const SkillDeclineNotice notice = DescribeSkillDecline(player, decline);
    g_manager.AddNews(notice.news, kDeclineNewsColour);
    TellPlayer({notice.caption, notice.text, kPlayerEventBox, kPlayerEventExtra});
}

}  // namespace

bool CPlayer::ChangeSkillLevel(int skill, int delta) {
    // A skill past the ten (a damaged training byte) changes nothing, not even another's reset.
    if (skill < 0 || skill >= kSkillCount)
        return false;
    std::vector<OffLevelSkill> off;
    // Only the first two off-level skills are gathered, since at most two may be off at once.
    for (int s = 0; s < kSkillCount && off.size() < 2; ++s)
        if (GetSkillLevel(s) != kNormalSkill)
            off.push_back({s, GetSkillLevel(s)});

    const bool isOneOfThem = std::any_of(off.begin(), off.end(), [&](const OffLevelSkill& o) { return o.skill == skill; });
    if (off.size() == 2 && !isOneOfThem) {
        // Only two skills may be off the normal level: make room for this one.
        const OffLevelSkill& a = off[0];
        const OffLevelSkill& b = off[1];
        // Deficits are kept before raised skills; when both are deficits there is no room, and
        // nothing changes.
        if (a.level == kSkillDeficit && b.level == kSkillDeficit)
            return false;
        int reset;
        if (a.level == kSkillDeficit)
            reset = b.skill;
        else if (b.level == kSkillDeficit)
            reset = a.skill;
        else
            reset = a.level < b.level ? a.skill : b.skill;
        SetSkillLevel(reset, kNormalSkill);
    }
    const int level = GetSkillLevel(skill) + delta;
    // The new level must stay within kSkillDeficit to kTopSkillLevel, or the call returns false
    // without setting it.
    if (level < kSkillDeficit || level > kTopSkillLevel)
        return false;
    SetSkillLevel(skill, level);
    return true;
}

void CPlayer::AddTrainingProgress(int focus) {
    const int inTraining = GetSkillInTraining();
    if (focus >= kSkillCount)
        focus -= kSkillCount;
    const int talent = GetTalent();
    const int level = std::max(TrainingLevel(skillTraining), 1);
    // Three points per talent step (talent 0 counts as 1), minus three per level above 1. For
    // example, talent 2 at level 1 gives 6, and at level 2 gives 3.
    int points = (talent == 0 ? 3 : talent * 3) - (level - 1) * 3;
    points += HasStyleTrait(kDiligentPlayer) ? 1 : 0;

    int progress = skillProgress;
    // In general training the points always count. In skill training they count only when the
    // focus is the skill being trained.
    if (inTraining < 0) {
        progress += points;
        if (progress > kMaxProgress) {
            // The level rises only while it is at most 2 and the talent is at least the level plus
            // one. For example, talent 3 at level 1 rises to 2, and the byte becomes 0x40.
            if (level - 1 <= talent - 2 && level - 1 < 2) {
                progress = 0;
                // This clears the skill bits, so training stays general at the new level.
                skillTraining = static_cast<uint8_t>((level + 1) << kTrainingLevelShift);
            } else {
                progress = kMaxProgress;
            }
        }
    } else if (inTraining == focus) {
        progress += points;
    }
    // The progress never leaves its range, so it cannot wrap around.
    skillProgress = static_cast<uint8_t>(std::clamp(progress, 0, kMaxProgress));
}

bool CPlayer::GetSkillTrainingState(int skill, int& level, int& progress) const {
    const int inTraining = GetSkillInTraining();
    // A skill already in training reports its byte's level and raw progress unchanged.
    if (skill >= 0 && skill == inTraining) {
        level = TrainingLevel(skillTraining);
        progress = skillProgress;
        return true;
    }
    int l;
    if (skill >= 0)
        l = GetSkillLevel(skill);
    else
        l = inTraining < 0 ? TrainingLevel(skillTraining) : 1;
    // The level is given also when the skill can go no further: the choice
    // shows a greyed skill at its real level.
    level = l;
    // Progress is 0 and the result false when the skill can't rise: above the talent or at the top
    // level.
    if (l > GetTalent() || l >= kTopSkillLevel) {
        progress = 0;
        return false;
    }
    // Progress is rescaled to the target level. For general training, each level from l to g - 1
    // adds k full bars; skill progress is divided by 16; both are then divided by l. For example,
    // g = 1, progress 30, l = 1 gives 30.
    const int g = std::max(TrainingLevel(skillTraining), 1);
    int v = g * skillProgress;
    if (inTraining < 0) {
        for (int k = g - 1; k >= l; --k)
            v += k * kMaxProgress;
    } else {
        v /= 16;
    }
    if (l != 0)
        v /= l;
    progress = std::min(v, kMaxProgress);
    return true;
}

void CPlayer::SetSkillTraining(int skill) {
    const int inTraining = GetSkillInTraining();
    // Asking for the skill already in training, or for general training while no skill is trained,
    // keeps the current progress.
    if (skill == inTraining || (skill < 0 && inTraining < 0))
        return;
    int level = 0;
    int progress = 0;
    if (skill < 0) {
        GetSkillTrainingState(-1, level, progress);
        skillProgress = static_cast<uint8_t>(progress);
        // Back to general training, the skill's progress is carried over through the level-1
        // scale, divided by 16.
        skillTraining = kGeneralTrainingStart;
    } else if (GetSkillTrainingState(skill, level, progress)) {
        skillProgress = static_cast<uint8_t>(progress);
        // The stored level is the target skill's own level from GetSkillTrainingState, not the
        // level held in the old byte.
        skillTraining = static_cast<uint8_t>(level << kTrainingLevelShift | (skill & kTrainedSkillMask) | kSkillInTraining);
    }
}

std::string CPlayer::GetSkillInTrainingName() const {
    int skill = GetSkillInTraining();
    if (skill < 0)
        return "";
    if (IsGoalkeeper())
        skill += kKeeperSkillNameOffset;
    // A goalkeeper may still train a field skill from an earlier position: past the names.
    return skill < kSkillNameCount ? g_skillNamesLong[skill] : "";
}

void CPlayer::GetAttackDefenceRatings(int& attack, int& defence) const {
    // Integer division truncates toward zero. For example, 195 cm gives 1, 175 cm gives 0 and 160
    // cm gives -2.
    const int h = (height - 180) / 10;
    const int s = GetStrengthClass();
    int attackSkills = h;
    for (int skill : {kSkillAcceleration, kSkillCreativity, kSkillDuelling, kSkillTrickshots, kSkillShotPower,
                      kSkillJumping, kSkillShotPrecision, kSkillTechnique})
        attackSkills += GetSkillLevel(skill);
    int defenceSkills = h;
    for (int skill : {kSkillFitness, kSkillDuelling, kSkillBlocking, kSkillJumping, kSkillTechnique})
        defenceSkills += GetSkillLevel(skill);
    // For example, strength class 5 and an attack sum of 4 give 20 / 13 = 1. Both ratings are kept
    // within 0-3.
    attack = std::clamp(s * attackSkills / 13, 0, 3);
    defence = std::clamp(s * defenceSkills / 8, 0, 3);
}

SkillDecline CPlayer::DeclineSkill() {
    SkillDecline decline;
    // Half of the declines take a level off a skill and half cut the strength offset.
    if (RandBelow(2) == 0) {
        std::vector<int> candidates;
        for (int s = 0; s < kSkillCount; ++s)
            if (GetSkillLevel(s) > kNormalSkill)
                candidates.push_back(s);
        // With no raised skill, any skill may be drawn; for a goalkeeper, only from the first
        // kKeeperSkillCount.
        if (candidates.empty())
            candidates.push_back(RandBelow(IsGoalkeeper() ? kKeeperSkillCount : kSkillCount));
        const int skill = candidates[RandBelow(static_cast<int>(candidates.size()))];
        // When ChangeSkillLevel refuses, the decline stays kNone, and nothing is announced.
        if (ChangeSkillLevel(skill, -1))
            decline = {SkillDecline::kSkillLost, skill, 0};
    } else {
        const int delta = -(5 + RandBelow(10));
        AddStrengthOffset(delta);
        decline = {SkillDecline::kDefenceReduced, -1, delta};
    }
    // Only players of the user's club are announced.
    if (decline.kind != SkillDecline::kNone && IsUserClubPlayer(this))
        AnnounceSkillDecline(*this, decline);
    return decline;
}

SkillDeclineNotice DescribeSkillDecline(const CPlayer& player, const SkillDecline& decline) {
    const std::string name = player.GetDisplayName(false);
    if (decline.kind == SkillDecline::kSkillLost) {
        const int entry = decline.skill + (player.IsGoalkeeper() ? kKeeperSkillNameOffset : 0);
        // A goalkeeper may lose a field skill from an earlier position: past the names.
        const std::string skill = entry >= 0 && entry < kSkillNameCount ? g_skillNames[entry] : "";
        return {name + " : Skill " + skill + " worsened", "lost skill",
                name + " has lost the skill " + skill + " and has to work harder again."};
    }
    if (decline.kind == SkillDecline::kDefenceReduced)
        return {name + " : defence strength reduced", "defense deficit",
                name + Format(" is getting worse at the defence. The defence strength reduces by %d %%",
                              -decline.offsetChange)};
    // A kNone decline gives an empty notice.
    return {};
}

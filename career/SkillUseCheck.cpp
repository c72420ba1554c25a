#include <cstdlib>

#include "world/CoachingSkill.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// A youth or amateur player on trial, or one whose return is held back, is
// in the squad only for a while: no skill is spent on him.
constexpr uint16_t kOnlyForAWhile = CPlayer::kOnTrial | CPlayer::kReturnHeldBack;

enum PlayerSelection : int {
    kYoungerThan = 2,
    kMotivationBelow = 3,
    kFormBelow = 4,
    kOlderThan = 5,
    kStrengthClassBelow = 6,
    kStrengthOffsetBelow = 7,
};

// The longest contract a binding bond may still extend.
constexpr int kMostYearsToExtend = 4;

constexpr char kYouthEmpty[] = "There is nobody in the youth team.";
constexpr char kMoodPresent[] = "The fan attitude is already present.";

bool MeetsRule(const CCoachingSkill& skill, const CPlayer& p) {
    const int param = skill.ruleParam;
    switch (skill.selectionRule) {
    case kYoungerThan:
        return p.GetAge() < param;
    case kMotivationBelow:
        return p.motivation < param;
    case kFormBelow:
        return p.GetForm() < param;
    case kOlderThan:
        return p.GetAge() > param;
    case kStrengthClassBelow:
        return p.GetStrengthClass() < param;
    case kStrengthOffsetBelow:
        return p.strengthOffset < param;
    default:
        return true;
    }
}

// The player effects that cannot work on him refuse silently.
bool PlayerTakes(int kind, bool benefit, const CPlayer& p) {
    switch (kind) {
    case 4:
        return benefit || (p.positionExperience & CPlayer::kPositionCountMask) != 0;
    case 7:
        return !p.IsGoalkeeper();
    case 11:
        if (benefit)
            return p.IsProfessional() && p.contractYears <= kMostYearsToExtend;
        return p.GetFixedTransferFee() == 0;
    case 12:
        return p.IsProfessional() && !p.HasExtensionOption(!benefit);
    case 13:
        return p.status & CPlayer::kInjured;
    default:
        return true;
    }
}

// The club effects that would find nothing to change refuse with a reason.
bool ClubTakes(int kind, bool benefit, const CTeam& club, std::string& reason) {
    const int mood = club.GetFanMood();
    auto refuse = [&reason](const char* why) {
        reason = why;
        return false;
    };
    switch (kind) {
    case 17:
        return !(benefit && mood == kMoodNormal) || refuse("The fan attitude is already normal.");
    case 22:
        return mood != (benefit ? kMoodEuphorical : kMoodFrustrated) || refuse(kMoodPresent);
    case 24:
        return benefit || !club.youth.empty() || refuse(kYouthEmpty);
    case 25:
    case 26:
    case 27:
        return !club.youth.empty() || refuse(kYouthEmpty);
    case 42:
        return club.HasAssistantCoach() || refuse("You don't have a assistant coach.");
    case 43:
        return club.HasKeeperCoach() || refuse("You don't have a goalkeeper-coach.");
    case 45:
        return mood != (benefit ? kMoodFaithful : kMoodSuccessSpoiled) || refuse(kMoodPresent);
    default:
        return true;
    }
}

}  // namespace

bool CCoachingSkill::CanApplyTo(CTeam& club, CPlayer* player, std::string& reason) const {
    // A one-player skill without a player has nobody to act on.
    if (isOnePlayer) {
        if (!player || (player->styleTraits & kOnlyForAWhile) || !MeetsRule(*this, *player))
            return false;
    }
    for (const int8_t stored : kinds) {
        if (stored == 0)
            continue;
        const int kind = std::abs(stored);
        const bool benefit = stored > 0;
        if (kind < kFirstClubKind) {
            // A club skill's player effect (a damaged save) has no player to ask.
            if (player && !PlayerTakes(kind, benefit, *player))
                return false;
        } else if (!ClubTakes(kind, benefit, club, reason)) {
            return false;
        }
    }
    return true;
}

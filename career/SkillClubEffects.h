#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "career/SkillEffects.h"
#include "world/CoachingSkill.h"
#include "world/Team.h"

// The club effects of the coaching skills (kinds 15-45) by theme;
// ApplyClubEffect hands each kind to its theme. Each returns whether the
// effect took place, as ApplyClubEffect does: a benefit that did nothing
// or a downside that missed gives false.
namespace club_skill {

enum ClubSkillKind : int {
    kFightingSpirit = 15,
    kTeamSpirit,
    kCalmFans,
    kFanReputation,
    kBoardConfidence,
    kMediaAttention,
    kBoardAttitude,
    kEuphoricFans,
    kFanCount,
    kYouthArrival,
    kYouthStrength,
    kYouthCard,
    kYouthDefence,
    kAmateurArrival,
    kAmateurCard,
    kAmateurStrength,
    kFinancialEnvironment,
    kAssetRate,
    kDrawingCreditRate,
    kLendingRate,
    kArenaBlocks,
    kArenaLine,
    kScoreBoard,
    kArenaSponsor,
    kMainSponsor,
    kSquadQuality,
    kFreeListing,
    kAssistantCoach,
    kKeeperCoach,
    kOwnSalary,
    kFaithfulFans,
};
static_assert(kFaithfulFans == CCoachingSkill::kFirstBrightSpotKind - 1);

// 15-23, 31 and 45: the spirits, the fans, the media, the board and the
// financial environment.
bool ApplyClimate(const SkillEffect& effect, CTeam& club, std::string& message);
// 24-27: the youth team.
bool ApplyYouth(const SkillEffect& effect, CTeam& club, std::string& message);
// 28-30, 40 and 41: the amateurs and the squad's players.
bool ApplyAmateursAndSquad(const SkillEffect& effect, CTeam& club, std::string& message);
// 35-37: the arena's blocks, grid lines and score board.
bool ApplyArena(const SkillEffect& effect, CTeam& club, std::string& message);
// 32-34, 38, 39, 42-44: the interest rates, the contracts of the account
// and the manager's salary.
bool ApplyMoney(const SkillEffect& effect, CTeam& club, std::string& message);

// The effects reckon percent of a value in whole units.
inline int64_t PercentOf(int64_t value, int percent) { return value * percent / 100; }
// A chance of the effect's amount in percent.
bool DrawChance(int percent);
// The name of a grade; a grade beyond the table takes its last name.
template <size_t N>
const char* GradeName(const char* const (&names)[N], int grade) {
    return names[std::clamp(grade, 0, static_cast<int>(N) - 1)];
}
// A player of the list drawn at random; null for an empty list.
CPlayer* DrawPlayer(const PlayerList& list);

}  // namespace club_skill

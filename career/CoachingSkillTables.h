#pragma once

#include <array>
#include <cstdint>

#include "world/CoachingSkill.h"
#include "world/Manager.h"

// The tables behind the coaching skills, indexed by effect kind (entry 0
// belongs to none): kinds 1-14 act on one player, 15-45 on the club, 46-60
// are the bright spots, which have no downside. The words live in
// data/coaching-skills/ and are made into these tables at build time.

constexpr int kBenefitKinds = CCoachingSkill::kMaxBenefitKind + 1;
constexpr int kDownsideKinds = CCoachingSkill::kMaxDownsideKind + 1;

extern const char* const g_coachingSkillNames[CManager::kSkillGroups];
extern const char* const g_skillBenefitAdjectives[kBenefitKinds];
extern const char* const g_skillBenefitNouns[kBenefitKinds];
extern const char* const g_skillDownsideAdjectives[kDownsideKinds];
extern const char* const g_skillDownsideNouns[kDownsideKinds];
// What the card says of each effect, formatted with its amount: the men's
// wording, then the women's from index kinds on.
extern const char* const g_skillBenefitTexts[2 * kBenefitKinds];
extern const char* const g_skillDownsideTexts[2 * kDownsideKinds];
// The labels of the player-selection rules 0-7, formatted with the rule's
// parameter; twice, as the texts above.
extern const char* const g_playerSelectionNames[2 * (CCoachingSkill::kMaxSelectionRule + 1)];
// Grades the effects name: a club's financial environment (0-7), its amount
// of fans (0-6) and its media attention (0-7).
extern const char* const g_financialGradeNames[8];
extern const char* const g_fanAmountNames[7];
extern const char* const g_mediaAttentionNames[8];

// What one unit of a benefit costs of a skill's budget; for the bright
// spots the weight by which one is drawn.
inline constexpr std::array<uint16_t, kBenefitKinds> g_skillBenefitCosts = {
    0,   125, 250, 5,   12,  100, 100, 200, 50,  50,  100, 1500, 1250, 50,  25,  100, 100, 50,  200, 200, 20,
    50,  50,  100, 1000, 25, 500, 200, 1000, 500, 50, 50,  200,  200,  200, 350, 1500, 25, 100, 100, 500, 700,
    100, 100, 100, 50,  300, 300, 300, 200, 100, 200, 200, 200,  100,  200, 100, 200, 200, 100, 300,
};
// What one unit of a downside adds to the budget of the benefits.
inline constexpr std::array<uint16_t, kDownsideKinds> g_skillDownsideValues = {
    0,  125, 250, 10,  20,   100, 100, 200, 50,  50,  100, 1000, 750, 50,  50,  100,
    100, 50, 200, 200, 20,   50,  50,  100, 1000, 25, 10,  200,  1000, 10, 50,  50,
    200, 200, 200, 350, 1500, 25, 100, 100, 500, 700, 100, 100,  100, 50,
};
// The lowest skill level that may draw the kind.
inline constexpr std::array<uint8_t, kBenefitKinds> g_skillBenefitMinLevels = {
    0, 1, 3, 1, 3, 1, 1, 5, 3, 3, 1, 7, 7, 5, 5, 1, 1, 3, 5, 5, 1, 5, 5, 7, 7, 1, 5, 5, 7, 5, 1,
    5, 5, 3, 3, 3, 7, 1, 1, 1, 5, 7, 3, 3, 1, 5, 1, 3, 5, 5, 7, 1, 3, 7, 7, 5, 1, 1, 3, 3, 5,
};
inline constexpr std::array<uint8_t, kDownsideKinds> g_skillDownsideMinLevels = {
    0, 1, 3, 1, 3, 1, 1, 5, 3, 3, 1, 7, 7, 5, 3, 1, 1, 3, 5, 5, 1, 5, 5,
    7, 7, 1, 5, 5, 7, 5, 1, 5, 5, 3, 3, 3, 7, 1, 1, 1, 5, 7, 3, 3, 1, 5,
};
// The largest amount; a bright spot always has amount 1.
inline constexpr std::array<uint8_t, kDownsideKinds> g_skillBenefitMaxAmounts = {
    0, 8,  4,  200, 80, 10, 10, 5,  20, 20, 10, 1, 1, 20, 40, 10, 10, 20, 5, 5,  50, 20, 20,
    15, 1, 40, 1,  5,  1,  1,  20, 20, 5,  5,  5,  3, 1, 40, 10, 10, 1,  1,  10, 10, 10, 20,
};
inline constexpr std::array<uint8_t, kDownsideKinds> g_skillDownsideMaxAmounts = {
    0,  8, 4,  100, 50, 10, 10, 5,   20, 20, 10, 1, 1, 20, 21, 10, 10, 20, 5, 5,  50, 20, 20,
    15, 1, 40, 100, 5,  1,  100, 20, 20, 5,  5,  5, 3, 1, 40, 10, 10, 1,  1, 10, 10, 10, 20,
};
// Bit g set: the benefit may come to a skill of group g. Every downside
// may come to every group.
inline constexpr std::array<uint8_t, kDownsideKinds> g_skillBenefitGroups = {
    0,  2, 3, 5,  5,  1,  1,  4,  40, 40, 5, 40, 40, 2,  32, 2,  2,  48, 16, 24, 48, 34, 32,
    16, 4, 4, 4,  5,  5,  5,  5,  24, 40, 8, 8,  48, 32, 24, 8,  8,  2,  2,  40, 40, 8,  32,
};
inline constexpr uint8_t kAllSkillGroups = 63;
// The class of the kind's noun, which picks the ending after the adjective.
inline constexpr std::array<uint8_t, kBenefitKinds> g_skillBenefitNounClasses = {
    0, 2, 2, 0, 1, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 1, 2, 1, 1, 2, 0, 0, 1, 1, 1, 1, 1, 1,
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 0, 2, 2, 1, 1, 2, 1, 0, 0, 1, 0, 2, 0, 2, 2, 2, 0,
};
inline constexpr std::array<uint8_t, kDownsideKinds> g_skillDownsideNounClasses = {
    0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 2, 0,
    0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0,
};
inline constexpr std::array<const char*, 3> g_adjectiveEndings = {" ", "", ""};

// The skills he may hold by coaching level 0-10, and the work a skill group
// needs for a new skill by its level 0-11.
inline constexpr std::array<uint8_t, 11> g_usableSkillsByLevel = {1, 3, 5, 6, 7, 9, 10, 11, 12, 14, 15};
inline constexpr std::array<int32_t, 12> g_skillProgressThresholds = {1, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 0};

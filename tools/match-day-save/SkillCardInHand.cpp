/*
 * Replaces all the manager's skill cards with one card for a single player that raises motivation
 * and fitness, and lowers his first player's values so that both steps can show.
 */
#include "tools/match-day-save/SkillCardInHand.h"

#include <algorithm>
#include <memory>

#include "world/CoachingSkill.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int8_t kMotivationKind = 1;
constexpr int8_t kFitnessKind = 5;
constexpr uint8_t kMotivationStep = 4;
constexpr uint8_t kFitnessStep = 3;
// Below both tops by more than a step.
constexpr uint8_t kRoomyMotivation = 90;
constexpr uint8_t kRoomyFitness = 60;

}  // namespace

void GiveOnePlayerSkillCard() {
    CManager& m = g_manager;
    auto skill = std::make_unique<CCoachingSkill>();
    skill->kinds = {kMotivationKind, kFitnessKind, 0};
    skill->amounts = {kMotivationStep, kFitnessStep, 0};
    // The card's level is at least 1, even for a manager at coaching level 0.
    skill->level = std::max<uint8_t>(m.coachingLevel, 1);
    skill->group = 1;
    skill->isOnePlayer = 1;
    m.coachingSkills.clear();
    m.coachingSkills.push_back(std::move(skill));
    m.skillScroll = 0;
    if (m.HasClub() && !m.club->squad.empty()) {
        CPlayer& first = *m.club->squad.front();
        // Only values above 90 and 60 are lowered; values already below them stay.
        first.motivation = std::min(first.motivation, kRoomyMotivation);
        first.fitness = std::min(first.fitness, kRoomyFitness);
    }
}

#include "career/SkillEffects.h"

#include <cstdlib>

#include "world/CoachingSkill.h"

// The sign of the stored kind tells a benefit from a downside; the outcome
// is good for the manager when a benefit works or a downside misses.
bool CCoachingSkill::ApplyEffect(int slot, CTeam& club, CPlayer* player, std::string& message) const {
    // A slot past the three, or an empty one, changes nothing.
    if (slot < 0 || slot >= kEffectSlots || kinds[static_cast<size_t>(slot)] == 0)
        return true;
    const int stored = kinds[static_cast<size_t>(slot)];
    const SkillEffect effect{std::abs(stored), stored > 0, amounts[static_cast<size_t>(slot)]};
    bool worked = true;
    if (effect.kind < kFirstClubKind) {
        // A club skill with a player's effect comes only from a damaged save: no player to act on.
        if (player)
            worked = ApplyPlayerEffect(effect, club, *player, message);
    } else if (effect.kind < kFirstBrightSpotKind) {
        worked = ApplyClubEffect(effect, club, message);
    } else {
        worked = ApplyBrightSpot(effect, club, message);
    }
    return effect.benefit == worked;
}

#pragma once

#include <string>

class CPlayer;
class CTeam;

// One effect of a coaching skill as it is carried out: its kind (1-60), a
// benefit or a downside, and its amount.
struct SkillEffect {
    int kind = 0;
    bool benefit = true;
    int amount = 0;
};

// The effects by their targets; each writes what happened into message and
// returns whether the effect took place (a benefit that worked, a downside
// that struck).
// Kinds 1-14: on one player.
bool ApplyPlayerEffect(const SkillEffect& effect, CTeam& club, CPlayer& player, std::string& message);
// Kinds 15-45: on the club, its arena, its account or the manager.
bool ApplyClubEffect(const SkillEffect& effect, CTeam& club, std::string& message);
// Kinds 46-60, the bright spots: one special effect on the club.
bool ApplyBrightSpot(const SkillEffect& effect, CTeam& club, std::string& message);

#pragma once

#include <string>

#include "ui/MaskedIcon.h"

class CCoachingSkill;

// The words and pictures of a coaching skill's effects, which its card
// shows and the coaching skill dialog lists when the skill is played.

// The card text of an effect kind (a downside negative) with its amount,
// in the men's or women's wording of the game.
std::string SkillEffectText(int kind, int amount);
// The label of the skill's player-selection rule with its parameter, or
// withoutRule when it has none.
std::string SkillRuleText(const CCoachingSkill& skill, const char* withoutRule);
// The largest amount of an effect kind (a downside negative); 0 for a
// bright spot, whose amount is always 1.
int SkillEffectMaxAmount(int kind);

// The picture of the skill's group in its full shade, and those of a
// downside, of a rule and of a skill without one.
IconCells SkillGroupIcon(const CCoachingSkill& skill);
inline constexpr IconCells kSkillDownsideIcon{{280, 0}, {240, 0}};
inline constexpr IconCells kSkillNoRuleIcon{{280, 0}, {160, 0}};
inline constexpr IconCells kSkillRuleIcon{{280, 0}, {240, 0}};

#pragma once

#include <array>

#include "platform/Colour.h"
#include "squad/SkillChoice.h"

// The colour of a training level's badge and progress bar, by level 0-3,
// on the skills screen's panels and in the skill selection.
extern const std::array<Colour, kShownSkillLevels> g_skillLevelColours;

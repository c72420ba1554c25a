/*
 * Defines the colour of each shown training level, from 0 upward.
 */
#include "ui/SkillLevelColours.h"

const std::array<Colour, kShownSkillLevels> g_skillLevelColours = {
    Rgb(170, 170, 170), Rgb(120, 200, 120), Rgb(255, 255, 64), Rgb(128, 128, 255),
};

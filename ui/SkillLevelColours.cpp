#include "ui/SkillLevelColours.h"

const std::array<Colour, kShownSkillLevels> g_skillLevelColours = {
    Rgb(150, 150, 150), Rgb(90, 200, 90), Rgb(80, 140, 255), Rgb(255, 200, 60),
};

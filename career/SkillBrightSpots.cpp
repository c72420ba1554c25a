#include "career/SkillEffects.h"

bool ApplyBrightSpot(const SkillEffect&, CTeam&, std::string&) { return true; }

#include "career/SkillEffects.h"

bool ApplyPlayerEffect(const SkillEffect&, CTeam&, CPlayer&, std::string&) { return true; }

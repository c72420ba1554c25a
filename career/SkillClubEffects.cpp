#include "career/SkillEffects.h"

bool ApplyClubEffect(const SkillEffect&, CTeam&, std::string&) { return true; }

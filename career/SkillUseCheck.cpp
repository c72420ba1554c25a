#include "world/CoachingSkill.h"

bool CCoachingSkill::CanApplyTo(CTeam&, CPlayer*, std::string&) const { return true; }

/*
 * Defines the skill's use dialog as returning false for every team.
 */
#include "world/CoachingSkill.h"

bool CCoachingSkill::RunUseDialog(CTeam&) const { return false; }

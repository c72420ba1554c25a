#pragma once

#include "world/NoClubTeam.h"
#include "world/Team.h"

// The user's club or the national team he coaches, marked in the
// highlight colour; the no-club team that stands in for a missing winner
// is nobody's.
inline bool IsShownAsUsers(const CTeam& team) { return &team != &g_noClubTeam && IsUserTeam(&team); }

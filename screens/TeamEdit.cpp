#include "world/Team.h"

// Stand-in until the club editor lands.
bool CTeam::Edit() { return false; }

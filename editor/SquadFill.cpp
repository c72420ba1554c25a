#include "editor/SquadFill.h"

// Stand-in until the squads are filled.
void FillSquadWithRandomPlayers(int, CTeam&) {}
void FillUpTeams(CWorld&) {}

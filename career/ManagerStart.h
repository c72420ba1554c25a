#pragma once

#include "world/WorldRef.h"

class CWorld;

// Gives the manager the club and the national team that two world
// references name (0 names no national team). A club reference that names
// no club leaves him without one, placed in the nation with the most clubs
// in leagues that play. True when the club was found.
bool AssignManagerTeams(CWorld& world, WorldRef club, WorldRef nationalTeam);

// The start of a new manager's career, the one way into a new game: a fresh
// career and his teams. The first rows of his career history are opened by
// the new game's preparation (CManager::PrepareNewGame), which empties the
// career first.
bool StartManagerCareer(CWorld& world, WorldRef club, WorldRef nationalTeam);

#pragma once

#include "world/Team.h"

class CNation;

// A club's amateurs: the squad of its amateur team when the nation has a
// team of the amateur team's name, else the club's own pool of amateurs.

// The club's amateur team in the nation; null when it has none there (or
// no nation is given).
CTeam* FindAmateurTeam(const CTeam& club, const CNation* nation);
PlayerList& AmateurPool(CTeam& club, const CNation* nation);

#pragma once

#include <cstdint>

class CLeague;
class CNation;
class CTeam;

// Where the editor's random player for a club is drawn around.
struct RandomPlayerCentres {
    float strength = 0;
    float talent = 0;
};

// Amount 0: as strong as the players of the club's league, or of the
// nearest league above that has players, less a quarter a level; without
// any, a middling player. An amount above 0 is the yearly sum the club can
// spend: what is left after its coach and manager, a month of it, buys a
// strength class by the wage table, and a rich club's player is more
// talented. A club outside the leagues (league null) reckons from the
// nation's lowest division as an amateur club.
RandomPlayerCentres CalcRandomPlayerCentres(const CTeam& team, const CNation& nation, const CLeague* league,
                                            int32_t amount);

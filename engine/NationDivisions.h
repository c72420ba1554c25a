#pragma once

#include <vector>

#include "world/DivisionTally.h"

class CLeague;
class CNation;
class CTeam;


// An upper division and the next lower one that has leagues, with what
// passes between them: `direct` clubs go up from every lower league at
// once, `playoff` places are decided by their play-off cup.
struct DivisionPair {
    int upper = 0;
    int lower = 0;
    int direct = 0;
    int playoff = 0;
};
std::vector<DivisionPair> PairDivisions(const std::vector<DivisionTally>& tally);

std::vector<CLeague*> LeaguesOfDivision(const CNation& nation, int division);
// The club at a 0-based table place; null past the table's end, or where an
// edited league's stored order names no club.
CTeam* ClubAtPlace(const CLeague& league, int place);
// The club at the place, or a club made up to stand in for it where the
// table is too short; null only when none could be made.
CTeam* ClubOrStandIn(CNation& nation, const CLeague& league, int place, int level, int spread);
// A table place of a league.
struct LeaguePlace {
    CLeague* league = nullptr;
    int place = 0;
};
// Where a promotion play-off's entrants come from, in its field's order:
// the upper leagues' play-off places, then from each lower league the
// place just behind its direct risers.
std::vector<LeaguePlace> PromotionPlayoffPlaces(const CNation& nation, const DivisionPair& pair);
// How far the club's point on the nation map lies from the league's region.
int AreaDistance(const CLeague& league, const CTeam& club);

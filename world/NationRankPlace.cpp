/*
 * Gives a nation's coefficient place by ranking its continent afresh and then reading the nation's
 * position.
 */
#include "world/NationRankPlace.h"

#include "world/Continent.h"

int NationRankPlace(const CContinent& continent, const CNation& nation) {
    int index = -1;
    if (!continent.FindNation(&nation, index))
        return -1;
    continent.RankNationsByCoefficient();
    return continent.GetNationOrderPosition(index);
}

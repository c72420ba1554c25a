#pragma once

class CContinent;
class CNation;

// The nation's place in its continent's coefficient ranking, 0 the best;
// -1 when the continent does not hold it. It ranks the continent afresh
// (g_nationRankOrder).
int NationRankPlace(const CContinent& continent, const CNation& nation);

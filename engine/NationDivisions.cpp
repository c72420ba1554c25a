/*
 * Pairs each division with leagues with the next lower division that has leagues, and resolves
 * table places to clubs for promotion, relegation and regional sharing. PairDivisions splits an
 * upper division's relegated count into direct risers per lower league and play-off places.
 * PromotionPlayoffPlaces lists the play-off field's source places from those counts. ClubAtPlace
 * and ClubOrStandIn turn a place into a club.
 */
#include "engine/NationDivisions.h"

#include <algorithm>

#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

std::vector<DivisionPair> PairDivisions(const std::vector<DivisionTally>& tally) {
    std::vector<DivisionPair> pairs;
    for (size_t upper = 0; upper < tally.size(); ++upper) {
        // Divisions without leagues are skipped as both upper and lower, so the lowest division
        // with leagues gets no pair.
        if (tally[upper].leagues == 0)
            continue;
        for (size_t lower = upper + 1; lower < tally.size(); ++lower) {
            if (tally[lower].leagues == 0)
                continue;
            DivisionPair pair;
            pair.upper = static_cast<int>(upper);
            pair.lower = static_cast<int>(lower);
            const int lowerLeagues = tally[lower].leagues;
            // A division that sends more clubs to its play-off than it relegates promotes none directly.
            pair.direct = std::max(tally[upper].relegated - tally[upper].playoffSide, 0) / lowerLeagues;
            pair.playoff = tally[upper].relegated - lowerLeagues * pair.direct;
            pairs.push_back(pair);
            // Only the nearest lower division with leagues is paired.
            break;
        }
    }
    return pairs;
}

std::vector<CLeague*> LeaguesOfDivision(const CNation& nation, int division) {
    std::vector<CLeague*> found;
    for (const auto& league : nation.leagues)
        if (league->division == division)
            found.push_back(league.get());
    return found;
}

std::vector<LeaguePlace> PromotionPlayoffPlaces(const CNation& nation, const DivisionPair& pair) {
    std::vector<LeaguePlace> places;
    for (CLeague* league : LeaguesOfDivision(nation, pair.upper)) {
        // Only upper leagues flagged for relegation offer play-off places, starting at their first
        // relegated place: 18 clubs with 3 relegated give first = 15.
        if (!(league->flags & kLeagueRelegation))
            continue;
        const int first = static_cast<int>(league->clubs.size()) - league->relegatedPlaces;
        for (int place = first; place < first + league->promotionSideCount; ++place)
            places.push_back({league, place});
    }
    for (CLeague* league : LeaguesOfDivision(nation, pair.lower))
        places.push_back({league, pair.direct});
    return places;
}

CTeam* ClubAtPlace(const CLeague& league, int place) {
    if (place < 0 || place >= static_cast<int>(league.tableOrder.size()))
        return nullptr;
    // Table entries are 1-based slot numbers; an entry of 0 wraps to a huge index and fails the
    // bound check.
    const size_t club = league.tableOrder[place] - 1u;
    return club < league.clubs.size() ? league.clubs[club].get() : nullptr;
}

CTeam* ClubOrStandIn(CNation& nation, const CLeague& league, int place, int level, int spread) {
    if (CTeam* club = ClubAtPlace(league, place))
        return club;
    return nation.CreateExtraTeam(league.division, level, spread);
}

int AreaDistance(const CLeague& league, const CTeam& club) {
    // The low byte and the bits above it are passed as the two map coordinates.
    return league.GetAreaDistance(club.mapPosition & 0xFF, club.mapPosition >> 8);
}

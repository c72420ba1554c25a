#pragma once

#include "world/CompetitionMask.h"

class CCup;
class CLeague;
class CManager;
class CWorld;

// The competition of the day whose table the match screen shows: a league
// or a cup, or neither.
struct ShownCompetition {
    CLeague* league = nullptr;
    CCup* cup = nullptr;

    bool IsCup() const { return cup != nullptr; }
    bool IsNone() const { return !league && !cup; }
    bool operator==(const ShownCompetition&) const = default;
};

// The competition closest to the manager among those the day code names:
// his league, else a league of his nation that plays today; the day's open
// cup of his nation, else of his continent, one his club takes part in
// first (of the continental club cups the one whose latest drawn round
// still holds the club before them), else of any continent; of the
// national teams' tournaments the one his national team plays in, on any
// continent, first; the world cup or the olympic tournament while open. A
// league that plays comes after every cup of the day.
ShownCompetition FindCompetitionToShow(CompetitionMask mask, const CManager& manager, CWorld& world);

// The next (forward) or previous competition of the same kind as the one
// shown, wrapping round, the same one when no other plays today: a league
// of the manager's nation that plays today; an open cup among the nations'
// cups of his continent, among the club cups of the shown cup's continent,
// or among the same cups of the other continents.
ShownCompetition FindNextCompetition(const ShownCompetition& shown, CompetitionMask mask, const CManager& manager,
                                     CWorld& world, bool forward);

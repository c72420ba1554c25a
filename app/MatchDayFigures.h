#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/CompetitionShown.h"

class CTeam;

// What the figures page after a match day shows besides the tables: where
// its two lists stand, and the day's best players.

// A list of the page: its page (a cup's round, a league's play-off round,
// 0 for the league's own), its first row and its scroll range, the first
// rows it can start from (written by the painter).
struct FigureList {
    int page = 0;
    int first = 0;
    int rows = 0;
};
enum FigureListIndex { kFigureTables, kFigureMatchDays, kFigureListCount };
using FigureLists = std::array<FigureList, kFigureListCount>;

// Taken before the day is completed, which may draw a cup's next round: a
// cup shows the round being played, the latest drawn, from the day's match
// day; a league in its play-offs the latest round that holds the manager's
// club; a league in its regular season its table and the day's match day.
FigureLists PlaceFigureLists(const ShownCompetition& shown, const CTeam* managersClub);

// The page's best players: the team of the day the competition kept, one
// per position, and an eighth place that no record fills.
constexpr int kFigurePlayers = 8;
struct FigureEntry {
    std::string name;
    std::string position;  // its code
    std::string team;      // in brackets
    std::string grade;     // with its sign
};
// Nothing where the kept entry lies beyond its team or squad.
std::optional<FigureEntry> DayFigure(const ShownCompetition& shown, int place);

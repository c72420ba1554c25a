#pragma once

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

class CTeam;

// The statistics screen's table of a club's players (CTeam::DrawPlayerStatistics,
// declared in world/Team.h): one of eleven pages, the squad ranked by the
// page's chosen column, largest first, below a row of header buttons.

constexpr int kPlayerStatPages = 11;
enum PlayerStatPage : int {
    kStatMatches, kStatTotalMatches, kStatDevelopment, kStatValues, kStatAverageRating, kStatAverageForm,
    kStatPenalties, kStatQualities, kStatStrength, kStatGoals, kStatPopularity,
};

// The last column a page sorts by; 0 outside the pages.
int PlayerStatSortLimit(int page);
// The squad indices in the order the page ranks them by the column; among
// equal values the squad's order holds.
std::vector<uint8_t> RankPlayers(const CTeam& team, int page, int sortColumn);
// The sort column of the page's header button under p, in the header row
// of a table in r with visibleRows rows; -1 for none (and for the fixed
// buttons of rank, name and position).
int PlayerStatSortColumnAt(int page, const Rect& r, int visibleRows, Point p);

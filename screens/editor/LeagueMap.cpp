/*
 * Holds the league editor's map state, shared across league dialogs, and the arithmetic that links
 * map clicks, league areas and club places. ResetLeagueMap restores the starting values.
 * AreaAfterMapClick moves an area's nearer edges to a clicked point. ClubPlaceInArea packs the
 * area's centre, scaled to the club map, into two bytes.
 */
#include "screens/editor/LeagueMap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr Rect kLeagueMapRect{300, 25, 300 + kLeagueMapUnits, 25 + kLeagueMapUnits};
constexpr int kLastMapGrid = 16;
// The club map shows the 250 units of the league map in 150 pixels.
constexpr int kClubMapScaleNumerator = 3;
constexpr int kClubMapScaleDenominator = 5;
constexpr int kClubPlaceYShift = 8;
constexpr int kClubPlaceByte = 0xFF;

}  // namespace

Rect g_editMapRect = kLeagueMapRect;
int g_editMapGrid = 0;
bool g_editShowOtherLeagues = true;

void ResetLeagueMap() {
    g_editMapRect = kLeagueMapRect;
    g_editMapGrid = 0;
    g_editShowOtherLeagues = true;
}

// Zero or less gives 2, 16 or more gives 0, and anything else doubles, so 2, 4, 8 and 16 lead back
// to 0.
int NextMapGrid(int grid) { return grid <= 0 ? 2 : grid >= kLastMapGrid ? 0 : grid * 2; }

Rect AreaAfterMapClick(Rect area, Point atMap) {
    // Wide enough for the distance to any stored edge.
    const auto distance = [](int a, int b) { return std::abs(int64_t{a} - b); };
    // A tie goes to the right edge: with left 10, right 30 and a click at x 20, both distances are
    // 10, so right becomes 20.
    if (distance(atMap.x, area.left) >= distance(atMap.x, area.right))
        area.right = atMap.x;
    else
        area.left = atMap.x;
    if (distance(atMap.y, area.top) >= distance(atMap.y, area.bottom))
        area.bottom = atMap.y;
    else
        area.top = atMap.y;
    if (area.left > area.right)
        std::swap(area.left, area.right);
    if (area.top > area.bottom)
        std::swap(area.top, area.bottom);
    return area;
}

uint16_t ClubPlaceInArea(const Rect& area) {
    // Worked example: left 100 and right 200 give a centre of 150, and 150 * 3 / 5 gives 90.
    // Integer division truncates at both steps.
    const int x = (area.left + area.right) / 2 * kClubMapScaleNumerator / kClubMapScaleDenominator;
    const int y = (area.top + area.bottom) / 2 * kClubMapScaleNumerator / kClubMapScaleDenominator;
    return static_cast<uint16_t>((y & kClubPlaceByte) << kClubPlaceYShift | (x & kClubPlaceByte));
}

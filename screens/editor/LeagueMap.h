#pragma once

#include <cstdint>

#include "platform/Geometry.h"

// The league editor's nation map, shared by every league dialog of a run:
// where it stands in the dialog's client area (250 × 250 pixels, one pixel
// per map unit), how many grid divisions it shows and whether the other
// leagues of the same level are framed on it. The grid and the switch keep
// their state from one league dialog to the next.
constexpr int kLeagueMapUnits = 250;  // the map's side, in units and pixels
extern Rect g_editMapRect;
extern int g_editMapGrid;  // divisions per side; 0 shows no grid
extern bool g_editShowOtherLeagues;

void ResetLeagueMap();

// The grid's next setting: 0, 2, 4, 8, 16, then 0 again.
int NextMapGrid(int grid);

// The area after a click at a map point: the nearer vertical edge moves to
// the point's x (the right one when both are as near), the nearer
// horizontal edge to its y (the bottom one on a tie); then left <= right
// and top <= bottom.
Rect AreaAfterMapClick(Rect area, Point atMap);

// A new club's place on the nation map, in the middle of the league's area:
// the map units (250 across) scaled to the club map's 150 pixels, x in the
// low byte and y in the high one.
uint16_t ClubPlaceInArea(const Rect& area);

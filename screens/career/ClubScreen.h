#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The club screen, screen 12: the club's name and crest, the panel of its
// facts (founding, chief, fans and the club climate), the panel of its
// successes (this season's rank and cups, its titles as icons), the button
// that asks the board for an extension of the manager's contract, and at
// the bottom a strip of three of the club's eight weekly charts, scrolled
// by g_clubGraphScroll (screens/shell/ScreenState.h).

// The screen's entries of g_screenButtonRects.
constexpr int kClubContractButton = 0;
constexpr int kClubGraphsLeftArrow = 1;
constexpr int kClubGraphsRightArrow = 2;
constexpr int kClubGraphsTrack = 3;

// Three charts are shown at a time, so the first shown is one of 0-5.
constexpr int kClubGraphsShown = 3;
constexpr int kClubGraphCount = 8;
constexpr int kLastClubGraphScroll = kClubGraphCount - kClubGraphsShown;

// At a club of his own (both bits of the job-safety counter) his job is
// safe: the contract button then lets the board give him notice.
bool IsClubJobSafe(const CTeam& team);

// "full" paints the name, the panels, the button and the crest; the strip
// of charts is painted on every paint.
void DrawClubScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// The contract button asks the board (or offers the manager's own
// extension option); the arrows and the track scroll the charts, which
// repaint the strip alone.
bool OnClubScreenClick(CTeam& team, Point p, bool* redrawBackground);
// The charts move by the wheel's rows while they stay within 0-5.
bool OnClubScreenWheel(Point p, int rows);

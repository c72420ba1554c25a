#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The statistics screen, screen 16: three selection lists side by side
// that narrow the choice step by step, and below them the content of the
// page (g_statisticsPage, StatisticsSelection.h). This version fills the
// teams page: the leagues of the manager's nation, their clubs and the
// eleven pages of the players' statistics table (PlayerStatisticsTable.h),
// whose header buttons choose the column it is ranked by. The other pages
// show their empty lists. A toggle below the content switches the lists
// for the one list of the manager's bookmarks (StatisticsBookmarks.h),
// where a click on a bookmark shows its view.

// The screen's entries of g_screenButtonRects.
enum StatisticsButton : int {
    kFirstSelectionList = 0,  // the three list boxes
    kFirstStatisticsPageButton = 3,  // pages 0-9, pressed by the navigation alone
    kFirstSelectionStrip = 14,  // the scroll strips left of the list boxes
    kContentLeftStrip = 17,
    kContentRightStrip = 18,
    kContentUpLeft = 19,
    kContentDownLeft = 20,
    kContentUpRight = 21,
    kContentDownRight = 22,
    kFavouritesToggle = 23,
};

void DrawStatisticsScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// A page button asks for a repaint of the whole surface; the lists and the
// table for one of the changing parts.
bool OnStatisticsClick(Point p, bool* redrawBackground);
bool OnStatisticsWheel(Point p, int rows);

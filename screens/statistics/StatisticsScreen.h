#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The statistics screen, screen 16: three selection lists side by side
// that narrow the choice step by step, and below them the content of the
// page (g_statisticsPage, StatisticsSelection.h): the lists and tables of
// each page are StatisticsPages.h's. The header buttons of the ranked tables
// (the teams', the leagues' and the finance page) choose the column they are
// ranked by; the step button below the table walks a competition's rounds
// or a league's play-off pages. A toggle below the content switches the lists
// for the one list of the manager's bookmarks (StatisticsBookmarks.h),
// where a click on a bookmark shows its view.

// The screen's entries of g_screenButtonRects.
enum StatisticsButton : int {
    kFirstSelectionList = 0,  // the three list boxes
    kFirstStatisticsPageButton = 3,  // pages 0-9, pressed by the navigation alone
    kContentStep = 13,  // below the content: back in its left half, on in its right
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

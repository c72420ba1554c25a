#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The weekly training plan, screen 5: the current week's units as icons in
// up to three rows, the club's mean level in the ten skills, its freshness
// and fitness, and the eighteen week plans to choose from. A click on a
// unit opens the training unit dialog for it; a click on a plan loads its
// units into the week.

// The screen's entries of g_screenButtonRects: plan p at entry p.
constexpr int kFirstWeekPlanButton = 1;
// The units stand in g_lineupCardRects, unit i at entry i.

void DrawWeekPlanningScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// Every click repaints the screen whole.
bool OnWeekPlanningClick(CTeam& team, Point p, bool* redrawBackground);

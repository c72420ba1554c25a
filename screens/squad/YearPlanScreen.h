#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The yearly training plan screen, screen 4: the season's 52 weeks as a
// table, half a season a page, each with its week plan and the squad's
// freshness and fitness recorded for it; the plan buttons give the selected
// week a plan, and a chart shows the records so far. Weeks before the
// current one are history and take no plan.

// The screen's entries of g_screenButtonRects: the page button, then plan
// p's button at entry p.
constexpr int kPlanPageButton = 0;
constexpr int kWeeksPerPlanPage = 26;

void DrawYearPlanScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// Every change repaints the changing parts only.
bool OnYearPlanClick(CTeam& team, Point p, bool* redrawBackground);

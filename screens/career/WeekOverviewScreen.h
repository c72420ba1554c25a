#pragma once

#include "platform/DeviceContext.h"

// The weekly overview, screen 15: the seven days from the game date on as
// calendar cells with their matches and appointments, four in a first row
// and three between them in a second. It takes no click.

// The cells' entries of g_screenButtonRects, today first.
constexpr int kWeekOverviewDays = 7;

void DrawWeekOverviewScreen(DeviceContext& dc, const Rect& rect, bool full);

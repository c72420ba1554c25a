#pragma once

#include "platform/DeviceContext.h"

// The chart beside the yearly plan's table: the squad's freshness and
// fitness recorded week by week up to the current week, over axes of the
// weeks and of the values 0-100. It stands left of the table, in its upper
// half.
void DrawConditionChart(DeviceContext& dc, const Rect& table, int currentWeek);

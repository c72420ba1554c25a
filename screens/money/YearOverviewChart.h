#pragma once

#include <cstdint>
#include <vector>

#include "platform/DeviceContext.h"

// The balance chart of the year overview: an upright value band at the
// screen's left (the screen's list rectangle), five money lines above its
// middle and five below, the week axis across the middle with ten ticks
// (5, 10, ... 52) and the balance curve spread over 52 weeks: from the
// season's start through each week's record to today's balance, which
// stands for the current week (its record comes only with the weekly
// report). The scale is the largest of these, at least 10 euros. The lines
// and the curve leave out the rectangles to keep clear (the table's texts).
void DrawBalanceChart(DeviceContext& dc, const Rect& rect, int currentWeek, int32_t balanceNow,
                      const std::vector<Rect>& keepClear);
int64_t BalanceScale(int currentWeek, int32_t balanceNow);

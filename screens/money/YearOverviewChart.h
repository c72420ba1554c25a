#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"

// The balance chart of the year overview: an upright value band at the
// screen's left (the screen's list rectangle), five money lines above its
// middle and five below, the week axis across the middle with ten ticks
// (5, 10, ... 52) and the balance curve spread over 52 weeks: each week's
// record from week 1 up to the last recorded week, or the season's start
// while no week is recorded. The scale is the largest of these, at least
// 10 euros.
void DrawBalanceChart(DeviceContext& dc, const Rect& rect, int lastWeek);
int64_t BalanceScale(int lastWeek);
// The last week whose balance is recorded.
int LastRecordedWeek();

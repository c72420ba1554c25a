#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"

// The balance chart of the year overview: an upright value band at the
// screen's left (the screen's list rectangle), five money lines above its
// middle and five below, the week axis across the middle with ten ticks
// (5, 10, ... 52) and the balance curve of the weeks recorded so far,
// spread over 52 weeks. The scale is the largest balance recorded this
// season, at least 10 euros.
void DrawBalanceChart(DeviceContext& dc, const Rect& rect, int currentWeek);
// The largest magnitude of the balances recorded up to the week, at least 10.
int64_t BalanceScale(int currentWeek);

#pragma once

#include "platform/DeviceContext.h"

// What every manager screen stands on: its background picture stretched
// over the screen's rectangle and, on most screens, a title band at the top.
// The screens 1-18 each add their own contents over it.

constexpr int kFirstScreenId = 1;
constexpr int kLastScreenId = 18;
// A screen's heights are counted in twelfths of its rectangle.
constexpr int kScreenUnitsPerHeight = 12;

// The background and the fixed title lines of the screen; nothing for a
// number outside 1-18. The game menu names its page.
void DrawScreenFrame(DeviceContext& dc, const Rect& rect, int screenId);
// Lets the backgrounds kept between paints go; the next paint makes them
// again.
void ForgetScreenBackgrounds();
// The frame again inside area alone: a repaint of a screen's changing parts
// clears there what the last paint left.
void RestoreScreenFrame(DeviceContext& dc, const Rect& rect, int screenId, const Rect& area);

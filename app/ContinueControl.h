#pragma once

#include "platform/DeviceContext.h"

// The sign on the report page and the figures page after a match day that
// the game waits for the user there: the skin's OK picture in the bottom
// right corner, which takes the click that goes on.

// The control's square in the client area; the pages leave the strip above
// the bottom edge that holds it.
Rect ContinueControlRect(const Rect& client);
// The top of the strip the control stands in.
int ContinueStripTop(const Rect& client);
void PaintContinueControl(DeviceContext& dc, const Rect& control);

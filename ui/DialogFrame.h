#pragma once

#include <string>

#include "platform/DeviceContext.h"

// What every painted dialog stands on: the skin's dialog picture stretched
// over its area and the shaded title band with the title centred in it, in
// the text colour the dialog has chosen.

// False when the skin has no dialog picture, so the caller may fill the area itself.
bool DrawDialogBackground(DeviceContext& dc, const Rect& area);
// The program's font sized from the height of the band it writes in.
Font FontForHeight(int pixels);
// An empty title leaves the band without text.
void DrawDialogTitle(DeviceContext& dc, const Rect& band, const std::string& title);

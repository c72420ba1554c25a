#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"
#include "ui/InfoPanelRows.h"

class CTeam;

// The team card (CTeam::DrawInfoPanel) in two layers, for a painter that
// keeps the card while its rows change: the card without its rows' words
// and icons (the shaded border, the caption, the crest or the flag, each
// row's gradient and the frame), then the rows' words and icons over it.
// Text colour is the caller's, as for the whole card.
void DrawInfoPanelCard(DeviceContext& dc, const Rect& r, Colour colour, const CTeam& team, InfoPanelForm form,
                       bool national = false, uint16_t nationIndex = 0);
void DrawInfoPanelWords(DeviceContext& dc, const Rect& r, const InfoPanelRows& rows);
// Where the rows stand on the card, the picture beside the first of them.
Rect InfoPanelRowsRect(const Rect& r);

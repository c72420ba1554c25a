#pragma once

#include <string>

#include "platform/DeviceContext.h"

class CPlayer;

// What the market's lists show of a player alike: his position code with
// the alternative one in brackets ("RB(LB)"), and his talent as a badge
// in the talent's colour, a square centred in the cell.
std::string PositionWithAlternative(const CPlayer& p);
void DrawTalentBadge(DeviceContext& dc, const Rect& cell, int talent);

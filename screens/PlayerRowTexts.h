#pragma once

#include <string>

#include "platform/DeviceContext.h"

class CPlayer;

// What the market's lists show of a player alike: his position code with
// the alternative one in brackets ("RB(LB)"), and his talent as a badge
// as high as the cell's row allows (PlayerPoolPages.h draws it).
std::string PositionWithAlternative(const CPlayer& p);
void DrawRowTalentBadge(DeviceContext& dc, const Rect& cell, int talent);

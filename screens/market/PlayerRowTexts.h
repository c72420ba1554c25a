#pragma once

#include <string>

#include "platform/DeviceContext.h"

class CPlayer;

// What the market's lists show of a player alike: his position code with
// the alternative one in brackets ("RB(LB)"), his talent as a badge as
// high as the cell's row allows (PlayerPoolPages.h draws it), and the
// scroll bar beside the rows: its thumb, once more rows than shown, placed
// by the first row shown among the rows that can come first.
std::string PositionWithAlternative(const CPlayer& p);
void DrawRowTalentBadge(DeviceContext& dc, const Rect& cell, int talent);
void DrawListScrollBar(DeviceContext& dc, const Rect& bar, int firstShown, int count, int shown);

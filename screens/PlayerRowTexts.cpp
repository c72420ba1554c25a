#include "screens/PlayerRowTexts.h"

#include <algorithm>
#include <cstddef>

#include "ui/Shading.h"
#include "ui/TalentColours.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

std::string PositionWithAlternative(const CPlayer& p) {
    const int alt = p.GetAltPosition();
    return PositionCode(p.GetPosition()) + (alt >= 0 ? "(" + PositionCode(alt) + ")" : std::string());
}

void DrawTalentBadge(DeviceContext& dc, const Rect& cell, int talent) {
    const int side = std::max(std::min(cell.Height(), cell.Width()) - 2, 1);
    const int left = cell.left + (cell.Width() - side) / 2;
    const int top = cell.top + (cell.Height() - side) / 2;
    DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(talent, 0, kTalentCount - 1))],
                      {left, top, left + side, top + side}, dc);
}

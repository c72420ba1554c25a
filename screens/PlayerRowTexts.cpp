/*
 * Builds the position text and sizes the talent badge for a player's row in the market lists.
 */
#include "screens/PlayerRowTexts.h"

#include <algorithm>

#include "screens/PlayerPoolPages.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

std::string PositionWithAlternative(const CPlayer& p) {
    const int alt = p.GetAltPosition();
    return PositionCode(p.GetPosition()) + (alt >= 0 ? "(" + PositionCode(alt) + ")" : std::string());
}

void DrawRowTalentBadge(DeviceContext& dc, const Rect& cell, int talent) {
    // The badge takes the cell's shorter side less two pixels and is never below one, so a 20 by
    // 60 cell gives 18.
    DrawTalentBadge(dc, cell, talent, std::max(std::min(cell.Height(), cell.Width()) - 2, 1));
}

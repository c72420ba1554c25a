/*
 * Draws a panel comparing one attribute between a team and its opponent. The panel is six units
 * high: the attribute's long name on the top unit, the side names on the bottom unit, and a shaded
 * disc for each side between them. A disc's radius and colour follow the mean of the attribute
 * over that side's panel players. Without an opponent, only the team's left disc is drawn.
 */
#include <algorithm>

#include "ui/AttributeColour.h"
#include "ui/KeepTools.h"
#include "ui/MatchPanel.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"

namespace {

constexpr int kUnitsHigh = 6;
// A disc's radius grows from 5/40 of the size at average 0 to 20/40 at 15.
constexpr int kRadiusOffset = 5;
constexpr int kRadiusFortieths = 40;

void DrawDisc(DeviceContext& dc, Point centre, int average, int size) {
    // Example: at average 15 with size 80 the radius is 20*80/40 = 40, half the size; at average 0
    // it is 10.
    const int radius = (average + kRadiusOffset) * size / kRadiusFortieths;
    DrawShadedEllipse(dc, {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
                      AttributeColour(average), true, false);
}

}  // namespace

void CTeam::DrawAttributeComparison(int attribute, bool wholeSquad, DeviceContext& dc, const Rect& r) const {
    const int u = r.Height() / kUnitsHigh;
    // An index past the attributes would read past the skill names.
    if (attribute < 0 || attribute >= kAttributeCount)
        return;
    KeepTools keep(dc);
    BeginPanel(dc, r, u * kTenthsPerPixelOfHeight);
    DrawPanelText(dc, g_skillNamesLong[attribute], {r.left, r.top, r.right, r.top + u}, TextCentred,
                  kPanelTitleColour);
    const auto value = [attribute](const CPlayer& p) { return p.GetAttribute(attribute); };
    const int w = r.Width(), h = r.Height();
    // Each disc's centre sits at a quarter or three quarters of the width. At average 15 the disc
    // is size across, so it fits within its half of the width and spans one unit below the top to
    // one unit above the bottom.
    const int size = std::min(w / 2, h / 3 * 2);
    const int y = r.top + h / 2;
    // This team is measured on its offence players and the opponent on its defence players.
    DrawDisc(dc, {r.left + w / 4, y}, MeanOf(PanelPlayers(*this, Formation::kOffence, wholeSquad), value), size);
    const CTeam* opponent = PanelOpponent(*this);
    if (opponent)
        DrawDisc(dc, {r.left + w / 4 * 3, y}, MeanOf(PanelPlayers(*opponent, Formation::kDefence, wholeSquad), value),
                 size);
    DrawSideNames(dc, {r.left, r.bottom - u, r.right, r.bottom}, *this, opponent);
}

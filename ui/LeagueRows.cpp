#include "ui/LeagueRows.h"

#include "ui/CupPageRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/League.h"

namespace {

constexpr int kMarkShade = 16;

}  // namespace

void BeginLeagueRow(DeviceContext& dc, const Rect& row, int rowHeight, bool even, bool user) {
    BeginCupRow(dc, row, rowHeight, even, false);
    if (user)
        dc.SetTextColour(Skin(kCupTextColour) ^ kUserTextFlip);
}

void DrawTableMark(const CLeague& league, int position, const Rect& cell, DeviceContext& dc) {
    if (position < 1 || position > static_cast<int>(league.extraBytes.size()))
        return;
    const int marker = league.extraBytes[static_cast<size_t>(position - 1)];
    if (marker == 0 || marker >= static_cast<int>(g_tableMarkColours.size()))
        return;
    FillGradientRect(cell, g_tableMarkColours[static_cast<size_t>(marker)], true, kMarkShade, dc);
}

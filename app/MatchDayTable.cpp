#include <algorithm>

#include "app/MatchScreenPanels.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Cup.h"
#include "world/League.h"

namespace {

constexpr Colour kTableColour = 0x00504030;
constexpr int kRingParts = 16;
constexpr int kTableRings = 6;
constexpr int kLeagueRows = 20;

// The buttons stepping between competitions show the scroll arrows, up for
// back and down for on: the picture has no arrows of their own.
void DrawButtons(DeviceContext& dc, const MatchScreenLayout& l) {
    StretchScrollBarCell(dc, l.tableControls[kTablePrevious], kScrollUpCell);
    StretchScrollBarCell(dc, l.tableControls[kTableNext], kScrollDownCell);
    StretchScrollBarCell(dc, l.tableControls[kTableUp], kScrollUpCell);
    StretchScrollBarCell(dc, l.tableControls[kTableDown], kScrollDownCell);
}

// A cup playing its group round shows the groups as they stand with the
// day's results; any other round its pairings, the latest drawn round.
int DrawCupTable(DeviceContext& dc, const CCup& cup, const Rect& area, int a, int& first) {
    const int day = cup.currentMatchDay;
    const bool groupDay = cup.groupRound != 0 && day > cup.GetMatchDaysUpToRound(cup.groupRound - 1) &&
                          day <= cup.GetMatchDaysUpToRound(cup.groupRound);
    // A table too small for its buttons has no room for a row either.
    const int rows = a > 0 ? area.Height() / a : 0;
    int lines = 0;
    if (groupDay)
        cup.DrawGroupPhase(rows, first, lines, day, area, dc);
    else
        cup.DrawGroupTables(rows, first, lines, static_cast<int>(cup.drawnRounds.size()), area, dc);
    return lines;
}

}  // namespace

int DrawMatchDayTable(DeviceContext& dc, const MatchScreenLayout& l, const ShownCompetition& shown, int& first) {
    const Rect& r = l.table;
    if (shown.IsNone()) {
        FillSoftEdgedRect(dc, r, kTableColour, r.Width() / kRingParts);
        return 0;
    }
    FillSoftEdgedRect(dc, r, kTableColour, kTableRings);
    DrawButtons(dc, l);
    const int a = l.tableControls[kTableNext].Width();
    int lines = 0;
    const Rect between{r.left + a, r.top, r.right - a, r.bottom};
    if (shown.IsCup())
        lines = DrawCupTable(dc, *shown.cup, between, a, first);
    else
        shown.league->DrawMatchDayTable(kLeagueRows, first, lines, between, dc);
    if (lines > 1) {
        const Rect& bar = l.tableControls[kTableBar];
        const int y = r.top + (r.Height() - a) * std::clamp(first, 0, lines - 1) / (lines - 1);
        StretchScrollBarCell(dc, Rect{bar.left, y, bar.right, y + a}, kScrollThumbCell);
    }
    return lines;
}

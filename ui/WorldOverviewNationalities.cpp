#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/RankingTableRows.h"
#include "ui/WorldOverviewCharts.h"
#include "world/Vocabulary.h"

// "nationalities in the game": the 19 nations with the most squad players,
// each with its share and a flag for every full per cent.

namespace {

constexpr int kNationalityRows = kNationalitySlots + 1;
// The cells, in units of the row's width.
constexpr int kWorldOverviewNationalitiesNationFrom = 1;
constexpr int kPlayersFrom = 8;
constexpr int kShareFrom = 11;

void DrawNationalityHeadings(const Rect& row, DeviceContext& dc) {
    const Colour c = Skin(kOverviewHeadingColour);
    DrawCushionButton(RankingCell(row, 0, kWorldOverviewNationalitiesNationFrom), "pos.", c, dc, kShadeLimit);
    DrawCushionButton(RankingCell(row, kWorldOverviewNationalitiesNationFrom, kPlayersFrom), "nation", c, dc,
                      kShadeLimit);
    // The women's game words it the same way.
    DrawCushionButton(RankingCell(row, kPlayersFrom, kShareFrom), "player", c, dc, kShadeLimit);
    DrawCushionButton(RankingCell(row, kShareFrom, kRankingUnits), "share", c, dc, kShadeLimit);
}

// A flag for each full per cent, spread over the share cell from its first
// third on, each with a black shadow.
void DrawFlags(const Rect& cell, int nation, int flags, DeviceContext& dc) {
    if (flags <= 0)
        return;
    const int h = cell.Height();
    const int width = h * 3 / 2, height = h * 5 / 8, shadow = h / 8;
    const int from = cell.left + cell.Width() / 3;
    // Spread so that the last flag and its shadow stay inside the cell.
    const int step = (cell.right - from - width - shadow) / flags;
    const int top = cell.top + (h - height) / 2;
    for (int i = 0; i < flags; ++i) {
        const Rect flag{from + i * step, top, from + i * step + width, top + height};
        dc.FillRect({flag.left + shadow, flag.top + shadow, flag.right + shadow, flag.bottom + shadow}, kBlack);
        DrawNationFlag(dc, flag, nation);
    }
}

}  // namespace

void DrawNationalityChart(const NationalityTop& top, const Rect& r, DeviceContext& dc) {
    int firstRow = 0, totalRows = 0;
    DrawRankingRows(
        dc, r, kNationalityRows, kNationalitySlots, firstRow, totalRows, RankingRowStyle{},
        [&dc](const Rect& row) { DrawNationalityHeadings(row, dc); },
        [&](const Rect& row, int index) {
            DrawRankingText(dc, Format("%d.", index + 1), RankingCell(row, 0, kWorldOverviewNationalitiesNationFrom),
                            TextCenter);
            const NationalitySlot& slot = top.slots[static_cast<size_t>(index)];
            if (slot.nation < 0)
                return;
            DrawRankingText(dc, g_nationNames[slot.nation],
                            RankingCell(row, kWorldOverviewNationalitiesNationFrom, kPlayersFrom), TextLeft);
            DrawRankingText(dc, Format("%d", slot.players), RankingCell(row, kPlayersFrom, kShareFrom), TextCenter);
            const Rect share = RankingCell(row, kShareFrom, kRankingUnits);
            DrawRankingText(dc, FormatOverviewPermille(slot.permille), share, TextLeft);
            DrawFlags(share, slot.nation, slot.permille / 10, dc);
        });
}

/*
 * Draws the rows of a ranking table. DrawRankingRows clamps the scroll position, sizes the font to
 * the row height and paints one band per visible row. It hands the first visible row to the
 * heading callback and each later row to the entry callback with entry index r - 1. RankingCell
 * and RankingGridCell turn unit spans into pixel columns, and DrawRankingMedal colours the first
 * unit of entries 0 to 2.
 */
#include "ui/RankingTableRows.h"

#include <algorithm>
#include <array>

#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"

namespace {

constexpr std::array<int, 3> kMedalColours = {18, 19, 20};
constexpr Colour kBlockStartColour = Rgb(164, 164, 255);

}  // namespace

Rect RankingGridCell(const Rect& row, int from, int to) {
    // Integer division: a 170-pixel row gives units of 10, so the sixteen units cover 160 pixels
    // and 10 are left over.
    const int unit = row.Width() / kRankingUnits;
    return {row.left + from * unit, row.top, row.left + to * unit, row.bottom};
}

Rect RankingCell(const Rect& row, int from, int to) {
    Rect cell = RankingGridCell(row, from, to);
    // Stretching a cell that reaches the last unit takes in the pixels the unit division leaves
    // over.
    if (to >= kRankingUnits)
        cell.right = row.right;
    return cell;
}

void DrawRankingText(DeviceContext& dc, const std::string& text, const Rect& cell, unsigned align) {
    dc.DrawText(text, cell, align | TextVCenter | TextSingleLine);
}

void DrawRankingMedal(DeviceContext& dc, const Rect& row, int place) {
    if (place >= 0 && place < static_cast<int>(kMedalColours.size()))
        FillGradientRect(RankingCell(row, 0, 1), Skin(kMedalColours[static_cast<size_t>(place)]), false, kShadeLimit,
                         dc);
}

void DrawRankingRows(DeviceContext& dc, const Rect& area, int visibleRows, int entries, int& firstRow,
                     int& totalRows, RankingRowStyle style, const std::function<void(const Rect&)>& heading,
                     const std::function<void(const Rect&, int)>& entry) {
    // Without rows there is no height to share out.
    const int rowHeight = visibleRows > 0 ? area.Height() / visibleRows : 0;
    // One row more than the entries, for the heading.
    const int total = entries + 1;
    // With 20 entries (21 rows) and 10 visible, firstRow is at most 11; the last page then shows
    // entries 11 to 19 under the heading. totalRows is 12, the positions 0 to 11.
    firstRow = std::max(std::min(firstRow, total - visibleRows), 0);
    totalRows = total - (visibleRows - 1);
    KeepTools keep(dc);
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
    dc.SetBackMode(BackMode::Transparent);
    int top = area.top;
    for (int r = firstRow; r < std::min(firstRow + visibleRows, total); ++r, top += rowHeight) {
        const Rect row{area.left, top, area.right, top + rowHeight};
        // The parity of the absolute row index r picks the colour, so each entry keeps its band
        // colour as the list scrolls.
        const int colour = style.plain || r % 2 == 1 ? kOddRowColour : kEvenRowColour;
        // With block 4, entries 0, 4, 8 and so on (rows 1, 5, 9) start a block; the heading row
        // never does.
        const bool blockStart = style.block > 0 && r > 0 && (r - 1) % style.block == 0;
        if (r != firstRow || style.headingBand)
            FillGradientRect(row, blockStart ? kBlockStartColour : Skin(colour), false, kShadeLimit, dc);
        dc.SetTextColour(Skin(kTextColour));
        // Whatever firstRow is, the heading takes the top row, and the entries below it start at
        // index firstRow.
        if (r == firstRow) {
            heading(row);
            continue;
        }
        if (style.medals)
            DrawRankingMedal(dc, row, r - 1);
        entry(row, r - 1);
    }
    // Covers the area left below the last row, from the rounding of the row height or from having
    // fewer rows than visibleRows.
    if (top < area.bottom)
        dc.FillRect({area.left, top, area.right, area.bottom}, Skin(kOddRowColour));
}

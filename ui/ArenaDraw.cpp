/*
 * Draws an arena's grid of blocks scaled into a rectangle. The field picture is stretched over its
 * span of cells. Every other block gets a tile from g_bmpHall, chosen by its kind and by the side
 * of the field it lies on. A closed block also shows its weeks count. Device-context state is
 * saved before drawing and restored afterwards.
 */
#include <cstdlib>

#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/Arena.h"
#include "world/ArenaPicture.h"

using namespace ArenaPicture;

namespace {

constexpr int kWeeksTextColour = 7;

// The first pixel of cell i of n along a length; the same split as the hit
// test, so a point always hits the cell drawn under it.
int CellEdge(int i, int n, int length) { return (i * length + n - 1) / n; }

// -1 before the field, 0 beside it, 1 after it, with the distance in blocks.
int ArenaPosition(int at, int fieldStart, int fieldLength, int& distance) {
    // Distances count blocks from the nearest field block, so a neighbour is 1. Example: with
    // fieldStart 5 and length 4, block 2 is 3 before and block 10 is 2 after.
    if (at < fieldStart) {
        distance = fieldStart - at;
        return -1;
    }
    if (at >= fieldStart + fieldLength) {
        distance = at - (fieldStart + fieldLength - 1);
        return 1;
    }
    distance = 0;
    return 0;
}

// A block level with the field in one axis faces it on the other axis. Otherwise the larger
// distance picks the side, and equal distances pick the diagonal corner. Example: dx 3, dy 1 gives
// the left or right side.
ArenaSide SideOf(int horizontal, int dx, int vertical, int dy) {
    const ArenaSide row = vertical < 0 ? kAbove : kBelow;
    const ArenaSide column = horizontal < 0 ? kLeft : kRight;
    if (horizontal == 0)
        return row;
    if (vertical == 0)
        return column;
    if (dx > dy)
        return column;
    if (dy > dx)
        return row;
    if (vertical < 0)
        return horizontal < 0 ? kAboveLeft : kAboveRight;
    return horizontal < 0 ? kBelowLeft : kBelowRight;
}

// 0 large, 1 middle, 2 small; none for an empty block.
int SizeIndex(uint8_t kind) {
    switch (kind) {
    case kStandingLarge:
    case kSeatsLarge:
        return 0;
    case kStandingMiddle:
    case kSeatsMiddle:
        return 1;
    case kStandingSmall:
    case kSeatsSmall:
        return 2;
    default:
        return -1;
    }
}

// Tiles are grouped by side, with the sizes inside each group. An empty block uses one tile per
// side, starting from kFirstEmptyTile. Kinds from kSeatsSmall up use the seats row.
Rect TileOf(uint8_t kind, ArenaSide side) {
    const int row = kind >= kSeatsSmall ? kSeatsRow : kStandingRow;
    const int size = SizeIndex(kind);
    const int left = size < 0 ? kFirstEmptyTile + side * kTile
                              : kFirstBlockTile + (side * kSizesPerSide + size) * kTile;
    return {left, row, left + kTile, row + kTile};
}

}  // namespace

void CArena::Draw(const Rect& rect, DeviceContext& dc) const {
    const int columns = GetColumnCount();
    const int rows = GetRowCount();
    // An arena without a grid (a damaged save) would divide its cells by zero.
    if (columns <= 0 || rows <= 0)
        return;
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kWeeksTextColour]);
    auto cell = [&](int x, int y, int spanX = 1, int spanY = 1) {
        // Neighbouring cells share their CellEdge, so cells neither overlap nor leave gaps.
        // Example: for a width of 100 and 3 columns, the edges fall at 0, 34, 67 and 100.
        return Rect{rect.left + CellEdge(x, columns, rect.Width()), rect.top + CellEdge(y, rows, rect.Height()),
                    rect.left + CellEdge(x + spanX, columns, rect.Width()),
                    rect.top + CellEdge(y + spanY, rows, rect.Height())};
    };
    const int fieldColumn = GetFieldColumn();
    const int fieldRow = GetFieldRow();
    dc.StretchBlt(cell(fieldColumn, fieldRow, kFieldColumns, kFieldRows), g_bmpHall,
                  Rect{0, 0, kFieldWidth, kFieldHeight}, RasterOp::Copy);

    const Rect firstCell = cell(0, 0);
    // The weeks text is half a cell high.
    dc.SelectFont(Font::Point(g_fontFaceName, firstCell.Height() / 2 * kTenthsPerPixelOfHeight));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Field blocks are already covered by the field picture.
            if (IsFieldBlock(x, y))
                continue;
            int dx = 0, dy = 0;
            const int horizontal = ArenaPosition(x, fieldColumn, kFieldColumns, dx);
            const int vertical = ArenaPosition(y, fieldRow, kFieldRows, dy);
            // Blocks are stored row by row.
            const size_t index = static_cast<size_t>(y) * columns + x;
            const Rect target = cell(x, y);
            dc.StretchBlt(target, g_bmpHall, TileOf(GetBlockKind(index), SideOf(horizontal, dx, vertical, dy)),
                          RasterOp::Copy);
            const uint8_t state = GetBlockState(index);
            // Only a closed block shows its weeks, taken from the low bits of its state.
            if (state & kBlockClosed)
                dc.DrawText(Format("%d", state & kBlockWeeksMask), target, TextCentred);
        }
    }
    // Puts back the stretch mode, background mode, text colour and font changed above.
    dc.Restore(saved);
}

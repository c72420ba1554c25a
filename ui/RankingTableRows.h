#pragma once

#include <functional>
#include <string>

#include "platform/DeviceContext.h"

// The rows of the league's ranking tables: a heading row of cushion buttons
// on top, then one row per ranked entry, laid on sixteen units of the
// area's width.
constexpr int kRankingUnits = 16;

struct RankingRowStyle {
    bool plain = false;  // every row in the box colour, not alternating
    bool medals = true;  // the first unit of places 1-3 in their colours
    int block = 0;       // entries of a block, whose first row stands out (0: none)
    // The heading row banded under its cushions too; without, what is left
    // of the width right of the last unit keeps what lay there.
    bool headingBand = true;
};

// The cell from the left edge of unit `from` to the right edge of unit
// `to` - 1; what is left of the width right of the last unit belongs to no
// cell.
Rect RankingGridCell(const Rect& row, int from, int to);
// The same, but kRankingUnits reaches the row's right edge.
Rect RankingCell(const Rect& row, int from, int to);
// Text on one line, vertically centred, in the whole cell.
void DrawRankingText(DeviceContext& dc, const std::string& text, const Rect& cell, unsigned align);

// The first unit of places 1-3 (place 0-2) in their colours; nothing for
// the others.
void DrawRankingMedal(DeviceContext& dc, const Rect& row, int place);

// Pulls firstRow back so that the last page is full (and not below 0),
// draws the heading and the entries' rows from it and fills the rest of
// the area; totalRows receives the scroll range. The entry callback gets
// the row, the entry's index and its place (index + 1).
void DrawRankingRows(DeviceContext& dc, const Rect& area, int visibleRows, int entries, int& firstRow,
                     int& totalRows, RankingRowStyle style, const std::function<void(const Rect&)>& heading,
                     const std::function<void(const Rect&, int)>& entry);

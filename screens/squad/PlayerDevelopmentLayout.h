#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the development report's parts lie, worked out from its client
// rectangle alone: the title band, the table (a scroll column at its left,
// then a header row and seventeen player rows, each an eighteenth of its
// height), the two scroll arrows right of it and the OK picture in the
// bottom right corner.
struct PlayerDevelopmentLayout {
    static constexpr int kRows = 17;
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;

    enum Column : int { kPositionColumn, kNameColumn, kTrendColumn, kStrengthColumn, kPicturesColumn, kNewColumn };
    static constexpr int kColumnCount = 6;

    Rect titleBand;
    Rect table;
    Rect scrollColumn;  // the table's leftmost row height, top to bottom
    Rect heads;
    std::array<Rect, 2> arrows;  // up, down
    Rect ok;

    int RowHeight() const { return table.Height() / (kRows + 1); }
    // The shown row `row`, 0 to 16, below the heads.
    Rect Row(int row) const;
    // The column's part of a band as wide as the heads (a row or the heads).
    Rect Cell(int column, const Rect& band) const;
};

PlayerDevelopmentLayout LayOutPlayerDevelopment(const Rect& client);

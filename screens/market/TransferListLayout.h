#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the transfer list's parts lie, worked out from its client
// rectangle alone: the title band; below it a strip with the ten
// minimum-strength buttons on the left, "negotiate" and the close picture
// on the right; then the header of ten columns over seventeen rows, with
// the scroll bar at the rows' right.
struct TransferListLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 17;
    static constexpr int kColumns = 10;
    static constexpr int kMinimumButtons = 10;
    // Columns 1 to 7 sort; the name, the club and the talks' day do not.
    static constexpr int kFirstSortColumn = 1;
    static constexpr int kLastSortColumn = 7;

    Rect titleBand;
    Rect close;
    Rect negotiate;
    std::array<Rect, kMinimumButtons> minimumButtons;
    std::array<Rect, kColumns> headers;
    Rect list;  // the rows, for the wheel and the double click
    Rect scrollBar;

    int RowHeight() const { return list.Height() / kRows; }
    Rect Row(int row) const;
    // The cell of a column in a row, under its header.
    Rect Cell(int column, const Rect& row) const;
};

TransferListLayout LayOutTransferList(const Rect& client);

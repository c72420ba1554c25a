/*
 * Works out every part of the report from the client rectangle alone. The OK picture is inset from
 * the bottom right corner. The table loses a thirty-second of the inner box at top and left, a
 * sixteenth of its width at the right and a fixed margin at the bottom. The scroll column and the
 * heads are one row height wide and tall respectively, and the square arrows fill the strip right
 * of the table.
 */
#include "screens/squad/PlayerDevelopmentLayout.h"

#include "ui/BoxMeasures.h"

namespace {

constexpr int kPlayerDevelopmentButtonInset = 15;
constexpr int kRoomBelowTable = 70;

// Column widths in sixteenths of the width right of the scroll column; the
// last takes what is left.
constexpr int kColumnParts[PlayerDevelopmentLayout::kColumnCount] = {1, 6, 2, 1, 4, 2};
constexpr int kAllParts = 16;

}  // namespace

Rect PlayerDevelopmentLayout::Row(int row) const {
    const int h = RowHeight();
    return {heads.left, heads.bottom + row * h, heads.right, heads.bottom + (row + 1) * h};
}

Rect PlayerDevelopmentLayout::Cell(int column, const Rect& band) const {
    // The remainder of the division goes to the last column: a 330-pixel band gives a unit of 20,
    // the first five columns take 14 units or 280 pixels, and the last gets 50 instead of 40.
    const int unit = band.Width() / kAllParts;
    int left = band.left;
    for (int k = 0; k < column; ++k)
        left += kColumnParts[k] * unit;
    const int right = column == kColumnCount - 1 ? band.right : left + kColumnParts[column] * unit;
    return {left, band.top, right, band.bottom};
}

PlayerDevelopmentLayout LayOutPlayerDevelopment(const Rect& client) {
    PlayerDevelopmentLayout l;
    const int kButton = PlayerDevelopmentLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + PlayerDevelopmentLayout::kTitleHeight};
    l.ok = {client.right - kPlayerDevelopmentButtonInset - kButton,
            client.bottom - kPlayerDevelopmentButtonInset - kButton, client.right - kPlayerDevelopmentButtonInset,
            client.bottom - kPlayerDevelopmentButtonInset};

    const Rect q{client.left + kBoxInset, l.titleBand.bottom, client.right - kBoxInset, client.bottom - kBoxInset};
    const int w = q.Width();
    const int h = q.Height();
    l.table = {q.left + w / 32, q.top + h / 32, q.right - w / 16, q.bottom - kRoomBelowTable};
    const int row = l.RowHeight();
    l.scrollColumn = {l.table.left, l.table.top, l.table.left + row, l.table.bottom};
    l.heads = {l.scrollColumn.right, l.table.top, l.table.right, l.table.top + row};

    // The gap right of the table is a sixteenth of the box's width, and the arrows use it as both
    // width and height, so each is square and the two are stacked.
    const int side = q.right - l.table.right;
    l.arrows[0] = {l.table.right, l.table.top, l.table.right + side, l.table.top + side};
    l.arrows[1] = {l.table.right, l.arrows[0].bottom, l.table.right + side, l.arrows[0].bottom + side};
    return l;
}

/*
 * Works out every rectangle of the transfer list from the client rectangle alone, so the same size
 * always gives the same layout. The strip buttons are centred on the close picture's height at the
 * content's top. Below a gap, a header row and seventeen list rows share the remaining height
 * equally, and the columns share the width left of the scroll bar in units.
 */
#include "screens/market/TransferListLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kTransferListStripGap = 10;
// Column widths in twenty-thirds of the header's width; the last takes the rest.
constexpr int kTransferListColumnUnits[TransferListLayout::kColumns - 1] = {6, 2, 1, 1, 1, 1, 2, 4, 4};
constexpr int kTransferListUnitsAcross = 23;
constexpr int kMinimumButtonWidth = 36;
constexpr int kMinimumButtonGap = 4;
constexpr int kNegotiateWidth = 150;
constexpr int kStripButtonHeight = 30;
constexpr int kTransferListScrollBarWidth = 20;

}  // namespace

Rect TransferListLayout::Row(int row) const {
    const int h = RowHeight();
    // RowHeight divides the list's height by 17, and the list is made exactly 17 row heights tall,
    // so these rows tile it without remainder; the index is not checked.
    return {list.left, list.top + row * h, list.right, list.top + (row + 1) * h};
}

Rect TransferListLayout::Cell(int column, const Rect& row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    return {head.left, row.top, head.right, row.bottom};
}

TransferListLayout LayOutTransferList(const Rect& client) {
    TransferListLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + TransferListLayout::kTitleHeight};
    const Rect content{client.left + kBoxMargin, l.titleBand.bottom + kBoxMargin, client.right - kBoxMargin,
                       client.bottom - kBoxMargin};
    l.close = {content.right - TransferListLayout::kButtonSize, content.top, content.right,
               content.top + TransferListLayout::kButtonSize};
    // (50 - 30) / 2 = 10, so the 30-pixel strip buttons sit 10 pixels below the content's top,
    // level with the middle of the close picture.
    const int buttonTop = content.top + (TransferListLayout::kButtonSize - kStripButtonHeight) / 2;
    l.negotiate = {l.close.left - kTransferListStripGap - kNegotiateWidth, buttonTop,
                   l.close.left - kTransferListStripGap, buttonTop + kStripButtonHeight};
    for (int i = 0; i < TransferListLayout::kMinimumButtons; ++i) {
        const int left = content.left + i * (kMinimumButtonWidth + kMinimumButtonGap);
        l.minimumButtons[static_cast<size_t>(i)] = {left, buttonTop, left + kMinimumButtonWidth,
                                                    buttonTop + kStripButtonHeight};
    }

    const int tableTop = l.close.bottom + kTransferListStripGap;
    // The height is split into eighteen equal shares, one of them for the header. The division's
    // remainder stays empty at the bottom: 365 pixels give rows of 20 and leave 5.
    const int rowHeight = (content.bottom - tableTop) / (TransferListLayout::kRows + 1);
    const int tableRight = content.right - kTransferListScrollBarWidth;
    const int unit = (tableRight - content.left) / kTransferListUnitsAcross;
    int left = content.left;
    for (int c = 0; c < TransferListLayout::kColumns; ++c) {
        // The nine listed widths add up to 22 units, and the last column ends at the table's
        // right, taking the last unit and the division's remainder. For example, 470 pixels give
        // units of 20; the first nine columns end at 440 and the tenth is 30 wide.
        const int right =
            c == TransferListLayout::kColumns - 1 ? tableRight : left + kTransferListColumnUnits[c] * unit;
        l.headers[static_cast<size_t>(c)] = {left, tableTop, right, tableTop + rowHeight};
        left = right;
    }
    l.list = {content.left, tableTop + rowHeight, tableRight, tableTop + rowHeight * (TransferListLayout::kRows + 1)};
    l.scrollBar = {tableRight, l.list.top, content.right, l.list.bottom};
    return l;
}

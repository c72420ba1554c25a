#include "screens/market/TransferListLayout.h"

#include <cstddef>

namespace {

using L = TransferListLayout;

constexpr int kMargin = 10;
constexpr int kStripGap = 10;
// Column widths in twenty-thirds of the header's width; the last takes the rest.
constexpr int kColumnUnits[L::kColumns - 1] = {6, 2, 1, 1, 1, 1, 2, 4, 4};
constexpr int kUnitsAcross = 23;
constexpr int kMinimumButtonWidth = 36;
constexpr int kMinimumButtonGap = 4;
constexpr int kNegotiateWidth = 150;
constexpr int kStripButtonHeight = 30;
constexpr int kScrollBarWidth = 20;

}  // namespace

Rect TransferListLayout::Row(int row) const {
    const int h = RowHeight();
    return {list.left, list.top + row * h, list.right, list.top + (row + 1) * h};
}

Rect TransferListLayout::Cell(int column, const Rect& row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    return {head.left, row.top, head.right, row.bottom};
}

TransferListLayout LayOutTransferList(const Rect& client) {
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    const Rect content{client.left + kMargin, l.titleBand.bottom + kMargin, client.right - kMargin,
                       client.bottom - kMargin};
    l.close = {content.right - L::kButtonSize, content.top, content.right, content.top + L::kButtonSize};
    const int buttonTop = content.top + (L::kButtonSize - kStripButtonHeight) / 2;
    l.negotiate = {l.close.left - kStripGap - kNegotiateWidth, buttonTop, l.close.left - kStripGap,
                   buttonTop + kStripButtonHeight};
    for (int i = 0; i < L::kMinimumButtons; ++i) {
        const int left = content.left + i * (kMinimumButtonWidth + kMinimumButtonGap);
        l.minimumButtons[static_cast<size_t>(i)] = {left, buttonTop, left + kMinimumButtonWidth,
                                                    buttonTop + kStripButtonHeight};
    }

    const int tableTop = l.close.bottom + kStripGap;
    const int rowHeight = (content.bottom - tableTop) / (L::kRows + 1);
    const int tableRight = content.right - kScrollBarWidth;
    const int unit = (tableRight - content.left) / kUnitsAcross;
    int left = content.left;
    for (int c = 0; c < L::kColumns; ++c) {
        const int right = c == L::kColumns - 1 ? tableRight : left + kColumnUnits[c] * unit;
        l.headers[static_cast<size_t>(c)] = {left, tableTop, right, tableTop + rowHeight};
        left = right;
    }
    l.list = {content.left, tableTop + rowHeight, tableRight, tableTop + rowHeight * (L::kRows + 1)};
    l.scrollBar = {tableRight, l.list.top, content.right, l.list.bottom};
    return l;
}

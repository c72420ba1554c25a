#include "screens/market/TransferPlanLayout.h"

#include <cstddef>

namespace {

constexpr int kCloseInset = 15;
constexpr int kTabBands = 18;  // a tab is a eighteenth of the height high
constexpr int kTabQuarters = 4;
constexpr int kRowBands = 22;  // the list's margins and headers count in twenty-seconds
// Column widths in eighteenths of the list; the destination takes the rest.
constexpr int kTransferPlanColumnUnits[TransferPlanLayout::kColumns - 1] = {5, 2, 1, 1, 1, 4};
constexpr int kTransferPlanUnitsAcross = 18;

}  // namespace

Rect TransferPlanLayout::Row(int row) const {
    const int h = RowHeight();
    return {list.left, list.top + row * h, list.right, list.top + (row + 1) * h};
}

Rect TransferPlanLayout::Cell(int column, const Rect& row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    return {head.left, row.top, head.right, row.bottom};
}

TransferPlanLayout LayOutTransferPlan(const Rect& client) {
    TransferPlanLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + TransferPlanLayout::kTitleHeight};
    l.close = {client.right - kCloseInset - TransferPlanLayout::kButtonSize,
               client.bottom - kCloseInset - TransferPlanLayout::kButtonSize, client.right - kCloseInset,
               client.bottom - kCloseInset};
    const int h = client.Height() / kTabBands;
    const int w = client.Width() / kTabQuarters;
    const int tabTop = l.titleBand.bottom + h;
    for (int t = 0; t < TransferPlanLayout::kTabs; ++t)
        l.tabs[static_cast<size_t>(t)] = {client.left + (t + 1) * w, tabTop, client.left + (t + 2) * w, tabTop + h};

    const int r = client.Height() / kRowBands;
    const int headerTop = tabTop + h + r;
    l.list = {client.left + 3 * r, headerTop + r, client.right - 2 * r, l.close.top - 2 * r};
    // Cut to whole rows, so the row a right click finds is the row drawn there.
    l.list.bottom = l.list.top + l.list.Height() / TransferPlanLayout::kRows * TransferPlanLayout::kRows;
    l.scrollBar = {l.list.left - r, l.list.top, l.list.left, l.list.bottom};
    // Widths from the list's own width: an eighteenth of the client area
    // would leave the destination a column too narrow for a club's name.
    const int u = l.list.Width() / kTransferPlanUnitsAcross;
    int left = l.list.left;
    for (int c = 0; c < TransferPlanLayout::kColumns; ++c) {
        const int right = c == TransferPlanLayout::kColumns - 1 ? l.list.right : left + kTransferPlanColumnUnits[c] * u;
        l.headers[static_cast<size_t>(c)] = {left, headerTop, right, headerTop + r};
        left = right;
    }
    return l;
}

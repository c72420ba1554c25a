#include "screens/career/JobOfferLayout.h"

#include <algorithm>
#include <cstddef>

namespace {

using L = JobOfferLayout;

constexpr int kMargin = 10;
constexpr int kHeaderHeight = 24;
constexpr int kRowArea = 60;
constexpr int kRowDivisor = 12;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 160;
// The columns' widths in twentieths of the table, the buttons' last.
constexpr int kWidthUnits = 20;
constexpr int kClubUnits[L::kClubColumns + 1] = {4, 4, 3, 3, 3, 3};
constexpr int kNationalUnits[L::kNationalColumns + 1] = {9, 8, 3};
// The card is nine rows high and twenty wide, so that the tournaments'
// long names keep to their rows; it takes at most three fifths of the width.
constexpr int kCardHigh = 9;
constexpr int kCardWide = 20;
constexpr int kCardShare = 3;
constexpr int kCardShares = 5;

}  // namespace

Rect JobOfferLayout::Cell(int column, int row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    const Rect& line = rows[static_cast<size_t>(row)];
    return {head.left, line.top, head.right, line.bottom};
}

JobOfferLayout LayOutJobOffers(const Rect& client, bool national) {
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    l.columns = national ? L::kNationalColumns : L::kClubColumns;
    const int* units = national ? kNationalUnits : kClubUnits;
    const int tableLeft = client.left + kMargin;
    const int tableWidth = client.Width() - 2 * kMargin;
    const int headerTop = l.titleBand.bottom + kMargin;
    const int rowsTop = headerTop + kHeaderHeight;
    int left = tableLeft;
    for (int c = 0; c <= l.columns; ++c) {
        const int right = c == l.columns ? tableLeft + tableWidth : left + units[c] * tableWidth / kWidthUnits;
        l.headers[static_cast<size_t>(c)] = {left, headerTop, right, rowsTop};
        left = right;
    }
    const int rowHeight = (client.Height() - kRowArea) / kRowDivisor;
    const Rect& buttons = l.headers[static_cast<size_t>(l.columns)];
    for (int r = 0; r < L::kRows; ++r) {
        const int top = rowsTop + r * rowHeight;
        l.rows[static_cast<size_t>(r)] = {tableLeft, top, tableLeft + tableWidth, top + rowHeight};
        l.rowButtons[static_cast<size_t>(r)] = {buttons.left + 2, top + 2, buttons.right - 2, top + rowHeight - 2};
    }
    const int panelTop = rowsTop + L::kRows * rowHeight + kMargin;
    const int panelHeight = std::min(client.bottom - kMargin - panelTop, tableWidth * kCardShare / kCardShares * kCardHigh / kCardWide);
    const int panelWidth = panelHeight * kCardWide / kCardHigh;
    l.infoPanel = {tableLeft, panelTop, tableLeft + panelWidth, panelTop + panelHeight};
    l.statusLine = {l.infoPanel.right + kMargin, panelTop, client.right - kMargin, panelTop + kHeaderHeight};
    l.accept = {l.statusLine.left, l.statusLine.bottom + kMargin, l.statusLine.left + kButtonWidth,
                l.statusLine.bottom + kMargin + kButtonHeight};
    l.close = {client.right - kMargin - L::kButtonSize, client.bottom - kMargin - L::kButtonSize,
               client.right - kMargin, client.bottom - kMargin};
    return l;
}

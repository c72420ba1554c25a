/*
 * Computes every rectangle of the job offers screen in one pass from the client rectangle and the
 * club or national mode. LayOutJobOffers stacks the title band, the heading row and three equal
 * offer rows, splits the table into columns by fixed twentieths, and places the card, status line,
 * accept button and close picture below. Cell combines a heading's horizontal span with a row's
 * vertical span, so it reads the arrays LayOutJobOffers filled.
 */
#include "screens/career/JobOfferLayout.h"

#include <algorithm>
#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kJobOfferHeaderHeight = 24;
constexpr int kJobOfferRowArea = 60;
constexpr int kJobOfferRowDivisor = 12;
constexpr int kJobOfferButtonHeight = 30;
constexpr int kJobOfferButtonWidth = 160;
// The columns' widths in twentieths of the table, the buttons' last.
constexpr int kWidthUnits = 20;
// The last entry, the buttons' share, is never read: LayOutJobOffers gives the buttons' column
// whatever width the data columns leave.
constexpr int kClubUnits[JobOfferLayout::kClubColumns + 1] = {4, 4, 3, 3, 3, 3};
constexpr int kNationalUnits[JobOfferLayout::kNationalColumns + 1] = {9, 8, 3};
// The card is nine rows high and twenty wide, so that the tournaments'
// long names keep to their rows; it takes at most three fifths of the width.
constexpr int kCardHigh = 9;
constexpr int kCardWide = 20;
constexpr int kCardShare = 3;
constexpr int kCardShares = 5;

}  // namespace

// Column must lie in 0..columns and row in 0..kRows-1, since both index the arrays directly.
Rect JobOfferLayout::Cell(int column, int row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    const Rect& line = rows[static_cast<size_t>(row)];
    return {head.left, line.top, head.right, line.bottom};
}

JobOfferLayout LayOutJobOffers(const Rect& client, bool national) {
    JobOfferLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + JobOfferLayout::kTitleHeight};
    l.columns = national ? JobOfferLayout::kNationalColumns : JobOfferLayout::kClubColumns;
    const int* units = national ? kNationalUnits : kClubUnits;
    const int tableLeft = client.left + kBoxMargin;
    const int tableWidth = client.Width() - 2 * kBoxMargin;
    const int headerTop = l.titleBand.bottom + kBoxMargin;
    const int rowsTop = headerTop + kJobOfferHeaderHeight;
    int left = tableLeft;
    for (int c = 0; c <= l.columns; ++c) {
        // The final column ends exactly at the table's right edge and so takes the pixels lost to
        // rounding: in a 610-pixel club table the data columns are 122, 122, 91, 91 and 91 wide
        // and the buttons get 93.
        const int right = c == l.columns ? tableLeft + tableWidth : left + units[c] * tableWidth / kWidthUnits;
        l.headers[static_cast<size_t>(c)] = {left, headerTop, right, rowsTop};
        left = right;
    }
    // A 480-pixel-high client gives rows of (480 - 60) / 12 = 35 pixels.
    const int rowHeight = (client.Height() - kJobOfferRowArea) / kJobOfferRowDivisor;
    const Rect& buttons = l.headers[static_cast<size_t>(l.columns)];
    for (int r = 0; r < JobOfferLayout::kRows; ++r) {
        const int top = rowsTop + r * rowHeight;
        l.rows[static_cast<size_t>(r)] = {tableLeft, top, tableLeft + tableWidth, top + rowHeight};
        l.rowButtons[static_cast<size_t>(r)] = {buttons.left + 2, top + 2, buttons.right - 2, top + rowHeight - 2};
    }
    const int panelTop = rowsTop + JobOfferLayout::kRows * rowHeight + kBoxMargin;
    // The card is as high as the room above the bottom margin allows, but no higher than a 9 by 20
    // card three fifths of the table wide: a 600-pixel table caps it at 600 * 3 / 5 * 9 / 20 =
    // 162, and the width is then 162 * 20 / 9 = 360.
    const int panelHeight =
        std::min(client.bottom - kBoxMargin - panelTop, tableWidth * kCardShare / kCardShares * kCardHigh / kCardWide);
    const int panelWidth = panelHeight * kCardWide / kCardHigh;
    l.infoPanel = {tableLeft, panelTop, tableLeft + panelWidth, panelTop + panelHeight};
    l.statusLine = {l.infoPanel.right + kBoxMargin, panelTop, client.right - kBoxMargin,
                    panelTop + kJobOfferHeaderHeight};
    l.accept = {l.statusLine.left, l.statusLine.bottom + kBoxMargin, l.statusLine.left + kJobOfferButtonWidth,
                l.statusLine.bottom + kBoxMargin + kJobOfferButtonHeight};
    l.close = {client.right - kBoxMargin - JobOfferLayout::kButtonSize,
               client.bottom - kBoxMargin - JobOfferLayout::kButtonSize, client.right - kBoxMargin,
               client.bottom - kBoxMargin};
    return l;
}

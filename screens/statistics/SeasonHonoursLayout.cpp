/*
 * Works out the rectangles of the season honours screen from its client rectangle, and maps a
 * click back onto a card column. LayOutSeasonHonours fills a SeasonHonoursLayout in one pass. It
 * sets the title band, row height and column width first, because Row and Cell derive every other
 * rectangle from those three. It then places the cards, the all-star table, the champion and
 * cup-winner blocks and the OK square. HonoursCardColumnAt works from the client rectangle alone,
 * with its own margin and row height, so it needs no layout.
 */
#include "screens/statistics/SeasonHonoursLayout.h"

#include <cstddef>

namespace {

constexpr int kHonoursCardTop = 2;  // the row the cards start in
constexpr int kHonoursCardRows = 6;
constexpr int kHonoursTableTop = 9;  // the headings of the two tables
constexpr int kPositionCellParts = 8;  // of the left half: the position cell
// Height in rows of the champion and cup-winner bands, and the side of their square crests.
constexpr int kHonoursTeamRows = 3;
// Gap between the OK square and the client's right and bottom edges.
constexpr int kHonoursMargin = 10;
constexpr int kCupWinnerGap = 70;  // keeps the cup winner clear of the OK square
// A right click is counted in its own grid.
constexpr int kClickHonoursMargin = 30;

}  // namespace

// Row 0 starts at the title band's bottom. With a 30-pixel row height, row 2 runs from
// titleBand.bottom + 60 to titleBand.bottom + 90.
Rect SeasonHonoursLayout::Row(int row) const {
    const int top = titleBand.bottom + row * rowHeight;
    return {titleBand.left, top, titleBand.right, top + rowHeight};
}

Rect SeasonHonoursLayout::Cell(int column, int row) const {
    const Rect r = Row(row);
    return {r.left + column * columnWidth, r.top, r.left + (column + 1) * columnWidth, r.bottom};
}

SeasonHonoursLayout LayOutSeasonHonours(const Rect& client) {
    SeasonHonoursLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + SeasonHonoursLayout::kTitleHeight};
    // Integer division leaves the remainder unused at the bottom. A 600 by 570 client gives (570 -
    // 30) / 18 = 30-pixel rows and 600 / 3 = 200-pixel columns.
    l.rowHeight = (client.Height() - SeasonHonoursLayout::kTitleHeight) / SeasonHonoursLayout::kRows;
    l.columnWidth = client.Width() / SeasonHonoursLayout::kColumns;
    const int h = l.rowHeight;
    for (int column = 0; column < SeasonHonoursLayout::kColumns; ++column) {
        const int centre = client.left + column * l.columnWidth + l.columnWidth / 2;
        const int top = l.Row(kHonoursCardTop).top;
        // The card is as wide as it is tall, six rows square, and centred in its column. In the
        // 600 by 570 example, column 0 has its centre at 100 and half = 90, so the card spans x 10
        // to 190 and y 90 to 270.
        const int half = kHonoursCardRows * h / 2;
        l.cards[static_cast<size_t>(column)] = {centre - half, top, centre + half, top + kHonoursCardRows * h};
    }
    const int middle = client.left + client.Width() / 2;
    l.allStarHeading = l.Row(kHonoursTableTop);
    const Rect heading = l.Row(kHonoursTableTop + 1);
    // The position column is an eighth of the left half. A middle 300 pixels from the left edge
    // gives a 37-pixel position cell, and the player column takes the rest up to the middle.
    const int narrow = (middle - client.left) / kPositionCellParts;
    l.positionHeading = {client.left, heading.top, client.left + narrow, heading.bottom};
    l.playerHeading = {l.positionHeading.right, heading.top, middle, heading.bottom};
    // The seven position rows follow the heading row, filling rows 11 to 17, the last of the 18.
    for (int position = 0; position < SeasonHonoursLayout::kPositions; ++position) {
        const Rect row = l.Row(kHonoursTableTop + 2 + position);
        l.positionCells[static_cast<size_t>(position)] = {client.left, row.top, l.positionHeading.right, row.bottom};
        l.playerCells[static_cast<size_t>(position)] = {l.playerHeading.left, row.top, middle, row.bottom};
    }
    l.championHeading = {middle, heading.top, client.right, heading.bottom};
    // The champion block takes the three rows under the heading row, rows 11 to 13. Its crest is a
    // 3h square at the right edge, and the name fills the space between the middle and the crest.
    const int championTop = heading.bottom;
    l.championBand = {middle, championTop, client.right, championTop + kHonoursTeamRows * h};
    l.championCrest = {client.right - kHonoursTeamRows * h, championTop, client.right, l.championBand.bottom};
    l.championName = {middle, championTop, l.championCrest.left, l.championBand.bottom};
    // The cup winner's heading falls in row 14, right after the champion's three rows, and its
    // band in rows 15 to 17.
    const Rect cupHeading = l.Row(kHonoursTableTop + 2 + kHonoursTeamRows);
    l.cupWinnerHeading = {middle, cupHeading.top, client.right, cupHeading.bottom};
    const int cupTop = cupHeading.bottom;
    // The OK square's left edge lies 60 pixels from the right, so pulling the crest's right edge
    // in by 70 leaves 10 pixels between them.
    const int crestRight = client.right - kCupWinnerGap;
    l.cupWinnerCrest = {crestRight - kHonoursTeamRows * h, cupTop, crestRight, cupTop + kHonoursTeamRows * h};
    l.cupWinnerBand = {middle, cupTop, l.cupWinnerCrest.left, l.cupWinnerCrest.bottom};
    const int button = SeasonHonoursLayout::kButtonSize;
    l.ok = {client.right - kHonoursMargin - button, client.bottom - kHonoursMargin - button,
            client.right - kHonoursMargin, client.bottom - kHonoursMargin};
    return l;
}

int HonoursCardColumnAt(const Rect& client, Point p) {
    // Unlike the layout, this row height divides the whole client height by 18, title band
    // included.
    const int row = client.Height() / SeasonHonoursLayout::kRows;
    const int y = p.y - client.top;
    const int title = SeasonHonoursLayout::kTitleHeight;
    // Both ends are excluded. A 570-pixel client gives 31-pixel rows, so a click counts only for y
    // from 93 to 277 below the client's top.
    if (y <= kHonoursCardTop * row + title || y >= (kHonoursCardTop + kHonoursCardRows) * row + title)
        return -1;
    const int width = (client.Width() - 2 * kClickHonoursMargin) / SeasonHonoursLayout::kColumns;
    // In a 600-pixel-wide client each column is (600 - 60) / 3 = 180 pixels wide, so x = 250 gives
    // (250 - 30) / 180 = column 1.
    const int column = (p.x - client.left - kClickHonoursMargin) / width;
    return column >= 0 && column < SeasonHonoursLayout::kColumns ? column : -1;
}

/*
 * Works out every rectangle of the club search dialog from the client rectangle alone and keeps no
 * state of its own. LayOutClubSearch fills a ClubSearchLayout, and Row and Field then derive a
 * row's rectangle, and a player field within it, from the stored columns and player headers.
 * Columns are laid out left to right at fixed widths, and the player column takes what remains up
 * to the right margin.
 */
#include "screens/market/ClubSearchLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kGap = 6;
constexpr int kHeaderHeight = 24;
constexpr int kScrollBarWidth = 14;
constexpr int kRowArea = 60;
constexpr int kRowDivisor = 32;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 160;
// The widths of the first four columns; the players take the rest.
constexpr int kColumnWidths[ClubSearchLayout::kColumns - 1] = {110, 140, 150, 170};
// The player fields in sixteenths of the rows' width.
constexpr int kFieldUnits[ClubSearchLayout::kPlayerFields] = {9, 3, 1, 2, 1};
// The sum of kFieldUnits: 9 + 3 + 1 + 2 + 1 = 16.
constexpr int kFieldsAcross = 16;
// The team's card in the players' place: two fifths as high as wide, so its
// lines keep to their width.
constexpr int kInfoPanelHeight = 2;
constexpr int kInfoPanelWidth = 5;

}  // namespace

// Rows are counted from the column's top, each rowHeight high: with the column's top at 60 and
// rows 20 high, row 2 spans 100 to 120. The row index is not checked against kShownRows.
Rect ClubSearchLayout::Row(int column, int row) const {
    const Rect& c = columns[static_cast<size_t>(column)];
    return {c.left, c.top + row * rowHeight, c.right, c.top + (row + 1) * rowHeight};
}

// The field takes its horizontal extent from its header and its vertical extent from the given
// row.
Rect ClubSearchLayout::Field(int field, const Rect& row) const {
    const Rect& head = playerHeaders[static_cast<size_t>(field)];
    return {head.left, row.top, head.right, row.bottom};
}

ClubSearchLayout LayOutClubSearch(const Rect& client) {
    ClubSearchLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + ClubSearchLayout::kTitleHeight};
    // A client 828 high gives rows (828 - 60) / 32 = 24 pixels high, and the 24 shown rows then
    // fill 576 pixels.
    l.rowHeight = (client.Height() - kRowArea) / kRowDivisor;
    const int headerTop = l.titleBand.bottom + kBoxMargin;
    const int rowsTop = headerTop + kHeaderHeight;
    const int rowsBottom = rowsTop + ClubSearchLayout::kShownRows * l.rowHeight;
    int left = client.left + kBoxMargin;
    for (int c = 0; c < ClubSearchLayout::kColumns; ++c) {
        // Columns before kPlayerColumn take their fixed widths; the player column runs to the
        // client's right margin.
        const int right = c < ClubSearchLayout::kPlayerColumn ? left + kColumnWidths[c] : client.right - kBoxMargin;
        const auto i = static_cast<size_t>(c);
        l.headers[i] = {left, headerTop, right, rowsTop};
        // The header spans the whole column. Below it, the scroll bar takes the rightmost 14
        // pixels and the rows take the rest.
        l.columns[i] = {left, rowsTop, right - kScrollBarWidth, rowsBottom};
        l.scrollBars[i] = {right - kScrollBarWidth, rowsTop, right, rowsBottom};
        left = right + kGap;
    }
    const Rect& players = l.columns[ClubSearchLayout::kPlayerColumn];
    int fieldLeft = players.left;
    for (int f = 0; f < ClubSearchLayout::kPlayerFields; ++f) {
        // Each field gets its share of the player rows' width, rounded down, and the last field
        // runs to the rows' right edge so the rounding loss falls there. A width of 320 gives name
        // 180, pos 60, st 20, tal 40 and ag the remaining 20.
        const int right = f == ClubSearchLayout::kPlayerFields - 1 ? players.right
                                                     : fieldLeft + kFieldUnits[f] * players.Width() / kFieldsAcross;
        l.playerHeaders[static_cast<size_t>(f)] = {fieldLeft, headerTop, right, rowsTop};
        fieldLeft = right;
    }
    const Rect& place = l.headers[ClubSearchLayout::kPlayerColumn];
    // The card is as wide as the player column's header and two fifths as high: a width of 400
    // gives a card 160 high, starting where the rows start.
    l.infoPanel = {place.left, rowsTop, place.right,
                   rowsTop + place.Width() * kInfoPanelHeight / kInfoPanelWidth};
    l.statusLine = {client.left + kBoxMargin, rowsBottom + kGap, client.right - kBoxMargin,
                    rowsBottom + kGap + kHeaderHeight};
    l.close = {client.right - kBoxMargin - ClubSearchLayout::kButtonSize,
               client.bottom - kBoxMargin - ClubSearchLayout::kButtonSize, client.right - kBoxMargin,
               client.bottom - kBoxMargin};
    // The action buttons are centred vertically on the close picture: (50 - 30) / 2 puts their top
    // 10 pixels below the close picture's top.
    const int buttonTop = l.close.top + (ClubSearchLayout::kButtonSize - kButtonHeight) / 2;
    for (int a = 0; a < ClubSearchLayout::kActionButtons; ++a) {
        // Buttons run left to right from the left margin, kBoxMargin apart.
        const int buttonLeft = client.left + kBoxMargin + a * (kButtonWidth + kBoxMargin);
        l.actions[static_cast<size_t>(a)] = {buttonLeft, buttonTop, buttonLeft + kButtonWidth,
                                             buttonTop + kButtonHeight};
    }
    return l;
}

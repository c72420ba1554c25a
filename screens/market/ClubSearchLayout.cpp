#include "screens/market/ClubSearchLayout.h"

#include <cstddef>

namespace {

using L = ClubSearchLayout;

constexpr int kMargin = 10;
constexpr int kGap = 6;
constexpr int kHeaderHeight = 24;
constexpr int kScrollBarWidth = 14;
constexpr int kRowArea = 60;
constexpr int kRowDivisor = 32;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 160;
// The widths of the first four columns; the players take the rest.
constexpr int kColumnWidths[L::kColumns - 1] = {110, 140, 150, 170};
// The player fields in sixteenths of the rows' width.
constexpr int kFieldUnits[L::kPlayerFields] = {9, 3, 1, 2, 1};
constexpr int kFieldsAcross = 16;
// The team's card in the players' place: two fifths as high as wide, so its
// lines keep to their width.
constexpr int kInfoPanelHeight = 2;
constexpr int kInfoPanelWidth = 5;

}  // namespace

Rect ClubSearchLayout::Row(int column, int row) const {
    const Rect& c = columns[static_cast<size_t>(column)];
    return {c.left, c.top + row * rowHeight, c.right, c.top + (row + 1) * rowHeight};
}

Rect ClubSearchLayout::Field(int field, const Rect& row) const {
    const Rect& head = playerHeaders[static_cast<size_t>(field)];
    return {head.left, row.top, head.right, row.bottom};
}

ClubSearchLayout LayOutClubSearch(const Rect& client) {
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    l.rowHeight = (client.Height() - kRowArea) / kRowDivisor;
    const int headerTop = l.titleBand.bottom + kMargin;
    const int rowsTop = headerTop + kHeaderHeight;
    const int rowsBottom = rowsTop + L::kShownRows * l.rowHeight;
    int left = client.left + kMargin;
    for (int c = 0; c < L::kColumns; ++c) {
        const int right = c < L::kPlayerColumn ? left + kColumnWidths[c] : client.right - kMargin;
        const auto i = static_cast<size_t>(c);
        l.headers[i] = {left, headerTop, right, rowsTop};
        l.columns[i] = {left, rowsTop, right - kScrollBarWidth, rowsBottom};
        l.scrollBars[i] = {right - kScrollBarWidth, rowsTop, right, rowsBottom};
        left = right + kGap;
    }
    const Rect& players = l.columns[L::kPlayerColumn];
    int fieldLeft = players.left;
    for (int f = 0; f < L::kPlayerFields; ++f) {
        const int right = f == L::kPlayerFields - 1 ? players.right
                                                     : fieldLeft + kFieldUnits[f] * players.Width() / kFieldsAcross;
        l.playerHeaders[static_cast<size_t>(f)] = {fieldLeft, headerTop, right, rowsTop};
        fieldLeft = right;
    }
    const Rect& place = l.headers[L::kPlayerColumn];
    l.infoPanel = {place.left, rowsTop, place.right,
                   rowsTop + place.Width() * kInfoPanelHeight / kInfoPanelWidth};
    l.statusLine = {client.left + kMargin, rowsBottom + kGap, client.right - kMargin,
                    rowsBottom + kGap + kHeaderHeight};
    l.close = {client.right - kMargin - L::kButtonSize, client.bottom - kMargin - L::kButtonSize,
               client.right - kMargin, client.bottom - kMargin};
    const int buttonTop = l.close.top + (L::kButtonSize - kButtonHeight) / 2;
    for (int a = 0; a < L::kActionButtons; ++a) {
        const int buttonLeft = client.left + kMargin + a * (kButtonWidth + kMargin);
        l.actions[static_cast<size_t>(a)] = {buttonLeft, buttonTop, buttonLeft + kButtonWidth,
                                             buttonTop + kButtonHeight};
    }
    return l;
}

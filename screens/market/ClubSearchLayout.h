#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the search by club's parts lie, worked out from its client
// rectangle alone: under the title band five columns (continent, nation,
// league, team, player), each a header over its rows with a scroll bar at
// its right; the player column's own header of five; below them a line of
// text, then the action buttons and the close picture. Rows are
// (client height - 60) / 32 high.
struct ClubSearchLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kColumns = 5;
    static constexpr int kPlayerColumn = 4;
    static constexpr int kPlayerFields = 5;
    static constexpr int kShownRows = 24;
    static constexpr int kActionButtons = 2;

    Rect titleBand;
    std::array<Rect, kColumns> headers;
    std::array<Rect, kColumns> columns;  // the rows
    std::array<Rect, kColumns> scrollBars;
    std::array<Rect, kPlayerFields> playerHeaders;  // name, pos, st, tal, ag
    Rect infoPanel;                                 // the team's card in place of the players
    Rect statusLine;
    std::array<Rect, kActionButtons> actions;
    Rect close;
    int rowHeight = 1;

    Rect Row(int column, int row) const;
    // The field of the player column in a row.
    Rect Field(int field, const Rect& row) const;
};

ClubSearchLayout LayOutClubSearch(const Rect& client);

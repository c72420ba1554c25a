#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the season honours' parts lie in the client rectangle: under the
// 30-pixel title band 18 rows of (height - 30) / 18 pixels and three
// columns, one for each honoured player (national player of the year,
// continental player of the year, goal-getter): two heading bands, his
// card six rows high and his club's band. Under them the all-star team on
// the left half, a heading row over the seven positions; the champion and
// the cup winner with their crests on the right, the OK square in the
// corner.
struct SeasonHonoursLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kRows = 18;
    static constexpr int kColumns = 3;
    static constexpr int kPositions = 7;
    static constexpr int kButtonSize = 50;

    Rect titleBand;
    int rowHeight = 0;
    int columnWidth = 0;
    std::array<Rect, kColumns> cards;
    Rect allStarHeading;  // the band over both halves
    Rect positionHeading;
    Rect playerHeading;
    std::array<Rect, kPositions> positionCells;
    std::array<Rect, kPositions> playerCells;
    Rect championHeading;
    Rect championBand;
    Rect championName;
    Rect championCrest;
    Rect cupWinnerHeading;
    Rect cupWinnerBand;
    Rect cupWinnerCrest;
    Rect ok;

    // A whole row across the client width.
    Rect Row(int row) const;
    // One column's part of a row.
    Rect Cell(int column, int row) const;
};

SeasonHonoursLayout LayOutSeasonHonours(const Rect& client);

// The card column a right click falls on: counted over the client height
// in eighteenths without the title band, and over its width less 30
// pixels each side; -1 outside the band of the cards or past the third
// column.
int HonoursCardColumnAt(const Rect& client, Point p);

#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the job offers' parts lie, worked out from the client rectangle and
// the mode alone: under the title band a table across the width, its
// column headings over three offer rows, each row ending in its button;
// below it on the left the selected team's card, on the right the status
// line over the accept button, the close picture in the lower right corner.
// Rows are (client height - 60) / 12 high.
struct JobOfferLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 3;
    // Club, league, nation, estimated position, supposed budget; nation and
    // offer for the national teams. The buttons' column follows.
    static constexpr int kClubColumns = 5;
    static constexpr int kNationalColumns = 2;

    Rect titleBand;
    int columns = kClubColumns;
    std::array<Rect, kClubColumns + 1> headers;  // the columns, then the buttons'
    std::array<Rect, kRows> rows;                // a row's click rectangle, its button included
    std::array<Rect, kRows> rowButtons;
    Rect infoPanel;
    Rect statusLine;
    Rect accept;
    Rect close;

    // A column's part of a row.
    Rect Cell(int column, int row) const;
};

JobOfferLayout LayOutJobOffers(const Rect& client, bool national);

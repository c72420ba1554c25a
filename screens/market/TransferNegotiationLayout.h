#pragma once

#include "platform/Geometry.h"

// Where the transfer negotiation's parts lie, worked out from its client
// rectangle alone. Both pages share the title band with the close box at
// its right end and the page caption below it.
//
// The offers page is a table of at most ten lines: the header, two lines
// for each candidate club taking part, a free line and two for the user's
// club; its buttons lie below. The transfer-costs page has the scale in the
// middle with its minus and plus buttons at the ends, label lines above and
// below it, the patience and the amount under them and its two buttons at
// the bottom; with fixed costs, two text lines, the amount and one button.
struct TransferNegotiationLayout {
    static constexpr int kTitleHeight = 50;
    static constexpr int kCloseSize = 50;
    static constexpr int kTableLines = 10;
    static constexpr int kColumnCount = 8;

    enum Column : int { kTeam, kStatus, kSalary, kBonus, kLength, kValid, kFixedFee, kProfessional };

    Rect titleBand;
    Rect closeBox;
    Rect caption;
    Rect page;  // all below the caption
    // Offers page.
    Rect table;
    Rect passOffer;
    Rect information;
    // Transfer-costs page.
    Rect minus;
    Rect scaleBar;
    Rect plus;
    Rect counterLabels;  // the line above the own amount's
    Rect ownLabels;      // the line just above the bar
    Rect scaleEnds;      // the line below the bar
    Rect worthLabels;    // under the ends
    Rect patienceLabel;
    Rect patiencePicture;
    Rect amountLabel;
    Rect amountValue;
    Rect propose;
    Rect accept;
    // Fixed costs.
    Rect fixedFirstLine;
    Rect fixedSecondLine;

    int LineHeight() const { return table.Height() / kTableLines; }
    Rect Line(int line) const;
    Rect Header() const { return Line(0); }
    // Two lines per club, the candidates in order from the header down
    // (place 0-2); the user's club one line below the last of them, its
    // place being the number of candidates.
    Rect SlotRow(int place, bool userClub) const;
    Rect Cell(int column, const Rect& row) const;
    // The marker square of an amount's share along the bar.
    Rect Marker(double share) const;
};

TransferNegotiationLayout LayOutTransferNegotiation(const Rect& client);

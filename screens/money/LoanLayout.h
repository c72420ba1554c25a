#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the loans dialog's parts lie, worked out from its client rectangle
// alone: the title band, the close picture bottom right and the content in
// twelve rows. The left half takes new money: the account balance with its
// notes, the amount, the repayment period with its two arrows, the
// interest and the take button; the right half ends running ones: the list
// of five rows (a heading and four entries) with its scroll strip, the
// sale costs and "start transaction".
struct LoanLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 12;
    static constexpr int kListRows = 5;
    static constexpr int kListColumnUnits = 8;

    enum Button : int {
        kChangeAmount = 0,
        kLonger = 1,
        kShorter = 2,
        kChangeTerm = 3,
        kTake = 4,
        kStartTransaction = 5,
        kButtonCount = 6,
    };

    // A line of the left half: its label band and its value band.
    struct Line {
        Rect label;
        Rect value;
    };

    Rect titleBand;
    Rect close;
    Rect content;
    Rect takeHeading;
    Line balance;
    Rect notes;
    Line amount;
    Line term;
    Line interest;
    Rect repayHeading;
    Rect list;
    Rect scrollStrip;
    Line saleCosts;
    std::array<Rect, kButtonCount> buttons{};

    int Unit() const { return content.Height() / kRows; }
    int ListRowHeight() const { return list.Height() / kListRows; }
    Rect ListRow(int row) const;
    // The list's columns: the amount, the rate, the remaining term.
    Rect ListCell(const Rect& row, int column) const;
};

LoanLayout LayOutLoans(const Rect& client);

#pragma once

#include <array>
#include <vector>

#include "platform/Geometry.h"
#include "transfers/ContractNegotiation.h"

// One shown term of the contract offer's table: a label row and a value row
// with the term's marker ball at its left. The championship row of a
// sponsor's offer carries the two flags 10 % and 5 % as markers instead.
struct ContractTermRow {
    int term = 0;
    Rect label;
    Rect value;
};

// Where the contract offer's parts lie, worked out from its client
// rectangle, the kind and whether the player's professional flag is set
// (it shows the terms of a professional contract).
struct ContractOfferLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr Size kMonitorSize{300, 200};
    static constexpr int kTimeBarHeight = 12;
    // The area's height in rows: the row height everything is measured by.
    static constexpr int kAreaRows = 25;

    Rect titleBand;
    Rect ok;  // empty for a player: he signs by himself
    Rect cancel;
    Rect monitor;
    Rect trace;  // the monitor less 5 pixels left and right
    Rect timeBar;
    Rect area;  // inside a margin, below the title band
    Rect table;
    Rect header;  // "offer" on its left half
    Rect modeButton;
    std::vector<ContractTermRow> rows;
    std::array<Rect, kContractTermCount> markers{};  // one per term, empty when not shown
    Rect valuePanel;
    Rect statusPanel;
    Rect mood;
    Rect plusBox;
    Rect minusBox;
    Rect lower;  // the easy-mode help or the expert's note columns
    std::array<Rect, kContractNoteCount> noteCells{};
    Rect noteRow;  // the tooltip's: from the first note cell's left to the last one's right
    std::array<Rect, kContractNoteCount> noteLabels{};
    std::array<Rect, kContractNoteCount> plusButtons{};
    std::array<Rect, kContractNoteCount> minusButtons{};

    int RowHeight() const { return area.Height() / kAreaRows; }
};

// The terms a kind shows, in table order.
std::vector<int> ShownContractTerms(int32_t kind, bool professional);
ContractOfferLayout LayOutContractOffer(const Rect& client, int32_t kind, bool professional, bool expert);

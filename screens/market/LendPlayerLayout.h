#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the parts of the lending and transfer status dialog lie, worked out
// from its client rectangle and the rows its case shows: the title band,
// the close picture, the stacked rows (a fourteenth of the height each)
// with their buttons, the row of the payment buttons below them and the
// closing sentence; or, for a refused lending, the framed sentence alone.
enum LendPlayerButton : int {
    kLendClose = 0,
    kNegotiableOrLend = 1,  // "price is basis for negotiations", or "lend"
    kPriceButton = 2,       // with its price (the fee, the compensation, or free at 0)
    kFreeButton = 3,
    kChangeAmount = 4,
    kPayAmount = 5,
    kWithoutCosts = 6,
    kLendButtonCount = 7,
};

struct LendPlayerLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRowsPerHeight = 14;

    Rect titleBand;
    Rect refusal;  // the framed sentence of a refused lending
    Rect heading;  // "put on transfer list"
    Rect amount;   // "Amount: " and the price
    Rect paymentNote;
    Rect sentence;
    std::array<Rect, kLendButtonCount> buttons{};
};

// Which rows the dialog shows: the refusal alone, the lending's three, or
// the listing's three (price 0), five, or seven (a professional's price
// that is not a fixed fee, with the negotiable price first).
enum class LendPlayerRows { kRefusal, kLending, kPriceOnly, kWithPrice, kNegotiable };

struct LendPlayerShown {
    LendPlayerRows rows = LendPlayerRows::kRefusal;
    bool payButtons = false;     // the player is unwilling
    bool withoutCosts = false;   // and the manager has a free listing
    bool paymentNote = false;    // willing with a payment still due
};

LendPlayerLayout LayOutLendPlayer(const Rect& client, const LendPlayerShown& shown);

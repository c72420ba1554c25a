/*
 * Works out the dialog's rectangles from its client area and the rows its case shows. A Rows
 * helper slices the area into equal rows of a fourteenth of the client height. PlaceRows places
 * the heading and the case's buttons and amount row. LayOutLendPlayer then adds the payment row
 * and the closing sentence, unless the lending was refused. Buttons not placed for a case keep
 * their default, and the painter skips those it finds empty.
 */
#include "screens/market/LendPlayerLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kSideDivisor = 12;  // of the width, left free at both sides
constexpr int kPaymentRow = 8;
constexpr int kSentenceRow = 9;
constexpr int kSentenceRows = 3;
constexpr int kRefusalRows = 5;

struct Rows {
    Rect area;
    int h = 0;
    // Row k of a block count rows tall; with h 40 and area.top 45, Row(8) spans 365 to 405.
    Rect Row(int k, int count = 1) const { return {area.left, area.top + k * h, area.right, area.top + (k + count) * h}; }
};

// A button inside its row, a tenth of the row's height off top and bottom.
Rect LendPlayerInset(const Rect& r) { return {r.left, r.top + r.Height() / 10, r.right, r.bottom - r.Height() / 10}; }
Rect LeftHalf(const Rect& r) { return {r.left, r.top, r.left + r.Width() / 2, r.bottom}; }
// The right half starts kBoxMargin past the middle, which leaves a gap between the two halves of a
// row.
Rect RightHalf(const Rect& r) { return {r.left + r.Width() / 2 + kBoxMargin, r.top, r.right, r.bottom}; }

// The price row and the amount row below it, with "change amount" beside
// the amount where the price can be changed.
void PlacePrice(LendPlayerLayout& l, const Rows& rows, int buttonRow, int priceButton, bool changeable = true) {
    // The price button fills buttonRow; the amount text and, if changeable, the change button
    // share the row below.
    l.buttons[static_cast<size_t>(priceButton)] = LendPlayerInset(rows.Row(buttonRow));
    const Rect amount = rows.Row(buttonRow + 1);
    l.amount = LeftHalf(amount);
    if (changeable)
        l.buttons[kChangeAmount] = LendPlayerInset(RightHalf(amount));
}

void PlaceRows(LendPlayerLayout& l, const Rows& rows, LendPlayerRows kind) {
    l.heading = rows.Row(0);
    switch (kind) {
    case LendPlayerRows::kRefusal:
        // A refusal has no heading; its sentence fills rows 1 through 5.
        l.heading = {};
        l.refusal = rows.Row(1, kRefusalRows);
        break;
    case LendPlayerRows::kLending: PlacePrice(l, rows, 1, kNegotiableOrLend); break;
    case LendPlayerRows::kPriceOnly: PlacePrice(l, rows, 1, kPriceButton, false); break;
    case LendPlayerRows::kWithPrice:
        PlacePrice(l, rows, 1, kPriceButton);
        l.buttons[kFreeButton] = LendPlayerInset(rows.Row(4));
        break;
    // Seven rows: the negotiable price in row 1, the price in row 3, the amount in row 4 and
    // "free" in row 6.
    case LendPlayerRows::kNegotiable:
        l.buttons[kNegotiableOrLend] = LendPlayerInset(rows.Row(1));
        PlacePrice(l, rows, 3, kPriceButton);
        l.buttons[kFreeButton] = LendPlayerInset(rows.Row(6));
        break;
    }
}

}  // namespace

LendPlayerLayout LayOutLendPlayer(const Rect& client, const LendPlayerShown& shown) {
    LendPlayerLayout l;
    const int kButton = LendPlayerLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + LendPlayerLayout::kTitleHeight};
    // The close button is a kButtonSize square set kBoxMargin in from the bottom-right corner, and
    // it is placed in every case, the refusal included.
    l.buttons[kLendClose] = {client.right - kBoxMargin - kButton, client.bottom - kBoxMargin - kButton,
                             client.right - kBoxMargin, client.bottom - kBoxMargin};
    Rows rows;
    // Example: a client 560 high gives rows 40 high, and one 600 wide leaves 50 free at each side.
    rows.h = client.Height() / LendPlayerLayout::kRowsPerHeight;
    const int side = client.Width() / kSideDivisor;
    // The rows begin half a row below the title band.
    rows.area = {client.left + side, l.titleBand.bottom + rows.h / 2, client.right - side, client.bottom};
    PlaceRows(l, rows, shown.rows);
    // A refusal gets no payment row and no sentence beyond its framed box.
    if (shown.rows == LendPlayerRows::kRefusal)
        return l;
    const Rect payment = rows.Row(kPaymentRow);
    // The payment buttons take precedence over the note, and "without costs" appears only beside
    // "pay amount".
    if (shown.payButtons) {
        l.buttons[kPayAmount] = LendPlayerInset(LeftHalf(payment));
        if (shown.withoutCosts)
            l.buttons[kWithoutCosts] = LendPlayerInset(RightHalf(payment));
    } else if (shown.paymentNote) {
        l.paymentNote = payment;
    }
    // The sentence keeps clear of the close picture.
    l.sentence = rows.Row(kSentenceRow, kSentenceRows);
    l.sentence.right = l.buttons[kLendClose].left - kBoxMargin;
    return l;
}

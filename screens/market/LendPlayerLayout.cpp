#include "screens/market/LendPlayerLayout.h"

#include <cstddef>

namespace {

using L = LendPlayerLayout;

constexpr int kMargin = 10;
constexpr int kSideDivisor = 12;  // of the width, left free at both sides
constexpr int kPaymentRow = 8;
constexpr int kSentenceRow = 9;
constexpr int kSentenceRows = 3;
constexpr int kRefusalRows = 5;

struct Rows {
    Rect area;
    int h = 0;
    Rect Row(int k, int count = 1) const { return {area.left, area.top + k * h, area.right, area.top + (k + count) * h}; }
};

// A button inside its row, a tenth of the row's height off top and bottom.
Rect Inset(const Rect& r) { return {r.left, r.top + r.Height() / 10, r.right, r.bottom - r.Height() / 10}; }
Rect LeftHalf(const Rect& r) { return {r.left, r.top, r.left + r.Width() / 2, r.bottom}; }
Rect RightHalf(const Rect& r) { return {r.left + r.Width() / 2 + kMargin, r.top, r.right, r.bottom}; }

// The price row and the amount row below it.
void PlacePrice(L& l, const Rows& rows, int buttonRow, int priceButton) {
    l.buttons[static_cast<size_t>(priceButton)] = Inset(rows.Row(buttonRow));
    const Rect amount = rows.Row(buttonRow + 1);
    l.amount = LeftHalf(amount);
    l.buttons[kChangeAmount] = Inset(RightHalf(amount));
}

void PlaceRows(L& l, const Rows& rows, LendPlayerRows kind) {
    l.heading = rows.Row(0);
    switch (kind) {
    case LendPlayerRows::kRefusal:
        l.heading = {};
        l.refusal = rows.Row(1, kRefusalRows);
        break;
    case LendPlayerRows::kLending: PlacePrice(l, rows, 1, kNegotiableOrLend); break;
    case LendPlayerRows::kPriceOnly: PlacePrice(l, rows, 1, kPriceButton); break;
    case LendPlayerRows::kWithPrice:
        PlacePrice(l, rows, 1, kPriceButton);
        l.buttons[kFreeButton] = Inset(rows.Row(4));
        break;
    case LendPlayerRows::kNegotiable:
        l.buttons[kNegotiableOrLend] = Inset(rows.Row(1));
        PlacePrice(l, rows, 3, kPriceButton);
        l.buttons[kFreeButton] = Inset(rows.Row(6));
        break;
    }
}

}  // namespace

LendPlayerLayout LayOutLendPlayer(const Rect& client, const LendPlayerShown& shown) {
    L l;
    const int kButton = L::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    l.buttons[kLendClose] = {client.right - kMargin - kButton, client.bottom - kMargin - kButton,
                             client.right - kMargin, client.bottom - kMargin};
    Rows rows;
    rows.h = client.Height() / L::kRowsPerHeight;
    const int side = client.Width() / kSideDivisor;
    rows.area = {client.left + side, l.titleBand.bottom + rows.h / 2, client.right - side, client.bottom};
    PlaceRows(l, rows, shown.rows);
    if (shown.rows == LendPlayerRows::kRefusal)
        return l;
    const Rect payment = rows.Row(kPaymentRow);
    if (shown.payButtons) {
        l.buttons[kPayAmount] = Inset(LeftHalf(payment));
        if (shown.withoutCosts)
            l.buttons[kWithoutCosts] = Inset(RightHalf(payment));
    } else if (shown.paymentNote) {
        l.paymentNote = payment;
    }
    // The sentence keeps clear of the close picture.
    l.sentence = rows.Row(kSentenceRow, kSentenceRows);
    l.sentence.right = l.buttons[kLendClose].left - kMargin;
    return l;
}

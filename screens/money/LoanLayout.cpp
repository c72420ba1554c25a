/*
 * Computes the loans dialog's rectangles from its client area. The content is divided into twelve
 * equal rows, and each half places its bands, lines and buttons by row number through Half. The
 * list and its scroll strip take the same unit, and ListRow and ListCell later divide the list for
 * painting and for hit tests.
 */
#include "screens/money/LoanLayout.h"

#include "ui/BoxMeasures.h"

namespace {

constexpr int kContentMargin = 5;
constexpr int kColumnGap = 8;
// A band leaves this share of its row free below it.
constexpr int kRowGapParts = 8;
// A button is this share of its band lower at the top and at the bottom.
constexpr int kButtonTrimParts = 6;
// The list's columns end at these units: amount, rate, term.
constexpr int kColumnEnds[] = {4, 6, 8};

struct Half {
    int left = 0;
    int right = 0;
    int top = 0;
    int unit = 0;

    Rect Rows(int first, int count) const {
        // A band ends an eighth of a unit above its next row. Example: with unit 20, Rows(4, 1)
        // runs from top+80 to top+98.
        return {left, top + first * unit, right, top + (first + count) * unit - unit / kRowGapParts};
    }
    LoanLayout::Line LineAt(int row) const {
        const Rect r = Rows(row, 1);
        const int middle = (r.left + r.right) / 2;
        // Label and value split at the middle with 4 pixels between them.
        return {{r.left, r.top, middle - 2, r.bottom}, {middle + 2, r.top, r.right, r.bottom}};
    }
    // A button across the half, lower than its row, so its label fits.
    Rect ButtonAt(int row) const {
        const Rect r = Rows(row, 1);
        // Example: a band 18 high loses 3 at its top and 3 at its bottom.
        const int trim = r.Height() / kButtonTrimParts;
        return {r.left, r.top + trim, r.right, r.bottom - trim};
    }
};

}  // namespace

Rect LoanLayout::ListRow(int row) const {
    const int h = ListRowHeight();
    return {scrollStrip.right, list.top + row * h, list.right, list.top + (row + 1) * h};
}

Rect LoanLayout::ListCell(const Rect& row, int column) const {
    const int unit = list.Width() / kListColumnUnits;
    // Columns end at 4, 6 and 8 eighths of the list's width, and the first starts at the row's
    // left, after the strip. Example: width 160 gives unit 20, so the amount runs to left+80, the
    // rate to left+120 and the term to the right edge.
    const int left = column == 0 ? row.left : list.left + kColumnEnds[column - 1] * unit;
    const int right = column == 2 ? list.right : list.left + kColumnEnds[column] * unit;
    return {left, row.top, right, row.bottom};
}

LoanLayout LayOutLoans(const Rect& client) {
    LoanLayout l;
    const int s = LoanLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + LoanLayout::kTitleHeight};
    l.close = {client.right - s - kPictureGap, client.bottom - s - kPictureGap, client.right - kPictureGap,
               client.bottom - kPictureGap};
    l.content = {client.left + kContentMargin, l.titleBand.bottom, client.right - kContentMargin,
                 client.bottom - kContentMargin};
    const int u = l.Unit();
    const int middle = (l.content.left + l.content.right) / 2;
    const Half left{l.content.left, middle - kColumnGap, l.content.top, u};
    const Half right{middle + kColumnGap, l.content.right, l.content.top, u};

    l.takeHeading = left.Rows(0, 1);
    l.balance = left.LineAt(1);
    l.notes = left.Rows(2, 2);
    l.amount = left.LineAt(4);
    l.buttons[LoanLayout::kChangeAmount] = left.ButtonAt(5);
    l.term = left.LineAt(6);
    // The arrows stand at the end of the term's value, a square each.
    const int side = l.term.value.Height();
    // Example: a value band 20 high gets the shorter arrow in its last 20 pixels and the longer
    // one 22 further left, and the band then ends 2 before the longer arrow.
    l.buttons[LoanLayout::kShorter] = {l.term.value.right - side, l.term.value.top, l.term.value.right,
                                       l.term.value.bottom};
    l.buttons[LoanLayout::kLonger] = l.buttons[LoanLayout::kShorter];
    l.buttons[LoanLayout::kLonger].Offset(-side - 2, 0);
    l.term.value.right = l.buttons[LoanLayout::kLonger].left - 2;
    l.buttons[LoanLayout::kChangeTerm] = left.ButtonAt(7);
    l.interest = left.LineAt(8);
    l.buttons[LoanLayout::kTake] = left.Rows(10, 1);

    l.repayHeading = right.Rows(0, 1);
    // The list spans rows 1 to 5 of the right half with no row gaps.
    l.list = {right.left, l.content.top + u, right.right, l.content.top + (1 + LoanLayout::kListRows) * u};
    const int half = l.list.Width() / LoanLayout::kListColumnUnits / 2;
    l.scrollStrip = {l.list.left, l.list.top, l.list.left + half, l.list.bottom};
    l.saleCosts = right.LineAt(1 + LoanLayout::kListRows);
    l.buttons[LoanLayout::kStartTransaction] = right.ButtonAt(2 + LoanLayout::kListRows);
    return l;
}

/*
 * Works out every rectangle of the value entry from the client rectangle: the title band, OK with
 * cancel above it, and the body. Inside the body come the panel of digit columns in its left part,
 * the picture beside it and the grid of button groups at the right. LayOutChangeValue sets the
 * body before using Unit() and the panel before LayOutColumns, because both read those fields.
 */
#include "screens/shell/ChangeValueLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kBodyMargin = 5;
// Cancel stands this far above OK.
constexpr int kCancelRise = 60;
// The panel's width is split into 17 column units and its height into 15 row units.
constexpr int kPanelColumnUnits = 17;
constexpr int kPanelRowUnits = 15;
constexpr int kGridColumnRows = 3;
constexpr int kMoneyHundredthsFirst = 5;
constexpr int kMoneyFirst = 3;
constexpr int kRateFirst = 5;
constexpr int kCountFirst = 5;

void LayOutColumns(ChangeValueLayout& l) {
    const Rect& p = l.panel;
    const int cw = p.Width() / kPanelColumnUnits;
    const int e = p.Height() / kPanelRowUnits;
    // The digit row sits above the middle: with a panel 150 high at top 0, e=10 and the row spans
    // 60-70.
    const int top = (p.top + p.bottom) / 2 - (e >> 1) - e;
    int left = p.left;
    for (Rect& column : l.columns) {
        column = {left, top, left + cw, top + e};
        // Columns are one unit wide and 1.5 units apart; with cw=10 they start at 0, 15, 30 and so
        // on.
        left += cw + (cw >> 1);
    }
}

// The groups run down the grid's first column, three cells, then along the
// top of its second.
void LayOutGrid(ChangeValueLayout& l, ValueKind kind, int scale) {
    const int w = l.body.Width();
    const int h = l.body.Height();
    // The grid area is the body's right 7/20 and its top two thirds, split into cells half its
    // width and half its height.
    const Rect g{l.body.left + w * 13 / 20, l.body.top, l.body.right, l.body.bottom - h / 3};
    const int gw = g.Width() >> 1;
    const int gh = g.Height() >> 1;
    // The first cell is inset by an eighth of a cell on each side.
    const Rect first{g.left + (gw >> 3), g.top + (gh >> 3), g.right - gw - (gw >> 3), g.bottom - gh - (gh >> 3)};
    const ValueGrid grid = GridOf(kind, scale);
    l.cellRings = gw >> 4;
    for (int k = 0; k < grid.groups; ++k) {
        Rect cell = first;
        // Group k sits in grid column k/3 and row k%3, so k=4 lands in column 1, row 1.
        cell.Offset(k / kGridColumnRows * gw, k % kGridColumnRows * gh);
        // Groups fill the digit columns starting at the kind's first column; the other columns
        // keep empty rectangles.
        const auto j = static_cast<size_t>(grid.firstColumn + k);
        l.cells[j] = cell;
        l.plus[j] = {cell.left, cell.top, cell.right, cell.top + gh / 6};
        l.minus[j] = {cell.left, cell.bottom - gh / 6, cell.right, cell.bottom};
    }
}

}  // namespace

Rect ChangeValueLayout::Wheel(int column) const {
    const Rect& c = columns[static_cast<size_t>(column)];
    return {c.left, panel.top, c.right, panel.bottom};
}

ValueGrid GridOf(ValueKind kind, int scale) {
    switch (kind) {
    case ValueKind::kMoney:
        // Money uses columns 5-9 in hundredths or 3-7 otherwise, a rate uses 5-7 and a count uses
        // 5-8.
        return {scale == -2 ? kMoneyHundredthsFirst : kMoneyFirst, 5};
    case ValueKind::kRate:
        return {kRateFirst, 3};
    default:
        return {kCountFirst, 4};
    }
}

ChangeValueLayout LayOutChangeValue(const Rect& client, ValueKind kind, int scale) {
    ChangeValueLayout l;
    const int s = ChangeValueLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + ChangeValueLayout::kTitleHeight};
    l.ok = {client.right - s - kPictureGap, client.bottom - s - kPictureGap, client.right - kPictureGap,
            client.bottom - kPictureGap};
    l.cancel = l.ok;
    l.cancel.Offset(0, -kCancelRise);
    l.body = {client.left + kBodyMargin, l.titleBand.bottom, client.right - kBodyMargin,
              client.bottom - kBodyMargin};
    // Unit() reads the body's height, so the body must be set before this line.
    const int u = l.Unit();
    l.panel.left = l.body.left + u;
    l.panel.top = l.body.top + u;
    l.panel.bottom = l.body.bottom - u;
    // The panel takes a third of the width from its own left edge to the body's right edge.
    l.panel.right = l.panel.left + (l.body.right - l.panel.left) / 3;
    LayOutColumns(l);
    const int cw = l.panel.Width() / kPanelColumnUnits;
    // The picture starts four column units right of the panel and is eight units narrower than the
    // panel.
    l.picture = {l.panel.right + 4 * cw, l.panel.top, l.panel.right + l.panel.Width() - 4 * cw, l.panel.bottom};
    LayOutGrid(l, kind, scale);
    return l;
}

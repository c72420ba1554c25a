/*
 * Works out every rectangle of the transfer negotiation dialog from its client rectangle: the
 * title band with the close box at its right, the caption, and the page below it. Both pages share
 * one area between the caption and the bottom buttons. The offers table divides it into
 * kTableLines lines, and the costs page into nine. propose and accept are copies of the offers
 * page's two buttons. Line, SlotRow, Cell and Marker compute further rectangles later from the
 * stored table and scaleBar, so they need a layout filled by LayOutTransferNegotiation.
 */
#include "screens/market/TransferNegotiationLayout.h"

#include <algorithm>

namespace {

constexpr int kTransferNegotiationMargin = 20;
constexpr int kTransferNegotiationGap = 8;
constexpr int kTransferNegotiationButtonHeight = 36;
constexpr int kCaptionShare = 16;  // the caption takes a sixteenth of the height
constexpr int kCostLines = 9;      // the transfer-costs page in lines of equal height
// The table's columns in thirty-seconds of its width.
constexpr int kTransferNegotiationColumnUnits[TransferNegotiationLayout::kColumnCount] = {7, 3, 4, 4, 4, 3, 5, 2};
constexpr int kTransferNegotiationWidthUnits = 32;

Rect LineOf(const Rect& area, int lines, int line) {
    const int h = area.Height() / lines;
    return {area.left, area.top + line * h, area.right, area.top + (line + 1) * h};
}

}  // namespace

Rect TransferNegotiationLayout::Line(int line) const { return LineOf(table, kTableLines, line); }

Rect TransferNegotiationLayout::SlotRow(int place, bool userClub) const {
    const int first = 1 + 2 * place + (userClub ? 1 : 0);
    const Rect top = Line(first);
    return {top.left, top.top, top.right, Line(first + 1).bottom};
}

Rect TransferNegotiationLayout::Cell(int column, const Rect& row) const {
    int left = row.left;
    // Column positions use the table's width and start from the row's left, so every row must span
    // the table horizontally. Each width is rounded down on its own.
    for (int c = 0; c < column; ++c)
        left += table.Width() * kTransferNegotiationColumnUnits[c] / kTransferNegotiationWidthUnits;
    const int width = table.Width() * kTransferNegotiationColumnUnits[column] / kTransferNegotiationWidthUnits;
    // The last column reaches the row's right edge, which absorbs the pixels lost to rounding the
    // other widths.
    const int right = column == kColumnCount - 1 ? row.right : left + width;
    return {left, row.top, right, row.bottom};
}

Rect TransferNegotiationLayout::Marker(double share) const {
    // The marker is a square as high as the bar. It can travel only the bar's width minus its own
    // side, so a share of 1 puts it flush with the right end. For a bar 200 wide and 20 high, a
    // share of 0.5 gives an offset of 90.
    const int side = scaleBar.Height();
    const int room = std::max(scaleBar.Width() - side, 0);
    const int offset = std::clamp(static_cast<int>(share * room), 0, room);
    return {scaleBar.left + offset, scaleBar.top, scaleBar.left + offset + side, scaleBar.bottom};
}

TransferNegotiationLayout LayOutTransferNegotiation(const Rect& client) {
    using L = TransferNegotiationLayout;
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    // The close box overlaps the right end of the title band.
    l.closeBox = {client.right - L::kCloseSize, client.top, client.right, client.top + L::kCloseSize};
    l.caption = {client.left + kTransferNegotiationMargin, l.titleBand.bottom + kTransferNegotiationGap,
                 client.right - kTransferNegotiationMargin,
                 l.titleBand.bottom + kTransferNegotiationGap + client.Height() / kCaptionShare};
    // The page starts at the caption's bottom, which is the part RepaintPage clears.
    l.page = {client.left, l.caption.bottom, client.right, client.bottom};

    const int bottom = client.bottom - kTransferNegotiationMargin;
    const int buttonWidth = client.Width() / 4;
    l.passOffer = {client.left + kTransferNegotiationMargin, bottom - kTransferNegotiationButtonHeight,
                   client.left + kTransferNegotiationMargin + buttonWidth, bottom};
    l.information = {client.right - kTransferNegotiationMargin - buttonWidth, bottom - kTransferNegotiationButtonHeight,
                     client.right - kTransferNegotiationMargin, bottom};
    // Both pages put their two buttons in the same places.
    l.propose = l.passOffer;
    l.accept = l.information;

    const Rect area{client.left + kTransferNegotiationMargin, l.caption.bottom + kTransferNegotiationGap,
                    client.right - kTransferNegotiationMargin,
                    bottom - kTransferNegotiationButtonHeight - kTransferNegotiationGap};
    l.table = area;

    const int h = area.Height() / kCostLines;
    l.counterLabels = LineOf(area, kCostLines, 1);
    l.ownLabels = LineOf(area, kCostLines, 2);
    const Rect barLine = LineOf(area, kCostLines, 3);
    // The minus and plus buttons are squares one line high, at the two ends of the area. The bar
    // lies between them with a gap on each side.
    l.minus = {area.left, barLine.top, area.left + h, barLine.bottom};
    l.plus = {area.right - h, barLine.top, area.right, barLine.bottom};
    l.scaleBar = {l.minus.right + kTransferNegotiationGap, barLine.top, l.plus.left - kTransferNegotiationGap,
                  barLine.bottom};
    l.scaleEnds = {l.scaleBar.left, barLine.bottom, l.scaleBar.right, barLine.bottom + h};
    l.worthLabels = {l.scaleBar.left, l.scaleEnds.bottom, l.scaleBar.right, l.scaleEnds.bottom + h};

    const Rect figures = LineOf(area, kCostLines, 6);
    const Rect figuresLow = LineOf(area, kCostLines, 7);
    const int quarter = area.Width() / 4;
    l.patienceLabel = {area.left, figures.top, area.left + quarter, figuresLow.bottom};
    // The patience picture is a square two lines high, right of its label. Its height may differ
    // by rounding from the label's span of two LineOf lines.
    l.patiencePicture = {l.patienceLabel.right, figures.top, l.patienceLabel.right + 2 * h, figures.top + 2 * h};
    l.amountLabel = {area.left + 2 * quarter, figures.top, area.left + 3 * quarter, figuresLow.bottom};
    l.amountValue = {l.amountLabel.right, figures.top, area.right, figuresLow.bottom};

    l.fixedFirstLine = LineOf(area, kCostLines, 1);
    l.fixedSecondLine = LineOf(area, kCostLines, 3);
    return l;
}

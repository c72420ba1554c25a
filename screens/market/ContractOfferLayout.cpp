/*
 * Works out every rectangle of the contract offer dialog in one pass: LayOutContractOffer fills a
 * ContractOfferLayout field by field from the client rectangle. Fixed pixel sizes place the title
 * band, the buttons and the monitor. Everything else is measured in rows, and RowHeight divides
 * the area's height, so area must be set before any row is used. LayOutTable then stacks the shown
 * terms and the plus and minus boxes. For experts only, LayOutOfferColumns splits the lower part
 * into note columns; otherwise the note rectangles stay empty.
 */
#include "screens/market/ContractOfferLayout.h"

#include <algorithm>

#include "ui/BoxMeasures.h"

namespace {

// Cancel's left edge, measured from the client's left. The OK button mirrors it: its left is
// kButtonRise in from the right and it is kButtonSize (50) wide, so it ends the same 15 pixels
// from the right.
constexpr int kButtonInset = 15;
constexpr int kButtonRise = 65;  // the buttons' top above the bottom edge
constexpr Point kMonitorCorner{15, 45};
constexpr int kTraceInset = 5;
constexpr int kShadowRings = 10;
constexpr int kButtonColumnsRoom = 70;  // each side of the note columns, for OK and cancel
// In rows from the area's top: the table (header and eight terms of two
// rows), the "+" and "-" boxes, then the lower part.
constexpr int kBoxesTopRows = 17;
// Counted in half rows, so the lower part starts 19.5 rows down; with r = 20 that is 390 pixels.
// The product is halved after the multiplication, so an odd row keeps its half: r = 21 gives 819 /
// 2 = 409.
constexpr int kLowerTopHalfRows = 39;

}  // namespace

// The term indices each kind shows, in table order: six for a sponsor, eight for a manager or a
// professional player, three for a player without the professional flag, and only terms 0 and 4
// for any other kind.
std::vector<int> ShownContractTerms(int32_t kind, bool professional) {
    switch (kind) {
    case kSponsorOffer:
        return {0, 1, 2, 3, 4, 6};
    case kManagerContract:
        return {0, 1, 2, 3, 4, 5, 6, 7};
    case kPlayerContract:
        if (professional)
            return {0, 1, 4, 5, 2, 6, 7, 8};
        return {0, 1, 8};
    default:
        return {0, 4};
    }
}

namespace {

// Each shown term takes two rows, label above value, starting right under the one-row header, and
// table.bottom is moved up to where the last row ends. The boxes do not follow table.bottom: they
// sit at kBoxesTopRows plus a quarter row. With eight terms that is a quarter row below the table;
// with fewer terms a gap is left.
void LayOutTable(ContractOfferLayout& l, int32_t kind, bool professional) {
    const int r = l.RowHeight();
    l.header = {l.table.left, l.table.top, l.table.right, l.table.top + r};
    l.modeButton = {l.header.left + l.header.Width() / 2, l.header.top, l.header.right, l.header.bottom};
    int y = l.header.bottom;
    for (int term : ShownContractTerms(kind, professional)) {
        ContractTermRow row{term, {l.table.left, y, l.table.right, y + r}, {l.table.left, y + r, l.table.right, y + 2 * r}};
        // The marker is a square one row wide at the left of the value row. It is stored by term
        // number, so terms that are not shown keep empty markers.
        l.markers[static_cast<size_t>(term)] = {row.value.left, row.value.top, row.value.left + r, row.value.bottom};
        // The sponsor's championship row: the 10 % flag, then the 5 % flag two balls further.
        if (kind == kSponsorOffer && term == kTermFirstFlag)
            l.markers[kTermFirstFlag + 1] = {row.value.left + 3 * r, row.value.top, row.value.left + 4 * r,
                                             row.value.bottom};
        l.rows.push_back(row);
        y += 2 * r;
    }
    l.table.bottom = y;
    const int boxesTop = l.area.top + kBoxesTopRows * r + r / 4;
    const int half = l.table.Width() / 2;
    // The two boxes split the table's width with half a row between them, r / 4 taken from each
    // side, and are a quarter row less than two rows high. The minus box reuses the plus box's
    // bottom so that both end on the same line.
    l.plusBox = {l.table.left, boxesTop, l.table.left + half - r / 4, boxesTop + 2 * r - r / 4};
    l.minusBox = {l.table.left + half + r / 4, boxesTop, l.table.right, l.plusBox.bottom};
}

// The lower part's width is divided evenly into columns, with any remainder pixels left over at
// the right, and each column is inset a quarter row on both sides. From top to bottom a column
// holds a one-row plus button, a quarter-row gap, the note cell, a label a row and a quarter high,
// and a one-row minus button at the very bottom.
void LayOutOfferColumns(ContractOfferLayout& l) {
    const int r = l.RowHeight();
    const int width = l.lower.Width() / kContractNoteCount;
    for (size_t i = 0; i < kContractNoteCount; ++i) {
        const int left = l.lower.left + static_cast<int>(i) * width + r / 4;
        const int right = left + width - r / 2;
        const int top = l.lower.top;
        l.plusButtons[i] = {left, top, right, top + r};
        l.noteCells[i] = {left, top + r + r / 4, right, l.lower.bottom - 2 * r - r / 4};
        l.noteLabels[i] = {left, l.noteCells[i].bottom, right, l.lower.bottom - r};
        l.minusButtons[i] = {left, l.lower.bottom - r, right, l.lower.bottom};
    }
    l.noteRow = {l.noteCells.front().left, l.noteCells.front().top, l.noteCells.back().right,
                 l.noteCells.front().bottom};
}

}  // namespace

ContractOfferLayout LayOutContractOffer(const Rect& client, int32_t kind, bool professional, bool expert) {
    ContractOfferLayout l;
    const int b = ContractOfferLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + ContractOfferLayout::kTitleHeight};
    l.cancel = {client.left + kButtonInset, client.bottom - kButtonRise, client.left + kButtonInset + b,
                client.bottom - kButtonRise + b};
    // For a player contract, ok stays a default rectangle and only cancel is placed.
    if (kind != kPlayerContract)
        l.ok = {client.right - kButtonRise, l.cancel.top, client.right - kButtonRise + b, l.cancel.bottom};
    const Size m = ContractOfferLayout::kMonitorSize;
    l.monitor = {client.left + kMonitorCorner.x, client.top + kMonitorCorner.y, client.left + kMonitorCorner.x + m.width,
                 client.top + kMonitorCorner.y + m.height};
    l.trace = {l.monitor.left + kTraceInset, l.monitor.top, l.monitor.right - kTraceInset, l.monitor.bottom};
    l.timeBar = {l.trace.left, l.trace.bottom - ContractOfferLayout::kTimeBarHeight, l.trace.right, l.trace.bottom};

    l.area = {client.left + kBoxInset, l.titleBand.bottom + kBoxInset, client.right - kBoxInset,
              client.bottom - kBoxInset};
    // Taken only now, because RowHeight divides the height of the area that was just set.
    const int r = l.RowHeight();
    // The table runs from one row right of the monitor to one row inside the area's right edge;
    // LayOutTable replaces its bottom.
    l.table = {l.monitor.right + r, l.area.top, l.area.right - r, l.area.bottom};
    LayOutTable(l, kind, professional);

    l.lower = {l.area.left + kButtonColumnsRoom, l.area.top + kLowerTopHalfRows * r / 2,
               l.area.right - kButtonColumnsRoom, l.area.bottom};
    // The panels start below the monitor, past its shadow rings and a half-row gap, and are eight
    // rows high unless the cap below shortens them.
    const int panelTop = l.monitor.bottom + kShadowRings + r / 2;
    // In a low dialog the panels would reach over the buttons below: they end half a row above them.
    const int panelBottom = std::min(panelTop + 8 * r, l.lower.top - r / 2);
    l.valuePanel = {l.monitor.left, panelTop, l.monitor.left + 5 * r, panelBottom};
    l.statusPanel = {l.valuePanel.right + r / 2, panelTop, l.monitor.right, panelBottom};
    // The mood box is a two-row square set a quarter row in from the status panel's bottom right
    // corner, placed only for a player contract.
    if (kind == kPlayerContract)
        l.mood = {l.statusPanel.right - 2 * r - r / 4, l.statusPanel.bottom - 2 * r - r / 4, l.statusPanel.right - r / 4,
                  l.statusPanel.bottom - r / 4};
    if (expert)
        LayOutOfferColumns(l);
    return l;
}

/*
 * Works out the responsibilities dialog's rectangles from its client rectangle in integer
 * arithmetic and answers where each list row and column cell lies. LayOutResponsibilities fills
 * the struct once. Row and Cell then read only the stored list rectangle, or the band passed in,
 * so they are meaningful only after the layout has been filled. The row height comes from the room
 * left between the column heads and the OK picture, and the scroll strip is one row wide.
 */
#include "screens/squad/ResponsibilitiesLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kTabHeight = 24;
constexpr int kHeadHeight = 20;
constexpr int kStripGap = 4;
constexpr int kMoveButtonWidth = 120;
constexpr int kMoveButtonHeight = 30;

// Column widths in parts of the list's width, left to right.
constexpr int kResponsibilitiesColumnParts[ResponsibilitiesLayout::kColumnCount] = {2, 8, 3, 3, 3, 2};
// The sum of the parts above, 2+8+3+3+3+2. Cell divides by it, so it has to change whenever they
// do.
constexpr int kResponsibilitiesAllParts = 21;

}  // namespace

Rect ResponsibilitiesLayout::Row(int row) const {
    const int r = RowHeight();
    // Rows stack from the list's top with no gap. The list is built exactly kRows rows high, so
    // RowHeight is exact and the last row ends on list.bottom.
    return {list.left, list.top + row * r, list.right, list.top + (row + 1) * r};
}

Rect ResponsibilitiesLayout::Cell(int column, const Rect& band) const {
    int parts = 0;
    for (int k = 0; k < column; ++k)
        parts += kResponsibilitiesColumnParts[k];
    // Each edge is scaled from the band's left by the parts before it, multiplying before
    // dividing. For example, a 420-wide band puts the name column, parts 2 to 10, from 420*2/21 =
    // 40 to 420*10/21 = 200.
    const auto at = [&](int p) { return band.left + band.Width() * p / kResponsibilitiesAllParts; };
    // The last column takes band.right itself, so truncated edges never leave a sliver at the
    // right.
    const int right = column == kColumnCount - 1 ? band.right : at(parts + kResponsibilitiesColumnParts[column]);
    return {at(parts), band.top, right, band.bottom};
}

ResponsibilitiesLayout LayOutResponsibilities(const Rect& client) {
    ResponsibilitiesLayout l;
    const int kTitle = ResponsibilitiesLayout::kTitleHeight;
    const int kButton = ResponsibilitiesLayout::kButtonSize;
    const int kRows = ResponsibilitiesLayout::kRows;
    l.titleBand = {client.left, client.top, client.right, client.top + kTitle};
    const Rect q{client.left + kBoxInset, client.top + kTitle, client.right - kBoxInset, client.bottom - kBoxInset};

    // With integer division the tabs may stop up to kResponsibilityRoleCount - 1 pixels short of
    // q's right edge.
    const int third = q.Width() / kResponsibilityRoleCount;
    const int tabTop = q.top + kBoxMargin;
    for (int i = 0; i < kResponsibilityRoleCount; ++i)
        l.tabs[static_cast<size_t>(i)] = {q.left + i * third, tabTop, q.left + (i + 1) * third, tabTop + kTabHeight};

    l.ok = {q.right - kBoxMargin - kButton, q.bottom - kBoxMargin - kButton, q.right - kBoxMargin,
            q.bottom - kBoxMargin};

    // The rows share the height between the heads and the buttons; the
    // arrows are squares a row high.
    const int listTop = tabTop + kTabHeight + kBoxMargin + kHeadHeight + kListEdge;
    // Truncating to whole rows keeps RowHeight exact, and the leftover pixels fall above the OK
    // picture. For example, 305 pixels of room give rows of 25, with 5 pixels spare.
    const int row = (l.ok.top - kBoxMargin - kListEdge - listTop) / kRows;
    // The strip is one row wide, so the up and down arrows come out square.
    const int stripLeft = q.right - kBoxMargin - row;
    l.list = {q.left + kBoxMargin + kListEdge, listTop, stripLeft - kStripGap - kListEdge, listTop + kRows * row};
    l.heads = {l.list.left, listTop - kListEdge - kHeadHeight, l.list.right, listTop - kListEdge};
    l.up = {stripLeft, l.list.top, stripLeft + row, l.list.top + row};
    l.down = {stripLeft, l.list.bottom - row, stripLeft + row, l.list.bottom};
    l.track = {stripLeft, l.up.bottom, stripLeft + row, l.down.top};

    // The move buttons are centred on the OK picture's height.
    const int buttonTop = l.ok.Center().y - kMoveButtonHeight / 2;
    // This lines the buttons up with the outer edge of the rows, kListEdge left of the list.
    const int left = l.list.left - kListEdge;
    l.moveUp = {left, buttonTop, left + kMoveButtonWidth, buttonTop + kMoveButtonHeight};
    l.moveDown = {l.moveUp.right + kBoxMargin, buttonTop, l.moveUp.right + kBoxMargin + kMoveButtonWidth,
                  buttonTop + kMoveButtonHeight};
    return l;
}

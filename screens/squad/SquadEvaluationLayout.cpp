/*
 * Turns the client rectangle into the players evaluation's rectangles and splits the table and the
 * detail area into rows and cells on demand. Rows and column units come from integer division, so
 * leftover pixels fall to the bottom, and across the table to its last column.
 */
#include "screens/squad/SquadEvaluationLayout.h"

#include "ui/BoxMeasures.h"

namespace {

// Column widths in seventeenths of the table's width; the last takes the rest.
constexpr int kSquadEvaluationColumnUnits[SquadEvaluationLayout::kColumnCount - 1] = {1, 6, 2, 2, 4};
// The first five columns take 15 units. A table 345 wide gives units of 20: widths 20, 120, 40,
// 40, 80, and the last column gets 45.
constexpr int kSquadEvaluationUnitsAcross = 17;

}  // namespace

// A table 200 high gives rows of 25; row 3 spans 75 to 100 below its top.
Rect SquadEvaluationLayout::Row(int row) const {
    const int h = RowHeight();
    return {table.left, table.top + row * h, table.right, table.top + (row + 1) * h};
}

Rect SquadEvaluationLayout::Cell(int column, const Rect& row) const {
    const int unit = table.Width() / kSquadEvaluationUnitsAcross;
    int left = row.left;
    for (int c = 0; c < column; ++c)
        left += kSquadEvaluationColumnUnits[c] * unit;
    // The last column ends at the row's right edge, taking the remainder.
    const int right = column == kColumnCount - 1 ? row.right : left + kSquadEvaluationColumnUnits[column] * unit;
    return {left, row.top, right, row.bottom};
}

Rect SquadEvaluationLayout::PanelRow(bool benefit, int row) const {
    const int h = DetailRowHeight();
    const int middle = detail.left + detail.Width() / 2;
    int right = benefit ? detail.right : middle;
    // Rows 7 to 9 of the benefit panel end kCloseRoom short, clear of the close picture.
    if (benefit && row >= kDetailRows - kShortRows)
        right -= kCloseRoom;
    return {benefit ? middle : detail.left, detail.top + row * h, right, detail.top + (row + 1) * h};
}

SquadEvaluationLayout LayOutSquadEvaluation(const Rect& client) {
    SquadEvaluationLayout l;
    const int kButton = SquadEvaluationLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + SquadEvaluationLayout::kTitleHeight};
    const Rect content{client.left + kBoxInset, l.titleBand.bottom, client.right - kBoxInset,
                       client.bottom - kBoxInset};
    l.close = {content.right - kBoxMargin - kButton, content.bottom - kBoxMargin - kButton, content.right - kBoxMargin,
               content.bottom - kBoxMargin};
    const int middle = content.top + content.Height() / 2;
    const Rect upper{content.left, content.top, content.right, middle};
    // With an upper half 320 high, inset and scroll bar width are both 20, and the strip fills the
    // 20 pixels below the table.
    const int inset = upper.Height() / 16;
    const Rect area{upper.left + inset, upper.top + inset, upper.right - inset, upper.bottom - inset};
    l.scrollBar = {area.left, area.top, area.left + upper.Height() / 16, area.bottom};
    l.table = {l.scrollBar.right, area.top, area.right, area.bottom};
    const int side = upper.Width() / 8;
    // The strip is narrowed by an eighth of the width at each side.
    l.strip = {upper.left + side, area.bottom, upper.right - side, middle};
    l.detail = {content.left, middle, content.right, content.bottom};
    return l;
}

/*
 * Computes the skill selection's rectangles from its client rectangle and splits the table into
 * rows and three columns. LayOutSkillSelection fixes the title band, the two button pictures and
 * the table. Row, Cell and LevelSquare derive everything else from the table on demand.
 */
#include "screens/squad/SkillSelectionLayout.h"

#include "ui/BoxMeasures.h"

namespace {

constexpr int kSkillUnits = 7;
constexpr int kLevelUnits = 2;

}  // namespace

Rect SkillSelectionLayout::Row(int row) const {
    const int h = RowHeight();
    // Rows are equal and stack from the top, so the remainder RowHeight truncates away is left at
    // the table's bottom.
    return {table.left, table.top + row * h, table.right, table.top + (row + 1) * h};
}

Rect SkillSelectionLayout::Cell(int column, const Rect& row) const {
    const int u = ColumnUnit();
    const int level = row.left + kSkillUnits * u;
    const int progress = level + kLevelUnits * u;
    switch (column) {
    case kSkillColumn: return {row.left, row.top, level, row.bottom};
    case kLevelColumn: return {level, row.top, progress, row.bottom};
    // Any column number other than the first two falls to the progress column, which runs to the
    // row's right end.
    default: return {progress, row.top, row.right, row.bottom};
    }
}

Rect SkillSelectionLayout::LevelSquare(const Rect& row) const {
    const Rect cell = Cell(kLevelColumn, row);
    const int side = row.Height();
    // Centred in the two-unit level column. When a row is taller than two units, the square
    // overhangs the column on both sides.
    const int left = cell.left + (cell.Width() - side) / 2;
    return {left, row.top, left + side, row.top + side};
}

SkillSelectionLayout LayOutSkillSelection(const Rect& client) {
    SkillSelectionLayout l;
    const int kButton = SkillSelectionLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + SkillSelectionLayout::kTitleHeight};
    const Rect q{client.left + kBoxInset, client.top + kBoxInset, client.right - kBoxInset, client.bottom - kBoxInset};
    l.ok = {q.right - kBoxMargin - kButton, q.bottom - kBoxMargin - kButton, q.right - kBoxMargin,
            q.bottom - kBoxMargin};
    l.cancel = {q.left + kBoxMargin, q.bottom - kBoxMargin - kButton, q.left + kBoxMargin + kButton,
                q.bottom - kBoxMargin};
    // The table is inset a sixteenth of q's width on each side, an eighth of its height at the top
    // and a quarter at the bottom, where the buttons lie.
    l.table = {q.left + q.Width() / 16, q.top + q.Height() / 8, q.right - q.Width() / 16, q.bottom - q.Height() / 4};
    return l;
}

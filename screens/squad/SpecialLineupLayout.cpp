/*
 * Divides the special lineup's client rectangle into two list columns on the left and a right-hand
 * column of fifteen equal rows. That column's row height is also used for the two list captions,
 * so the captions and the buttons share one height. Fill choices double as row numbers. The clear
 * button, the coach's line and the coach's two buttons follow them, and those two buttons are
 * placed only when asked for.
 */
#include "screens/squad/SpecialLineupLayout.h"

#include "ui/BoxMeasures.h"

namespace {

constexpr int kSpecialLineupGap = 10;
constexpr int kSpecialLineupButtonGap = 2;
// The right column takes this share of the width; its rows are the
// heading, ten fill criteria, "clear lineup", the coach's line and his two.
constexpr int kColumnShareDivisor = 4;
constexpr int kSpecialLineupColumnRows = 15;

// Used both for the criteria column and for the lists' caption bands.
Rect SpecialLineupRow(const Rect& column, int row, int height) {
    const int top = column.top + row * height;
    return {column.left, top, column.right, top + height};
}

// A button fills its row but for a small gap below it.
Rect ButtonIn(const Rect& row) { return {row.left, row.top, row.right, row.bottom - kSpecialLineupButtonGap}; }

}  // namespace

SpecialLineupLayout LayOutSpecialLineup(const Rect& client, bool withAssistantCoach) {
    SpecialLineupLayout l;
    const int kTitle = SpecialLineupLayout::kTitleHeight;
    const int kButton = SpecialLineupLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + kTitle};
    const Rect q{client.left + kBoxInset, client.top + kTitle + kBoxInset, client.right - kBoxInset,
                 client.bottom - kBoxInset};
    // Cancel sits flush in q's bottom-right corner.
    l.cancel = {q.right - kButton, q.bottom - kButton, q.right, q.bottom};

    // A quarter of q's width, ending kSpecialLineupGap above the cancel picture.
    const Rect column{q.right - q.Width() / kColumnShareDivisor, q.top, q.right, l.cancel.top - kSpecialLineupGap};
    // For example, a column 310 pixels high gives rows of 20, with the 10 spare pixels below the
    // last row.
    const int row = column.Height() / kSpecialLineupColumnRows;
    l.heading = SpecialLineupRow(column, 0, row);
    // Fill choice c goes in row c, leaving row 0 for the heading.
    for (int choice = kFirstFillChoice; choice <= kLastFillChoice; ++choice)
        l.criteria[choice - 1] = ButtonIn(SpecialLineupRow(column, choice, row));
    // Clear lineup follows straight after the last fill criterion, whatever its own choice number
    // is.
    l.criteria[kClearLineupChoice - 1] = ButtonIn(SpecialLineupRow(column, kLastFillChoice + 1, row));
    l.coachLine = SpecialLineupRow(column, kLastFillChoice + 2, row);
    // Without the coach, the two rows below his line get no buttons.
    if (withAssistantCoach) {
        l.criteria[kGameSystemChoice - 1] = ButtonIn(SpecialLineupRow(column, kLastFillChoice + 3, row));
        l.criteria[kFreeSystemChoice - 1] = ButtonIn(SpecialLineupRow(column, kLastFillChoice + 4, row));
    }

    // Two gaps, one between the lists and one before the column, are taken off before halving. An
    // odd pixel is left before the column.
    const int listWidth = (column.left - kSpecialLineupGap - q.left - kSpecialLineupGap) / 2;
    const Rect always{q.left, q.top, q.left + listWidth, q.bottom};
    const Rect never{always.right + kSpecialLineupGap, q.top, always.right + kSpecialLineupGap + listWidth, q.bottom};
    l.alwaysCaption = SpecialLineupRow(always, 0, row);
    l.neverCaption = SpecialLineupRow(never, 0, row);
    // The lists run from under their captions down to q's bottom, level with the cancel picture's
    // bottom.
    l.alwaysList = {always.left, l.alwaysCaption.bottom, always.right, always.bottom};
    l.neverList = {never.left, l.neverCaption.bottom, never.right, never.bottom};
    return l;
}

#include "screens/squad/SpecialLineupLayout.h"

namespace {

constexpr int kInset = 5;
constexpr int kGap = 10;
constexpr int kButtonGap = 2;
// The right column takes this share of the width; its rows are the
// heading, ten fill criteria, "clear lineup", the coach's line and his two.
constexpr int kColumnShareDivisor = 4;
constexpr int kColumnRows = 15;

Rect Row(const Rect& column, int row, int height) {
    const int top = column.top + row * height;
    return {column.left, top, column.right, top + height};
}

// A button fills its row but for a small gap below it.
Rect ButtonIn(const Rect& row) { return {row.left, row.top, row.right, row.bottom - kButtonGap}; }

}  // namespace

SpecialLineupLayout LayOutSpecialLineup(const Rect& client, bool withAssistantCoach) {
    SpecialLineupLayout l;
    const int kTitle = SpecialLineupLayout::kTitleHeight;
    const int kButton = SpecialLineupLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + kTitle};
    const Rect q{client.left + kInset, client.top + kTitle + kInset, client.right - kInset, client.bottom - kInset};
    l.cancel = {q.right - kButton, q.bottom - kButton, q.right, q.bottom};

    const Rect column{q.right - q.Width() / kColumnShareDivisor, q.top, q.right, l.cancel.top - kGap};
    const int row = column.Height() / kColumnRows;
    l.heading = Row(column, 0, row);
    for (int choice = kFirstFillChoice; choice <= kLastFillChoice; ++choice)
        l.criteria[choice - 1] = ButtonIn(Row(column, choice, row));
    l.criteria[kClearLineupChoice - 1] = ButtonIn(Row(column, kLastFillChoice + 1, row));
    l.coachLine = Row(column, kLastFillChoice + 2, row);
    if (withAssistantCoach) {
        l.criteria[kGameSystemChoice - 1] = ButtonIn(Row(column, kLastFillChoice + 3, row));
        l.criteria[kFreeSystemChoice - 1] = ButtonIn(Row(column, kLastFillChoice + 4, row));
    }

    const int listWidth = (column.left - kGap - q.left - kGap) / 2;
    const Rect always{q.left, q.top, q.left + listWidth, q.bottom};
    const Rect never{always.right + kGap, q.top, always.right + kGap + listWidth, q.bottom};
    l.alwaysCaption = Row(always, 0, row);
    l.neverCaption = Row(never, 0, row);
    l.alwaysList = {always.left, l.alwaysCaption.bottom, always.right, always.bottom};
    l.neverList = {never.left, l.neverCaption.bottom, never.right, never.bottom};
    return l;
}

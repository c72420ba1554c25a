/*
 * Computes the career overview's rectangles from the dialog's client rectangle, along with the OK
 * and cancel squares that both modes use. LayOutCareerOverview places the OK button first, because
 * the lists and the successes panel end one margin above its top. The two lists share the height
 * on the left of the split, and the successes panel fills the right. ListRow and SuccessLine then
 * cut the stored rectangles into rows by integer proportion of their height.
 */
#include "screens/career/CareerOverviewLayout.h"

#include <cstddef>

namespace {

using OverviewLayout = CareerOverviewLayout;

constexpr int kOverviewMargin = OverviewLayout::kMargin;
constexpr int kOverviewHeadingHeight = OverviewLayout::kHeadingHeight;
constexpr int kOverviewBarWidth = OverviewLayout::kBarWidth;
constexpr int kOverviewButton = OverviewLayout::kButtonSize;

// The lists take this share in hundredths of the width, the panel the rest.
constexpr int kListShare = 45;

}  // namespace

Rect CareerOkButton(const Rect& client) {
    const int right = client.right - kOverviewMargin;
    const int bottom = client.bottom - kOverviewMargin;
    return {right - kOverviewButton, bottom - kOverviewButton, right, bottom};
}

Rect CareerCancelButton(const Rect& client) {
    const int left = client.left + kOverviewMargin;
    const int bottom = client.bottom - kOverviewMargin;
    return {left, bottom - kOverviewButton, left + kOverviewButton, bottom};
}

Rect CareerOverviewLayout::ListRow(int list, int row) const {
    const Rect& area = lists[static_cast<size_t>(list)].area;
    // The area's height is a multiple of kShownLines, so every row gets the same height. The list
    // argument must be 0 or 1, because it indexes the two-element array.
    return {area.left, area.top + area.Height() * row / kShownLines, area.right,
            area.top + area.Height() * (row + 1) / kShownLines};
}

Rect CareerOverviewLayout::SuccessLine(int line, int lines) const {
    return {successes.left, successes.top + successes.Height() * line / lines, successes.right,
            successes.top + successes.Height() * (line + 1) / lines};
}

CareerOverviewLayout LayOutCareerOverview(const Rect& client) {
    OverviewLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + OverviewLayout::kTitleHeight};
    l.ok = CareerOkButton(client);
    const int top = l.titleBand.bottom + kOverviewMargin;
    const int bottom = l.ok.top - kOverviewMargin;
    const int left = client.left + kOverviewMargin;
    // For example, a client with left 0 and width 600 gives split = 10 + (600 - 30) * 45 / 100 =
    // 266. The three margins are the left one, the gap before the panel and the right one.
    const int split = left + (client.Width() - 3 * kOverviewMargin) * kListShare / 100;
    // Two blocks with one margin between them; for an odd height, the leftover pixel stays unused
    // at the bottom.
    const int blockHeight = (bottom - top - kOverviewMargin) / 2;
    for (size_t i = 0; i < l.lists.size(); ++i) {
        OverviewLayout::List& list = l.lists[i];
        const int blockTop = top + static_cast<int>(i) * (blockHeight + kOverviewMargin);
        list.heading = {left, blockTop, split, blockTop + kOverviewHeadingHeight};
        const int linesBottom = blockTop + blockHeight;
        // Eight lines of whole pixels, so that a click's line is the row drawn there.
        const int lineHeight = (linesBottom - list.heading.bottom) / OverviewLayout::kShownLines;
        const int areaBottom = list.heading.bottom + lineHeight * OverviewLayout::kShownLines;
        list.area = {left, list.heading.bottom, split - kOverviewBarWidth, areaBottom};
        // The arrows are squares of the bar width at the ends of the bar column, and the bar fills
        // the space between them.
        list.up = {split - kOverviewBarWidth, list.heading.bottom, split, list.heading.bottom + kOverviewBarWidth};
        list.down = {split - kOverviewBarWidth, areaBottom - kOverviewBarWidth, split, areaBottom};
        list.bar = {split - kOverviewBarWidth, list.up.bottom, split, list.down.top};
    }
    const int panelLeft = split + kOverviewMargin;
    l.successesHeading = {panelLeft, top, client.right - kOverviewMargin, top + kOverviewHeadingHeight};
    l.successes = {panelLeft, l.successesHeading.bottom, client.right - kOverviewMargin, bottom};
    return l;
}

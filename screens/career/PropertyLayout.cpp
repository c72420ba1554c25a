/*
 * Computes every rectangle of the property dialog, in pixels, from its client rectangle alone. The
 * cards and their headings stack downward from the title band, followed by the description. The
 * amount bar, balance boxes and action buttons stack upward from the lower margin, and the close
 * picture sits in the bottom-right corner. OnInitDialog and OnPaint both call it, so painting and
 * click tests share one result.
 */
#include "screens/career/PropertyLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kPropertyGap = 8;
constexpr int kHeadingHeight = 20;
constexpr int kDescriptionHeight = 64;
constexpr int kLabelHeight = 18;
constexpr int kBoxHeight = 34;
constexpr int kShortBoxInset = 4;  // top and bottom of every second box
constexpr int kBarHeight = 26;
constexpr int kBoxWidth = 46;
constexpr int kPropertyButtonWidth = 130;
constexpr int kStepButtonWidth = 34;
constexpr int kAmountWidth = 110;

// Four cards side by side from the left edge, a gap between them.
void LayOutRow(std::array<Rect, PropertyLayout::kSlots>& cards, int first, int left, int top, int width, int height) {
    // The argument first is the slot number where the row starts: 0 for the used row and
    // kSlotsPerRow for the further row.
    for (int i = 0; i < PropertyLayout::kSlotsPerRow; ++i) {
        const int x = left + i * (width + kPropertyGap);
        cards[static_cast<size_t>(first + i)] = {x, top, x + width, top + height};
    }
}

}  // namespace

PropertyLayout LayOutProperty(const Rect& client) {
    PropertyLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + PropertyLayout::kTitleHeight};
    const int left = client.left + kBoxMargin;
    const int right = client.right - kBoxMargin;
    const int cardWidth =
        (right - left - (PropertyLayout::kSlotsPerRow - 1) * kPropertyGap) / PropertyLayout::kSlotsPerRow;
    const int cardHeight = cardWidth * PropertyLayout::kCardHeightTenths / 10;

    l.usedHeading = {left, l.titleBand.bottom + kPropertyGap, right,
                     l.titleBand.bottom + kPropertyGap + kHeadingHeight};
    // The cards sit directly under their heading, with no gap.
    LayOutRow(l.cards, 0, left, l.usedHeading.bottom, cardWidth, cardHeight);
    const int usedBottom = l.usedHeading.bottom + cardHeight;
    l.furtherHeading = {left, usedBottom + kPropertyGap, right, usedBottom + kPropertyGap + kHeadingHeight};
    LayOutRow(l.cards, PropertyLayout::kSlotsPerRow, left, l.furtherHeading.bottom, cardWidth, cardHeight);
    const int furtherBottom = l.furtherHeading.bottom + cardHeight;
    l.description = {left, furtherBottom + kPropertyGap, right, furtherBottom + kPropertyGap + kDescriptionHeight};

    // The bottom block stands on the lower margin.
    l.bar = {left, client.bottom - kBoxMargin - kBarHeight, left + PropertyLayout::kBalanceBoxes * kBoxWidth,
             client.bottom - kBoxMargin};
    const int boxesTop = l.bar.top - kPropertyGap - kBoxHeight;
    for (int k = 0; k < PropertyLayout::kBalanceBoxes; ++k) {
        // Every second box is inset 4 pixels at top and bottom, so it is 26 pixels high instead of
        // 34.
        const int inset = k % 2 == 0 ? 0 : kShortBoxInset;
        const int x = left + k * kBoxWidth;
        l.balanceBoxes[static_cast<size_t>(k)] = {x, boxesTop + inset, x + kBoxWidth, boxesTop + kBoxHeight - inset};
    }
    l.balanceLabel = {left, boxesTop - kLabelHeight, l.bar.right, boxesTop};

    // The buttons start two gaps right of the bar. Use and sell share the band of the boxes, while
    // the amount, minus, plus and buy share the band of the bar.
    const int buttonsLeft = l.bar.right + 2 * kPropertyGap;
    l.use = {buttonsLeft, boxesTop, buttonsLeft + kPropertyButtonWidth, boxesTop + kBoxHeight};
    l.sell = {l.use.right + kPropertyGap, boxesTop, l.use.right + kPropertyGap + kPropertyButtonWidth,
              boxesTop + kBoxHeight};
    l.amount = {buttonsLeft, l.bar.top, buttonsLeft + kAmountWidth, l.bar.bottom};
    l.decrease = {l.amount.right + kPropertyGap, l.bar.top, l.amount.right + kPropertyGap + kStepButtonWidth,
                  l.bar.bottom};
    // The two step buttons stand half a gap apart.
    l.increase = {l.decrease.right + kPropertyGap / 2, l.bar.top,
                  l.decrease.right + kPropertyGap / 2 + kStepButtonWidth, l.bar.bottom};
    l.buy = {l.increase.right + kPropertyGap, l.bar.top, l.increase.right + kPropertyGap + kPropertyButtonWidth,
             l.bar.bottom};
    // The close picture is a kButtonSize square resting on the lower and right margins.
    l.close = {right - PropertyLayout::kButtonSize, client.bottom - kBoxMargin - PropertyLayout::kButtonSize, right,
               client.bottom - kBoxMargin};
    return l;
}

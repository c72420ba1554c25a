#include "screens/career/PropertyLayout.h"

#include <cstddef>

namespace {

using L = PropertyLayout;

constexpr int kMargin = 10;
constexpr int kGap = 8;
constexpr int kHeadingHeight = 20;
constexpr int kDescriptionHeight = 64;
constexpr int kLabelHeight = 18;
constexpr int kBoxHeight = 34;
constexpr int kShortBoxInset = 4;  // top and bottom of every second box
constexpr int kBarHeight = 26;
constexpr int kBoxWidth = 46;
constexpr int kButtonWidth = 130;
constexpr int kStepButtonWidth = 34;
constexpr int kAmountWidth = 110;

// Four cards side by side from the left edge, a gap between them.
void LayOutRow(std::array<Rect, L::kSlots>& cards, int first, int left, int top, int width, int height) {
    for (int i = 0; i < L::kSlotsPerRow; ++i) {
        const int x = left + i * (width + kGap);
        cards[static_cast<size_t>(first + i)] = {x, top, x + width, top + height};
    }
}

}  // namespace

PropertyLayout LayOutProperty(const Rect& client) {
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    const int left = client.left + kMargin;
    const int right = client.right - kMargin;
    const int cardWidth = (right - left - (L::kSlotsPerRow - 1) * kGap) / L::kSlotsPerRow;
    const int cardHeight = cardWidth * L::kCardHeightTenths / 10;

    l.usedHeading = {left, l.titleBand.bottom + kGap, right, l.titleBand.bottom + kGap + kHeadingHeight};
    LayOutRow(l.cards, 0, left, l.usedHeading.bottom, cardWidth, cardHeight);
    const int usedBottom = l.usedHeading.bottom + cardHeight;
    l.furtherHeading = {left, usedBottom + kGap, right, usedBottom + kGap + kHeadingHeight};
    LayOutRow(l.cards, L::kSlotsPerRow, left, l.furtherHeading.bottom, cardWidth, cardHeight);
    const int furtherBottom = l.furtherHeading.bottom + cardHeight;
    l.description = {left, furtherBottom + kGap, right, furtherBottom + kGap + kDescriptionHeight};

    // The bottom block stands on the lower margin.
    l.bar = {left, client.bottom - kMargin - kBarHeight, left + L::kBalanceBoxes * kBoxWidth, client.bottom - kMargin};
    const int boxesTop = l.bar.top - kGap - kBoxHeight;
    for (int k = 0; k < L::kBalanceBoxes; ++k) {
        const int inset = k % 2 == 0 ? 0 : kShortBoxInset;
        const int x = left + k * kBoxWidth;
        l.balanceBoxes[static_cast<size_t>(k)] = {x, boxesTop + inset, x + kBoxWidth, boxesTop + kBoxHeight - inset};
    }
    l.balanceLabel = {left, boxesTop - kLabelHeight, l.bar.right, boxesTop};

    const int buttonsLeft = l.bar.right + 2 * kGap;
    l.use = {buttonsLeft, boxesTop, buttonsLeft + kButtonWidth, boxesTop + kBoxHeight};
    l.sell = {l.use.right + kGap, boxesTop, l.use.right + kGap + kButtonWidth, boxesTop + kBoxHeight};
    l.amount = {buttonsLeft, l.bar.top, buttonsLeft + kAmountWidth, l.bar.bottom};
    l.decrease = {l.amount.right + kGap, l.bar.top, l.amount.right + kGap + kStepButtonWidth, l.bar.bottom};
    l.increase = {l.decrease.right + kGap / 2, l.bar.top, l.decrease.right + kGap / 2 + kStepButtonWidth,
                  l.bar.bottom};
    l.buy = {l.increase.right + kGap, l.bar.top, l.increase.right + kGap + kButtonWidth, l.bar.bottom};
    l.close = {right - L::kButtonSize, client.bottom - kMargin - L::kButtonSize, right, client.bottom - kMargin};
    return l;
}

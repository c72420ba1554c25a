/*
 * Derives every rectangle of the match overview from the client rectangle: a fixed title band, an
 * inset content area, two equal halves with a gap between them, and square buttons in the
 * content's lower corners. The row unit is the content height divided by 11. HalfRows and
 * CentralBand rely on content and row, which LayOutMatchOverview sets.
 */
#include "screens/match/MatchOverviewLayout.h"

Rect MatchOverviewLayout::HalfRows(const Rect& column, int first, int count) const {
    // Multiplies before halving so odd rows lose no pixel per step: with row 41, first 3 gives top
    // + 61 rather than 3 * 20.
    const int top = content.top + first * row / 2;
    return {column.left, top, column.right, top + count * row / 2};
}

Rect MatchOverviewLayout::Middle() const {
    const int beside = kButtonMargin * 2 + kButtonSize;
    return {content.left + beside, content.top, content.right - beside, content.bottom};
}

Rect MatchOverviewLayout::CentralBand() const {
    const int quarter = content.Width() / 4;
    return {content.left + quarter, content.top, content.right - quarter, content.bottom};
}

MatchOverviewLayout LayOutMatchOverview(const Rect& client, bool strengthPage) {
    using L = MatchOverviewLayout;
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    l.content = {client.left + L::kInset, l.titleBand.bottom, client.right - L::kInset, client.bottom - L::kInset};
    l.row = l.content.Height() / L::kRows;
    // The right half is anchored at content.right, so any odd pixel widens the gap: width 406
    // gives halves of 200 and a gap of 6.
    const int half = (l.content.Width() - L::kHalfGap) / 2;
    l.halves = {Rect{l.content.left, l.content.top, l.content.left + half, l.content.bottom},
                Rect{l.content.right - half, l.content.top, l.content.right, l.content.bottom}};

    const int bottom = l.content.bottom - L::kButtonMargin;
    const int top = bottom - L::kButtonSize;
    const Rect lowerLeft{l.content.left + L::kButtonMargin, top, l.content.left + L::kButtonMargin + L::kButtonSize,
                         bottom};
    l.ok = {l.content.right - L::kButtonMargin - L::kButtonSize, top, l.content.right - L::kButtonMargin, bottom};
    // On the strength page cancel takes the lower-left slot and the page button rises 60 above it;
    // otherwise cancel stays empty and the page button takes that slot.
    if (strengthPage) {
        l.cancel = lowerLeft;
        l.page = lowerLeft;
        l.page.Offset(0, -L::kPageButtonRise);
    } else {
        l.page = lowerLeft;
    }
    return l;
}

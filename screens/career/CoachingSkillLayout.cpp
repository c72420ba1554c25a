/*
 * Computes the rectangles of the coaching skill dialog from its client rectangle, with one
 * function for each mode. Each call builds a fresh layout, and the dialog calls them both on init
 * and on every paint, so hit tests and painting use the same rectangles. When announcing, the card
 * is centred under the title band and scaled to fit both the width and the height left. When
 * playing, the parts are stacked downward: effect rows, the candidate list with its information
 * buttons and scroll bar, then the use button with its reason and the result boxes, and last the
 * log filling the rest. Cell splits any row-wide band into the columns by their percentage shares.
 */
#include "screens/career/CoachingSkillLayout.h"

#include <algorithm>

namespace {

constexpr int kCoachingSkillMargin = 5;
// The card is three fifths of the width and three quarters as high as it
// is wide, as the skills screen shows it; the line goes under it.
constexpr int kCardWidthFifths = 3;
constexpr int kLineHeight = 30;
// Playing: an effect row is a fifteenth of the height, a candidate row a
// sixteenth; the "information" buttons take a sixth of the width.
constexpr int kEffectRowParts = 15;
constexpr int kCandidateRowParts = 16;
constexpr int kInformationParts = 6;
constexpr int kUseHeight = 32;
// The use button is three tenths of the client width.
constexpr int kUseWidthTenths = 3;
constexpr int kResultSide = 44;
// The finishing box is this wide, aligned with the close box's right edge.
constexpr int kFinishWidth = 120;

// A kButtonSize square, one margin in from the bottom right corner.
Rect CloseBox(const Rect& client) {
    const int button = CoachingSkillLayout::kButtonSize;
    return {client.right - kCoachingSkillMargin - button, client.bottom - kCoachingSkillMargin - button,
            client.right - kCoachingSkillMargin, client.bottom - kCoachingSkillMargin};
}

Rect TitleBand(const Rect& client) {
    return {client.left, client.top, client.right, client.top + CoachingSkillLayout::kTitleHeight};
}

}  // namespace

Rect CoachingSkillLayout::Cell(int column, const Rect& band) const {
    int left = band.left;
    // Each share is rounded down on its own, so the left edges can drift short of the exact
    // fractions.
    for (int k = 0; k < column; ++k)
        left += band.Width() * kColumnShares[static_cast<size_t>(k)] / 100;
    // The last column runs to the band's right edge and takes up the rounding loss. For a band 333
    // wide, the fifth column starts at 133 + 53 + 36 * 3 = 294 and ends at 333, so it is 39 wide
    // rather than 36.
    const int right = column == kColumns - 1 ? band.right
                                             : left + band.Width() * kColumnShares[static_cast<size_t>(column)] / 100;
    return {left, band.top, right, band.bottom};
}

CoachingSkillLayout LayOutCoachingSkill(const Rect& client) {
    CoachingSkillLayout l;
    l.titleBand = TitleBand(client);
    l.close = CloseBox(client);
    // Room is the height below the title band, less two margins and the line.
    const int room = client.bottom - l.titleBand.bottom - 2 * kCoachingSkillMargin - kLineHeight;
    // The width is capped both by three fifths of the client and by room * 4 / 3, so that its 3/4
    // height fits. For a 640 by 400 client, room = 400 - 30 - 10 - 30 = 330 and width = min(384,
    // 440) = 384, giving a height of 288.
    const int width = std::min(client.Width() * kCardWidthFifths / 5, room * 4 / 3);
    const int height = width * 3 / 4;
    const int left = client.left + (client.Width() - width) / 2;
    const int top = l.titleBand.bottom + kCoachingSkillMargin;
    l.card = {left, top, left + width, top + height};
    // The line stops short of the close box so its text never runs under it.
    l.line = {client.left + kCoachingSkillMargin, l.card.bottom, l.close.left - kCoachingSkillMargin,
              l.card.bottom + kLineHeight};
    return l;
}

CoachingSkillLayout LayOutSkillUse(const Rect& client) {
    CoachingSkillLayout l;
    l.titleBand = TitleBand(client);
    l.close = CloseBox(client);
    const int left = client.left + 2 * kCoachingSkillMargin;
    const int right = client.right - 2 * kCoachingSkillMargin;

    const int effectHeight = client.Height() / kEffectRowParts;
    int y = l.titleBand.bottom + kCoachingSkillMargin;
    for (Rect& row : l.effects) {
        row = {left, y, right, y + effectHeight};
        y += effectHeight;
    }

    const int rowHeight = client.Height() / kCandidateRowParts;
    const int bar = rowHeight * 2 / 3;
    const int information = client.Width() / kInformationParts;
    // From the right, space is kept for the bar, a margin, the information buttons and another
    // margin.
    const int listRight = right - bar - kCoachingSkillMargin - information - kCoachingSkillMargin;
    const int listTop = y + 2 * kCoachingSkillMargin;
    // The heading and the player rows together; ClickInUse divides this into kCandidateRows + 1
    // parts, matching rowHeight.
    l.listArea = {left, listTop, listRight, listTop + (CoachingSkillLayout::kCandidateRows + 1) * rowHeight};
    l.heads = {left, listTop, listRight, listTop + rowHeight};
    for (int r = 0; r < CoachingSkillLayout::kCandidateRows; ++r) {
        const int top = l.heads.bottom + r * rowHeight;
        l.rows[static_cast<size_t>(r)] = {left, top, listRight, top + rowHeight};
        l.information[static_cast<size_t>(r)] = {listRight + kCoachingSkillMargin, top + 2,
                                                 listRight + kCoachingSkillMargin + information, top + rowHeight - 2};
    }
    // The scroll bar spans only the player rows, not the heading.
    l.scrollBar = {right - bar, l.rows[0].top, right, l.rows.back().bottom};

    const int useTop = l.listArea.bottom + 2 * kCoachingSkillMargin;
    l.use = {left, useTop, left + client.Width() * kUseWidthTenths / 10, useTop + kUseHeight};
    for (int box = 0; box < CoachingSkillLayout::kResultBoxes; ++box) {
        // The boxes are right-aligned, each one side plus a margin left of the next. With right
        // 830, side 44 and margin 5, the right edges are 732, 781 and 830.
        const int boxRight =
            right - (CoachingSkillLayout::kResultBoxes - 1 - box) * (kResultSide + kCoachingSkillMargin);
        l.results[static_cast<size_t>(box)] = {boxRight - kResultSide, useTop, boxRight, useTop + kResultSide};
    }
    l.reason = {l.use.right + 2 * kCoachingSkillMargin, l.use.top, l.results[0].left - 2 * kCoachingSkillMargin,
                l.use.bottom};
    // Same top, bottom and right as the close box, extended left so that it covers it.
    l.finish = {l.close.right - kFinishWidth, l.close.top, l.close.right, l.close.bottom};
    // The log stops two margins before whichever of the finishing box or the first result box lies
    // further left.
    l.log = {left, l.use.bottom + kCoachingSkillMargin,
             std::min(l.finish.left, l.results[0].left) - 2 * kCoachingSkillMargin,
             client.bottom - kCoachingSkillMargin};
    return l;
}

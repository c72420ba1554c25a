/*
 * Derives every rectangle of the status panel from the panel's own rectangle, centring the
 * calendar at a quarter of the width and half the height and placing the other boxes off its
 * edges. It also holds the small geometry and encoding helpers the painters share for the coaching
 * badge, the reveal strips, the training cells, the status-line colours and the sales marks.
 */
#include "app/StatusPanelLayout.h"

#include <algorithm>

namespace {

constexpr int kMatchBoxMargin = 20;
constexpr int kMatchRows = 6;
constexpr int kColourChars = 3;
constexpr int kMaxAttribute = 15;
constexpr int kTrainingRows = 5;
constexpr int kTrainingMarginsPerHeight = 12;
constexpr int kLevelBoxRingsPerHeight = 24;
constexpr int kBadgeMarginsPerHeight = 12;
constexpr int kTenthsPerPixelOfLine = 4;

}  // namespace

StatusPanelLayout LayOutStatusPanel(const Rect& panel, int statusLineCount) {
    StatusPanelLayout l;
    const int w = panel.Width(), h = panel.Height();
    const Point c = panel.Center();
    // For an 800 by 600 panel the calendar is {300, 150, 500, 450} and the next-match box {0, 0,
    // 295, 150}, with rows of (150 - 40) / 6 = 18 pixels.
    l.calendar = {c.x - w / 8, c.y - h / 4, c.x + w / 8, c.y + h / 4};
    const int cw = l.calendar.Width(), ch = l.calendar.Height();

    l.conditionBars = {panel.left, l.calendar.top + 1, l.calendar.left - (cw >> 1) - 1, panel.bottom};

    l.statusBox = {l.calendar.left - (cw >> 1), l.calendar.bottom + ch / 8, l.calendar.right + (cw >> 1),
                   panel.bottom};
    l.statusRings = l.statusBox.Height() / 8;
    Rect lines = l.statusBox;
    lines.Inflate(-l.statusRings, -l.statusRings);
    // Dividing by at least four keeps a few lines from growing large; more lines shrink every
    // line.
    const int lineHeight = lines.Height() / std::max(statusLineCount, kMinStatusLines);
    l.firstStatusLine = {lines.left, lines.top, lines.right, lines.top + lineHeight};
    l.statusLineTenths = 4 * lineHeight;

    l.trainingBox = {l.calendar.right + (cw >> 1), panel.top + (ch >> 1), panel.right, panel.bottom};
    l.infoPanel = {l.calendar.right, panel.top, panel.right, l.calendar.top - 1};

    l.nextMatchBox = {panel.left, panel.top, l.calendar.left - 5, l.calendar.top};
    const int rowHeight = (l.nextMatchBox.Height() - 2 * kMatchBoxMargin) / kMatchRows;
    l.firstMatchRow = {panel.left + kMatchBoxMargin, panel.top + kMatchBoxMargin,
                       l.calendar.left - 5 - kMatchBoxMargin, panel.top + kMatchBoxMargin + rowHeight};
    l.matchRowTenths = 4 * rowHeight;

    l.coachingBox = {l.calendar.left, panel.top, l.calendar.right, l.calendar.top};
    return l;
}

// The picture takes the upper half of the badge's inside, narrowed to the
// inside's width where the badge is tall for its width; the two lines
// share the rest.
CoachingBadgeLayout LayOutCoachingBadge(const Rect& levelBox) {
    CoachingBadgeLayout b;
    // A 200 by 150 level box gives rings of 6, a 172 by 122 badge, a 152 by 102 inside, a 102 by
    // 51 picture centred 25 pixels in, and two lines of 25 pixels.
    b.rings = levelBox.Height() / kLevelBoxRingsPerHeight;
    b.badge = levelBox;
    b.badge.Inflate(-2 * b.rings - 2, -2 * b.rings - 2);
    Rect inside = b.badge;
    const int margin = b.badge.Height() / kBadgeMarginsPerHeight;
    inside.Inflate(-margin, -margin);
    const int pictureHeight = std::min(inside.Height() / 2, inside.Width() / 2);
    const int pictureLeft = inside.left + (inside.Width() - 2 * pictureHeight) / 2;
    b.picture = {pictureLeft, inside.top, pictureLeft + 2 * pictureHeight, inside.top + pictureHeight};
    const int lineHeight = (inside.bottom - b.picture.bottom) / 2;
    b.nameLine = {inside.left, b.picture.bottom, inside.right, b.picture.bottom + lineHeight};
    b.levelLine = {inside.left, b.nameLine.bottom, inside.right, b.nameLine.bottom + lineHeight};
    b.textTenths = kTenthsPerPixelOfLine * lineHeight;
    return b;
}

// Each tick uncovers another 1/(2n) of the width on either side.
Rect RevealStrip(const Rect& calendar, int ticksPerDay, int tick) {
    const int w = calendar.Width();
    // With a 160-pixel calendar and 4 ticks a day, each tick uncovers 20 pixels per side: the
    // inset is 60 at tick 0 (a 40-pixel strip) and 0 at tick 3.
    const int inset = w / 2 - w / (2 * ticksPerDay) * (tick + 1);
    return Rect{calendar.left + inset, calendar.top, calendar.right - inset, calendar.bottom};
}

std::array<Rect, 2> RevealGain(const Rect& revealed, const Rect& strip) {
    if (revealed.IsEmpty())
        return {strip, Rect{}};
    return {Rect{strip.left, strip.top, revealed.left, strip.bottom},
            Rect{revealed.right, strip.top, strip.right, strip.bottom}};
}

// The five rows share the box's height but a twelfth above and below, so
// that the last row's names stand inside the box.
Rect TrainingAttributeCell(const Rect& box, int i) {
    const int margin = box.Height() / kTrainingMarginsPerHeight;
    const int c = (box.Height() - 2 * margin) / kTrainingRows;
    const int halfWidth = box.Width() / 2;
    // Even cells take the left half and odd cells the right, two per row: a 200 by 450 box gives a
    // side of (450 - 74) / 5 = 75 and puts cell 3 at {112, 112} in the box.
    const int left = box.left + (halfWidth - c) / 2 + (i % 2) * halfWidth;
    const int top = box.top + margin + (i / 2) * c;
    return {left, top, left + c, top + c};
}

Rect TrainingAttributeBall(const Rect& cell, int average) {
    const int c = cell.Width();
    // A higher average means a smaller inset: in a 64-pixel cell an average of 15 leaves a
    // 48-pixel ball, and 7 leaves a 20-pixel one.
    const int inset = c / 8 + (c - c / 8) * (kMaxAttribute - average) / 32;
    Rect ball = cell;
    ball.Inflate(-inset, -inset);
    return ball;
}

Colour StatusLineColour(const std::string& line) {
    const auto byte = [&](size_t fromEnd) { return static_cast<unsigned char>(line[line.size() - fromEnd]); };
    return Rgb(byte(3), byte(2), byte(1));
}

std::string ColouredStatusLine(const std::string& text, Colour c) {
    return text + static_cast<char>(RedOf(c)) + static_cast<char>(GreenOf(c)) + static_cast<char>(BlueOf(c));
}

std::string StatusLineText(const std::string& line) {
    return line.size() < kColourChars ? std::string() : line.substr(0, line.size() - kColourChars);
}

SalesMarks AdvanceSalesMarks(int sales) {
    if (sales <= 0)
        return {};
    // Each digit counts the marks of its kind, so 2345 gives {2, 3, 4}, and digits above the
    // thousands do not show.
    return {sales / 1000 % 10, sales / 100 % 10, sales / 10 % 10};
}

int SalesMarkWidth(int count, int h, int rowWidth) {
    if (count <= 0)
        return h;
    // Marks stay square while they fit and are otherwise narrowed to share the row: 20 marks of
    // height 18 in 255 pixels are 12 wide.
    return count * h > rowWidth ? rowWidth / count : h;
}

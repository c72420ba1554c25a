#include "screens/squad/TrainingPlanLayout.h"

#include <algorithm>
#include <cmath>

#include "ui/BoxMeasures.h"

namespace {

// The first kind of each group; the groups follow one another.
constexpr std::array<int, TrainingPlanLayout::kGroupCount> kFirstKindOfGroup = {1, 9, 18, 21, 25};
constexpr int kLabelWidthDivisor = 4;

// Half the width of the circle at the height nearest its middle of the
// rows from top to bottom; 0 beside it.
int CircleHalfWidth(int radius, int top, int bottom, int middle) {
    const int nearest = top > middle ? top - middle : bottom < middle ? middle - bottom : 0;
    return nearest >= radius ? 0 : static_cast<int>(std::ceil(std::sqrt(double(radius) * radius - double(nearest) * nearest)));
}

// The slot's rectangle on the ring: slots 0 to 16 down the right side,
// 17 to 33 up the left. The rows follow an ellipse as high as the ring
// and as wide as the circle, and keep a row's height clear of the circle.
Rect RingSlot(const Rect& ring, int radius, int slot) {
    constexpr int rows = TrainingPlanLayout::kRingRows;
    const bool right = slot < rows;
    const int row = right ? slot : 2 * rows - 1 - slot;
    const int h = ring.Height() / rows, w = ring.Width() / kLabelWidthDivisor;
    const int top = ring.top + row * h;
    const Point centre = ring.Center();
    const double dy = (top + h / 2.0 - centre.y) / (ring.Height() / 2.0);
    const int onEllipse = static_cast<int>(radius * std::sqrt(std::max(0.0, 1.0 - dy * dy)));
    const int dx = std::max(onEllipse, CircleHalfWidth(radius, top, top + h, centre.y)) + h;
    const int left = right ? centre.x + dx : centre.x - dx - w;
    return {left, top, left + w, top + h};
}

}  // namespace

const std::array<const char*, TrainingPlanLayout::kGroupCount> kTrainingGroupCaptions = {
    "Strength/fitness", "technique", "relax", "game situations", "tactics"};

int TrainingPlanLayout::KindAt(Point p) const {
    for (int k = 0; k < kTrainingUnitKindCount; ++k)
        if (labels[static_cast<size_t>(k)].Contains(p))
            return k + 1;
    return 0;
}

TrainingPlanLayout LayOutTrainingPlan(const Rect& client) {
    TrainingPlanLayout l;
    const int button = TrainingPlanLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + TrainingPlanLayout::kTitleHeight};
    // The pictures have a strip of their own below the ring.
    const int bottom = client.bottom - kBoxInset;
    l.ok = {client.right - kBoxInset - button, bottom - button, client.right - kBoxInset, bottom};
    l.cancel = {client.left + kBoxInset, bottom - button, client.left + kBoxInset + button, bottom};
    const Rect ring{client.left + kBoxInset, l.titleBand.bottom + kBoxInset, client.right - kBoxInset,
                    l.ok.top - kBoxInset};
    const int rowHeight = ring.Height() / TrainingPlanLayout::kRingRows;
    const int radius = std::max(0, std::min(ring.Height() / 2, ring.Width() / 2 - ring.Width() / kLabelWidthDivisor - rowHeight));
    const Point c = ring.Center();
    l.circle = {c.x - radius, c.y - radius, c.x + radius, c.y + radius};
    l.picture = {c.x - radius * 2 / 3, c.y - radius * 2 / 3, c.x + radius * 2 / 3, c.y + radius * 2 / 3};
    int slot = 0;
    for (int g = 0; g < TrainingPlanLayout::kGroupCount; ++g) {
        l.captions[static_cast<size_t>(g)] = RingSlot(ring, radius, slot++);
        const int end = g + 1 < TrainingPlanLayout::kGroupCount ? kFirstKindOfGroup[static_cast<size_t>(g + 1)]
                                                                 : kTrainingUnitKindCount + 1;
        for (int kind = kFirstKindOfGroup[static_cast<size_t>(g)]; kind < end; ++kind)
            l.labels[static_cast<size_t>(kind - 1)] = RingSlot(ring, radius, slot++);
    }
    return l;
}

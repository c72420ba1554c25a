#include "app/MatchOptionBars.h"

namespace {

int Along(const Rect& bar, int fromLeft, int most) {
    const int w = bar.Width();
    // A bar without width takes no click; asked all the same, it answers the least value.
    return w > 0 ? fromLeft * most / w : 0;
}

}  // namespace

uint8_t SpeedAt(const Rect& bar, int x) {
    return static_cast<uint8_t>(Along(bar, x - bar.left, kMostSliceUnits));
}

uint8_t CommentChanceAt(const Rect& bar, int x) {
    return static_cast<uint8_t>(Along(bar, x - bar.left, kMostCommentChance));
}

int TextSpeedAt(const Rect& bar, int x) { return Along(bar, bar.right - x, kMostTextSpeed); }

int SpeedShown(const Rect& bar, int sliceUnits) { return bar.Width() * sliceUnits / kMostSliceUnits; }

int CommentChanceShown(const Rect& bar, int chance) { return bar.Width() * chance / kMostCommentChance; }

int TextSpeedShown(const Rect& bar, int textSpeed) {
    return bar.Width() - bar.Width() * textSpeed / kMostTextSpeed;
}

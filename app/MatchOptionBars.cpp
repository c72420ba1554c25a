#include "app/MatchOptionBars.h"

#include <algorithm>

namespace {

int Along(const Rect& bar, int fromLeft, int most) {
    const int w = bar.Width();
    return w > 0 ? std::clamp(fromLeft, 0, w) * most / w : 0;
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

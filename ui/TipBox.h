#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

// A tip: a small light-yellow box with a text, painted straight into a
// window's picture below the pointer (above it where the picture ends),
// over a copy of what it covers. A text wider than the box may be is
// broken into lines at its spaces.
class TipBox {
public:
    // False when a box is shown already. maxWidth 0: as wide as the picture.
    bool Show(Bitmap& surface, Point pointer, const std::string& text, int maxWidth);
    // Puts back what the box covered.
    void Hide(Bitmap& surface);
    // The picture under the box was painted anew: nothing to put back.
    void Forget() { shown_ = false; }
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
    Rect box_;
    Bitmap saved_;
};

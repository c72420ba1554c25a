#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"

// Whether a whole paint over the window's picture would change nothing: the
// parts a handler painted alone show what the whole paint shows, and
// nothing of what stood there before is left.
inline bool ShowsAsAWholePaint(Window& window) {
    const Bitmap& shown = window.Surface();
    Bitmap whole = shown;
    DeviceContext dc(&whole);
    window.OnPaint(dc);
    const auto pixels = static_cast<size_t>(shown.Width()) * static_cast<size_t>(shown.Height());
    return std::equal(shown.Pixels(), shown.Pixels() + pixels, whole.Pixels());
}

#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"

// A background picture stretched over a screen costs a mix (filtered) or
// a look-up (nearest) for every pixel of it, on every full paint; yet from
// paint to paint it stays the same. It is stretched once and copied after
// that, until the picture, its part, the size it is stretched to or the
// skin changes. A copy under a clip gives the pixels the stretch would have
// given there.
class StretchedBackground {
public:
    explicit StretchedBackground(StretchMode mode = StretchMode::Filtered) : mode_(mode) {}

    // Paints part of source stretched over dst, as StretchBlt in the
    // background's mode does.
    void Paint(DeviceContext& dc, const Rect& dst, const Bitmap& source, const Rect& part);
    // Lets the stretched picture go.
    void Forget();

private:
    struct Key {
        const Bitmap* source = nullptr;
        const uint32_t* pixels = nullptr;
        Rect part;
        int width = 0;
        int height = 0;
        uint64_t skin = 0;
        bool operator==(const Key&) const = default;
    };

    StretchMode mode_;
    Key key_;
    Bitmap stretched_;
};

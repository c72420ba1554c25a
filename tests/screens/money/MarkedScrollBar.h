#pragma once

#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "ui/SkinBitmaps.h"

// The skin's scroll bar picture with its thumb cell in a colour of its own
// and every other cell in another, so that an arrow drawn as a thumb shows;
// the skin's picture comes back however the test ends.
class MarkedScrollBar {
public:
    static constexpr Colour kThumb = Rgb(255, 0, 255);
    static constexpr Colour kOtherCells = Rgb(0, 255, 0);

    MarkedScrollBar() : saved_(g_bmpScrollBar) {
        g_bmpScrollBar = Bitmap(4 * kScrollBarCell, 6 * kScrollBarCell, kOtherCells);
        for (int y = 0; y < kScrollBarCell; ++y)
            for (int x = 0; x < kScrollBarCell; ++x)
                g_bmpScrollBar.SetPixel(kScrollThumbCell.x + x, kScrollThumbCell.y + y, kThumb);
    }
    ~MarkedScrollBar() { g_bmpScrollBar = saved_; }
    MarkedScrollBar(const MarkedScrollBar&) = delete;
    MarkedScrollBar& operator=(const MarkedScrollBar&) = delete;

    // Down the strip's middle no other cell shows, and the thumb is a
    // square of the strip's width.
    static void ExpectOnlyTheThumbIn(const Bitmap& surface, const Rect& strip) {
        int thumbPixels = 0;
        for (int y = strip.top; y < strip.bottom; ++y) {
            EXPECT_NE(surface.GetPixel(strip.Center().x, y), kOtherCells) << y;
            thumbPixels += surface.GetPixel(strip.Center().x, y) == kThumb ? 1 : 0;
        }
        EXPECT_EQ(thumbPixels, strip.Width());
    }

private:
    Bitmap saved_;
};

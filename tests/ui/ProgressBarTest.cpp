/*
 * Checks that a progress bar paints its filled part from the left in proportion to where its
 * position lies in its range, clamped at both ends, and that a new range pulls the stored position
 * back inside it.
 */
#include <gtest/gtest.h>

#include "ui/ControlLook.h"
#include "ui/ProgressBar.h"

namespace progress_bar_test {

TEST(ProgressBar, FillsFromTheLeftAsFarAsItsPositionWithinTheRange) {
    struct Case {
        int lower, upper, position;
        int filledWidth;  // of the 100 pixels inside the frame
    };
    // Inside a 104-wide frame the fill starts at x 2 and has 100 pixels: 50 of 0..200 gives 25,
    // 300 clamps to 100 and -5 to 0, 15 of 10..20 gives 50, and an empty range (5..5) or a
    // reversed one (20..10) fills nothing.
    const Case cases[] = {
        {0, 200, 50, 25}, {0, 200, 0, 0},   {0, 200, 300, 100}, {0, 200, -5, 0},
        {10, 20, 15, 50}, {5, 5, 5, 0},     {20, 10, 15, 0},
    };
    for (const Case& c : cases) {
        Bitmap picture(120, 30, kWhite);
        DeviceContext dc(&picture);
        ProgressBar bar;
        bar.SetRect({0, 0, 104, 20});
        bar.SetRange(c.lower, c.upper);
        bar.SetPosition(c.position);
        bar.Paint(dc);
        EXPECT_EQ(bar.FilledRect().Width(), c.filledWidth) << c.position;
        EXPECT_EQ(picture.GetPixel(0, 10), kBlack) << c.position;  // the frame
        if (c.filledWidth > 0) {
            EXPECT_EQ(picture.GetPixel(2 + c.filledWidth - 1, 10), kSelectionFill) << c.position;
        }
        if (c.filledWidth < 100) {
            EXPECT_EQ(picture.GetPixel(2 + c.filledWidth, 10), kControlFill) << c.position;
        }
    }
}

// A position of 80 set before any range is pulled down to 40 by 0..40, then up to 50, the lower
// end of 50..60.
TEST(ProgressBar, ANewRangeKeepsThePositionWithinIt) {
    ProgressBar bar;
    bar.SetPosition(80);
    bar.SetRange(0, 40);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetRange(50, 60);
    EXPECT_EQ(bar.Position(), 50);
}

}  // namespace progress_bar_test

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/TipBox.h"

namespace tip_box_test {

namespace {

constexpr Colour kGround = Rgb(10, 20, 30);

// The rectangle around every pixel that is not the ground any more.
Rect Changed(const Bitmap& b) {
    Rect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != kGround)
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    return r;
}

}  // namespace

// A text too wide for the box goes on in lines below; the same text with
// room enough stands on one line.
TEST(TipBox, AWideTextIsBrokenIntoLines) {
    const std::string text = "Just drag-drop the note or amount into the box, to change the contract term.";
    struct Case {
        int maxWidth;
        bool severalLines;
    };
    const Case cases[] = {{120, true}, {0, false}};
    int brokenHeight = 0;
    for (const Case& c : cases) {
        Bitmap surface(700, 300, kGround);
        TipBox tip;
        ASSERT_TRUE(tip.Show(surface, Point{10, 10}, text, c.maxWidth));
        EXPECT_FALSE(tip.Show(surface, Point{10, 10}, text, c.maxWidth)) << "shown already";
        const Rect box = Changed(surface);
        EXPECT_EQ(box.top, 30);  // below the pointer's arrow
        if (c.maxWidth > 0) {
            EXPECT_LE(box.Width(), c.maxWidth);
        }
        if (c.severalLines) {
            brokenHeight = box.Height();
        } else {
            EXPECT_GT(brokenHeight, 2 * box.Height());
        }
        tip.Hide(surface);
        EXPECT_TRUE(Changed(surface).IsEmpty());
    }
}

}  // namespace tip_box_test

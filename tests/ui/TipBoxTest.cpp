#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/TipBox.h"

namespace tip_box_test {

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

// Over the navigation's last buttons in the bottom-right corner the box
// moves left and above the pointer, so that it stays whole in the window.
TEST(TipBox, TheBoxStaysInsideTheWindowAtItsEdges) {
    const std::string text = "game menu: options, highscore, save and load the game";
    for (const Point size : {Point{1280, 800}, Point{1920, 1080}})
        for (const Point pointer : {Point{size.x - 1, size.y - 10}, Point{size.x - 60, 10}, Point{0, size.y - 1}}) {
            SCOPED_TRACE(testing::Message() << size.x << ": " << pointer.x << "," << pointer.y);
            Bitmap surface(size.x, size.y, kGround);
            TipBox tip;
            ASSERT_TRUE(tip.Show(surface, pointer, text, 300));
            const Rect box = Changed(surface);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LE(box.right, size.x);
            EXPECT_LE(box.bottom, size.y);
            EXPECT_GT(box.Width(), 100);
        }
}

}  // namespace tip_box_test

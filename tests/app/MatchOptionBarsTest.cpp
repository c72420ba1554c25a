#include <gtest/gtest.h>

#include "app/MatchOptionBars.h"

namespace match_option_bars_test {

// A bar 120 pixels wide from x = 100.
constexpr Rect kBar{100, 40, 220, 60};

TEST(MatchOptionBars, ClicksAlongTheBarSetTheirValues) {
    struct Case {
        int x;
        int speed;      // (x - left) x 60 / w
        int events;     // (x - left) x 255 / w
        int textSpeed;  // (right - x) x 30 / w
    };
    const Case cases[] = {
        {100, 0, 0, 30},    // the left end: the match held, no events, the longest pause
        {101, 0, 2, 29},
        {102, 1, 4, 29},    // 2 x 60 / 120 = 1
        {130, 15, 63, 22},
        {160, 30, 127, 15},  // the middle: the start values of speed and text speed
        {219, 59, 252, 0},   // the last pixel: no pause for a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(SpeedAt(kBar, c.x), c.speed);
        EXPECT_EQ(CommentChanceAt(kBar, c.x), c.events);
        EXPECT_EQ(TextSpeedAt(kBar, c.x), c.textSpeed);
    }
}

TEST(MatchOptionBars, TheShownPartGrowsWithSpeedAndEventsAndShrinksWithThePause) {
    struct Case {
        int value;
        int speed, events, textSpeed;
    };
    const Case cases[] = {{0, 0, 0, 120}, {10, 20, 4, 80}, {30, 60, 14, 0}, {60, 120, 28, -120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SpeedShown(kBar, c.value), c.speed);
        EXPECT_EQ(CommentChanceShown(kBar, c.value), c.events);
        EXPECT_EQ(TextSpeedShown(kBar, c.value), c.textSpeed);
    }
    EXPECT_EQ(CommentChanceShown(kBar, 255), 120);
}

TEST(MatchOptionBars, AnEmptyBarSetsTheLeastValues) {
    const Rect empty{50, 0, 50, 10};
    EXPECT_EQ(SpeedAt(empty, 50), 0);
    EXPECT_EQ(CommentChanceAt(empty, 50), 0);
    EXPECT_EQ(TextSpeedAt(empty, 50), 0);
}

}  // namespace match_option_bars_test

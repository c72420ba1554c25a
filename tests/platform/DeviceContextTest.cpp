/*
 * Checks DeviceContext drawing into the Canvas fixture's 20 by 20 white Bitmap: tool selection and
 * saved states, lines and pens, rectangles with clipping and inversion, ellipses, arcs, polygons,
 * raster-op copies and stretching. Each test draws through dc and reads pixels back, often
 * counting one colour with CountPixels.
 */
#include <gtest/gtest.h>

#include "platform/DeviceContext.h"

namespace device_context_test {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);

// Counts pixels exactly equal to c across the whole bitmap.
int CountPixels(const Bitmap& b, Colour c) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.GetPixel(x, y) == c;
    return n;
}

class Canvas : public ::testing::Test {
protected:
    Bitmap picture{20, 20, kWhite};
    // picture is declared before dc, so it is already built when dc is given its address.
    DeviceContext dc{&picture};
};

TEST_F(Canvas, SelectingAToolReturnsTheOldOneAndRestoreBringsStateBack) {
    const Pen red = Pen::Solid(2, kRed);
    const Pen old = dc.SelectPen(red);
    EXPECT_EQ(old, Pen{});
    EXPECT_EQ(dc.SelectPen(old), red);

    // Restore(depth) unwinds both nested saves back to the default brush and black text; with
    // nothing left saved, Restore() then fails.
    const int depth = dc.Save();
    dc.SelectBrush(Brush::Solid(kGreen));
    dc.SetTextColour(kRed);
    dc.Save();
    dc.SelectFont(Font::Point("Verdana", 120));
    EXPECT_TRUE(dc.Restore(depth));
    EXPECT_EQ(dc.CurrentBrush(), Brush{});
    EXPECT_EQ(dc.TextColour(), kBlack);
    EXPECT_FALSE(dc.Restore());
}

TEST_F(Canvas, LinesLeaveOutTheirEndPoint) {
    dc.SelectPen(Pen::Solid(1, kRed));
    dc.MoveTo(2, 5);
    dc.LineTo(8, 5);
    // From x 2 to 8 the pixels drawn are 2 to 7: six, the end point left out.
    EXPECT_EQ(CountPixels(picture, kRed), 6);
    EXPECT_EQ(picture.GetPixel(2, 5), kRed);
    EXPECT_EQ(picture.GetPixel(8, 5), kWhite);
    dc.LineTo(8, 10);  // joined line starts at the corner
    EXPECT_EQ(picture.GetPixel(8, 5), kRed);
    EXPECT_EQ(picture.GetPixel(8, 10), kWhite);
    dc.LineTo(3, 15);  // a diagonal
    EXPECT_EQ(picture.GetPixel(5, 13), kRed);
    EXPECT_EQ(dc.CurrentPosition(), (Point{3, 15}));
}

TEST_F(Canvas, WidePensAndDottedPens) {
    dc.SelectPen(Pen::Solid(2, kRed));
    dc.MoveTo(5, 5);
    dc.LineTo(10, 5);
    // Each pen position covers itself and the pixels up and left: x 4 to 9 over rows 4 and 5, 6 ×
    // 2 = 12.
    EXPECT_EQ(CountPixels(picture, kRed), 12);  // a 2-pixel square moved from x 5 to 9
    EXPECT_EQ(picture.GetPixel(4, 4), kRed);
    dc.SelectPen(Pen::Solid(5, kGreen));
    dc.MoveTo(10, 15);
    dc.LineTo(10, 16);
    // A one-step line draws only its start, stamped as a 5 × 5 square: 25.
    EXPECT_EQ(CountPixels(picture, kGreen), 25);
    dc.SelectPen(Pen::Dotted(kBlack));
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    // Ten pixels from x 0 to 9 with every other one set: 5.
    EXPECT_EQ(CountPixels(picture, kBlack), 5);
}

TEST_F(Canvas, RectanglesFillFrameAndInvert) {
    dc.FillRect(Rect{2, 2, 6, 5}, kRed);
    // Right and bottom edges are exclusive: 4 × 3 = 12, and the 4 × 4 frame below is 16 less its 4
    // inner pixels.
    EXPECT_EQ(CountPixels(picture, kRed), 12);
    dc.FrameRect(Rect{10, 10, 14, 14}, Brush::Solid(kGreen));
    EXPECT_EQ(CountPixels(picture, kGreen), 12);
    EXPECT_EQ(picture.GetPixel(11, 11), kWhite);
    dc.InvertRect(Rect{0, 0, 20, 20});
    // Inverting flips every channel: red becomes cyan and white black.
    EXPECT_EQ(picture.GetPixel(3, 3), Rgb(0, 255, 255));
    EXPECT_EQ(picture.GetPixel(19, 19), kBlack);
    dc.FillRect(Rect{5, 5, 3, 8}, kRed);  // inverted rectangle: nothing
    dc.FillRect(Rect{-5, -5, 100, 1}, kRed);  // clipped to the picture
    // The earlier red turned cyan and the inverted rectangle draws nothing, so all 20 red pixels
    // are row 0, clipped to x 0 to 19.
    EXPECT_EQ(CountPixels(picture, kRed), 20);
}

TEST_F(Canvas, ClipRectangleKeepsDrawingInside) {
    dc.SetClipRect(Rect{5, 5, 10, 10});
    dc.FillRect(Rect{0, 0, 20, 20}, kRed);
    // A clip from 5 to 9 each way leaves 5 × 5.
    EXPECT_EQ(CountPixels(picture, kRed), 25);
    dc.FrameRect(Rect{0, 0, 20, 20}, Brush::Solid(kGreen));  // every side outside
    EXPECT_EQ(CountPixels(picture, kGreen), 0);
    dc.FrameRect(Rect{7, 8, 15, 15}, Brush::Solid(kGreen));  // its top and left side inside
    // The top side at y 8 reaches x 7 to 9 inside the clip and the left side at x 7 adds y 9; the
    // right and bottom sides lie outside.
    EXPECT_EQ(CountPixels(picture, kGreen), 3 + 1);
    EXPECT_EQ(picture.GetPixel(7, 9), kGreen);
    EXPECT_EQ(picture.GetPixel(8, 9), kRed);
}

TEST_F(Canvas, EllipseAndRoundRectKeepTheirCornersFree) {
    dc.SelectPen(Pen::Solid(1, kBlack));
    dc.SelectBrush(Brush::Solid(kRed));
    dc.Ellipse(Rect{0, 0, 20, 20});
    EXPECT_EQ(picture.GetPixel(0, 0), kWhite);
    EXPECT_EQ(picture.GetPixel(19, 19), kWhite);
    EXPECT_EQ(picture.GetPixel(10, 10), kRed);
    // The pen draws the outline on the bounding rectangle's inner edge and the brush fills within
    // it.
    EXPECT_EQ(picture.GetPixel(0, 10), kBlack);
    EXPECT_EQ(picture.GetPixel(10, 19), kBlack);
    // Symmetric: as many red pixels on the left half as on the right.
    int left = 0, right = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            left += picture.GetPixel(x, y) == kRed, right += picture.GetPixel(19 - x, y) == kRed;
    EXPECT_EQ(left, right);

    // Create refills the same bitmap, which dc keeps drawing into.
    picture.Create(20, 20, kWhite);
    dc.RoundRect(Rect{0, 0, 20, 20}, 8, 8);
    EXPECT_EQ(picture.GetPixel(0, 0), kWhite);
    EXPECT_EQ(picture.GetPixel(10, 0), kBlack);
    EXPECT_EQ(picture.GetPixel(2, 10), kRed);
}

TEST_F(Canvas, ArcRunsCounterClockwiseFromStartToEnd) {
    dc.SelectPen(Pen::Solid(1, kRed));
    // From the right (3 o'clock) counter-clockwise to the top: the upper right quarter.
    dc.Arc(Rect{0, 0, 20, 20}, Point{20, 10}, Point{10, 0});
    int upperRight = 0, elsewhere = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (picture.GetPixel(x, y) == kRed)
                (x >= 9 && y <= 10 ? upperRight : elsewhere)++;
    EXPECT_GT(upperRight, 10);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(Canvas, PolygonFillsByWindingOrAlternate) {
    // A pentagram: its middle is inside by winding, outside by alternate.
    const Point star[] = {{10, 0}, {16, 19}, {1, 7}, {19, 7}, {4, 19}};
    dc.SelectPen(Pen::Null());
    dc.SelectBrush(Brush::Solid(kRed));
    // Alternate fills only regions crossed an odd number of times, so the centre, crossed twice,
    // stays white; Winding fills it since it is wound twice.
    dc.Polygon(star, FillMode::Alternate);
    EXPECT_EQ(picture.GetPixel(10, 10), kWhite);
    EXPECT_EQ(picture.GetPixel(10, 3), kRed);
    dc.Polygon(star, FillMode::Winding);
    EXPECT_EQ(picture.GetPixel(10, 10), kRed);
    EXPECT_EQ(picture.GetPixel(0, 19), kWhite);
}

TEST_F(Canvas, MaskAndPictureBlitKeepsTheBackgroundWhereTheMaskIsWhite) {
    dc.FillRect(Rect{0, 0, 20, 20}, kGreen);
    Bitmap mask(4, 1, kWhite), sprite(4, 1, kBlack);
    mask.SetPixel(1, 0, kBlack);
    mask.SetPixel(2, 0, kBlack);
    sprite.SetPixel(1, 0, kRed);
    sprite.SetPixel(2, 0, Rgb(0, 0, 255));
    // The And with the mask blackens only where the mask is black; the Or then puts the sprite's
    // colours into those holes, while the sprite's black leaves the rest as it was.
    dc.BitBlt(5, 5, 4, 1, mask, 0, 0, RasterOp::And);
    dc.BitBlt(5, 5, 4, 1, sprite, 0, 0, RasterOp::Or);
    EXPECT_EQ(picture.GetPixel(5, 5), kGreen);
    EXPECT_EQ(picture.GetPixel(6, 5), kRed);
    EXPECT_EQ(picture.GetPixel(7, 5), Rgb(0, 0, 255));
    EXPECT_EQ(picture.GetPixel(8, 5), kGreen);
    dc.BitBlt(5, 5, 1, 1, sprite, 1, 0, RasterOp::Xor);
    // Green (0,255,0) xor red (255,0,0) gives (255,255,0).
    EXPECT_EQ(picture.GetPixel(5, 5), Rgb(255, 255, 0));
    dc.BitBlt(18, 18, 4, 4, sprite, 0, 0, RasterOp::Copy);  // partly outside: clipped
    // Only the overlap of the 4 by 1 sprite with the picture's corner is drawn, so sprite pixel 1
    // lands at x 19.
    EXPECT_EQ(picture.GetPixel(19, 18), kRed);
}

// Fills and copies go eight pixels or a narrow row at a time: every width
// around those steps must reach exactly its own pixels.
TEST_F(Canvas, FillsAndCopiesOfEveryWidthReachExactlyTheirPixels) {
    Bitmap source(20, 2, kBlack);
    for (int x = 0; x < 20; ++x)
        source.SetPixel(x, 0, Rgb(x, 1, 2));
    // Width 0 must draw nothing, and width 19 ends at x 19, the picture's last column.
    for (int width = 0; width <= 19; ++width) {
        SCOPED_TRACE(width);
        picture.Create(20, 20, kWhite);
        dc.FillRect(Rect{1, 1, 1 + width, 2}, kGreen);
        dc.BitBlt(1, 3, width, 1, source, 0, 0, RasterOp::Copy);
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 1 && x < 1 + width;
            EXPECT_EQ(picture.GetPixel(x, 1), inside ? kGreen : kWhite) << x;
            // Each source pixel carries its x in the red channel, so a shifted or missed copy
            // shows.
            EXPECT_EQ(picture.GetPixel(x, 3), inside ? Rgb(x - 1, 1, 2) : kWhite) << x;
        }
    }
}

// A copy within one picture onto a place it overlaps reads every pixel
// before it is written over, narrow or wide.
TEST_F(Canvas, ACopyWithinOnePictureKeepsTheOverlappedPixels) {
    for (int width : {3, 18}) {
        SCOPED_TRACE(width);
        for (int x = 0; x < 20; ++x)
            picture.SetPixel(x, 0, Rgb(x, 0, 0));
        // The destination starts one pixel right of its source, so writing left to right without
        // reading first would repeat pixel 0 along the row.
        dc.BitBlt(1, 0, width, 1, picture, 0, 0, RasterOp::Copy);
        for (int x = 1; x <= width; ++x)
            EXPECT_EQ(picture.GetPixel(x, 0), Rgb(x - 1, 0, 0)) << x;
    }
}

TEST_F(Canvas, StretchBltNearestAndFiltered) {
    // Pixel (1,1) is never set; the checks below expect it black.
    Bitmap src(2, 2);
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, kGreen);
    src.SetPixel(0, 1, kWhite);
    // Nearest scaling by five makes each source pixel a 5 × 5 block: (4,4) is still red and (5,4)
    // already green.
    dc.StretchBlt(Rect{0, 0, 10, 10}, src, Rect{0, 0, 2, 2}, RasterOp::Copy);
    EXPECT_EQ(picture.GetPixel(4, 4), kRed);
    EXPECT_EQ(picture.GetPixel(5, 4), kGreen);
    EXPECT_EQ(picture.GetPixel(4, 5), kWhite);
    EXPECT_EQ(picture.GetPixel(9, 9), kBlack);

    dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(Rect{12, 0, 13, 1}, src, Rect{0, 0, 2, 2}, RasterOp::Copy);
    // Red, green, white and black average to 510/4 = 127, 127 and 255/4 = 63, rounded down.
    EXPECT_EQ(picture.GetPixel(12, 0), Rgb(127, 127, 63));  // the mean of four
    dc.StretchBlt(Rect{0, 10, 20, 11}, src, Rect{0, 0, 2, 1}, RasterOp::Copy);
    const Colour middle = picture.GetPixel(10, 10);
    EXPECT_GT(RedOf(middle), 60);
    EXPECT_GT(GreenOf(middle), 60);  // a blend, not a step
}

}  // namespace device_context_test

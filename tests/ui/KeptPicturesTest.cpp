#include <gtest/gtest.h>

#include <string>

#include "platform/DeviceContext.h"
#include "ui/KeptPictures.h"

namespace kept_pictures_test {

constexpr int kSide = 60;

// A background of its own colour in every pixel, so that whatever a
// drawing leaves or mixes shows.
Bitmap Pattern() {
    Bitmap b(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            b.SetPixel(x, y, Rgb(4 * x, 4 * y, (x * y) & 0xFF));
    return b;
}

Bitmap Source() {
    Bitmap b(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b.SetPixel(x, y, Rgb(30 * x, 200 - 20 * y, 90));
    return b;
}

// Pictures of each kind the class must tell apart: one that covers its
// rectangle whole (lines, then a filtered stretch mixed in, as the unit
// icons do), one that leaves pixels around its frame, and one made of the
// pixels below it.
void Cover(DeviceContext& dc, const Rect& r, const Bitmap& source) {
    dc.FillRect(r, Rgb(200, 100, 50));
    dc.SelectPen(Pen::Solid(1, Rgb(10, 20, 30)));
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.SetStretchMode(StretchMode::Filtered);
    const Rect inner{r.left + r.Width() / 4, r.top + r.Height() / 3, r.right - 2, r.bottom - 1};
    dc.StretchBlt(inner, source, {0, 0, 8, 8}, RasterOp::And);
    dc.StretchBlt(inner, source, {2, 2, 6, 7}, RasterOp::Or);
}

void Frame(DeviceContext& dc, const Rect& r, const Bitmap&) { dc.FrameRect(r, Brush::Solid(Rgb(0, 0, 255))); }

void Invert(DeviceContext& dc, const Rect& r, const Bitmap&) { dc.InvertRect(r); }

using Picture = void (*)(DeviceContext&, const Rect&, const Bitmap&);

TEST(KeptPictures, CopiesGiveTheDrawingsPixelsAndOnlyCoveringPicturesAreKept) {
    struct Case {
        std::string name;
        Picture picture;
        bool kept;
    };
    const Bitmap source = Source();
    const Rect clips[] = {Rect{}, Rect{10, 12, 40, 33}};
    const Rect places[] = {Rect{5, 7, 35, 29}, Rect{-6, 30, 24, 52}, Rect{40, 45, 70, 67}};
    for (const Case& c : {Case{"cover", Cover, true}, Case{"frame", Frame, false}, Case{"invert", Invert, false}}) {
        KeptPictures kept;
        int drawings = 0;
        const KeptPictures::Draw draw = [&](DeviceContext& dc, const Rect& r) {
            ++drawings;
            c.picture(dc, r, source);
        };
        for (const Rect& clip : clips)
            for (const Rect& place : places) {
                Bitmap direct = Pattern(), copied = Pattern();
                DeviceContext directDc(&direct), copiedDc(&copied);
                directDc.SetClipRect(clip);
                copiedDc.SetClipRect(clip);
                directDc.MoveTo(3, 4);
                copiedDc.MoveTo(3, 4);
                c.picture(directDc, place, source);
                kept.Paint(copiedDc, place, 1, source, draw);
                for (int y = 0; y < kSide; ++y)
                    for (int x = 0; x < kSide; ++x)
                        ASSERT_EQ(copied.GetPixel(x, y), direct.GetPixel(x, y)) << c.name << " " << x << "," << y;
                EXPECT_EQ(copiedDc.CurrentPosition(), directDc.CurrentPosition()) << c.name;
            }
        // Kept: two trial drawings, copies after that; else every paint draws.
        EXPECT_EQ(drawings, c.kept ? 2 : 2 + 6) << c.name;
    }
}

TEST(KeptPictures, AnotherKindSizeOrSourceIsDrawnAnew) {
    const Bitmap source = Source(), other = Source();
    KeptPictures kept;
    int drawings = 0;
    const KeptPictures::Draw draw = [&](DeviceContext& dc, const Rect& r) {
        ++drawings;
        Cover(dc, r, source);
    };
    Bitmap target = Pattern();
    DeviceContext dc(&target);
    kept.Paint(dc, {0, 0, 20, 20}, 1, source, draw);
    kept.Paint(dc, {30, 30, 50, 50}, 1, source, draw);  // the same picture elsewhere
    EXPECT_EQ(drawings, 2);
    kept.Paint(dc, {0, 0, 20, 20}, 2, source, draw);
    kept.Paint(dc, {0, 0, 21, 20}, 1, source, draw);
    kept.Paint(dc, {0, 0, 20, 20}, 1, other, draw);
    EXPECT_EQ(drawings, 8);
    kept.Forget();
    kept.Paint(dc, {0, 0, 20, 20}, 1, source, draw);
    EXPECT_EQ(drawings, 10);
}

}  // namespace kept_pictures_test

/*
 * Paints screen frames into plain bitmaps through a recording device context and checks which
 * background each screen id stands on, and where and how its title is drawn. It also checks that
 * ids outside the screens paint nothing, and that the kept stretch of the court background follows
 * the size, the skin and partial repaints. FillBackgrounds makes each background a single-coloured
 * 8 × 6 bitmap, so one pixel's colour shows which background a screen stands on. The court test
 * instead loads two skins from a temporary program folder and compares every pixel with an
 * independently drawn filtered stretch.
 */
#include <gtest/gtest.h>

#include "platform/Path.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenFramework.h"
#include "tests/TempFolder.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinLoader.h"

namespace screen_framework_test {

// Each background a single colour of its own, so the picture shows which
// one a screen stands on.
void FillBackgrounds() {
    struct Fill {
        Bitmap* bitmap;
        LayoutPoint size;
        Colour colour;
    };
    for (const Fill& f : {Fill{&g_bmpBackTeam, kLayoutBackTeam, Rgb(10, 0, 0)},
                          Fill{&g_bmpBackGame, kLayoutBackGame, Rgb(20, 0, 0)},
                          Fill{&g_bmpBackFinance, kLayoutBackFinance, Rgb(30, 0, 0)},
                          Fill{&g_bmpBackClub, kLayoutBackClub, Rgb(40, 0, 0)},
                          Fill{&g_bmpBackStatistics, kLayoutBackStatistics, Rgb(50, 0, 0)}}) {
        // One colour over the whole bitmap gives any stretch the same colour, so any one pixel
        // inside the screen rectangle can be checked.
        f.bitmap->Create(8, 6, f.colour);
        // The layout size is set to match the bitmap, so the frame code reads an 8 × 6 source.
        g_layoutPoints[f.size] = {8, 6};
    }
}

TEST(ScreenFramework, EachScreenStandsOnItsBackgroundWithItsTitle) {
    FillBackgrounds();
    struct Case {
        int screenId;
        Colour background;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, Rgb(10, 0, 0), {}},
        {3, Rgb(10, 0, 0), {}},
        {4, Rgb(20, 0, 0), {"training plan yearly"}},
        {5, Rgb(20, 0, 0), {"training plan weekly", "training unit"}},
        {9, Rgb(30, 0, 0), {"pool of players / planning"}},
        {10, Rgb(40, 0, 0), {"stadium / spactators"}},
        {14, Rgb(50, 0, 0), {}},
        {15, Rgb(50, 0, 0), {"weekly overview"}},
        {16, Rgb(50, 0, 0), {}},
        {17, Rgb(50, 0, 0), {"options"}},
        {18, Rgb(20, 0, 0), {"national team"}},
    };
    for (const Case& c : cases) {
        Bitmap picture(400, 240, kBlack);
        RecordingDeviceContext dc(&picture);
        DrawScreenFrame(dc, Rect{100, 0, 400, 240}, c.screenId);
        // Pixel (399, 239) is the bottom-right corner inside the rectangle, and x = 99 lies one
        // pixel left of it. Together they show that the background fills the rectangle and nothing
        // beyond it.
        EXPECT_EQ(picture.GetPixel(399, 239), c.background) << c.screenId;
        EXPECT_EQ(picture.GetPixel(99, 239), kBlack) << c.screenId;  // left of the screen's rectangle
        // Screens listed with no texts must record none. Others must record exactly their titles,
        // in drawing order.
        ASSERT_EQ(dc.Texts().size(), c.texts.size()) << c.screenId;
        for (size_t k = 0; k < c.texts.size(); ++k)
            EXPECT_EQ(dc.Texts()[k].utf8, c.texts[k]) << c.screenId;
    }
}

TEST(ScreenFramework, TheTitleBandIsTheFirstTwelfthInFourUnitsOfTenths) {
    FillBackgrounds();
    Bitmap picture(600, 600);
    RecordingDeviceContext dc(&picture);
    // The title band is the first twelfth of the height: 600 / 12 = 50 pixels. The font in tenths
    // of a point is four times that band: 4 × 50 = 200, or 20 points.
    DrawScreenFrame(dc, Rect{0, 0, 600, 600}, 5);  // unit 50: a 20-point font
    ASSERT_EQ(dc.Texts().size(), 2u);
    const TextRecord& title = dc.Texts()[0];
    EXPECT_EQ(title.rect, (Rect{0, 0, 600, 50}));
    EXPECT_EQ(title.font.tenthsOfPoint, 200);
    EXPECT_EQ(title.colour, g_skinColours[7]);
    EXPECT_EQ(title.backMode, BackMode::Transparent);
    EXPECT_EQ(title.format, unsigned{TextLeft | TextVCenter | TextSingleLine});
    EXPECT_EQ(dc.Texts()[1].rect, (Rect{0, 100, 600, 200}));
}

TEST(ScreenFramework, NumbersOutsideTheScreensPaintNothing) {
    FillBackgrounds();
    // The ids 0 and 19 lie on either side of the tested ids 1 to 18. Neither may touch the black
    // picture or record text.
    for (int screenId : {0, 19}) {
        Bitmap picture(100, 100, kBlack);
        RecordingDeviceContext dc(&picture);
        DrawScreenFrame(dc, Rect{0, 0, 100, 100}, screenId);
        EXPECT_EQ(picture.GetPixel(50, 50), kBlack) << screenId;
        EXPECT_TRUE(dc.Texts().empty());
    }
}

// A court of two skins, each a picture whose every pixel differs, so that
// a stretch kept from another size or skin shows.
Bitmap CourtPicture(int shade) {
    Bitmap court(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            court.SetPixel(x, y, Rgb(x * 6, y * 8, shade));
    return court;
}

// The court's background is stretched smoothly once and then copied: each
// paint must still show what a smooth stretch of the current skin's court
// to the current size shows, also where only a part is painted again.
TEST(ScreenFramework, TheKeptCourtFollowsTheSizeAndTheSkin) {
    TempFolder folder;
    for (const auto& [skin, shade] : {std::pair{"First", 50}, std::pair{"Second", 200}}) {
        std::filesystem::create_directories(folder.Path() / "Bitmaps" / skin);
        ASSERT_TRUE(CourtPicture(shade).SaveBmp24(folder.Path() / "Bitmaps" / skin / "BGTEAM.BMP"));
    }
    // The loader below reads its skin folders relative to this program folder.
    SetProgramFolder(folder.Path());
    struct Step {
        const char* skin;
        int screenId;
        Rect rect;
        Rect repainted;  // empty: the whole frame
    };
    // Each step covers one case. Screens 1, 3 and 2 on one rectangle reuse one size. The next step
    // changes the size, then a partial repaint follows. The last steps switch to the second skin,
    // and end with a partial repaint at the earlier size.
    const Step steps[] = {
        {"First", 1, Rect{10, 0, 310, 240}, {}},
        {"First", 3, Rect{10, 0, 310, 240}, {}},
        {"First", 2, Rect{0, 20, 200, 180}, {}},
        {"First", 1, Rect{0, 20, 200, 180}, Rect{50, 40, 90, 100}},
        {"Second", 1, Rect{0, 20, 200, 180}, {}},
        {"Second", 2, Rect{10, 0, 310, 240}, Rect{100, 100, 140, 130}},
    };
    WindowSkinBitmaps window;
    std::string loaded;
    for (const Step& step : steps) {
        // Skins are loaded and measured only when a step names a different skin, so later steps at
        // the same skin run on what stays loaded.
        if (loaded != step.skin) {
            loaded = step.skin;
            LoadSkinBitmaps(std::string("Bitmaps\\") + step.skin + "\\", window);
            MeasureSkinBitmaps(window);
        }
        Bitmap picture(320, 240, kBlack);
        RecordingDeviceContext dc(&picture);
        if (step.repainted.IsEmpty())
            DrawScreenFrame(dc, step.rect, step.screenId);
        else
            RestoreScreenFrame(dc, step.rect, step.screenId, step.repainted);
        Bitmap expected(320, 240, kBlack);
        DeviceContext stretch(&expected);
        // For a partial repaint the expected picture is clipped to the repainted rectangle, so
        // everything outside it must stay black in both pictures.
        if (!step.repainted.IsEmpty())
            stretch.SetClipRect(step.repainted);
        stretch.SetStretchMode(StretchMode::Filtered);
        // The reference is a filtered stretch of the whole 40 × 30 source from whatever
        // g_bmpBackTeam holds after loading, drawn straight into the rectangle.
        stretch.StretchBlt(step.rect, g_bmpBackTeam, Rect{0, 0, 40, 30}, RasterOp::Copy);
        // Counting the differing pixels instead of stopping at the first one gives the size of any
        // mismatch in the failure message.
        int differing = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                differing += picture.GetPixel(x, y) != expected.GetPixel(x, y);
        EXPECT_EQ(differing, 0) << step.skin << " screen " << step.screenId << " at " << step.rect.Width() << "x"
                                << step.rect.Height();
    }
}

}  // namespace screen_framework_test

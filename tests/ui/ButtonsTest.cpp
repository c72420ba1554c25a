/*
 * Tests the drawing helpers for button faces, calendar days, condition bars, crests and shirts.
 * Each one paints into a white 200 × 200 bitmap through a RecordingDeviceContext, and the test
 * then checks sampled pixels and the texts recorded. Font sizes are compared in tenths of a point,
 * often as five times a rectangle's height. Tests that measure text skip when no font gives a line
 * height, and they turn every cut-off text that TextCutWatch records into a failure.
 */
#include <gtest/gtest.h>

#include "tests/TempFolder.h"

#include <filesystem>

#include "platform/Path.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/TextCuts.h"
#include "ui/Buttons.h"
#include "ui/CalendarDay.h"
#include "ui/ConditionBars.h"
#include "ui/CrestBitmap.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/Shirt.h"
#include "ui/SkinBitmaps.h"

namespace buttons_test {

// Each TEST_F gets a fresh white bitmap and an empty text record.
class Buttons : public ::testing::Test {
protected:
    Bitmap picture{200, 200, kWhite};
    RecordingDeviceContext dc{&picture};
};

TEST_F(Buttons, PushButtonWritesCentredTextSizedByItsHeight) {
    DrawPushButton(Rect{10, 10, 110, 42}, "OK", Rgb(200, 200, 200), dc, false);
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].utf8, "OK");
    // The text rectangle is the button inset by one pixel on each side, 30 high, so the font is 30
    // × 5 = 150 tenths, or 15 point.
    EXPECT_EQ(dc.Texts()[0].rect, (Rect{11, 11, 109, 41}));
    EXPECT_EQ(dc.Texts()[0].format, static_cast<unsigned>(TextCentred));
    EXPECT_EQ(dc.Texts()[0].font, Font::Point("Verdana", 30 * 5));
    EXPECT_EQ(picture.GetPixel(60, 41), kBlack);  // the bottom edge
    EXPECT_EQ(picture.GetPixel(10, 25), Rgb(200, 200, 200));  // the left edge

    // Create repaints the bitmap white; with the last argument true, the edge pixels checked
    // before stay white.
    picture.Create(200, 200, kWhite);
    DrawPushButton(Rect{10, 10, 110, 42}, "", Rgb(200, 200, 200), dc, true);
    EXPECT_EQ(picture.GetPixel(60, 41), kWhite);
    EXPECT_EQ(picture.GetPixel(10, 25), kWhite);
}

TEST_F(Buttons, BevelButtonLimitZeroMeansNoLimit) {
    Bitmap other(200, 200, kWhite);
    DeviceContext otherDc(&other);
    DrawBevelButton(Rect{10, 10, 110, 50}, "", Rgb(200, 150, 100), dc, 0);
    DrawBevelButton(Rect{10, 10, 110, 50}, "", Rgb(200, 150, 100), otherDc, 255);
    // 40000 is the 200 × 200 pixel count, so a limit of 0 must draw exactly what a limit of 255
    // draws.
    EXPECT_EQ(std::vector<uint32_t>(picture.Pixels(), picture.Pixels() + 40000),
              std::vector<uint32_t>(other.Pixels(), other.Pixels() + 40000));
    // Worked value: 100 * 16 / 36 is 44 in integer arithmetic, 36 * 44 is 1584, and 1584 >> 4
    // darkens by 99.
    EXPECT_EQ(picture.GetPixel(60, 11), Darken(Rgb(200, 150, 100), (36 * (100 * 16 / 36)) >> 4));  // inside 36 high
}

// A face narrower than its text at the height's size, as a narrow window
// leaves the contracts page's labels, writes the text smaller and whole; a
// text with room keeps the height's size.
TEST_F(Buttons, AFaceTooNarrowForItsTextWritesItSmaller) {
    // A 10-point font with zero line height means text cannot be measured here.
    dc.SelectFont(Font::Point("Verdana", 100));
    if (dc.LineHeight() == 0)
        GTEST_SKIP() << "no font installed";
    using Draw = void (*)(const Rect&, const std::string&, RecordingDeviceContext&);
    const std::pair<const char*, Draw> faces[] = {
        {"push", [](const Rect& r, const std::string& t, RecordingDeviceContext& d) {
             DrawPushButton(r, t, Rgb(200, 200, 200), d, false);
         }},
        {"cushion", [](const Rect& r, const std::string& t, RecordingDeviceContext& d) {
             DrawCushionButton(r, t, Rgb(200, 200, 200), d, 0);
         }},
        {"bevel", [](const Rect& r, const std::string& t, RecordingDeviceContext& d) {
             DrawBevelButton(r, t, Rgb(200, 200, 200), d, 0);
         }},
    };
    // Each face draws the same text into a narrow box 80 wide and a wide box 180 wide, both 22
    // high. Only the narrow one may shrink; the wide one uses its text rectangle's height times
    // five, for example 20 × 5 = 100 for the push face's inset rectangle.
    for (const auto& [name, draw] : faces) {
        SCOPED_TRACE(name);
        TextCutWatch watch;
        dc.ClearTexts();
        picture.Create(200, 200, kWhite);
        draw(Rect{10, 10, 90, 32}, "fixed transf. fee", dc);
        draw(Rect{10, 50, 190, 72}, "fixed transf. fee", dc);
        // Each cut the watch saw during drawing becomes a separate failure with its description.
        for (const CutText& cut : watch.Take())
            ADD_FAILURE() << DescribeCutText(cut);
        ASSERT_EQ(dc.Texts().size(), 2u);
        EXPECT_LT(dc.Texts()[0].font.tenthsOfPoint, dc.Texts()[1].font.tenthsOfPoint);
        EXPECT_EQ(dc.Texts()[1].font.tenthsOfPoint, dc.Texts()[1].rect.Height() * 5);
    }
}

TEST_F(Buttons, TexturedBoxStretchesTheCard) {
    Bitmap card(2, 2, Rgb(10, 200, 10));
    // The card is a local bitmap, so the global pointer is reset before any check can end the
    // test.
    g_pCardBitmap = &card;
    DrawTexturedBox(Rect{10, 10, 60, 60}, Rgb(1, 2, 3), dc);
    g_pCardBitmap = nullptr;
    // The 2 × 2 card is stretched over the whole 50 × 50 box; the pixel just below the box takes
    // the passed colour, and the one just above it is black.
    EXPECT_EQ(picture.GetPixel(35, 35), Rgb(10, 200, 10));
    EXPECT_EQ(picture.GetPixel(35, 60), Rgb(1, 2, 3));
    EXPECT_EQ(picture.GetPixel(35, 9), kBlack);
}

TEST_F(Buttons, CalendarDayWritesItsLinesInTheSundayColour) {
    const CalendarDayEntry entry{"league match day", Rgb(100, 200, 100)};
    DrawCalendarDay(dc, Rect{0, 0, 150, 200}, Date(2024, 7, 7), &entry);  // a Sunday
    // A day with an entry writes four texts: month and year, the day's number, the weekday and the
    // label, all in skin colour 74.
    ASSERT_EQ(dc.Texts().size(), 4u);
    EXPECT_EQ(dc.Texts()[0].utf8, "July '24");
    EXPECT_EQ(dc.Texts()[1].utf8, "7");
    EXPECT_EQ(dc.Texts()[2].utf8, "Su");
    EXPECT_EQ(dc.Texts()[3].utf8, "league match day");
    EXPECT_EQ(dc.Texts()[3].format, static_cast<unsigned>(TextCenter | TextWordBreak));
    for (const TextRecord& t : dc.Texts())
        EXPECT_EQ(t.colour, g_skinColours[74]);
    EXPECT_EQ(picture.GetPixel(75, 130), Rgb(100, 200, 100));  // the gap above the label

    dc.ClearTexts();
    DrawCalendarDay(dc, Rect{0, 0, 150, 200}, Date(2024, 7, 8), nullptr);
    // Without an entry the label is gone, the text uses skin colour 8, and the gap keeps skin
    // colour 73.
    ASSERT_EQ(dc.Texts().size(), 3u);
    EXPECT_EQ(dc.Texts()[0].colour, g_skinColours[8]);
    EXPECT_EQ(picture.GetPixel(75, 130), g_skinColours[73]);

    dc.ClearTexts();
    DrawCalendarDay(dc, Rect{0, 0, 9, 200}, Date(2024, 7, 8), nullptr);  // too narrow for its rings
    EXPECT_TRUE(dc.Texts().empty());
}

// The label of a day with two entries runs to more lines than the day has
// room for: it is written smaller, whole, while a short one keeps its size.
TEST_F(Buttons, ACalendarDaysLongLabelIsWrittenSmallerWhole) {
    dc.SelectFont(Font::Point("Verdana", 100));
    if (dc.LineHeight() == 0)
        GTEST_SKIP() << "no font installed";
    const Rect day{0, 0, 90, 150};
    const CalendarDayEntry twoEntries{"Germany Super Cup - SC Kelwell / contract extension Paul Brenner",
                                      Rgb(100, 200, 100)};
    const CalendarDayEntry shortOne{"league match day", Rgb(100, 200, 100)};
    TextCutWatch watch;
    DrawCalendarDay(dc, day, Date(2024, 7, 8), &twoEntries);
    DrawCalendarDay(dc, day, Date(2024, 7, 8), &shortOne);
    for (const CutText& cut : watch.Take())
        ADD_FAILURE() << DescribeCutText(cut);
    // Each day writes four texts, so index 3 is the long label and index 7 the short one.
    ASSERT_EQ(dc.Texts().size(), 8u);
    EXPECT_LT(dc.Texts()[3].font.tenthsOfPoint, dc.Texts()[7].font.tenthsOfPoint);
    // The day's body inside its nine rings is 110 high, ten units of 11:
    // the label's size is five units.
    EXPECT_EQ(dc.Texts()[7].font.tenthsOfPoint, 55);
}

TEST_F(Buttons, ConditionBarsShrinkTowardTheirMiddle) {
    DrawConditionBars(dc, Rect{0, 0, 160, 160}, ConditionValues{100, 50, 200, 0});
    // Upper bars span rows 10 to 70; the left one at x 20-60, the right one at x 100-140.
    EXPECT_EQ(picture.GetPixel(40, 11), Rgb(255 - ((58 * (2040 / 60)) >> 3), (58 * (2040 / 60)) >> 3, 64));
    EXPECT_EQ(picture.GetPixel(40, 69), Rgb(255, 0, 64));
    EXPECT_NE(picture.GetPixel(101, 11), picture.GetPixel(21, 11));  // half a bar: top row lost
    EXPECT_EQ(picture.GetPixel(101, 40), picture.GetPixel(21, 40));
    EXPECT_NE(GreenOf(picture.GetPixel(101, 91)), 0);                 // no team spirit: no lines
    // Text 4 is the first value and text 7 the last.
    ASSERT_EQ(dc.Texts().size(), 8u);
    EXPECT_EQ(dc.Texts()[4].utf8, "100");
    EXPECT_EQ(dc.Texts()[7].utf8, "0");
}

TEST(CrestBitmap, MissingFileGivesTheGreySquare) {
    const TempFolder temp;
    const auto& folder = temp.Path();
    std::filesystem::create_directories(folder / "Wappen");
    SetProgramFolder(folder);
    Bitmap crest;
    // A missing file reports 50 × 50, yet the bitmap is 51 wide: grey up to pixel 49, and
    // something else at 50.
    EXPECT_EQ(LoadCrestBitmap("Wappen\\missing.bmp", crest), (Size{50, 50}));
    EXPECT_EQ(crest.Width(), 51);
    EXPECT_EQ(crest.GetPixel(49, 49), Rgb(216, 216, 216));
    EXPECT_NE(crest.GetPixel(50, 50), Rgb(216, 216, 216));

    ASSERT_TRUE(Bitmap(7, 5, kWhite).SaveBmp24(folder / "Wappen" / "Club.bmp"));
    // The lookup ignores case, so "wappen\\CLUB.BMP" finds the file saved as "Wappen/Club.bmp".
    EXPECT_EQ(LoadCrestBitmap("wappen\\CLUB.BMP", crest), (Size{7, 5}));
    std::filesystem::remove_all(folder);
    // The program folder goes back to the executable's folder once the temporary one is removed.
    SetProgramFolder(GetModulePath().parent_path());
}

TEST_F(Buttons, ShirtIsFilledAndFramed) {
    DrawShirt(Rect{0, 0, 160, 150}, dc, Rgb(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(80, 100), Rgb(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(80, 2), kWhite);          // the neck
    EXPECT_EQ(picture.GetPixel(5, 120), kWhite);         // below the sleeve
    EXPECT_EQ(picture.GetPixel(40, 120), kBlack);        // the left side of the body
    EXPECT_EQ(picture.GetPixel(10, 50), Rgb(255, 0, 0));  // the left sleeve
    // x 149 is x 10 reflected within the 160-wide rectangle, 159 − 10.
    EXPECT_EQ(picture.GetPixel(149, 50), Rgb(255, 0, 0));  // mirrored
}

}  // namespace buttons_test

/*
 * Draws strings through the font canvas's device context into a 200 by 100 white picture, then
 * checks the result by its ink box, by single pixels or by the text records dc returns. The
 * TextCanvas fixture repaints the picture white before each Draw, so each measurement sees one
 * string alone. InkBounds turns a picture into the smallest rectangle holding every pixel that
 * differs from the background. The remaining tests go to font faces, glyph runs, the
 * point-to-pixel rule and face-name lookup, and they skip when no font file is found.
 */
#include <gtest/gtest.h>

#include "platform/FontEngine.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/platform/FontCanvas.h"

namespace text_output_test {

// The box of every pixel that is not the background, or an empty rect.
Rect InkBounds(const Bitmap& b, Colour background) {
    // The rect starts inverted, with left and top at the far edges and right and bottom at zero,
    // so the first ink pixel sets all four sides. Right and bottom are exclusive, hence x + 1 and
    // y + 1. Example: ink at (5, 7) alone gives {5, 7, 6, 8}.
    Rect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != background)
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    // When no pixel differed, the sides stay inverted, and a default Rect is returned instead of
    // them.
    return r.IsEmpty() ? Rect{} : r;
}

class TextCanvas : public FontCanvas {
protected:
    TextCanvas() : FontCanvas(200, 100) {}
    // Clearing the picture first matters because dc draws into picture, so ink left by an earlier
    // call would widen the box.
    Rect Draw(const std::string& text, unsigned format) {
        picture.Create(200, 100, kWhite);
        dc.DrawText(text, box, format);
        return InkBounds(picture, kWhite);
    }

    // The sides are left, top, right and bottom, as InkBounds builds them, leaving margins of 20
    // pixels at the sides and 10 above and below.
    const Rect box{20, 10, 180, 90};
};

// A test device context that may call the UTF-8 output directly.
struct Utf8DeviceContext : DeviceContext {
    using DeviceContext::DeviceContext;
    using DeviceContext::DrawTextUtf8;
};

TEST_F(TextCanvas, AlignmentFlagsPlaceTheTextInsideItsRectangle) {
    const Rect left = Draw("Handball", TextLeft | TextTop | TextSingleLine);
    ASSERT_FALSE(left.IsEmpty());
    // The tolerances allow for a glyph's blank side bearing and the blank space above its ink.
    EXPECT_LE(left.left - box.left, 2);
    EXPECT_LE(left.top - box.top, 4);

    const Rect right = Draw("Handball", TextRight | TextBottom | TextSingleLine);
    EXPECT_LE(box.right - right.right, 2);
    EXPECT_LE(box.bottom - right.bottom, 5);
    // Equal widths show that right alignment moves the same line without reshaping it.
    EXPECT_EQ(right.Width(), left.Width());

    const Rect centred = Draw("Handball", TextCentred);
    // Sums of sides are compared to avoid halving. For the box, 20 + 180 = 200, so the ink's left
    // plus right must lie within 2 of 200, which puts its centre within one pixel of x = 100.
    EXPECT_LE(std::abs((centred.left + centred.right) - (box.left + box.right)), 2);
    EXPECT_LE(std::abs((centred.top + centred.bottom) - (box.top + box.bottom)), 6);

    // The vertical alignments need a single line, as the desktop's rule is.
    const Rect multi = Draw("Handball", TextLeft | TextBottom);
    // Equal tops show that the bottom flag changed nothing here.
    EXPECT_EQ(multi.top, left.top);
}

TEST_F(TextCanvas, WordBreakWrapsAndClipsToTheRectangle) {
    // Without a word break the line runs past the box, yet clipping keeps its ink inside.
    const Rect one = Draw("one two three four five six seven", TextLeft | TextSingleLine);
    EXPECT_LE(one.right, box.right);  // clipped
    const Rect wrapped = Draw("one two three four five six seven", TextLeft | TextWordBreak);
    // Ink taller than one line height means the words went onto more than one line.
    EXPECT_GT(wrapped.Height(), dc.LineHeight());
    EXPECT_LE(wrapped.right, box.right);
    // A box 1 pixel wide fits neither word, yet each word still gets a line, so the returned
    // height is two lines. The CR LF case gives two lines without TextWordBreak.
    EXPECT_EQ(dc.DrawText("a b", Rect{0, 0, 1, 50}, TextWordBreak), 2 * dc.LineHeight());
    EXPECT_EQ(dc.DrawText("a\r\nb", Rect{0, 0, 100, 50}, TextLeft), 2 * dc.LineHeight());

    const Rect unclipped = Draw("a long line past the edge", TextLeft | TextSingleLine | TextNoClip);
    EXPECT_GT(unclipped.right, box.right);
}

TEST_F(TextCanvas, OpaqueModeFillsTheLineBackground) {
    dc.SetBackMode(BackMode::Opaque);
    dc.SetBackColour(Rgb(0, 0, 255));
    picture.Create(200, 100, kWhite);
    dc.DrawText("x", box, TextLeft | TextSingleLine);
    // With left alignment and single-line placement, the box's corner pixel lies on the line, so
    // it takes the opaque back colour.
    EXPECT_EQ(picture.GetPixel(box.left, box.top), Rgb(0, 0, 255));
}

TEST_F(TextCanvas, EuroByteIsWrittenAsTheEuroSign) {
    dc.SetTextColour(Rgb(255, 0, 0));
    dc.DrawText("12 \x80", box, TextCentred);
    // The record keeps the byte in its UTF-8 form, along with the rect, format, font and colour
    // that were in force.
    ASSERT_EQ(dc.Texts().size(), 1u);
    const TextRecord& record = dc.Texts()[0];
    EXPECT_EQ(record.utf8, "12 \xE2\x82\xAC");
    EXPECT_EQ(record.rect, box);
    EXPECT_EQ(record.format, static_cast<unsigned>(TextCentred));
    EXPECT_EQ(record.font, Font::Point("Verdana", 100));
    EXPECT_EQ(record.colour, Rgb(255, 0, 0));

    // A 40 by 30 picture holds 1200 pixels, the count compared below. The byte must paint exactly
    // as its UTF-8 form does and unlike '?', so it is neither dropped nor replaced.
    Bitmap euro(40, 30, kWhite), reference(40, 30, kWhite), question(40, 30, kWhite);
    Utf8DeviceContext a(&euro), b(&reference), c(&question);
    for (DeviceContext* d : {static_cast<DeviceContext*>(&a), static_cast<DeviceContext*>(&b), static_cast<DeviceContext*>(&c)})
        d->SelectFont(Font::Point("Verdana", 160));
    a.DrawText("\x80", Rect{0, 0, 40, 30}, TextLeft);
    b.DrawTextUtf8("\xE2\x82\xAC", Rect{0, 0, 40, 30}, TextLeft);
    c.DrawText("?", Rect{0, 0, 40, 30}, TextLeft);
    EXPECT_FALSE(InkBounds(euro, kWhite).IsEmpty());
    EXPECT_EQ(std::vector<uint32_t>(euro.Pixels(), euro.Pixels() + 1200),
              std::vector<uint32_t>(reference.Pixels(), reference.Pixels() + 1200));
    EXPECT_NE(std::vector<uint32_t>(euro.Pixels(), euro.Pixels() + 1200),
              std::vector<uint32_t>(question.Pixels(), question.Pixels() + 1200));
}

// Painting passes over a glyph's empty pixels by its runs: together they
// must be every covered pixel of its picture and no other.
TEST(Fonts, AGlyphsRunsAreExactlyItsCoveredPixels) {
    FontFace* face = FindFontFace(Font::Point("Verdana", 300));
    if (!face)
        GTEST_SKIP() << "no font installed";
    for (char32_t c : std::u32string(U"AgW08@%&\u00e9\u20ac ")) {
        const Glyph& g = face->GetGlyph(c);
        std::vector<uint8_t> covered(g.coverage.size(), 0);
        // Each run marks row * width + column for its columns. Any covered pixel without a run, or
        // any run over an empty pixel, then fails the comparison.
        for (const GlyphRun& run : g.runs)
            for (int x = run.left; x < run.right; ++x)
                covered[static_cast<size_t>(run.row) * g.width + x] = 1;
        for (size_t i = 0; i < covered.size(); ++i)
            ASSERT_EQ(covered[i], g.coverage[i] != 0) << static_cast<uint32_t>(c) << " at " << i;
    }
}

// The sizes of a font share its file's face: a glyph first drawn at one
// size after another size was made is drawn at its own.
TEST(Fonts, EachSizeOfAFaceDrawsItsGlyphsAtItsOwnSize) {
    FontFace* small = FindFontFace(Font::Point("Verdana", 110));
    if (!small)
        GTEST_SKIP() << "no font installed";
    // The small face draws x before the large face exists and draws Y after it, so Y shows whether
    // making the large size changed what the small face draws.
    const int smallX = small->GetGlyph(U'x').height;
    FontFace* large = FindFontFace(Font::Point("Verdana", 330));
    const int largeX = large->GetGlyph(U'x').height;
    const Glyph& smallY = small->GetGlyph(U'Y');
    const Glyph& largeY = large->GetGlyph(U'Y');
    EXPECT_GT(largeX, 2 * smallX);
    EXPECT_GT(largeY.height, 2 * smallY.height);
    EXPECT_LT(smallY.height, small->Height());
    EXPECT_GT(large->Height(), 2 * small->Height());
}

// A glyph cut by the clip keeps, inside the clip, the pixels it has whole.
TEST_F(TextCanvas, AClippedLetterKeepsItsPixelsInsideTheClip) {
    Draw("W@g", TextLeft | TextTop | TextSingleLine);
    const Bitmap whole = picture;
    const Rect ink = InkBounds(whole, kWhite);
    // The clip is inset by 3, 2, 4 and 3 pixels, so it cuts through the glyphs on every side.
    const Rect clip{ink.left + 3, ink.top + 2, ink.right - 4, ink.bottom - 3};
    picture.Create(200, 100, kWhite);
    dc.SetClipRect(clip);
    dc.DrawText("W@g", box, TextLeft | TextTop | TextSingleLine);
    // Every pixel must match the unclipped drawing inside the clip and stay white outside it.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(picture.GetPixel(x, y), clip.Contains({x, y}) ? whole.GetPixel(x, y) : kWhite) << x << "," << y;
}

TEST(Fonts, FaceNamesResolveToInstalledLookAlikes) {
    // 100 gives 13 pixels, and a size of 0 still gives one pixel, never zero.
    EXPECT_EQ(Font::Point("Verdana", 100).PixelSize(), 13);
    EXPECT_EQ(Font::Point("Verdana", 0).PixelSize(), 1);
    const std::string sans = ResolveFontFile("Verdana", false, false);
    if (sans.empty())
        GTEST_SKIP() << "no font installed";
    // Each name maps to an installed file by family: both sans names map to the same file, and the
    // serif name maps to a file with Serif in its name.
    EXPECT_NE(sans.find("DejaVuSans"), std::string::npos);
    EXPECT_EQ(ResolveFontFile("MS Sans Serif", false, false), sans);
    EXPECT_NE(ResolveFontFile("Times New Roman", false, false).find("Serif"), std::string::npos);
}

}  // namespace text_output_test

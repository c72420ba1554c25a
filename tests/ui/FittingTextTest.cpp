#include <gtest/gtest.h>

#include <string>

#include "platform/TextCuts.h"
#include "tests/platform/FontCanvas.h"
#include "ui/DialogFrame.h"
#include "ui/FittedText.h"

namespace fitting_text_test {

class FittingText : public FontCanvas {
protected:
    FittingText() : FontCanvas(320, 120) {}
};

// A text keeps the selected size where it fits its rectangle and is
// written smaller, and whole, only where it would be cut: one line by its
// width, a text wrapped at blanks by its lines' width and height. The
// selected font stays as it was.
TEST_F(FittingText, ATextIsWrittenSmallerOnlyWhereItWouldBeCut) {
    const std::string text = "league income with a sold out arena";
    const Font selected = dc.CurrentFont();
    const int w = dc.MeasureText(text).x;
    const int h = dc.LineHeight();
    struct Case {
        const char* what;
        Rect rect;
        unsigned format;
        bool smaller;
    };
    const Case cases[] = {
        {"one line that fits", {10, 10, 10 + w + 2, 10 + h}, TextCentred, false},
        {"one line too narrow", {10, 10, 10 + w / 2, 10 + h}, TextCentred, true},
        {"wrapped within", {10, 10, 10 + 2 * w / 3, 10 + 3 * h}, TextLeft | TextWordBreak, false},
        {"wrapped lines too low", {10, 10, 10 + w / 2, 10 + 3 * h / 2}, TextLeft | TextWordBreak, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dc.ClearTexts();
        TextCutWatch watch;
        DrawFittingText(dc, text, c.rect, c.format);
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_EQ(dc.Texts()[0].font.tenthsOfPoint < selected.tenthsOfPoint, c.smaller);
        for (const CutText& cut : watch.Take())
            ADD_FAILURE() << DescribeCutText(cut);
        EXPECT_EQ(dc.CurrentFont(), selected);
    }
}

// A painter that keeps the size its text fits at writes it as one that
// measures it every time, through changes of its words, of its
// rectangle's size and of the selected font.
TEST_F(FittingText, AKeptSizeFollowsTheWordsTheRectangleAndTheFont) {
    const std::string text = "league income with a sold out arena";
    const int w = dc.MeasureText(text).x;
    const int h = dc.LineHeight();
    struct Step {
        const char* what;
        std::string text;
        Rect rect;
        int tenths;
    };
    const Step steps[] = {
        {"too narrow", text, {0, 0, w / 2, h}, 100},
        {"the same again", text, {0, 0, w / 2, h}, 100},
        {"shorter words", "league", {0, 0, w / 2, h}, 100},
        {"the long words again", text, {0, 0, w / 2, h}, 100},
        {"moved", text, {20, 30, 20 + w / 2, 30 + h}, 100},
        {"wide enough", text, {0, 0, w + 2, h}, 100},
        {"a smaller font", text, {0, 0, w + 2, h}, 60},
    };
    FittedText kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        dc.SelectFont(Font::Point("Verdana", s.tenths));
        dc.ClearTexts();
        kept.Draw(dc, s.text, s.rect, TextCentred);
        DrawFittingText(dc, s.text, s.rect, TextCentred);
        ASSERT_EQ(dc.Texts().size(), 2u);
        EXPECT_EQ(dc.Texts()[0].font, dc.Texts()[1].font);
        EXPECT_EQ(dc.CurrentFont().tenthsOfPoint, s.tenths);
    }
}

}  // namespace fitting_text_test

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "tests/platform/FontCanvas.h"

namespace text_cuts_test {

class TextCuts : public FontCanvas {
protected:
    TextCuts() : FontCanvas(300, 100) {}
    // The texts a drawing cut, as the watch heard them.
    std::vector<CutText> Cuts(const std::string& text, const Rect& rect, unsigned format) {
        TextCutWatch watch;
        dc.DrawText(text, rect, format);
        return watch.Take();
    }
    int WidthOf(const std::string& text) const { return dc.MeasureText(text).x; }
};

// A text is cut where its letters reach outside its rectangle: too narrow,
// too low, or a word too long for a wrapped line; one that fits is not,
// even with its letters touching the edges.
TEST_F(TextCuts, ATextIsCutWhenItsGlyphsLeaveItsRectangle) {
    const std::string word = "Handball";
    const int w = WidthOf(word);
    const int h = dc.LineHeight();
    struct Case {
        const char* what;
        std::string text;
        Rect rect;
        unsigned format;
        bool cut;
    };
    const Case cases[] = {
        {"fits", word, {10, 10, 10 + w + 2, 10 + h}, TextLeft | TextSingleLine, false},
        {"fits centred", word, {10, 10, 10 + w + 2, 10 + h}, TextCentred, false},
        {"too narrow", word, {10, 10, 10 + w - 6, 10 + h}, TextLeft | TextSingleLine, true},
        {"too narrow, centred", word, {10, 10, 10 + w - 6, 10 + h}, TextCentred, true},
        {"a J's hook over the left edge", "Jug", {10, 10, 10 + WidthOf("Jug"), 10 + h}, TextLeft | TextSingleLine,
         false},
        {"too low", word, {10, 10, 10 + w + 2, 10 + h / 3}, TextCentred, true},
        {"the descender cut off", "Jug", {10, 10, 10 + w, 10 + h - 4}, TextLeft | TextSingleLine, true},
        {"lines below the bottom", "one\ntwo\nthree", {10, 10, 200, 10 + h}, TextLeft, true},
        {"wrapped within", "one two three", {10, 10, 10 + WidthOf("three") + 2, 10 + 3 * h}, TextWordBreak, false},
        {"a word wider than the line", "one " + word, {10, 10, 10 + w / 2, 10 + 3 * h}, TextWordBreak, true},
        {"no clip, past its rectangle", word, {10, 10, 12, 12}, TextLeft | TextSingleLine | TextNoClip, false},
        {"no clip, past the bitmap", word, {280, 10, 290, 20}, TextLeft | TextSingleLine | TextNoClip, true},
        {"cut on purpose", word, {10, 10, 10 + w / 2, 10 + h}, TextLeft | TextSingleLine | TextCutOnPurpose, false},
    };
    for (const Case& c : cases) {
        const std::vector<CutText> cuts = Cuts(c.text, c.rect, c.format);
        EXPECT_EQ(cuts.size(), c.cut ? 1u : 0u) << c.what;
    }
}

// A clip rectangle cuts a scrolled list's rows on purpose: only the text's
// own rectangle counts. The report names the text and what it lacks.
TEST_F(TextCuts, TheClipRectangleDoesNotCountAndTheReportSaysWhatIsMissing) {
    dc.SetClipRect({0, 0, 300, 15});
    EXPECT_TRUE(Cuts("Handball", {10, 10, 200, 10 + dc.LineHeight()}, TextLeft | TextSingleLine).empty());
    dc.SetClipRect({});

    const int w = WidthOf("Handball");
    const std::vector<CutText> cuts = Cuts("Handball", {10, 10, 10 + w / 2, 10 + dc.LineHeight()}, TextLeft | TextSingleLine);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].utf8, "Handball");
    EXPECT_EQ(cuts[0].rect, (Rect{10, 10, 10 + w / 2, 10 + dc.LineHeight()}));
    EXPECT_GT(cuts[0].reach.right, 10 + w / 2);
    EXPECT_EQ(DescribeCutText(cuts[0]), Format("\"Handball\" in %dx%d at (10,10), %d px too wide, 0 px too high",
                                               w / 2, dc.LineHeight(), cuts[0].reach.right - (10 + w / 2)));
}

// A watch that keeps what is drawn finds the texts whose letters reach
// into each other's, whether cut or not; texts side by side or one above
// the other stand apart. A watch that does not keep it keeps none.
TEST_F(TextCuts, TextsDrawnOverEachOtherAreFound) {
    const int w = WidthOf("Handball");
    const int h = dc.LineHeight();
    const Rect first{10, 10, 10 + w, 10 + h};
    struct Case {
        const char* what;
        Rect second;
        unsigned format;
        bool overlap;
    };
    const Case cases[] = {
        {"right beside it", {first.right, first.top, first.right + w, first.bottom}, TextLeft | TextSingleLine, false},
        {"the line below", {first.left, first.bottom, first.right, first.bottom + h}, TextLeft | TextSingleLine, false},
        {"a letter's width into it", {first.right - w / 8, first.top, first.right + w, first.bottom},
         TextLeft | TextSingleLine, true},
        {"centred over it from a narrow room", {first.left + w / 2, first.top, first.left + w / 2 + 4, first.bottom},
         TextCentred | TextNoClip, true},
    };
    for (const Case& c : cases) {
        TextCutWatch watch(true);
        dc.DrawText("Handball", first, TextLeft | TextSingleLine);
        dc.DrawText("Handball", c.second, c.format);
        const std::vector<CutText> drawn = watch.TakeDrawn();
        ASSERT_EQ(drawn.size(), 2u) << c.what;
        const std::vector<OverlappingTexts> overlaps = FindOverlappingTexts(drawn);
        EXPECT_EQ(overlaps.size(), c.overlap ? 1u : 0u) << c.what;
        EXPECT_TRUE(watch.TakeDrawn().empty()) << c.what;
    }
    TextCutWatch watch;
    dc.DrawText("Handball", first, TextLeft | TextSingleLine);
    EXPECT_TRUE(watch.TakeDrawn().empty());
}

// A control painted over letters that show covers the text, told once with
// the control's rectangle; one beside the text, over letters already
// painted over, or under a text drawn after it covers nothing, nor does
// one over a text drawn while no watch listened.
TEST_F(TextCuts, AControlPaintedOverLettersThatShowCoversTheText) {
    const int w = WidthOf("Handball");
    const int h = dc.LineHeight();
    const Rect text{10, 10, 10 + w, 10 + h};
    const Rect lastLetter{text.right - w / 8, text.top, text.right + 4, text.bottom};
    struct Case {
        const char* what;
        Rect control;
        bool paintedOverFirst;
        bool covered;
    };
    const Case cases[] = {
        {"over its last letter", lastLetter, false, true},
        {"right beside it", {text.right + 2, text.top, text.right + 20, text.bottom}, false, false},
        {"over letters painted over before", lastLetter, true, false},
    };
    for (const Case& c : cases) {
        picture.Create(300, 100, kWhite);
        TextCutWatch watch;
        dc.DrawText("Handball", text, TextLeft | TextSingleLine);
        if (c.paintedOverFirst)
            dc.FillRect(c.control, kWhite);
        dc.PaintingControlOver(c.control);
        const std::vector<CutText> cuts = watch.Take();
        ASSERT_EQ(cuts.size(), c.covered ? 1u : 0u) << c.what;
        if (c.covered) {
            EXPECT_EQ(cuts[0].cover, c.control);
            EXPECT_EQ(DescribeCutText(cuts[0]), Format("\"Handball\" in %dx%d at (10,10), covered by a control of "
                                                       "%dx%d at (%d,10)", w, h, c.control.Width(), h, c.control.left));
            dc.PaintingControlOver(c.control);
            EXPECT_TRUE(watch.Take().empty()) << "told once";
        }
    }
    picture.Create(300, 100, kWhite);
    dc.DrawText("unheard", {10, 40, 10 + w, 40 + h}, TextLeft | TextSingleLine);
    TextCutWatch watch;
    dc.PaintingControlOver(lastLetter);
    dc.DrawText("on top", text, TextLeft | TextSingleLine);
    dc.PaintingControlOver({10, 40, 10 + w, 40 + h});
    EXPECT_TRUE(watch.Take().empty());
}

// Without a watch nothing is kept; an inner watch hears alone until it
// ends, and the outer one goes on after it.
TEST_F(TextCuts, WatchesNest) {
    const Rect narrow{10, 10, 20, 10 + dc.LineHeight()};
    EXPECT_EQ(TextCutWatch::Current(), nullptr);
    dc.DrawText("unheard", narrow, TextLeft | TextSingleLine);
    TextCutWatch outer;
    {
        TextCutWatch inner;
        dc.DrawText("inner", narrow, TextLeft | TextSingleLine);
        EXPECT_EQ(inner.Take().size(), 1u);
    }
    EXPECT_EQ(TextCutWatch::Current(), &outer);
    dc.DrawText("outer", narrow, TextLeft | TextSingleLine);
    const std::vector<CutText> cuts = outer.Take();
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].utf8, "outer");
    EXPECT_TRUE(outer.Take().empty());
}

}  // namespace text_cuts_test

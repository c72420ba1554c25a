#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

// A text drawn into a rectangle too small for it: a letter reaches past the
// rectangle and loses pixels to it. Across, a letter reaches as far as its
// advance, since the pixels a font lets overhang it (the hook of a "J" at
// the left edge) are no layout's fault; up and down, its pixels count, so a
// descender cut off is. A text drawn with TextNoClip is held to the bitmap
// instead of its rectangle, which there only places it. The device
// context's clip rectangle does not count: a list that scrolls its rows
// under its edge cuts them on purpose; nor does a text drawn with
// TextCutOnPurpose, data that its field of fixed width cuts.
//
// A text is as unreadable when a control (a button, a box, a field) is
// painted over letters of it that show: that is told as a cut too, with
// the control's rectangle.
struct CutText {
    std::string utf8;  // the text, in UTF-8
    Rect rect;  // the room it had: its rectangle, or with TextNoClip the bitmap
    Rect reach;  // how far its letters reach, before any clipping
    Rect cover;  // the control painted over its letters; empty for none
};

// A pixel a letter inked, as the letter left it.
struct InkPixel {
    Point at;
    Colour colour = kBlack;
};
// A text as a device context drew it, with the pixels its letters cover at
// least half, so that a control painted later can tell whether they still
// show.
struct InkedText {
    CutText text;
    std::vector<InkPixel> ink;
};
// Whether letters of the text still show on the bitmap within r.
bool ShowsWithin(const InkedText& text, const Bitmap& bitmap, const Rect& r);

// While a watch lives, every device context of its thread tells it each
// text it cuts, so that a tool or a test can find the texts a layout has no
// room for without looking at pixels. Watches nest: the inner one hears
// alone until it ends.
class TextCutWatch {
public:
    // keepDrawn: the watch also keeps every text drawn, cut or not, for a
    // check of texts drawn over each other.
    explicit TextCutWatch(bool keepDrawn = false);
    ~TextCutWatch();
    TextCutWatch(const TextCutWatch&) = delete;
    TextCutWatch& operator=(const TextCutWatch&) = delete;

    // The texts cut since the watch began or was last taken from.
    std::vector<CutText> Take();
    // With keepDrawn, every text drawn since then, in order, with the room
    // it had; empty without.
    std::vector<CutText> TakeDrawn();

    // The watch of this thread, or nullptr.
    static TextCutWatch* Current();
    void Report(CutText cut) { cuts_.push_back(std::move(cut)); }
    void Drawn(const CutText& text) {
        if (keepDrawn_)
            drawn_.push_back(text);
    }

private:
    TextCutWatch* outer_;
    bool keepDrawn_;
    std::vector<CutText> cuts_;
    std::vector<CutText> drawn_;
};

// Two texts whose letters reach into each other's: the one drawn over the
// other is as unreadable as a cut one.
struct OverlappingTexts {
    CutText first, second;
};
// The pairs of the drawn texts that overlap, in drawing order.
std::vector<OverlappingTexts> FindOverlappingTexts(const std::vector<CutText>& drawn);

// One line naming the cut text (its line breaks written "\\n"), its
// rectangle and how far the glyphs reach beyond it, or the control over
// it, for a report.
std::string DescribeCutText(const CutText& cut);
// One line naming both texts and where their letters meet.
std::string DescribeOverlappingTexts(const OverlappingTexts& overlap);

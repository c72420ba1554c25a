/*
 * Keeps a per-thread chain of cut-text watches and turns what they collect into checks and report
 * lines. Each watch becomes the thread's current one when it is built, remembers the one it
 * displaced, and restores it when destroyed, so watches must end in the reverse order of their
 * creation. Device contexts find the current watch through Current and feed it. Take and TakeDrawn
 * hand over their lists and empty them. The free functions test which ink still shows, pair texts
 * whose reaches overlap, and format one line for each finding.
 */
#include "platform/TextCuts.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"

namespace {

// Thread-local, so a watch hears only the device contexts of its own thread.
thread_local TextCutWatch* t_currentWatch = nullptr;

// The text with its line breaks written "\\n".
std::string OneLine(const std::string& utf8) {
    std::string text;
    for (const char c : utf8)
        if (c == '\n')
            text += "\\n";
        else if (c != '\r')
            text += c;
    return text;
}

}  // namespace

// std::exchange installs this watch and keeps the outer one in a single step; the destructor puts
// the outer one back.
TextCutWatch::TextCutWatch(bool keepDrawn) : outer_(std::exchange(t_currentWatch, this)), keepDrawn_(keepDrawn) {}

TextCutWatch::~TextCutWatch() { t_currentWatch = outer_; }

// Moving the list out through exchange leaves it empty, so each cut is taken only once.
std::vector<CutText> TextCutWatch::Take() { return std::exchange(cuts_, {}); }

std::vector<CutText> TextCutWatch::TakeDrawn() { return std::exchange(drawn_, {}); }

TextCutWatch* TextCutWatch::Current() { return t_currentWatch; }

bool ShowsWithin(const InkedText& text, const Bitmap& bitmap, const Rect& r) {
    return std::any_of(text.ink.begin(), text.ink.end(), [&](const InkPixel& p) {
        // A pixel counts only if it lies in r and still has the colour its letter left; a pixel
        // painted over in any other colour no longer shows.
        return r.Contains(p.at) && bitmap.GetPixel(p.at.x, p.at.y) == p.colour;
    });
}

std::vector<OverlappingTexts> FindOverlappingTexts(const std::vector<CutText>& drawn) {
    std::vector<OverlappingTexts> overlaps;
    // Each pair is tested once, i before k, so each pair keeps its drawing order.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t k = i + 1; k < drawn.size(); ++k)
            if (!drawn[i].reach.Intersect(drawn[k].reach).IsEmpty())
                overlaps.push_back({drawn[i], drawn[k]});
    return overlaps;
}

std::string DescribeCutText(const CutText& cut) {
    const std::string text = OneLine(cut.utf8);
    const Rect& r = cut.rect;
    if (!cut.cover.IsEmpty()) {
        const Rect& c = cut.cover;
        return Format("\"%s\" in %dx%d at (%d,%d), covered by a control of %dx%d at (%d,%d)", text.c_str(), r.Width(),
                      r.Height(), r.left, r.top, c.Width(), c.Height(), c.left, c.top);
    }
    // The overrun on each side adds up: a rect from 10 to 50 and a reach from 8 to 55 gives 2 + 5
    // = 7 px too wide; the max with 0 makes a side inside the rect add nothing.
    const int wider = std::max(0, r.left - cut.reach.left) + std::max(0, cut.reach.right - r.right);
    const int higher = std::max(0, r.top - cut.reach.top) + std::max(0, cut.reach.bottom - r.bottom);
    return Format("\"%s\" in %dx%d at (%d,%d), %d px too wide, %d px too high", text.c_str(), r.Width(),
                  r.Height(), r.left, r.top, wider, higher);
}

std::string DescribeOverlappingTexts(const OverlappingTexts& overlap) {
    const Rect meet = overlap.first.reach.Intersect(overlap.second.reach);
    return Format("\"%s\" and \"%s\" drawn over each other in %dx%d at (%d,%d)", OneLine(overlap.first.utf8).c_str(),
                  OneLine(overlap.second.utf8).c_str(), meet.Width(), meet.Height(), meet.left, meet.top);
}

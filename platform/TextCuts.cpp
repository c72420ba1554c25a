#include "platform/TextCuts.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"

namespace {

thread_local TextCutWatch* t_currentWatch = nullptr;

}  // namespace

TextCutWatch::TextCutWatch() : outer_(std::exchange(t_currentWatch, this)) {}

TextCutWatch::~TextCutWatch() { t_currentWatch = outer_; }

std::vector<CutText> TextCutWatch::Take() { return std::exchange(cuts_, {}); }

TextCutWatch* TextCutWatch::Current() { return t_currentWatch; }

std::string DescribeCutText(const CutText& cut) {
    std::string text;
    for (const char c : cut.utf8)
        if (c == '\n')
            text += "\\n";
        else if (c != '\r')
            text += c;
    const Rect& r = cut.rect;
    const int wider = std::max(0, r.left - cut.reach.left) + std::max(0, cut.reach.right - r.right);
    const int higher = std::max(0, r.top - cut.reach.top) + std::max(0, cut.reach.bottom - r.bottom);
    return Format("\"%s\" in %dx%d at (%d,%d), %d px too wide, %d px too high", text.c_str(), r.Width(),
                  r.Height(), r.left, r.top, wider, higher);
}

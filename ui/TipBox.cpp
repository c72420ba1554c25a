/*
 * Paints a tip box straight into a window's bitmap and later puts back what it covered. Show
 * breaks the text into lines, sizes and places the box, copies the covered pixels into saved_ and
 * only then paints; Hide copies saved_ back at box_. shown_ ties the two together: Show refuses
 * while a box is up and Hide does nothing without one, so saved_ always holds what lies under the
 * box that is shown.
 */
#include "ui/TipBox.h"

#include <algorithm>
#include <vector>

#include "platform/DeviceContext.h"
#include "ui/PaintSettings.h"

namespace {

constexpr Colour kTipBackground = 0x00E1FFFF;  // light yellow
constexpr int kTipPoint = 90;                  // tenths of a point
constexpr int kTipPadding = 4;
constexpr int kPointerHeight = 20;  // the box stands below the pointer's arrow

// The text's lines, each as wide as `width` allows; a word wider than that
// keeps a line of its own.
std::vector<std::string> BreakLines(const DeviceContext& dc, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // The loop runs one step past the last space so the final word is taken; an empty text gives
    // one empty line, so the result is never empty.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.MeasureText(longer).x > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

bool TipBox::Show(Bitmap& surface, Point pointer, const std::string& text, int maxWidth) {
    if (shown_)
        return false;
    DeviceContext dc(&surface);
    dc.SelectFont(Font::Point(g_fontFaceName, kTipPoint));
    // E.g. a 640-pixel picture with maxWidth 200 leaves 200 - 8 = 192 pixels for text; the floor
    // of 1 keeps the width positive in a tiny picture.
    const int widest = std::max(1, (maxWidth > 0 ? std::min(maxWidth, surface.Width()) : surface.Width()) -
                                       2 * kTipPadding);
    const std::vector<std::string> lines = BreakLines(dc, text, widest);
    int textWidth = 0;
    for (const std::string& line : lines)
        textWidth = std::max(textWidth, dc.MeasureText(line).x);
    const int lineHeight = dc.MeasureText(text).y;
    const int width = std::min(textWidth, widest) + 2 * kTipPadding;
    const int height = lineHeight * static_cast<int>(lines.size()) + 2 * kTipPadding;
    // Kept inside the picture's width; a box wider than the picture starts at 0. It stands below
    // the pointer by the arrow's height, or above it when it would pass the bottom.
    const int left = std::clamp(pointer.x, 0, std::max(0, surface.Width() - width));
    int top = pointer.y + kPointerHeight;
    if (top + height > surface.Height())
        top = std::max(0, pointer.y - height);
    box_ = Rect{left, top, left + width, top + height};
    saved_.Create(width, height);
    DeviceContext save(&saved_);
    // The covered pixels are copied before anything is painted, so Hide can restore them.
    save.BitBlt(0, 0, width, height, surface, left, top, RasterOp::Copy);
    dc.FillRect(box_, kTipBackground);
    dc.FrameRect(box_, Brush::Solid(kBlack));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kBlack);
    int y = box_.top + kTipPadding;
    for (const std::string& line : lines) {
        dc.DrawText(line, Rect{box_.left + kTipPadding, y, box_.right - kTipPadding, y + lineHeight},
                    TextLeft | TextVCenter | TextSingleLine);
        y += lineHeight;
    }
    shown_ = true;
    return true;
}

void TipBox::Hide(Bitmap& surface) {
    if (!shown_)
        return;
    DeviceContext dc(&surface);
    dc.BitBlt(box_.left, box_.top, box_.Width(), box_.Height(), saved_, 0, 0, RasterOp::Copy);
    shown_ = false;
}

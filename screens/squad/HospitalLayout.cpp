/*
 * Places the hospital dialog's parts within its client rectangle: the title band at the top, the
 * close picture in the bottom-right corner, and the list inset in the area below the title, split
 * into kLines equal lines with a heading band one line above it. The arrows stand at the list's
 * right, one above the other, and the visit button stands below the list. Cell splits any such
 * band into columns by eighths of the list's width.
 */
#include "screens/squad/HospitalLayout.h"

#include <cstddef>

namespace {

constexpr int kHospitalMargin = 5;
constexpr int kHospitalCloseInset = 15;

}  // namespace

Rect HospitalLayout::Cell(int column, const Rect& band) const {
    const int eighth = list.Width() / 8;
    int left = list.left;
    for (int c = 0; c < column; ++c)
        left += kColumnEighths[static_cast<size_t>(c)] * eighth;
    // The last column runs to the list's right edge, so it takes the pixels the eighth's rounding
    // leaves, e.g. 4 of a list 500 wide (eighth 62).
    const int right = column == kColumns - 1 ? list.right : left + kColumnEighths[static_cast<size_t>(column)] * eighth;
    return {left, band.top, right, band.bottom};
}

HospitalLayout LayOutHospital(const Rect& client) {
    HospitalLayout l;
    const int button = HospitalLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + HospitalLayout::kTitleHeight};
    const int closeRight = client.right - kHospitalCloseInset;
    const int closeBottom = client.bottom - kHospitalCloseInset;
    l.close = {closeRight - button, closeBottom - button, closeRight, closeBottom};
    const Rect area{client.left + kHospitalMargin, l.titleBand.bottom, client.right - kHospitalMargin,
                    client.bottom - kHospitalMargin};
    const int w = area.Width();
    const int h = area.Height();
    l.list = {area.left + w / 16, area.top + h / 8, area.right - w / 8, area.bottom - h / 4};
    // A list 205 high gives 10 lines of 20; the 5 pixels left lie in no line, where LineAt finds
    // none.
    const int lineHeight = l.list.Height() / HospitalLayout::kLines;
    for (int i = 0; i < HospitalLayout::kLines; ++i) {
        const int top = l.list.top + i * lineHeight;
        l.lines[static_cast<size_t>(i)] = {l.list.left, top, l.list.right, top + lineHeight};
    }
    const Rect headingBand{l.list.left, l.list.top - lineHeight, l.list.right, l.list.top};
    for (int c = 0; c < HospitalLayout::kColumns; ++c)
        l.headings[static_cast<size_t>(c)] = l.Cell(c, headingBand);
    l.up = {l.list.right, l.list.top, l.list.right + button, l.list.top + button};
    l.down = {l.list.right, l.up.bottom, l.list.right + button, l.up.bottom + button};
    const int step = h / 14;
    // The button starts one fourteenth of the area's height below the list and is two of them
    // high.
    l.visit = {area.left + w / 10, l.list.bottom + step, area.left + w / 10 + w / 4, l.list.bottom + 3 * step};
    return l;
}

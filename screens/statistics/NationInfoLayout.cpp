/*
 * Works out the rectangles of the nation information screen from the dialog's client rectangle.
 * LayOutNationInfo cuts off the title band, insets the area R, derives the row height h from R and
 * places the national box, the two scrolling lists, the bottom box and the OK square on that row
 * grid. ListAt splits each list's box into its scroll bar pieces. Row and BoxRow then slice h-high
 * rows out of R or out of any box.
 */
#include "screens/statistics/NationInfoLayout.h"

namespace {

using InfoLayout = NationInfoLayout;

constexpr int kNationalBoxRow = 4;
constexpr int kListRow = 11;
constexpr int kBottomBoxRow = 17;
constexpr int kBottomBoxRows = 2;
constexpr int kBottomBoxButtonGap = 70;  // keeps the bottom box clear of the OK square

// The arrows are h-by-h squares at the box's top-left and bottom-left corners and the track fills
// the strip between them, so a box under 2h high leaves a track whose top lies below its bottom.
NationInfoList ListAt(const Rect& box, int h) {
    NationInfoList list;
    list.box = box;
    list.up = {box.left, box.top, box.left + h, box.top + h};
    list.down = {box.left, box.bottom - h, box.left + h, box.bottom};
    list.track = {box.left, list.up.bottom, box.left + h, list.down.top};
    return list;
}

}  // namespace

// Rows start at up.right so their content clears the scroll bar; the row height is passed in
// rather than taken from the layout's h.
Rect NationInfoList::Row(int k, int rowHeight) const {
    const int top = box.top + k * rowHeight;
    return {up.right, top, box.right, top + rowHeight};
}

Rect NationInfoLayout::Row(int k, int left, int right) const {
    const int top = area.top + k * h;
    return {left, top, right, top + h};
}

Rect NationInfoLayout::BoxRow(const Rect& box, int k) const {
    const int top = box.top + k * h;
    return {box.left, top, box.right, top + h};
}

NationInfoLayout LayOutNationInfo(const Rect& client) {
    InfoLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + InfoLayout::kTitleHeight};
    l.area = {client.left + InfoLayout::kMargin, client.top + InfoLayout::kTitleHeight,
              client.right - InfoLayout::kMargin, client.bottom - InfoLayout::kMargin};
    const Rect& r = l.area;
    // Integer division: an area 410 pixels high gives h = 20, and the 10 pixels left over stay
    // unused below row 19.
    const int h = r.Height() / InfoLayout::kRows;
    l.h = h;
    l.centre = (r.left + r.right) / 2;
    const Rect national = l.Row(kNationalBoxRow, r.left + h, r.right - h);
    l.nationalBox = {national.left, national.top, national.right, national.bottom + h};
    const int listTop = r.top + kListRow * h;
    const int listBottom = listTop + InfoLayout::kListRows * h;
    l.cups = ListAt({r.left + h, listTop, l.centre - h, listBottom}, h);
    l.participants = ListAt({l.centre + h, listTop, r.right - h, listBottom}, h);
    // The bottom box starts half a row into row 17: with h = 20 its top is r.top + 350.
    const int bottomTop = r.top + kBottomBoxRow * h + h / 2;
    l.bottomBox = {r.left + h, bottomTop, r.right - (h / 2 + kBottomBoxButtonGap), bottomTop + kBottomBoxRows * h};
    const int far = InfoLayout::kButtonInset + InfoLayout::kButtonSize;
    // A 50-pixel square 10 pixels in from R's right and bottom edges, which is the square the
    // bottom box's right edge keeps clear of.
    l.ok = {r.right - far, r.bottom - far, r.right - InfoLayout::kButtonInset, r.bottom - InfoLayout::kButtonInset};
    return l;
}

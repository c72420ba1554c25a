/*
 * Computes every rectangle of the sound options screen from the client rectangle in one pass.
 * LayOutSoundOptions fills a SoundOptionsLayout, and Row and Thumb later derive the rectangles of
 * single rows and scroll thumbs from the stored insides, tracks and rowHeight. The row height is
 * taken from the playlist pane's inside, and almost every later size is a multiple of it: headers,
 * scroll strips and buttons. The panes therefore have to be placed before anything else.
 */
#include "app/SoundOptionsLayout.h"

#include <cstddef>

namespace {

constexpr int kSoundOptionsMargin = 5;
constexpr int kPictureInset = 10;
constexpr int kBoxEdge = 2;
constexpr int kUnitsInHeight = 24;
constexpr int kButtonStripMargin = 70;

}  // namespace

// Row k lies k row heights below the inside's top. Nothing here bounds row, so rows past 11 fall
// below the pane.
Rect SoundOptionsLayout::Row(SoundTitleLists::Pane pane, int row) const {
    const Rect& in = insides[static_cast<size_t>(pane)];
    const int top = in.top + row * rowHeight;
    return {in.left, top, in.right, top + rowHeight};
}

Rect SoundOptionsLayout::Thumb(SoundTitleLists::Pane pane, int top, int titles) const {
    const Rect& t = tracks[static_cast<size_t>(pane)];
    // The thumb slides over the track's height less one row, in proportion to top over the last
    // top row, titles - kRows, so callers must pass more than kRows titles. With a 120-pixel
    // track, 10-pixel rows and 22 titles, top 5 puts the thumb 110 * 5 / 10 = 55 pixels down.
    const int y = t.top + (t.Height() - rowHeight) * top / (titles - SoundTitleLists::kRows);
    return {t.left, y, t.right, y + rowHeight};
}

SoundOptionsLayout LayOutSoundOptions(const Rect& client) {
    SoundOptionsLayout l;
    const int picture = SoundOptionsLayout::kPictureSize;
    l.titleBand = {client.left, client.top, client.right, client.top + SoundOptionsLayout::kTitleHeight};
    const Rect q{client.left + kSoundOptionsMargin, l.titleBand.bottom, client.right - kSoundOptionsMargin,
                 client.bottom - kSoundOptionsMargin};
    l.cancel = {q.left + kPictureInset, q.bottom - picture - kPictureInset, q.left + kPictureInset + picture,
                q.bottom - kPictureInset};
    l.ok = {q.right - picture - kPictureInset, l.cancel.top, q.right - kPictureInset, l.cancel.bottom};

    // Q's height is split into 24 units. With a client 600 high, Q is 600 - 30 - 5 = 565 high, u =
    // 565 / 24 = 23, and each pane stands 23 + 11 = 34 pixels in from its half.
    const int u = q.Height() / kUnitsInHeight;
    const int half = q.Width() / 2;
    const int inset = u + (u >> 1);
    const int middle = (q.top + q.bottom) / 2;
    const Rect playlist{q.left + inset, middle - 4 * u, q.left + half - inset, q.bottom - kButtonStripMargin - 2 * u};
    // The all-sounds pane is the playlist pane shifted right by exactly half of Q's width, so both
    // panes share one size and one row height.
    l.panes = {playlist, Rect{playlist.left + half, playlist.top, playlist.right + half, playlist.bottom}};
    for (size_t p = 0; p < l.panes.size(); ++p) {
        Rect in = l.panes[p];
        in.Inflate(-kBoxEdge, -kBoxEdge);
        l.insides[p] = in;
    }
    // Rows are measured on pane 0 only. The integer division can leave a few pixels unused at the
    // bottom of each inside.
    const int r = l.insides[0].Height() / SoundTitleLists::kRows;
    l.rowHeight = r;
    for (size_t p = 0; p < l.panes.size(); ++p) {
        const Rect& box = l.panes[p];
        l.headers[p] = {box.left, box.top - kBoxEdge - 2 * r, box.right, box.top - kBoxEdge};
        // The scroll strip is one row wide and sits kBoxEdge clear of the box's left side. Its
        // arrows take the top and bottom row heights, and the track fills the space between them.
        const int left = box.left - (r + kBoxEdge);
        const int right = box.left - kBoxEdge;
        l.tracks[p] = {left, box.top + r, right, box.bottom - r};
        l.up[p] = {left, box.top, right, box.top + r};
        l.down[p] = {left, box.bottom - r, right, box.bottom};
    }

    const Rect& all = l.panes[SoundTitleLists::kAllSounds];
    const int buttonsRight = all.left - r - (r >> 1);
    // Add spans three rows above addBottom and remove three rows starting two rows below it, so
    // the two-row gap between them is centred on the all-sounds pane's middle.
    const int addBottom = (all.top + all.bottom) / 2 - r;
    l.add = {buttonsRight - 2 * r, addBottom - 3 * r, buttonsRight, addBottom};
    l.remove = {l.add.left, l.add.bottom + 2 * r, l.add.right, l.add.bottom + 5 * r};

    const int moveTop = playlist.bottom + (r >> 1);
    l.moveUp = {playlist.left + 4 * r, moveTop, playlist.left + 8 * r, moveTop + 2 * r};
    l.moveDown = {l.moveUp.right, moveTop, l.moveUp.right + 4 * r, moveTop + 2 * r};

    // b is half the width between the two 70-pixel margins. Transfer all takes the left half less
    // one row, and random is the same rectangle moved right by b.
    const int b = (q.Width() - 2 * kButtonStripMargin) / 2;
    l.transferAll = {q.left + kButtonStripMargin, playlist.bottom + 4 * r, q.left + kButtonStripMargin + b - r,
                     q.bottom - r};
    l.random = l.transferAll;
    l.random.Offset(b, 0);
    return l;
}

/*
 * Draws values as pictures: a dot-matrix digit, a pile of money notes, and rows of small icons.
 * Money goes through SplitIntoNotes, which turns an amount into bundle and single-note sprites,
 * and MoneyNoteRects, which makes one rectangle per sprite. DrawMoneyNotes pairs them by index, so
 * both must split the same amount. Notes and icons alike are drawn by DrawSprite, a mask blit
 * followed by a picture blit from one sheet.
 */
#include "ui/PicturedNumbers.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"

namespace {

// Each entry of kDigitDots holds kDotColumns × kDotRows = 28 characters, and entry 10 is the blank
// digit with no dot lit.
constexpr int kDotColumns = 4;
constexpr int kDotRows = 7;

// Row by row, one character per dot: '#' lit.
constexpr std::array<const char*, 11> kDigitDots = {
    "#####..##..##..##..##..#####", "...#...#...#...#...#...#...#", "####...#...######...#...####",
    "####...#...#####...#...#####", "#..##..##..#####...#...#...#", "#####...#...####...#...#####",
    "#####...#...#####..##..#####", "####...#...#...#...#...#...#", "############################",
    "#####..##..#####...#...#####", "............................",
};

// Note kind k has its picture at x = 360 - 60k, so kind 6 sits at x 0. Its mask is at x 420, in
// the same sprite row at y = row × 40.
constexpr int kNoteWidth = 60, kNoteHeight = 40;
constexpr int kNoteKinds = 7;
constexpr std::array<unsigned, kNoteKinds> kNoteValues = {500, 200, 100, 50, 20, 10, 5};
constexpr int kNotesPerBundle = 100;
constexpr int kFirstNoteX = 360, kNoteMaskX = 420;

constexpr int kIconSize = 40;
constexpr int kFirstIconX = 320;

// A note of kind 0 to 6 in sprite row 0 (bundles) or 1 (single notes).
struct NoteSprite {
    int row;
    int kind;
};

void DrawSprite(DeviceContext& dc, const Rect& to, const Bitmap& sheet, Point picture, Point mask, int width,
                int height, RasterOp maskOp, RasterOp pictureOp) {
    dc.StretchBlt(to, sheet, Rect{mask.x, mask.y, mask.x + width, mask.y + height}, maskOp);
    dc.StretchBlt(to, sheet, Rect{picture.x, picture.y, picture.x + width, picture.y + height}, pictureOp);
}

void DrawNote(DeviceContext& dc, const Rect& to, NoteSprite s) {
    const int y = s.row * kNoteHeight;
    DrawSprite(dc, to, g_bmpMoney, {kFirstNoteX - kNoteWidth * s.kind, y}, {kNoteMaskX, y}, kNoteWidth, kNoteHeight,
               RasterOp::Or, RasterOp::And);
}

// The sprites of the notes in drawing order.
std::vector<NoteSprite> SplitIntoNotes(unsigned amount) {
    // Bundles come first, largest value first. For 123456: two 500 bundles leave 23456, one 200
    // bundle leaves 3456, a 20 bundle and a 10 bundle leave 456.
    std::array<unsigned, 2 * kNoteKinds> counts{};
    for (int k = 0; k < kNoteKinds; ++k) {
        counts[k] = amount / (kNotesPerBundle * kNoteValues[k]);
        amount %= kNotesPerBundle * kNoteValues[k];
    }
    // The rest goes into single notes: 456 gives two 200s, one 50 and one 5. A remainder below 5
    // is dropped.
    for (int k = 0; k < kNoteKinds; ++k) {
        counts[kNoteKinds + k] = amount / kNoteValues[k];
        amount %= kNoteValues[k];
    }
    // A bundle of fives and a single 500 are worth the same; the single 500s
    // come first in the pile.
    std::swap(counts[kNoteKinds - 1], counts[kNoteKinds]);
    std::vector<NoteSprite> notes;
    for (int p = 0; p < 2 * kNoteKinds; ++p)
        notes.insert(notes.end(), counts[p], NoteSprite{p / kNoteKinds, p % kNoteKinds});
    return notes;
}

void DrawIcons(DeviceContext& dc, const Rect& r, std::span<const int> counts, int iconY, Point mask) {
    // Non-positive counts add nothing, so all-zero or negative counts draw nothing.
    int n = 0;
    for (int c : counts)
        n += std::max(0, c);
    if (n < 1)
        return;
    // Icons are squares as large as the short side. In a tall area they stack up from the bottom;
    // in a wide one they run from the left. The step shrinks below the size so that n icons fit,
    // e.g. 200 × 20 with 5 icons gives step min(20, 40) = 20.
    const bool tall = r.Height() > r.Width();
    const int size = tall ? r.Width() : r.Height();
    const int step = std::min(size, tall ? (r.Height() - size) / n : r.Width() / n);
    int at = 0;
    for (size_t kind = 0; kind < counts.size(); ++kind)
        for (int i = 0; i < counts[kind]; ++i, ++at) {
            const Rect to = tall ? Rect{r.left, r.bottom - size - at * step, r.right, r.bottom - at * step}
                                 : Rect{r.left + at * step, r.top, r.left + at * step + size, r.bottom};
            const int x = kFirstIconX + kIconSize * static_cast<int>(kind);
            DrawSprite(dc, to, g_bmpPics, {x, iconY}, mask, kIconSize, kIconSize, RasterOp::And, RasterOp::Or);
        }
}

}  // namespace

void DrawDotMatrixDigit(const Rect& r, Colour lit, Colour unlit, int digit, DeviceContext& dc) {
    if (digit < 0 || digit > kBlankDigit)
        digit = kBlankDigit;
    // Dots are one sixth of the width and one ninth of the height, but columns sit a quarter of
    // the width apart. In a 60 × 90 area that gives 10 × 10 dots spaced 15 across and 12 down,
    // with gaps between them.
    const int dotW = r.Width() / 6, dotH = r.Height() / 9;
    for (int row = 0; row < kDotRows; ++row)
        for (int col = 0; col < kDotColumns; ++col) {
            const bool onFrame = row == 0 || row == 3 || row == 6 || col == 0 || col == 3;
            if (!onFrame)
                continue;
            const int x = r.left + col * (r.Width() >> 2), y = r.top + row * (r.Height() / kDotRows);
            const bool isLit = kDigitDots[digit][row * kDotColumns + col] == '#';
            DrawShadedDot(Rect{x, y, x + dotW, y + dotH}, isLit ? lit : unlit, dc);
        }
}

std::vector<Rect> MoneyNoteRects(int amount, const Rect& r) {
    const int n = static_cast<int>(SplitIntoNotes(static_cast<unsigned>(amount)).size());
    std::vector<Rect> rects;
    if (n < 1)
        return rects;
    const int centreX = (r.left + r.right) / 2, centreY = (r.top + r.bottom) / 2;
    if (r.Height() > r.Width()) {
        int w = r.Width() * 2 / 3;
        // (H × 32 / n) >> 5 is H / n rounded down, minus 1 for overlap. For a 60 × 300 area and 10
        // notes, the step is 29 and each note is 60 × 40.
        const int step = std::clamp(((r.Height() * 32 / n) >> 5) - 1, 0, w);
        w = std::min(w, kNoteHeight);
        for (int i = 0; i < n; ++i) {
            const int bottom = r.bottom - i * step;
            rects.push_back({centreX - w * 3 / 4, bottom - w, centreX + w * 3 / 4, bottom});
        }
        return rects;
    }
    int s = r.Height() * 3 / 2;
    // m rounds n up to even, because the notes fill two rows, each running leftward from the right
    // edge 2 × step apart. The first n / 2 notes drop by g and the rest rise by g.
    const int m = n + (n & 1);
    const int step = std::clamp(((r.Width() * 32 / m) >> 5) - 1, 0, s);
    s = std::min(s, kNoteWidth);
    const int top = centreY - (2 * s) / 6, bottom = centreY + (2 * s) / 6;
    const int g = (top - r.top) / 2;
    for (int i = 0; i < n; ++i) {
        const bool firstRow = i < n / 2;
        const int place = firstRow ? i : i - n / 2;
        const int dy = firstRow ? g : -g;
        const int right = r.right - place * 2 * step;
        rects.push_back({right - s, top + dy, right, bottom + dy});
    }
    return rects;
}

void DrawMoneyNotes(int amount, const Rect& r, DeviceContext& dc) {
    const std::vector<NoteSprite> notes = SplitIntoNotes(static_cast<unsigned>(amount));
    // MoneyNoteRects splits the same amount again, so its count matches the notes and the indices
    // line up.
    const std::vector<Rect> rects = MoneyNoteRects(amount, r);
    for (size_t i = 0; i < rects.size(); ++i)
        DrawNote(dc, rects[i], notes[i]);
}

void DrawTensAsIcons(int value, const Rect& r, DeviceContext& dc) {
    if (value < 1)
        return;
    // Ones are dropped and thousands are not capped: 12345 gives counts 12, 3 and 4.
    const int counts[] = {value / 1000, value % 1000 / 100, value % 100 / 10};
    constexpr Point kRateMask{kFirstIconX + 3 * kIconSize, kIconSize};
    DrawIcons(dc, r, counts, kIconSize, kRateMask);
}

void DrawUnitsAsIcons(int value, const Rect& r, DeviceContext& dc) {
    // A negative value gives only negative counts, which DrawIcons skips.
    if (value == 0)
        return;
    const int counts[] = {value / 1000, value % 1000 / 100, value % 100 / 10, value % 10};
    constexpr Point kCountMask{kFirstIconX + 4 * kIconSize, 0};
    DrawIcons(dc, r, counts, 0, kCountMask);
}

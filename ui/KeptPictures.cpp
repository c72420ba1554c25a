#include "ui/KeptPictures.h"

#include <algorithm>

#include "ui/SkinBitmaps.h"

namespace {

// Beyond this many kept pictures (kinds times sizes) all are let go.
constexpr size_t kMostKept = 128;
// The drawing is tried with a free pixel on every side of its rectangle.
constexpr int kMargin = 1;
// Far outside any picture: tells whether the drawing moved the position.
constexpr Point kUnmoved{-30000, -30000};

struct Trial {
    Bitmap pixels;
    Point position;
};

Trial DrawOn(uint32_t background, int width, int height, const KeptPictures::Draw& draw) {
    Trial trial;
    trial.pixels.Create(width + 2 * kMargin, height + 2 * kMargin);
    std::fill_n(trial.pixels.Pixels(), static_cast<size_t>(trial.pixels.Width()) * trial.pixels.Height(), background);
    DeviceContext dc(&trial.pixels);
    dc.MoveTo(kUnmoved.x, kUnmoved.y);
    draw(dc, Rect{kMargin, kMargin, kMargin + width, kMargin + height});
    trial.position = dc.CurrentPosition();
    return trial;
}

// The rectangle of the pixels the drawing set the same on both backgrounds,
// when those are all it set and the others kept their background; empty
// otherwise.
Rect CoveredPart(const Bitmap& onBlack, const Bitmap& onWhite) {
    Rect covered{onBlack.Width(), onBlack.Height(), 0, 0};
    for (int y = 0; y < onBlack.Height(); ++y)
        for (int x = 0; x < onBlack.Width(); ++x) {
            const uint32_t a = onBlack.Row(y)[x], b = onWhite.Row(y)[x];
            if (a == b) {
                covered = {std::min(covered.left, x), std::min(covered.top, y), std::max(covered.right, x + 1),
                           std::max(covered.bottom, y + 1)};
            } else if (a != 0 || b != 0xFFFFFFFFu) {
                return {};
            }
        }
    if (covered.IsEmpty())
        return {};
    for (int y = covered.top; y < covered.bottom; ++y)
        for (int x = covered.left; x < covered.right; ++x)
            if (onBlack.Row(y)[x] != onWhite.Row(y)[x])
                return {};
    return covered;
}

}  // namespace

KeptPictures::Kept KeptPictures::Keep(const Key& key, const Draw& draw) {
    Kept kept;
    kept.key = key;
    const Trial black = DrawOn(0, key.width, key.height, draw);
    const Trial white = DrawOn(0xFFFFFFFFu, key.width, key.height, draw);
    const Rect covered = CoveredPart(black.pixels, white.pixels);
    if (covered.IsEmpty() || black.position != white.position)
        return kept;
    kept.copied = true;
    kept.pixels.Create(covered.Width(), covered.Height());
    DeviceContext copy(&kept.pixels);
    copy.BitBlt(0, 0, covered.Width(), covered.Height(), black.pixels, covered.left, covered.top, RasterOp::Copy);
    kept.at = {covered.left - kMargin, covered.top - kMargin};
    kept.moves = black.position != kUnmoved;
    kept.position = {black.position.x - kMargin, black.position.y - kMargin};
    return kept;
}

void KeptPictures::Paint(DeviceContext& dc, const Rect& r, int kind, const Bitmap& source, const Draw& draw) {
    const Key key{kind, source.Pixels(), r.Width(), r.Height(), SkinLoads()};
    auto it = std::find_if(kept_.begin(), kept_.end(), [&key](const Kept& k) { return k.key == key; });
    if (it == kept_.end()) {
        if (kept_.size() >= kMostKept)
            kept_.clear();
        kept_.push_back(Keep(key, draw));
        it = kept_.end() - 1;
    }
    if (!it->copied) {
        draw(dc, r);
        return;
    }
    dc.BitBlt(r.left + it->at.x, r.top + it->at.y, it->pixels.Width(), it->pixels.Height(), it->pixels, 0, 0,
              RasterOp::Copy);
    if (it->moves)
        dc.MoveTo(r.left + it->position.x, r.top + it->position.y);
}

void KeptPictures::Forget() { kept_.clear(); }

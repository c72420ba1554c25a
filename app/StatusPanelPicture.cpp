#include "app/StatusPanelPicture.h"

#include <algorithm>
#include <utility>

#include "platform/GameOptions.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

namespace {

// The background is stretched in bands of this many rows, each a piece.
constexpr int kBackgroundBandRows = 128;

// The panel's painters write transparent text and stretch by the nearest pixel.
void PreparePanelTools(DeviceContext& dc) {
    dc.SetBackMode(BackMode::Transparent);
    dc.SetStretchMode(StretchMode::Nearest);
}

// Fresh memory for a picture costs more than painting it: a picture that
// keeps its size keeps its memory, and new memory is first touched piece
// by piece as it is painted (every pixel of the picture and of each kept
// ground is written before it is read).
void SizeBitmap(Bitmap& bitmap, int width, int height) {
    if (bitmap.Width() != width || bitmap.Height() != height)
        bitmap.Allocate(width, height);
}

StatusPanelPart PartAt(int part) { return static_cast<StatusPanelPart>(part); }

int BackgroundBands(const Bitmap& picture) {
    return (picture.Height() + kBackgroundBandRows - 1) / kBackgroundBandRows;
}

// The colour of every pixel of r, where they have one.
std::optional<Colour> OneColourOf(const Bitmap& picture, const Rect& r) {
    if (r.IsEmpty())
        return std::nullopt;
    const uint32_t first = picture.Row(r.top)[r.left];
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t* row = picture.Row(y);
        if (std::any_of(row + r.left, row + r.right, [first](uint32_t pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return first;
}

// Whether every row of r holds the pixels of its first.
bool RowsAlike(const Bitmap& picture, const Rect& r) {
    const uint32_t* first = picture.Row(r.top) + r.left;
    for (int y = r.top + 1; y < r.bottom; ++y)
        if (!std::equal(first, first + r.Width(), picture.Row(y) + r.left))
            return false;
    return true;
}

// The smallest rectangle that holds both.
Rect Bounds(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

StatusPanelPicture::Look StatusPanelPicture::LookOf(Size size, const StatusPanelContents& contents) {
    const bool strips = g_pOptions && (*g_pOptions & kOptionGradientStrips) != 0;
    return {size, SkinLoads(), g_fontFaceName, strips, contents.crest};
}

// The background's bands, each part's frame, the grounds found, then each
// part's ground kept.
int StatusPanelPicture::FramePieces() const { return BackgroundBands(picture_) + 2 * kStatusPanelParts + 1; }

bool StatusPanelPicture::PaintPiece(Size size, const Contents& contents) {
    if (size.width <= 0 || size.height <= 0 || !contents)
        return false;
    layout_ = LayOutStatusPanel({0, 0, size.width, size.height}, static_cast<int>(contents->statusLines.size()));
    const Look look = LookOf(size, *contents);
    if (look_ != look) {
        look_ = look;
        framePiecesDone_ = 0;
        shown_.fill(nullptr);
        SizeBitmap(picture_, size.width, size.height);
        repainted_.fill({0, 0, size.width, size.height});  // the frames paint the whole picture
    }
    if (framePiecesDone_ < FramePieces()) {
        PaintFramePiece(framePiecesDone_++, contents);
        return true;
    }
    for (int part = 0; part < kStatusPanelParts; ++part) {
        const Contents& framed = framed_[static_cast<size_t>(part)];
        if (framed != contents && !SameStatusPanelFrame(PartAt(part), *framed, *contents)) {
            PaintFrameAgain(part, contents);
            return true;
        }
        const Contents& shown = shown_[static_cast<size_t>(part)];
        if (!shown || (shown != contents && !SameStatusPanelContents(PartAt(part), *shown, *contents))) {
            PaintPart(part, contents);
            return true;
        }
    }
    return false;
}

Rect StatusPanelPicture::TakeRepainted(StatusPanelPart part) {
    return std::exchange(repainted_[static_cast<size_t>(part)], Rect{});
}

void StatusPanelPicture::Reserve(Size size) {
    if (size.width > 0 && size.height > 0 && (picture_.Width() != size.width || picture_.Height() != size.height))
        picture_.Create(size.width, size.height);
}

void StatusPanelPicture::Paint(Size size, const Contents& contents) {
    while (PaintPiece(size, contents)) {
    }
}

void StatusPanelPicture::PaintFramePiece(int piece, const Contents& contents) {
    const int bands = BackgroundBands(picture_);
    if (piece >= bands + kStatusPanelParts + 1) {
        KeepGround(piece - bands - kStatusPanelParts - 1);
        return;
    }
    if (piece == bands + kStatusPanelParts) {
        FindGrounds();
        return;
    }
    DeviceContext dc(&picture_);
    PreparePanelTools(dc);
    if (piece < bands) {
        const int top = piece * kBackgroundBandRows;
        const Rect band{0, top, picture_.Width(), std::min(top + kBackgroundBandRows, picture_.Height())};
        // Black where a skin without the background leaves the band.
        dc.FillRect(band, kBlack);
        dc.SetClipRect(band);
        PaintStatusPanelBackground(dc, {picture_.Width(), picture_.Height()});
    } else {
        framed_[static_cast<size_t>(piece - bands)] = contents;
        PaintStatusPanelFrame(dc, layout_, PartAt(piece - bands), *contents);
    }
}

// A frame that follows the contents covers its whole place: it is painted
// over the one before, and the ground it leaves is kept again.
void StatusPanelPicture::PaintFrameAgain(int part, const Contents& contents) {
    framed_[static_cast<size_t>(part)] = contents;
    shown_[static_cast<size_t>(part)] = nullptr;
    {
        DeviceContext dc(&picture_);
        PreparePanelTools(dc);
        PaintStatusPanelFrame(dc, layout_, PartAt(part), *contents);
    }
    KeepGround(part);
    repainted_[static_cast<size_t>(part)] = {0, 0, picture_.Width(), picture_.Height()};
}

// Each part's ground, and room for those of more than one colour.
void StatusPanelPicture::FindGrounds() {
    int width = 0, height = 0;
    for (int part = 0; part < kStatusPanelParts; ++part) {
        Ground& ground = grounds_[static_cast<size_t>(part)];
        ground.place =
            StatusPanelContentsRect(layout_, PartAt(part)).Intersect({0, 0, picture_.Width(), picture_.Height()});
        // The ground of a frame that follows the contents has room for all
        // its rows: the next frame may leave them neither in one colour nor
        // alike.
        const bool follows = StatusPanelFrameFollowsContents(PartAt(part));
        ground.colour = follows ? std::nullopt : OneColourOf(picture_, ground.place);
        if (ground.colour || ground.place.IsEmpty())
            continue;
        ground.row = height;
        width = std::max(width, ground.place.Width());
        height += follows || !RowsAlike(picture_, ground.place) ? ground.place.Height() : 1;
    }
    SizeBitmap(groundPixels_, width, height);
}

void StatusPanelPicture::KeepGround(int part) {
    Ground& ground = grounds_[static_cast<size_t>(part)];
    if (ground.colour || ground.place.IsEmpty())
        return;
    const Rect& r = ground.place;
    ground.rowsAlike = RowsAlike(picture_, r);
    const int rows = ground.rowsAlike ? 1 : r.Height();
    DeviceContext(&groundPixels_).BitBlt(0, ground.row, r.Width(), rows, picture_, r.left, r.top, RasterOp::Copy);
}

// The ground kept under r, a part of the ground's place.
void StatusPanelPicture::PaintGround(int part, const Rect& r) {
    const Ground& ground = grounds_[static_cast<size_t>(part)];
    DeviceContext dc(&picture_);
    if (ground.colour) {
        dc.FillRect(r, *ground.colour);
        return;
    }
    const int x = r.left - ground.place.left;
    if (!ground.rowsAlike) {
        dc.BitBlt(r.left, r.top, r.Width(), r.Height(), groundPixels_, x, ground.row + r.top - ground.place.top,
                  RasterOp::Copy);
        return;
    }
    for (int y = r.top; y < r.bottom; ++y)
        dc.BitBlt(r.left, y, r.Width(), 1, groundPixels_, x, ground.row, RasterOp::Copy);
}

// The part's ground, then its contents, which stay on it; both only where
// the change of contents reaches. A part that shows nothing yet stands on
// its ground as it was kept.
void StatusPanelPicture::PaintPart(int part, const Contents& contents) {
    const Contents shown = std::exchange(shown_[static_cast<size_t>(part)], contents);
    const Rect r = StatusPanelRepaintRect(layout_, PartAt(part), shown.get(), *contents)
                       .Intersect(grounds_[static_cast<size_t>(part)].place);
    if (r.IsEmpty())
        return;
    if (shown)
        PaintGround(part, r);
    DeviceContext dc(&picture_);
    dc.SetClipRect(r);
    PreparePanelTools(dc);
    PaintStatusPanelContents(dc, layout_, PartAt(part), *contents, calendarLabel_);
    Rect& repainted = repainted_[static_cast<size_t>(part)];
    repainted = repainted.IsEmpty() ? r : Bounds(repainted, r);
}

/*
 * Draws part of a bitmap stretched over a rectangle and keeps the stretched copy. The copy is
 * reused while the source, its pixels, the part, the target size and the skin load count all stay
 * the same. Forget drops the copy, so the next Paint rebuilds it.
 */
#include "ui/StretchedBackground.h"

#include "ui/SkinBitmaps.h"

// A part that reaches outside the source fails the intersect check and draws nothing.
void StretchedBackground::Paint(DeviceContext& dc, const Rect& dst, const Bitmap& source, const Rect& part) {
    // What StretchBlt leaves undrawn stays undrawn.
    if (dst.IsEmpty() || part.IsEmpty() || part.Intersect(Rect{0, 0, source.Width(), source.Height()}) != part)
        return;
    const Key key{&source, source.Pixels(), part, dst.Width(), dst.Height(), SkinLoads()};
    // The copy is also rebuilt when an earlier Create left it empty, not only when the key
    // changes.
    if (key != key_ || stretched_.IsEmpty()) {
        stretched_.Create(dst.Width(), dst.Height());
        key_ = key;
        DeviceContext stretch(&stretched_);
        stretch.SetStretchMode(mode_);
        stretch.StretchBlt(Rect{0, 0, dst.Width(), dst.Height()}, source, part, RasterOp::Copy);
    }
    if (stretched_.IsEmpty()) {  // too large to keep
        // dc's own stretch mode is put back after the direct stretch.
        const StretchMode mode = dc.SetStretchMode(mode_);
        dc.StretchBlt(dst, source, part, RasterOp::Copy);
        dc.SetStretchMode(mode);
        return;
    }
    dc.BitBlt(dst.left, dst.top, dst.Width(), dst.Height(), stretched_, 0, 0, RasterOp::Copy);
}

void StretchedBackground::Forget() {
    stretched_.Clear();
    key_ = Key{};
}

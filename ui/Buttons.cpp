#include "ui/Buttons.h"

#include <algorithm>

#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"

namespace {

// The font sized from the face's height, smaller where the text would be
// wider than the face.
void SelectFontForFace(DeviceContext& dc, const std::string& text, const Rect& face) {
    FittingTenths(dc, {text}, face.Width(), face.Height() * kTenthsPerPixelOfHeight);
}

// Black bottom and right edges, the light colour on the top and left, all
// 2 pixels wide; bottomLeftY ends the left edge.
void DrawRaisedEdge(DeviceContext& dc, const Rect& r, Colour bottomRight, Colour topLeft, int bottomLeftY) {
    dc.SelectPen(Pen::Solid(2, bottomRight));
    dc.MoveTo(r.left, r.bottom);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.right, r.top);
    dc.SelectPen(Pen::Solid(2, topLeft));
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.left, bottomLeftY);
}

}  // namespace

void DrawPushButton(const Rect& r, const std::string& text, Colour edge, DeviceContext& dc, bool pressed) {
    dc.PaintingControlOver(r);
    KeepTools keep(dc);
    Rect face = r;
    face.Inflate(-1, -1);
    SelectFontForFace(dc, text, face);
    if (!pressed)
        DrawRaisedEdge(dc, face, kBlack, edge, face.bottom);
    dc.DrawText(text, face, TextCentred);
}

void DrawCushionButton(const Rect& r, const std::string& text, Colour c, DeviceContext& dc, int limit) {
    const int height = r.Height();
    // The shading steps divide by half the height.
    if (height / 2 <= 0)
        return;
    dc.PaintingControlOver(r);
    KeepTools keep(dc);
    int L = SmallestChannel(c);
    if (limit > 0)
        L = std::min(L, limit);
    const int step = L * 10 / (height / 2);
    for (Rect ring = r; ring.Height() >= 0; ring.Inflate(-1, -1))
        dc.FrameRect(ring, Brush::Solid(Darken(c, ((ring.Height() / 2) * step) / 10)));
    SelectFontForFace(dc, text, r);
    dc.DrawText(text, r, TextCentred);
}

void DrawBevelButton(const Rect& r, const std::string& text, Colour c, DeviceContext& dc, int limit) {
    constexpr int kNoLimit = 255;
    dc.PaintingControlOver(r);
    KeepTools keep(dc);
    const Rect box{r.left + 1, r.top, r.right - 1, r.bottom - 1};
    DrawRaisedEdge(dc, box, kBlack, c, box.bottom - 1);
    const Rect inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 2};
    FillGradientRect(inside, c, true, limit == 0 ? kNoLimit : limit, dc);
    SelectFontForFace(dc, text, inside);
    dc.DrawText(text, inside, TextCentred);
}

void DrawTexturedBox(const Rect& r, Colour edge, DeviceContext& dc) {
    dc.PaintingControlOver(r);
    KeepTools keep(dc);
    // Tools and tests may paint before a skin is loaded.
    if (g_pCardBitmap && !g_pCardBitmap->IsEmpty())
        dc.StretchBlt(r, *g_pCardBitmap, Rect{0, 0, g_pCardBitmap->Width(), g_pCardBitmap->Height()},
                      RasterOp::Copy);
    DrawRaisedEdge(dc, r, edge, kBlack, r.bottom);
}

#pragma once

#include "platform/Bitmap.h"
#include "ui/SkinBitmaps.h"

// For its life, the dialog buttons' picture holds each 50 × 50 cell in a
// colour of its own: OK at 0,0 and cancel at 0,50, where the skin keeps
// them, and every other cell in a third colour. A painted button then
// shows which cell it was taken from.
class DialogButtonCells {
public:
    static constexpr Colour kOk = Rgb(0, 200, 0);
    static constexpr Colour kCancel = Rgb(200, 0, 0);
    static constexpr Colour kOther = Rgb(0, 0, 200);

    DialogButtonCells() : saved_(g_bmpDButtons) {
        g_bmpDButtons.Create(2 * kSide, 3 * kSide, kOther);
        Fill(0, 0, kOk);
        Fill(0, kSide, kCancel);
    }
    ~DialogButtonCells() { g_bmpDButtons = saved_; }
    DialogButtonCells(const DialogButtonCells&) = delete;
    DialogButtonCells& operator=(const DialogButtonCells&) = delete;

private:
    static constexpr int kSide = 50;
    static void Fill(int left, int top, Colour c) {
        for (int y = top; y < top + kSide; ++y)
            for (int x = left; x < left + kSide; ++x)
                g_bmpDButtons.SetPixel(x, y, c);
    }
    Bitmap saved_;
};

// The colour in the middle of a painted button.
inline Colour CellShownOn(const Bitmap& surface, const Rect& button) {
    return surface.GetPixel(button.Center().x, button.Center().y) & kColourMask;
}

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "ui/SkinBitmaps.h"

// The dialog's picture as it stands.
inline std::vector<uint32_t> PictureOf(const Bitmap& surface) {
    return std::vector<uint32_t>(surface.Pixels(),
                                 surface.Pixels() + static_cast<size_t>(surface.Width()) * surface.Height());
}

// A patterned dialog background while it lives: a part painted again
// over its ground then differs from one painted over itself.
class PatternedDialogBackground {
public:
    PatternedDialogBackground() : saved_(g_bmpBackDialog) {
        constexpr int kSide = 16;
        g_bmpBackDialog.Create(kSide, kSide, Rgb(60, 80, 120));
        for (int y = 0; y < kSide; ++y)
            for (int x = y % 2; x < kSide; x += 2)
                g_bmpBackDialog.SetPixel(x, y, Rgb(70, 95, 140));
    }
    ~PatternedDialogBackground() { g_bmpBackDialog = saved_; }
    PatternedDialogBackground(const PatternedDialogBackground&) = delete;
    PatternedDialogBackground& operator=(const PatternedDialogBackground&) = delete;

private:
    Bitmap saved_;
};

// A case's act for a table over a dialog's layout: a click where the
// layout puts it.
template <class Layout, class Dialog>
std::function<void(const Layout&)> ClickAt(Dialog& dlg, std::function<Point(const Layout&)> where) {
    return [&dlg, where = std::move(where)](const Layout& l) { dlg.OnLButtonDown(0, where(l)); };
}

// Whether what a click painted alone leaves the picture a whole paint
// gives, within an area or all over; the whole paint stays.
template <class Dialog>
bool PaintsAsTheWhole(Dialog& dlg, Rect area = {}) {
    const Bitmap& surface = dlg.Surface();
    if (area.IsEmpty())
        area = {0, 0, surface.Width(), surface.Height()};
    const std::vector<uint32_t> partly = PictureOf(surface);
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    const std::vector<uint32_t> whole = PictureOf(surface);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const size_t i = static_cast<size_t>(y) * surface.Width() + x;
            if (whole[i] != partly[i])
                return false;
        }
    return true;
}

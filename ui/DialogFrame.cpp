/*
 * Paints the common parts of skinned dialogs: the skin's dialog picture stretched over an area, a
 * shaded title band with its title, and text shrunk until it fits. All the fitting helpers go
 * through ShrinkUntil, which selects fonts of the program's face at falling sizes and leaves the
 * first that fits selected. Callers that need their font back save it, as FittingFont and
 * DrawFittingText do. DrawDialogFrame sets the stretch mode, the transparent background and the
 * text colour before drawing, so the title and background are drawn with those settings.
 */
#include "ui/DialogFrame.h"

#include <algorithm>

#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"

namespace {

// Sizes are in tenths of a point: the title starts at 15 pt, and shrinking goes down in half-point
// steps toward 4 pt.
constexpr int kTitleTenthsOfPoint = 150;
constexpr int kMinTenths = 40;
constexpr int kShrinkStep = 5;

}  // namespace

Font FontForHeight(int pixels) { return Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * pixels); }

bool DrawDialogBackground(DeviceContext& dc, const Rect& area) {
    if (g_bmpBackDialog.IsEmpty())
        return false;
    dc.StretchBlt(area, g_bmpBackDialog, Rect{0, 0, g_bmpBackDialog.Width(), g_bmpBackDialog.Height()},
                  RasterOp::Copy);
    return true;
}

void DrawDialogBackgroundUnder(DeviceContext& dc, const Rect& background, const Rect& area) {
    // Stretching over the whole background while clipped to area keeps the picture's scale and
    // position the same as in a full paint.
    dc.SetClipRect(area);
    DrawDialogBackground(dc, background);
    dc.SetClipRect({});
}

namespace {

// The largest size from tenths down in small steps at which the text
// fits, which is left selected.
template <typename Fits>
int ShrinkUntil(DeviceContext& dc, int tenths, Fits fits) {
    // Sizes are tried only while they are above kMinTenths. Starting from 42, only 42 is tested,
    // and then 37 is selected whether it fits or not. A start at or below 40 is selected untested.
    for (; tenths > kMinTenths; tenths -= kShrinkStep) {
        dc.SelectFont(Font::Point(g_fontFaceName, tenths));
        if (fits())
            return tenths;
    }
    dc.SelectFont(Font::Point(g_fontFaceName, tenths));
    return tenths;
}

}  // namespace

int FittingTenths(DeviceContext& dc, const std::vector<std::string>& texts, int width, int tenths) {
    return ShrinkUntil(dc, tenths, [&] {
        return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return dc.MeasureText(t).x <= width; });
    });
}

int FittingTenthsInBox(DeviceContext& dc, const std::vector<std::string>& texts, Point box, int tenths) {
    return ShrinkUntil(dc, tenths, [&] {
        return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) {
            const Point size = dc.MeasureText(t);
            return size.x <= box.x && size.y <= box.y;
        });
    });
}

Font FittingFont(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format) {
    // Nothing shrinks when the text already fits. The final SelectFont puts the caller's font back
    // and returns the fitted one it replaces, which is the result.
    const Font font = dc.CurrentFont();
    if (format & TextWordBreak) {
        const auto fits = [&] {
            const Point size = dc.MeasureWrappedText(text, r.Width());
            return size.x <= r.Width() && size.y <= r.Height();
        };
        if (!fits())
            ShrinkUntil(dc, font.tenthsOfPoint, fits);
    } else if (dc.MeasureText(text).x > r.Width()) {
        FittingTenths(dc, {text}, r.Width(), font.tenthsOfPoint);
    }
    return dc.SelectFont(font);
}

void DrawFittingText(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format) {
    const Font font = dc.SelectFont(FittingFont(dc, text, r, format));
    dc.DrawText(text, r, format);
    dc.SelectFont(font);
}

void DrawDialogTitle(DeviceContext& dc, const Rect& band, const std::string& title) {
    FillGradientRect(band, g_skinColours[kTitleBandColour], false, kShadeLimit, dc);
    if (title.empty())
        return;
    // The fitted font stays selected after this call.
    FittingTenths(dc, {title}, band.Width(), kTitleTenthsOfPoint);
    dc.DrawText(title, band, TextCentred);
}

void DrawDialogFrame(DeviceContext& dc, const Rect& client, const Rect& titleBand, const std::string& title) {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    DrawDialogTitle(dc, titleBand, title);
    DrawDialogBackground(dc, Rect{client.left, titleBand.bottom, client.right, client.bottom});
}

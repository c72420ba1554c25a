/*
 * Draws text in the font that fits its rectangle, calling FittingFont only when the text,
 * rectangle size, current font, program face or format differ from the last call.
 */
#include "ui/FittedText.h"

#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"

void FittedText::Draw(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format) {
    Key key{text, {r.Width(), r.Height()}, dc.CurrentFont(), g_fontFaceName, format};
    if (measured_ != key) {
        fitting_ = FittingFont(dc, text, r, format);
        measured_ = std::move(key);
    }
    // SelectFont returns the font it replaced, so the caller's font is put back after drawing.
    const Font font = dc.SelectFont(fitting_);
    dc.DrawText(text, r, format);
    dc.SelectFont(font);
}

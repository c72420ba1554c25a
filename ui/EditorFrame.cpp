/*
 * Paints an editor window's frame: the client filled with the editor background and a caption bar
 * across the top, whose height comes from dialog units, with the caption in the bold control font.
 * PaintEditorFrame saves and restores the device context around its painting, so the font,
 * background mode and text colour it sets do not reach the caller.
 */
#include "ui/EditorFrame.h"

#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"
#include "ui/EditorLook.h"

namespace {

constexpr int kEditorCaptionIndent = 6;

}  // namespace

Rect EditorCaptionBar(const Rect& client) {
    return {client.left, client.top, client.right, client.top + DialogUnits::ToPixelsY(kEditorCaptionUnits)};
}

void PaintEditorFrame(DeviceContext& dc, const Rect& client, const std::string& caption) {
    const int saved = dc.Save();
    dc.FillRect(client, kEditorBackground);
    const Rect bar = EditorCaptionBar(client);
    dc.FillRect(bar, kSelectionFill);
    Font font = ControlFont();
    font.bold = true;
    dc.SelectFont(font);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kSelectionText);
    dc.DrawText(caption, Rect{bar.left + kEditorCaptionIndent, bar.top, bar.right, bar.bottom},
                TextLeft | TextVCenter | TextSingleLine);
    dc.Restore(saved);
}

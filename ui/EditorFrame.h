#pragma once

#include <string>

#include "platform/DeviceContext.h"

// An editor dialog's own frame: its client filled with the editor's
// background, and a caption bar across the top with its title, as the
// window's title bar would show it.
constexpr int kEditorCaptionUnits = 12;  // the bar's height in dialog units

Rect EditorCaptionBar(const Rect& client);
void PaintEditorFrame(DeviceContext& dc, const Rect& client, const std::string& caption);

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "ui/EditorFrame.h"

// The dialog writes its caption as every editor does: on the editor's
// caption bar, in the bar's place, font and colour.
template <class Dialog>
void ExpectEditorCaption(Dialog& dlg, const std::string& caption) {
    RecordingDeviceContext painted(&dlg.Surface());
    dlg.OnPaint(painted);
    const Rect client = dlg.ClientRect();
    Bitmap scratch(client.Width(), client.Height());
    RecordingDeviceContext frame(&scratch);
    PaintEditorFrame(frame, client, caption);
    ASSERT_EQ(frame.Texts().size(), 1u);
    const TextRecord& bar = frame.Texts().front();
    const auto shown = std::find_if(painted.Texts().begin(), painted.Texts().end(),
                                    [&](const TextRecord& t) { return t.utf8 == caption; });
    ASSERT_NE(shown, painted.Texts().end()) << caption;
    EXPECT_EQ(shown->rect, bar.rect) << caption;
    EXPECT_EQ(shown->font, bar.font) << caption;
    EXPECT_EQ(shown->colour, bar.colour) << caption;
    EXPECT_EQ(shown->format, bar.format) << caption;
}

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"

// The texts a device context recorded, in code page 1252 as the game
// writes them, in the order drawn.
inline std::vector<std::string> RecordedTexts(const RecordingDeviceContext& dc) {
    std::vector<std::string> texts;
    for (const TextRecord& t : dc.Texts())
        texts.push_back(Utf8ToCp1252(t.utf8));
    return texts;
}

// The texts a painted dialog draws on a full paint.
template <class Dialog>
std::vector<std::string> PaintedTexts(Dialog& dlg) {
    RecordingDeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    return RecordedTexts(dc);
}

inline bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether one of the texts holds the part.
inline bool ShowsPart(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Where a recorded text's letters stand in its rectangle, by its alignment.
inline Rect TextInk(DeviceContext& dc, const TextRecord& t) {
    dc.SelectFont(t.font);
    const Point size = dc.MeasureText(Utf8ToCp1252(t.utf8));
    const int left = (t.format & TextRight)    ? t.rect.right - size.x
                     : (t.format & TextCenter) ? t.rect.left + (t.rect.Width() - size.x) / 2
                                               : t.rect.left;
    const int top = t.rect.top + (t.rect.Height() - size.y) / 2;
    return {left, top, left + size.x, top + size.y};
}

// The titles of the boxes a runner recorded, in the order shown.
inline std::vector<std::string> BoxTitles(const HeadlessModalRunner& runner) {
    std::vector<std::string> titles;
    for (const ModalRecord& r : runner.Records())
        titles.push_back(r.title);
    return titles;
}

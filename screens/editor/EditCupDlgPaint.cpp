// The cup editor's sequence of events: a column per round, the final at the
// right, each with the teams the round misses and needs over one bar per
// pairing, green where its teams are found and dark red where they are not.
#include <algorithm>

#include "platform/Text.h"
#include "screens/editor/EditCupDlg.h"
#include "ui/ControlLook.h"
#include "ui/EditorFrame.h"

namespace {

constexpr Colour kSequenceFill = Rgb(0xC0, 0xC0, 0xC0);
constexpr Colour kColumnLine = Rgb(0x90, 0x90, 0x90);
constexpr Colour kFilledBar = Rgb(0x00, 0xA0, 0x00);
constexpr Colour kOpenBar = Rgb(0x80, 0x00, 0x00);
constexpr Colour kBalancedFrame = Rgb(0x80, 0xFF, 0x80);
constexpr Colour kUnbalancedFrame = Rgb(0xFF, 0x80, 0x80);
constexpr int kFrameWidth = 2;
constexpr int kFigureHeight = 16;  // one line of figures
constexpr int kBarInset = 4;
constexpr int kBarGapFrom = 4;  // bars at least this high get a gap below

// The bars of one column between top and bottom: `pairs` slices, the first
// `filled` green.
void DrawBars(DeviceContext& dc, const Rect& r, int pairs, int filled) {
    if (pairs <= 0 || r.Height() <= 0)
        return;
    const int gap = r.Height() / pairs >= kBarGapFrom ? 1 : 0;
    for (int i = 0; i < pairs; ++i) {
        const int top = r.top + static_cast<int>(int64_t{r.Height()} * i / pairs);
        const int bottom = r.top + static_cast<int>(int64_t{r.Height()} * (i + 1) / pairs) - gap;
        if (bottom > top)
            dc.FillRect({r.left, top, r.right, bottom}, i < filled ? kFilledBar : kOpenBar);
    }
}

}  // namespace

void CEditCupDlg::DrawSequence(DeviceContext& dc) const {
    const Rect area = SequenceRect();
    const std::vector<RoundBalance> balance = Balance();
    const int saved = dc.Save();
    dc.FillRect(area, kSequenceFill);
    dc.SelectFont(ControlFont());
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kBlack);
    const int rounds = static_cast<int>(balance.size());
    const int width = rounds > 0 ? area.Width() / rounds : 0;
    for (int k = 0; k < rounds; ++k) {
        const int column = rounds - 1 - k;
        const Rect r{area.right - (column + 1) * width, area.top, area.right - column * width, area.bottom};
        if (column + 1 < rounds)
            dc.FillRect({r.left, r.top, r.left + 1, r.bottom}, kColumnLine);
        const RoundBalance& b = balance[static_cast<size_t>(k)];
        dc.DrawText(Format("%d", b.missing), {r.left, r.top + 2, r.right, r.top + 2 + kFigureHeight}, TextCentred);
        dc.DrawText(Format("%d", b.need),
                    {r.left, r.top + 2 + kFigureHeight, r.right, r.top + 2 + 2 * kFigureHeight}, TextCentred);
        const int teams = std::max(b.need, 0);
        const int found = std::clamp(b.need - b.missing, 0, teams);
        DrawBars(dc, {r.left + kBarInset, r.top + 2 * kFigureHeight + 2 * kBarInset, r.right - kBarInset,
                      r.bottom - kBarInset},
                 (teams + 1) / 2, (found + 1) / 2);
    }
    Rect frame = area;
    const Colour edge = RoundsAreBalanced(balance) ? kBalancedFrame : kUnbalancedFrame;
    for (int i = 0; i < kFrameWidth; ++i) {
        frame.Inflate(1, 1);
        dc.FrameRect(frame, Brush::Solid(edge));
    }
    dc.Restore(saved);
}

void CEditCupDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), caption_);
    DrawSequence(dc);
    controls_.Paint(dc);
}

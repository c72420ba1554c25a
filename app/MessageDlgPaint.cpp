/*
 * Paints the message box in one pass from a fresh layout. OnPaint works out a MessageBoxLayout
 * from the client rectangle, the flags and the number of filled choice labels. It then has the
 * helpers draw over one another in a fixed order, and keeps that layout in painted_ as the hit
 * areas for clicks. Painting also changes state: it rewrites the kind bits of flags, and
 * PaintProgress caps the public percent member.
 */
#include "app/MessageDlg.h"

#include "ui/DialogFrame.h"
#include "ui/Buttons.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/PaintSettings.h"
#include "ui/SkinPictureCells.h"

// The box is painted entirely by itself, in the skin's colours and pictures.

namespace {

// Indexes passed to Skin for the skin's colours; the Colour values below are used as they stand.
constexpr int kChoiceColour = 3;
constexpr int kTextBoxColour = 25;
constexpr int kUnlitHeaderColour = 9;
constexpr int kProgressEdgeColour = 6;
constexpr int kProgressFillColour = 0;
constexpr Colour kFrameLift = 0x202020;
constexpr Colour kLitHeaderLift = 0x606060;
constexpr Colour kProgressStart = 0x00FFFF;  // yellow
constexpr Colour kProgressEnd = 0xFF0000;    // blue

// One label per header, in the order of the header flag bits starting at MSG_TEAM.
const char* const kHeaderLabels[MessageBoxLayout::kHeaderCount] = {"team", "message", "event"};

// Three quarters of the text unit in points, e.g. a textUnit of 40 gives (120 >> 2) = 30.
Font TextFont(const MessageBoxLayout& m) { return Font::Point(g_fontFaceName, (3 * m.textUnit) >> 2); }

}  // namespace

void CMessageDlg::OnPaint(DeviceContext& dc) {
    // Every paint replaces the kind bits of flags with MSG_SKIN before the layout is worked out,
    // so the layout and any later read of flags see that kind, whatever the box was opened with.
    flags = (flags & ~MSG_KIND_MASK) | MSG_SKIN;
    // Save and Restore bracket the mode, colour and font changes, including the font PaintTextBox
    // selects, so the caller's context comes back unchanged.
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetTextColour(Skin(kTextColour));

    const Rect client = ClientRect();
    // Worked out again on every paint, so the parts follow the current client size.
    const MessageBoxLayout m = LayOutMessageBox(client, flags, ChoiceCount());
    PaintTitle(dc, m);
    // The background starts below the title band so it leaves the title alone. It is drawn before
    // the remaining parts so they land on top of it.
    DrawDialogBackground(dc, Rect{client.left, m.titleBand.bottom, client.right, client.bottom});
    PaintButtons(dc, m);
    PaintTextBox(dc, m);
    PaintIcons(dc, m);
    PaintProgress(dc, m);
    input_.Paint(dc);
    // Stored only after the parts are drawn, so clicks are matched against what was last shown.
    painted_ = m;
    dc.Restore(saved);
}

void CMessageDlg::PaintTitle(DeviceContext& dc, const MessageBoxLayout& m) const {
    DrawDialogTitle(dc, m.titleBand, title);
}

void CMessageDlg::PaintButtons(DeviceContext& dc, const MessageBoxLayout& m) const {
    // OK and Cancel appear only when their flag bits are set; choice buttons appear for the first
    // ChoiceCount labels.
    if (flags & MSG_CANCEL)
        DrawButtonPicture(dc, m.cancel, kCancelPicture);
    if (flags & MSG_OK)
        DrawButtonPicture(dc, m.ok, kOkPicture);
    for (int k = 0; k < ChoiceCount(); ++k)
        DrawBevelButton(m.choices[k], choiceLabels[k], Skin(kChoiceColour), dc, kShadeLimit);
}

void CMessageDlg::PaintTextBox(DeviceContext& dc, const MessageBoxLayout& m) const {
    const Colour frame = Skin(kTextBoxColour) + kFrameLift;
    // Frame rings scale with the text unit: 60 gives 3 rings, and any unit below 20 gives none.
    const int rings = m.textUnit / 20;
    dc.FillRect(m.textBox, Skin(kTextBoxColour));
    for (const Rect& header : m.headers)
        DrawShadowFrame(header, rings, frame, kShadeLimit, dc);
    DrawShadowFrame(m.textBox, rings, frame, kShadeLimit, dc);

    dc.SelectFont(TextFont(m));
    dc.DrawText(text, m.textBox, TextLeft | TextTop | TextWordBreak);
    for (int i = 0; i < MessageBoxLayout::kHeaderCount; ++i) {
        // Header i is lit when bit MSG_TEAM << i is set, so the three header flags must be
        // consecutive bits.
        if (flags & (MSG_TEAM << i))
            FillGradientRect(m.headers[i], frame + kLitHeaderLift, false, kShadeLimit, dc);
        else
            FillGradientRect(m.headers[i], Skin(kUnlitHeaderColour), true, kShadeLimit, dc);
        dc.DrawText(kHeaderLabels[i], m.headers[i], TextCentred);
    }
}

// The icon picture holds square cells: pictures in the top row, their masks
// in the row below. The icon stands three times across the area above the
// text box: at its left, in its middle and at its right.
void CMessageDlg::PaintIcons(DeviceContext& dc, const MessageBoxLayout& m) const {
    // Nothing is drawn for an icon outside 0-6 or when the icon picture is not loaded.
    if (icon < 0 || icon >= kIconCount || g_bmpLogoBall.IsEmpty())
        return;
    const int cell = g_bmpLogoBall.Height() >> 1;
    const Rect& a = m.iconArea;
    // A quarter of the height is left above and below, e.g. an area 40 high gives inset 10 and a
    // square side of 20.
    const int inset = a.Height() >> 2;
    const int top = a.top + inset;
    const int side = (a.bottom - inset) - top;
    const int lefts[] = {a.left + inset, a.Center().x - (side >> 1), a.right - side - inset};
    // Icon 2 with 32-pixel cells takes x 64 to 96 in the top row; its mask takes the same columns
    // in the second row.
    const Rect picture{icon * cell, 0, (icon + 1) * cell, cell};
    const Rect mask{picture.left, cell, picture.right, 2 * cell};
    for (int left : lefts) {
        const Rect target{left, top, left + side, top + side};
        // The mask is ANDed first to clear the icon's shape, then the picture is ORed into it;
        // reversing the two would smear the background into the icon.
        dc.StretchBlt(target, g_bmpLogoBall, mask, RasterOp::And);
        dc.StretchBlt(target, g_bmpLogoBall, picture, RasterOp::Or);
    }
}

void CMessageDlg::PaintProgress(DeviceContext& dc, const MessageBoxLayout& m) {
    if (!(flags & MSG_PROGRESS))
        return;
    DrawEdgedBox(dc, m.progressFrame, Skin(kProgressEdgeColour), Skin(kProgressFillColour));
    // The cap is written back into percent, so later DrawProgress calls also see at most 100.
    if (percent > kFullPercent)
        percent = kFullPercent;
    PaintBar(dc, m.progress);
}

// Only the filled share: the empty rest keeps the frame's fill, and a bar
// that only grows covers what it showed before.
void CMessageDlg::PaintBar(DeviceContext& dc, const Rect& bar) const {
    // Zero or negative percent leaves the frame's fill showing.
    if (percent <= 0)
        return;
    // Multiplying before dividing keeps precision: width 200 at 37 per cent fills 74 pixels.
    const Rect filled{bar.left, bar.top, bar.left + bar.Width() * percent / kFullPercent, bar.bottom};
    FillTwoColourGradient(kProgressStart, kProgressEnd, false, filled, dc);
}

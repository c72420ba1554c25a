#include "app/SoundOptionsDlg.h"
#include "ui/Buttons.h"
#include "ui/ControlLook.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/GroupBox.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"

// The sound options paint themselves in the skin's colours and pictures;
// the rows' font is half as many points as a row is high.

namespace {

constexpr int kSoundOptionsRowColour = 0;
constexpr int kSoundOptionsHeaderColour = 3;
constexpr int kMarkColour = 4;
constexpr int kPaneEdgeColour = 6;
constexpr int kBottomButtonColour = 1;
constexpr int kMarkShare = 4;  // a mark covers a quarter of its row

// The two groups the check boxes and the source lines stand in, in dialog
// units.
struct OptionGroup {
    Rect units;
    const char* caption;
};
constexpr OptionGroup kOptionGroups[] = {
    {{25, 20, 25 + 155, 20 + 65}, "general options"},
    {{190, 20, 190 + 275, 20 + 65}, "source of sound"},
};

void StretchScrollCell(DeviceContext& dc, const Rect& target, Point cell) {
    dc.StretchBlt(target, g_bmpScrollBar, Rect{cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

}  // namespace

void CSoundOptionsDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutSoundOptions(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, "sound options");
    DrawButtonPicture(dc, layout_.ok, kOkPicture);
    DrawButtonPicture(dc, layout_.cancel, kCancelPicture);
    PaintGroups(dc);
    SelectPaneTools(dc);
    PaintPane(dc, SoundTitleLists::kPlaylist);
    PaintPane(dc, SoundTitleLists::kAllSounds);
    PaintButtons(dc);
    controls_.Paint(dc);
    dc.Restore(saved);
}

void CSoundOptionsDlg::SelectPaneTools(DeviceContext& dc) {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

// Each pane fills its own ground, header to scroll strip, so nothing of
// what stood there before stays.
void CSoundOptionsDlg::Repaint(const Panes& panes, bool wasEmpty, bool controls) {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaneTools(dc);
    for (const SoundTitleLists::Pane pane : {SoundTitleLists::kPlaylist, SoundTitleLists::kAllSounds})
        if (panes[pane])
            PaintPane(dc, pane);
    // The bottom button reads "transfer all" or "clear all" by whether the
    // playlist is empty, which no pane shows.
    if (titles_.playlist.empty() != wasEmpty)
        PaintTransferAll(dc);
    if (controls)
        controls_.Paint(dc);
    dc.Restore(saved);
}

void CSoundOptionsDlg::InvertRandom() {
    DeviceContext dc(&Surface());
    dc.InvertRect(layout_.random);
}

void CSoundOptionsDlg::PaintGroups(DeviceContext& dc) const {
    const int saved = dc.Save();
    for (const OptionGroup& group : kOptionGroups) {
        GroupBox box;
        box.SetRectInDialogUnits(group.units);
        box.SetText(group.caption);
        box.Paint(dc);
    }
    dc.Restore(saved);
}

// The header, the box with twelve rows from the pane's top row (the
// selection inverted), and the scroll strip with its arrows and, when the
// titles do not all fit, its thumb. In the all-sounds pane a title of the
// playlist is marked at the left of its row, one of the second list at the
// right.
void CSoundOptionsDlg::PaintPane(DeviceContext& dc, SoundTitleLists::Pane pane) const {
    const SoundOptionsLayout& l = layout_;
    const int r = l.rowHeight;
    DrawBevelButton(l.headers[pane], pane == SoundTitleLists::kPlaylist ? "playlist" : "all sounds",
                    Skin(kSoundOptionsHeaderColour), dc, kShadeLimit);
    DrawEdgedBox(dc, l.panes[pane], Skin(kPaneEdgeColour), Skin(kSoundOptionsRowColour));
    const std::vector<std::string>& titles = titles_.Titles(pane);
    dc.SelectFont(FontForHeight(r));
    int row = 0;
    for (int i = titles_.top[pane]; i < titles_.Count(pane) && row < SoundTitleLists::kRows; ++i, ++row) {
        const Rect rowRect = l.Row(pane, row);
        const std::string& title = titles[static_cast<size_t>(i)];
        dc.FillRect(rowRect, Skin(kSoundOptionsRowColour));
        const int quarter = rowRect.Width() / kMarkShare;
        if (pane == SoundTitleLists::kAllSounds && titles_.InPlaylist(title))
            FillTwoColourGradient(Skin(kMarkColour), Skin(kSoundOptionsRowColour), false,
                                  Rect{rowRect.left, rowRect.top, rowRect.left + quarter, rowRect.bottom}, dc);
        if (pane == SoundTitleLists::kAllSounds && titles_.InSecondList(title))
            FillTwoColourGradient(Skin(kSoundOptionsRowColour), Skin(kMarkColour), false,
                                  Rect{rowRect.right - quarter, rowRect.top, rowRect.right, rowRect.bottom}, dc);
        dc.DrawText(title, rowRect, TextLeft | TextVCenter | TextSingleLine);
        if (i == titles_.selection[pane])
            dc.InvertRect(rowRect);
    }
    const Rect& in = l.insides[pane];
    dc.FillRect(Rect{in.left, in.top + row * r, in.right, in.bottom}, Skin(kSoundOptionsRowColour));
    FillGradientRectHorz(l.tracks[pane], Skin(kSoundOptionsHeaderColour), true, kShadeLimit, dc);
    StretchScrollCell(dc, l.up[pane], kScrollUpCell);
    StretchScrollCell(dc, l.down[pane], kScrollDownCell);
    if (titles_.Count(pane) > SoundTitleLists::kRows)
        StretchScrollCell(dc, l.Thumb(pane, titles_.top[pane], titles_.Count(pane)), kScrollThumbCell);
}

// Add takes a title to the left, remove sends it back; "transfer all"
// reads "clear all" while the playlist holds titles, and "random" shows
// inverted while the order is random.
void CSoundOptionsDlg::PaintButtons(DeviceContext& dc) const {
    const SoundOptionsLayout& l = layout_;
    StretchScrollCell(dc, l.add, kScrollLeftCell);
    StretchScrollCell(dc, l.remove, kScrollRightCell);
    StretchScrollCell(dc, l.moveUp, kScrollUpCell);
    StretchScrollCell(dc, l.moveDown, kScrollDownCell);
    PaintTransferAll(dc);
    DrawBevelButton(l.random, "random", Skin(kBottomButtonColour), dc, kShadeLimit);
    if (random_)
        dc.InvertRect(l.random);
}

void CSoundOptionsDlg::PaintTransferAll(DeviceContext& dc) const {
    DrawBevelButton(layout_.transferAll, titles_.playlist.empty() ? "transfer all" : "clear all",
                    Skin(kBottomButtonColour), dc, kShadeLimit);
}

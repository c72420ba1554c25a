/*
 * Paints the skill selection: the frame with its title, the OK and cancel pictures, and a table of
 * a header plus one row per choice. OnPaint recomputes the layout from the current client
 * rectangle first, so the input handlers hit-test against the last painted geometry. PaintTable
 * alone records paintedRows_ and rowChoosable_, which ChoosableRowAt reads later. RepaintTable
 * runs PaintTable on a context over the window's picture after a click changes the selection. It
 * sets the stretch mode, transparent background and text colour itself.
 */
#include "screens/squad/SkillSelectionDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkillLevelColours.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/PlayerNames.h"

namespace {

constexpr int kSkillSelectionSelectedRowColour = 6;
constexpr int kLockedRowColour = 9;
constexpr int kBadgeGround = 6;
constexpr int kSkillSelectionSkillCell = 24;
constexpr int kMaxProgress = 200;
constexpr int kSkillColumnUnits = 7;

constexpr const char* kSkillSelectionHeadings[SkillSelectionLayout::kColumnCount] = {"skill", "level", "progress"};

}  // namespace

void CSkillSelectionDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutSkillSelection(ClientRect());
    // Saved so that the font the table selects doesn't outlast this paint.
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, Title());
    DrawButtonPicture(dc, layout_.ok, kOkPicture);
    DrawButtonPicture(dc, layout_.cancel, kCancelPicture);
    PaintTable(dc);
    dc.Restore(saved);
}

void CSkillSelectionDlg::RepaintTable() {
    DeviceContext dc(&Surface());
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    PaintTable(dc);
}

// A goalkeeper's table ends after his five skills.
void CSkillSelectionDlg::PaintTable(DeviceContext& dc) {
    if (!player_)
        return;
    // One row per choice plus the header. kTableRows sizes rowChoosable_ for the most choices plus
    // that header.
    paintedRows_ = SkillChoiceCount(*player_) + 1;
    // The font is sized to the row height so the text fits each row.
    dc.SelectFont(FontForHeight(layout_.RowHeight()));
    PaintHeader(dc);
    for (int row = 1; row < paintedRows_; ++row) {
        // Recorded as the row is painted, so hit tests match what is on screen.
        rowChoosable_[static_cast<size_t>(row)] = DescribeSkillChoice(*player_, row - 1).choosable;
        PaintRow(dc, row);
    }
}

void CSkillSelectionDlg::PaintHeader(DeviceContext& dc) const {
    const Rect head = layout_.Row(0);
    for (int c = 0; c < SkillSelectionLayout::kColumnCount; ++c)
        DrawCushionButton(layout_.Cell(c, head), kSkillSelectionHeadings[c], Skin(kHeadColour), dc, kShadeLimit);
}

// The general row wears its level's badge, a skill its picture of the
// level; a locked skill's picture stands on black and has no bar.
void CSkillSelectionDlg::PaintRow(DeviceContext& dc, int row) const {
    const int choice = row - 1;
    const SkillChoiceRow state = DescribeSkillChoice(*player_, choice);
    const Rect r = layout_.Row(row);
    // Locked takes precedence over selected: a locked row never shows the selection colour, even
    // when selection_ names it.
    const int fill = !state.choosable       ? kLockedRowColour
                     : choice == selection_ ? kSkillSelectionSelectedRowColour
                                            : kRowColour;
    FillGradientRect(r, Skin(fill), false, kShadeLimit, dc);

    const Rect name = layout_.Cell(SkillSelectionLayout::kSkillColumn, r);
    const int nameIndex = SkillChoiceNameIndex(*player_, choice);
    const bool general = choice == kGeneralChoice;
    dc.DrawText(general ? "general" : g_skillNames[nameIndex], name, TextLeft | TextVCenter | TextSingleLine);

    // state.level indexes the colour table directly, and the same level picks the picture's row
    // below.
    const Colour levelColour = g_skillLevelColours[static_cast<size_t>(state.level)];
    const Rect square = layout_.LevelSquare(r);
    if (general) {
        dc.FillRect(square, Skin(kBadgeGround));
        DrawShadedOctagon(levelColour, square, dc);
    } else {
        if (!state.choosable)
            dc.FillRect(square, kBlack);
        // g_bmpSkills is read as a grid of 24-pixel cells: the column is the name index and the
        // row is the level. For example, name index 3 at level 2 copies from (72, 48) to (96, 72),
        // stretched into the row-high square.
        dc.StretchBlt(square, g_bmpSkills,
                      Rect{nameIndex * kSkillSelectionSkillCell, state.level * kSkillSelectionSkillCell,
                           (nameIndex + 1) * kSkillSelectionSkillCell, (state.level + 1) * kSkillSelectionSkillCell},
                      RasterOp::Copy);
    }
    // A locked row keeps only its name and picture, with no progress bar.
    if (!state.choosable)
        return;
    const Rect column = layout_.Cell(SkillSelectionLayout::kProgressColumn, r);
    // Progress from 0 to 200 scales across seven column units, multiplying before dividing. For
    // example, a 32-pixel unit with progress 100 gives 7*32*100/200 = 112 pixels.
    const int width = kSkillColumnUnits * layout_.ColumnUnit() * state.progress / kMaxProgress;
    // Zero progress draws nothing rather than an empty tube.
    if (width > 0)
        FillTubeRect(levelColour, Rect{column.left, r.top, column.left + width, r.bottom}, dc, kShadeLimit);
}

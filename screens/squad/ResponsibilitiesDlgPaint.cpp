/*
 * Paints the responsibilities dialog in one pass. OnPaint lays out the client area again, sets the
 * shared modes and text colour, then draws the frame, tabs, list and scroll bar in that order.
 * Because of that order, the selection fill and the rows land on the background the frame has just
 * laid. Each row reads its player through the current role's list of squad indices, and the first
 * row, the selection and the thumb all follow role_.
 */
#include "platform/Text.h"
#include "screens/squad/ResponsibilitiesDlg.h"
#include "screens/squad/ResponsibilitiesLayout.h"
#include "squad/SquadVocabulary.h"
#include "ui/DialogFrame.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/Team.h"

// The dialog paints itself in the skin's colours and pictures; every font
// is sized from the height of what it writes.

namespace {

// Slots in the skin's colour table; the current tab and the selected row use the same slot.
constexpr int kTabColour = 1;
constexpr int kCurrentTabColour = 4;
constexpr int kSelectionColour = 4;
constexpr int kFormerCaptainColour = 9;
// Pixels of space kept left of each cell's text.
constexpr int kResponsibilitiesCellPadding = 3;

constexpr const char* kResponsibilitiesHeadings[ResponsibilitiesLayout::kColumnCount] = {"rank",     "name", "position",
                                                                          "strength", "ski.", "age"};

// The cell is a copy, so the padding moves only this text; the text stays on one line,
// left-aligned and centred vertically.
void DrawCellText(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kResponsibilitiesCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

}  // namespace

void CResponsibilitiesDlg::OnPaint(DeviceContext& dc) {
    // The input handlers hit-test against this layout, so they use the rectangles last painted.
    layout_ = LayOutResponsibilities(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    PaintFrame(dc);
    PaintTabs(dc);
    PaintList(dc);
    PaintScrollBar(dc);
    // Also undoes the row font PaintList selected.
    dc.Restore(saved);
}

// The title band, the background, the column heads, the move buttons and
// the OK picture; the list's rows stand on the background.
void CResponsibilitiesDlg::PaintFrame(DeviceContext& dc) const {
    const ResponsibilitiesLayout& l = layout_;
    const Rect client = ClientRect();
    DrawDialogTitle(dc, l.titleBand, "responsibilities");
    DrawDialogBackground(dc, Rect{client.left, l.titleBand.bottom, client.right, client.bottom});
    for (int c = 0; c < ResponsibilitiesLayout::kColumnCount; ++c)
        DrawCushionButton(l.Cell(c, l.heads), kResponsibilitiesHeadings[c], Skin(kHeadColour), dc, kShadeLimit);
    DrawBevelButton(l.moveUp, "move up", Skin(kButtonColour), dc, kShadeLimit);
    DrawBevelButton(l.moveDown, "move down", Skin(kButtonColour), dc, kShadeLimit);
    dc.BitBlt(l.ok.left, l.ok.top, l.ok.Width(), l.ok.Height(), g_bmpDButtons, kOkPicture.x, kOkPicture.y,
              RasterOp::Copy);
}

void CResponsibilitiesDlg::PaintTabs(DeviceContext& dc) const {
    for (int role = 0; role < kResponsibilityRoleCount; ++role)
        DrawCushionButton(layout_.tabs[static_cast<size_t>(role)], g_responsibilityNames[role],
                          Skin(role == role_ ? kCurrentTabColour : kTabColour), dc, kShadeLimit);
}

// Twelve rows from the first row on, the selected one on the selection's colour.
void CResponsibilitiesDlg::PaintList(DeviceContext& dc) const {
    const int first = firstRow_[static_cast<size_t>(role_)];
    dc.SelectFont(FontForHeight(layout_.RowHeight()));
    // The loop stops at the end of the list. With 15 entries and a first row of 3, the shown rows
    // hold entries 3 to 14. With fewer entries, the lower rows keep the background.
    for (int row = 0; row < kRows && first + row < EntryCount(); ++row) {
        const Rect r = layout_.Row(row);
        // The selection starts at -1, which matches no entry, so no row is filled until one is
        // chosen.
        if (first + row == selection_[static_cast<size_t>(role_)])
            dc.FillRect(r, Skin(kSelectionColour));
        PaintRow(dc, first + row, r);
    }
}

void CResponsibilitiesDlg::PaintRow(DeviceContext& dc, int entry, const Rect& row) const {
    using L = ResponsibilitiesLayout;
    // The rank is drawn before the index is checked, so an entry pointing past the squad still
    // shows its rank and nothing else.
    const size_t squadIndex = List()[static_cast<size_t>(entry)];
    DrawCellText(dc, Format("%d.", entry + 1), layout_.Cell(L::kRankColumn, row));
    if (squadIndex >= team_->squad.size())
        return;
    const CPlayer& p = *team_->squad[squadIndex];
    const bool grey = role_ == kCaptainRole && p.IsFormerCaptain();
    // SetTextColour returns the previous colour, which is put back after the name, so only the
    // name turns grey.
    const Colour text = dc.SetTextColour(grey ? Skin(kFormerCaptainColour) : Skin(kTextColour));
    DrawCellText(dc, p.GetDisplayName(false), layout_.Cell(L::kNameColumn, row));
    dc.SetTextColour(text);
    // The alternative position's code follows the regular one's directly.
    const std::string alternative = p.GetAltPosition() >= 0 ? PositionCode(p.GetAltPosition()) : std::string();
    DrawCellText(dc, PositionCode(p.GetPosition()) + alternative, layout_.Cell(L::kPositionColumn, row));
    DrawCellText(dc, Format("%d", p.GetStrengthClass()), layout_.Cell(L::kStrengthColumn, row));
    DrawSpecialSkills(p, dc, layout_.Cell(L::kSkillsColumn, row));
    DrawCellText(dc, Format("%d", p.GetAge()), layout_.Cell(L::kAgeColumn, row));
}

// The arrows and the track, with the thumb when the list is longer than the rows.
void CResponsibilitiesDlg::PaintScrollBar(DeviceContext& dc) const {
    const ResponsibilitiesLayout& l = layout_;
    StretchScrollBarCell(dc, l.up, kScrollUpCell);
    StretchScrollBarCell(dc, l.down, kScrollDownCell);
    FillGradientRectHorz(l.track, Skin(kBarColour), true, kShadeLimit, dc);
    // Without a thumb when every entry fits, LastFirstRow, the divisor below, stays above zero.
    if (EntryCount() <= kRows)
        return;
    const int side = l.track.Width();
    const int room = l.track.Height() - side;
    // The thumb moves over the track's height less its own side: with 20 entries (last first row
    // 8) and a 200 by 20 track, first row 4 puts it 180*4/8 = 90 pixels down.
    const int y = l.track.top + room * firstRow_[static_cast<size_t>(role_)] / LastFirstRow();
    StretchScrollBarCell(dc, Rect{l.track.left, y, l.track.right, y + side}, kScrollThumbCell);
}

#include <algorithm>
#include <cstdlib>

#include "platform/Text.h"
#include "screens/squad/PlayerDevelopmentDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

// The report paints itself in white on the skin's table colour; the trend is
// light green, or light red when it points down, and a class above the
// league's limit whose growth was damped is light red too.

namespace {

constexpr int kTableColour = 3;
constexpr Colour kLightRed = Rgb(255, 128, 128);
constexpr Colour kLightGreen = Rgb(128, 255, 128);
// The kinds' pictures side by side in the small-pictures bitmap, one mask for all.
constexpr int kFirstKindPictureX = 320;
constexpr Point kKindMask{480, 0};
constexpr int kPicturesAcross = 10;

constexpr const char* kPlayerDevelopmentHeadings[PlayerDevelopmentLayout::kColumnCount] = {"pos", "player", "Pb",
                                                                         "st.", "development", "new"};

void StretchScrollCell(DeviceContext& dc, const Rect& target, Point cell) {
    dc.StretchBlt(target, g_bmpScrollBar, Rect{cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

void DrawKindPicture(DeviceContext& dc, const Rect& target, int kind) {
    DrawMaskedIcon(dc, target, {kKindMask, Point{kFirstKindPictureX + kIconCell * kind, 0}});
}

// Per mille as percent with one decimal and a comma.
std::string TrendText(int trend) { return Format("%d,%d", std::abs(trend / 10), std::abs(trend % 10)); }

// What every paint of the report starts from, whole or in part.
void BeginReportPaint(DeviceContext& dc) {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kWhite);
}

}  // namespace

void CPlayerDevelopmentDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutPlayerDevelopment(ClientRect());
    const int saved = dc.Save();
    BeginReportPaint(dc);
    PaintFrame(dc);
    PaintTable(dc);
    dc.Restore(saved);
}

void CPlayerDevelopmentDlg::RepaintTable() {
    DeviceContext dc(&Surface());
    BeginReportPaint(dc);
    PaintTable(dc);
}

void CPlayerDevelopmentDlg::RepaintRow(int index) {
    if (index < firstRow_ || index >= firstRow_ + kRows)
        return;
    const Rect row = layout_.Row(index - firstRow_);
    DeviceContext dc(&Surface());
    // The row's shading reaches a line past its bottom: the row below keeps its own.
    dc.SetClipRect(row);
    BeginReportPaint(dc);
    dc.SelectFont(FontForHeight(layout_.RowHeight()));
    PaintRow(dc, index, row);
}

// The title band, the background, the OK picture and the scroll arrows.
void CPlayerDevelopmentDlg::PaintFrame(DeviceContext& dc) const {
    const PlayerDevelopmentLayout& l = layout_;
    const Rect client = ClientRect();
    DrawDialogTitle(dc, l.titleBand, "player's development");
    DrawDialogBackground(dc, Rect{client.left, l.titleBand.bottom, client.right, client.bottom});
    dc.BitBlt(l.ok.left, l.ok.top, l.ok.Width(), l.ok.Height(), g_bmpDButtons, kOkPicture.x, kOkPicture.y,
              RasterOp::Copy);
    StretchScrollCell(dc, l.arrows[0], kScrollUpCell);
    StretchScrollCell(dc, l.arrows[1], kScrollDownCell);
}

// The heads and the shown rows; the table's colour fills the rest below them.
void CPlayerDevelopmentDlg::PaintTable(DeviceContext& dc) const {
    const PlayerDevelopmentLayout& l = layout_;
    PaintScrollColumn(dc);
    for (int c = 0; c < PlayerDevelopmentLayout::kColumnCount; ++c)
        DrawCushionButton(l.Cell(c, l.heads), kPlayerDevelopmentHeadings[c], Skin(kTableColour), dc, kShadeLimit);
    dc.SelectFont(FontForHeight(l.RowHeight()));
    int row = 0;
    for (; row < kRows && firstRow_ + row < RowCount(); ++row)
        PaintRow(dc, firstRow_ + row, l.Row(row));
    dc.FillRect(Rect{l.heads.left, l.Row(row).top, l.heads.right, l.table.bottom}, Skin(kTableColour));
}

void CPlayerDevelopmentDlg::PaintScrollColumn(DeviceContext& dc) const {
    const Rect& column = layout_.scrollColumn;
    FillGradientRectHorz(column, Skin(kTableColour), true, kShadeLimit, dc);
    if (RowCount() <= kRows)
        return;
    const int side = column.Width();
    const int y = column.top + (column.Height() - side) * firstRow_ / (RowCount() - kRows);
    StretchScrollCell(dc, Rect{column.left, y, column.right, y + side}, kScrollThumbCell);
}

void CPlayerDevelopmentDlg::PaintRow(DeviceContext& dc, int index, const Rect& row) const {
    using L = PlayerDevelopmentLayout;
    const PlayerDevelopment& d = squad_.players[static_cast<size_t>(index)];
    const CPlayer& p = *d.player;
    const int steps = steps_[static_cast<size_t>(index)];
    FillGradientRect(row, Skin(kTableColour), false, kShadeLimit, dc);
    dc.DrawText(PositionCode(p.GetPosition()), layout_.Cell(L::kPositionColumn, row), TextCentred);
    dc.DrawText(!p.nickname.empty() ? p.nickname : p.GetDisplayName(false), layout_.Cell(L::kNameColumn, row),
                TextCentred);
    dc.SetTextColour(d.trend < 0 ? kLightRed : kLightGreen);
    dc.DrawText(TrendText(d.trend), layout_.Cell(L::kTrendColumn, row), TextCentred);
    dc.SetTextColour(d.oldStrength > squad_.strengthLimit && d.trend > 0 ? kLightRed : kWhite);
    dc.DrawText(Format("%d", d.oldStrength), layout_.Cell(L::kStrengthColumn, row), TextCentred);
    dc.SetTextColour(kWhite);
    PaintPictures(dc, d, steps, layout_.Cell(L::kPicturesColumn, row));
    if (steps <= kLastPictureStep)
        return;
    const Rect cell = layout_.Cell(L::kNewColumn, row);
    dc.DrawText(Format("%d", p.GetStrengthClass()), cell, TextCentred);
    if (d.Changed()) {
        const int side = std::min(cell.Width(), cell.Height());
        DrawKindPicture(dc, Rect{cell.right - side, cell.top, cell.right, cell.top + side}, d.Kind());
    }
}

void CPlayerDevelopmentDlg::PaintPictures(DeviceContext& dc, const PlayerDevelopment& player, int steps,
                                          const Rect& cell) const {
    const int side = std::min(cell.Width() / kPicturesAcross, cell.Height());
    const int shown = std::min(player.Pictures(), steps);
    for (int k = 0; k < shown; ++k) {
        const int x = cell.left + k * side;
        DrawKindPicture(dc, Rect{x, cell.top, x + side, cell.top + side}, player.Kind());
    }
}

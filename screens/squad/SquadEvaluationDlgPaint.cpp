/*
 * Paints the players evaluation dialog. OnPaint works the layout out again from the client
 * rectangle into layout_, then draws the title, the background, the table, the selected player's
 * breakdown and the close picture, and restores the context's saved state at the end. RepaintTable
 * redraws only the table onto the window's surface, using the layout the last OnPaint stored, so a
 * full paint must come first. Each row reads the evaluation through its order: the table's entry n
 * shows the squad member at order[n], and PaintDetail finds the selected player the same way.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/Text.h"
#include "screens/squad/SquadEvaluationDlg.h"
#include "squad/EvaluationBreakdown.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Player.h"
#include "world/Team.h"

// The dialog paints itself in the skin's colours and pictures; every font
// is half as high as the rows it writes in.

namespace {

// Indices of skin colour roles passed to Skin(); even and odd rows alternate, and the selected
// row's colour replaces both.
constexpr int kSquadEvaluationEvenRowColour = 0;
constexpr int kSquadEvaluationOddRowColour = 2;
constexpr int kSquadEvaluationSelectedRowColour = 6;
constexpr int kEvaluationPanelTitleColour = 1;
// Pixels kept clear at a left-aligned cell's left edge, and also the gap between two skill
// pictures.
constexpr int kSquadEvaluationCellPadding = 4;
// The characterisation's font shrinks by this many tenths of a point at a time.
constexpr int kStripShrinkTenths = 5;
// Side in pixels of one skill picture in g_bmpSkills; a drawn picture is never larger.
constexpr int kSquadEvaluationSkillCell = 24;
// Source corner of the close picture in g_bmpDButtons; its size comes from the layout's close
// rectangle.
constexpr Point kSquadEvaluationClosePicture{0, 0};

// In column order, matching the cells PaintPlayerRow fills.
constexpr const char* kSquadEvaluationHeadings[SquadEvaluationLayout::kColumnCount] = {
    "pos.", "name", "points", "benefit", "cost per point", "contract"};

// The three moods of a contract and where each one's pictures begin.
constexpr int kSquadEvaluationUnhappyBelow = 70;
// Satisfaction from 70 up to 100 counts as content, 101 and above as happy.
constexpr int kContentBelow = 101;
constexpr int kMostMoodPictures = 3;

Colour SquadEvaluationRowColour(int row) {
    return Skin(row % 2 == 0 ? kSquadEvaluationEvenRowColour : kSquadEvaluationOddRowColour);
}

// The cell is taken by value, so the padding does not move the caller's rectangle.
void DrawSquadEvaluationLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kSquadEvaluationCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// Tenths of a percent: 725 gives "72.5 %", -73 gives "-7.3 %".
std::string Permille(int v) { return Format("%d.%d %%", v / 10, std::abs(v) % 10); }

}  // namespace

// The layout is recomputed on every paint, so a resized window is laid out afresh; Save and
// Restore leave the caller's context as it was.
void CSquadEvaluationDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutSquadEvaluation(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, "players evaluation");
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    PaintTable(dc);
    PaintDetail(dc);
    dc.BitBlt(layout_.close.left, layout_.close.top, layout_.close.Width(), layout_.close.Height(), g_bmpDButtons,
              kSquadEvaluationClosePicture.x, kSquadEvaluationClosePicture.y, RasterOp::Copy);
    dc.Restore(saved);
}

// The header buttons, the row fills and the bar's gradient cover what they replace.
void CSquadEvaluationDlg::RepaintTable() {
    DeviceContext dc(&Surface());
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    PaintTable(dc);
}

// Row 1 shows entry scrollPos_; the loop ends after seven rows or at the end of the list. With
// scrollPos_ 3 and 8 listed, rows 1 to 5 show entries 3 to 7.
void CSquadEvaluationDlg::PaintTable(DeviceContext& dc) const {
    dc.SelectFont(FontForHeight(layout_.RowHeight()));
    PaintHeader(dc);
    for (int row = 1; row < SquadEvaluationLayout::kTableRows && scrollPos_ + row - 1 < evaluation_.Listed(); ++row)
        PaintPlayerRow(dc, row, scrollPos_ + row - 1);
    PaintScrollBar(dc);
}

void CSquadEvaluationDlg::PaintHeader(DeviceContext& dc) const {
    const Rect head = layout_.Row(0);
    for (int c = 0; c < SquadEvaluationLayout::kColumnCount; ++c)
        DrawCushionButton(layout_.Cell(c, head), kSquadEvaluationHeadings[c], Skin(kHeadColour), dc, kShadeLimit);
}

// PaintTable passes only entries below Listed(); entry is the rank in the order, i the index into
// the evaluation's own arrays.
void CSquadEvaluationDlg::PaintPlayerRow(DeviceContext& dc, int row, int entry) const {
    const Rect r = layout_.Row(row);
    dc.FillRect(r, entry == selected_ ? Skin(kSquadEvaluationSelectedRowColour) : SquadEvaluationRowColour(row));
    const CPlayer& p = *ListedPlayer(entry);
    const size_t i = evaluation_.order[static_cast<size_t>(entry)];
    DrawSquadEvaluationLeft(dc, Format("%d.", entry + 1), layout_.Cell(0, r));
    DrawSquadEvaluationLeft(dc, p.GetDisplayName(true), layout_.Cell(1, r));
    DrawSquadEvaluationLeft(dc, Format("%u p", evaluation_.points[i]), layout_.Cell(2, r));
    DrawSquadEvaluationLeft(dc, Permille(evaluation_.ratings[i]), layout_.Cell(3, r));
    // Unlike the other text columns this one is centred, without padding.
    dc.DrawText(Format("%u \x80", evaluation_.costPerPoint[i]), layout_.Cell(4, r), TextCentred);
    PaintMood(dc, layout_.Cell(5, r), evaluation_.satisfaction[i]);
}

// Kind 2 is the glum face below 70 %, kind 1 the content one up to 100 %,
// kind 0 the happy one above; more of a kind the further into its range.
void CSquadEvaluationDlg::PaintMood(DeviceContext& dc, const Rect& cell, int satisfaction) const {
    // Satisfaction 65 gives kind 2, 85 kind 1, 120 kind 0.
    const int kind = satisfaction < kSquadEvaluationUnhappyBelow ? 2 : satisfaction < kContentBelow ? 1 : 0;
    // Counted in tens from each kind's base of 100 - 30 * kind: kind 1 starts at 70, so 75 gives
    // one face, 85 two and 95 three; values below the base give one.
    const int count = std::clamp((satisfaction - (100 - 30 * kind)) / 10 + 1, 1, kMostMoodPictures);
    // The faces are square, as high as the cell, and centred across it.
    const int side = cell.Height();
    int left = cell.left + (cell.Width() - count * side) / 2;
    // Kind 2 uses the glummest face's cell; each lower kind steps one icon cell to the left.
    const Point face{kGlummestFace.x - kIconCell * (2 - kind), kGlummestFace.y};
    for (int i = 0; i < count; ++i, left += side)
        DrawMaskedIcon(dc, {left, cell.top, left + side, cell.top + side}, {kSatisfactionMask, face});
}

// The track is always filled; the thumb shows only when more than seven players are listed.
void CSquadEvaluationDlg::PaintScrollBar(DeviceContext& dc) const {
    const Rect& bar = layout_.scrollBar;
    FillGradientRectHorz(bar, Skin(kBarColour), true, kShadeLimit, dc);
    const int listed = evaluation_.Listed();
    if (listed <= kShownPlayers)
        return;
    const int side = bar.Width();
    // The last scroll position puts the thumb at the bottom. With a bar 200 high, a side of 20, 17
    // listed and scrollPos_ 5: 180 * 5 / 10 = 90 below the top.
    const int y = bar.top + (bar.Height() - side) * scrollPos_ / (listed - kShownPlayers);
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}

// The player's label in the strip above, in the panels' font; then both
// panels: a title row, then label left and value right on alternating
// grounds; a value of 0 leaves its cell empty.
void CSquadEvaluationDlg::PaintDetail(DeviceContext& dc) const {
    // Without a player at the selected entry nothing of the detail is drawn.
    const CPlayer* p = ListedPlayer(selected_);
    if (!p)
        return;
    const size_t index = evaluation_.order[static_cast<size_t>(selected_)];
    const PointsBreakdown points = BreakDownPoints(*p, index, evaluation_);
    const auto benefit = BreakDownBenefit(*p, evaluation_);
    // The strip between the list and the panels is lower than a row: its
    // characterisation takes the largest size whose line fits the strip,
    // descenders and all.
    Font strip = FontForHeight(layout_.DetailRowHeight());
    dc.SelectFont(strip);
    // The loop also stops once the size is no more than kStripShrinkTenths, even if the line still
    // overflows.
    while (strip.tenthsOfPoint > kStripShrinkTenths && dc.LineHeight() > layout_.strip.Height()) {
        strip.tenthsOfPoint -= kStripShrinkTenths;
        dc.SelectFont(strip);
    }
    std::string label;
    p->MakeCharacterisation(label, evaluation_.AverageStrength(), evaluation_.matchDaysPlayed);
    dc.DrawText(label, layout_.strip, TextCentred);
    // The panels use the row font without the strip's shrinking.
    dc.SelectFont(FontForHeight(layout_.DetailRowHeight()));
    for (const bool right : {false, true}) {
        const Rect title = layout_.PanelRow(right, 0);
        FillGradientRect(title, Skin(kEvaluationPanelTitleColour), false, kShadeLimit, dc);
        dc.DrawText(right ? "benefit" : "points", title, TextCentred);
        for (int line = 0; line < kBreakdownLines; ++line) {
            const Rect r = layout_.PanelRow(right, line + 1);
            dc.FillRect(r, SquadEvaluationRowColour(line));
            const BreakdownLine& l = (right ? benefit : points.lines)[static_cast<size_t>(line)];
            dc.DrawText(l.label, r, TextLeft | TextVCenter | TextSingleLine);
            if (l.value == 0)
                continue;
            // The benefit panel's first line always reads "100,0 %" whatever its value; points are
            // whole numbers, padded away from the right edge.
            const bool normal = right && line == 0;
            dc.DrawText(normal ? "100,0 %" : right ? Permille(l.value) : Format("%d  ", l.value), r,
                        TextRight | TextVCenter | TextSingleLine);
        }
    }
    // The skill line's pictures stand after its label.
    const Rect skills = layout_.PanelRow(false, 6);
    // A picture is as high as the row, but never more than 24 pixels.
    const int side = std::min(skills.Height(), kSquadEvaluationSkillCell);
    // The pictures start a quarter of the way across, to the right of the label.
    int left = skills.left + skills.Width() / 4;
    for (const SkillPicture& s : points.skills) {
        dc.StretchBlt(Rect{left, skills.top, left + side, skills.top + side}, g_bmpSkills,
                      Rect{s.column * kSquadEvaluationSkillCell, s.row * kSquadEvaluationSkillCell,
                           (s.column + 1) * kSquadEvaluationSkillCell, (s.row + 1) * kSquadEvaluationSkillCell},
                      RasterOp::Copy);
        // Each picture is followed by the same gap as the cell padding.
        left += side + kSquadEvaluationCellPadding;
    }
}

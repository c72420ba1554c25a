/*
 * Paints the youth or amateur dialog. OnPaint draws the title band, the background and the close
 * picture, then either the three youth divisions or the single amateur list, depending on
 * youthMode_. While drawing, it stores closeRect_, listRects_ and scrollBarRects_, which the
 * accessors expose until the next paint. RedrawYouthDivision and RedrawAmateurList repaint one
 * list straight onto the dialog's surface and reuse those stored rects, so a full paint must come
 * first. Each list starts at its own scrollPos_ entry; youth rows index team_->youth through
 * divisionLists_, and amateur rows come from AmateurPool().
 */
#include <algorithm>

#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageParts.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/squad/YouthAmateurDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// The dialog paints itself in the skin's colours and pictures; every font
// is sized from the height of what it writes.

namespace {

constexpr int kYouthPaintTitleHeight = 30;
constexpr int kYouthPaintHeadColour = 3;
constexpr int kYouthPaintTitleRowColour = 1;
constexpr int kYouthPaintEvenRowColour = 3;
constexpr int kYouthPaintOddRowColour = 4;
constexpr int kYouthPaintFrameColour = 3;
// The amateur list's frame has a fixed ring count, whereas a division's shadow scales with its row
// unit.
constexpr int kYouthPaintFrameRings = 4;
// A division's shadow is a quarter of the dialog's unit wide.
constexpr int kYouthDivisionShadowPerUnit = 4;
constexpr int kYouthPaintCellPadding = 4;
constexpr int kYouthPaintAmateurUnits = 20;
// Pixels kept free between the amateur list's box and the bottom of the content area.
constexpr int kYouthPaintListBottomRoom = 70;
// Indexed by division number and drawn centred in each division's title row.
constexpr const char* kDivisionTitles[kYouthDivisionCount] = {"youth-team u17", "youth-team u15", "youth-team u13"};

struct YouthPaintColumn {
    // Width in multiples of the caller's unit width; 0 makes the column reach the right edge.
    const char* title;
    int widths;  // 0 the rest
};
// Fixed units 3+1+1+1+1 = 7 on a unit of box width / 9, so costs takes whatever is left after the
// scroll bar column.
constexpr YouthPaintColumn kYouthPaintYouthColumns[] = {{"name", 3}, {"strength", 1}, {"talent", 1}, {"age", 1}, {"pos", 1}, {"costs", 0}};
// Fixed units 3+1+1+1 = 6 on a unit of (box width − r) / 7, so the position column gets about one
// unit plus the rounding remainder.
constexpr YouthPaintColumn kYouthPaintAmateurColumns[] = {{"name", 3}, {"strength", 1}, {"talent", 1}, {"age", 1}, {"pos", 0}};
// Indexes the vector returned by YouthPaintCells; kYouthPaintCosts exists only among the youth
// columns.
enum YouthPaintCell : size_t { kYouthPaintName, kYouthPaintStrength, kYouthPaintTalent, kYouthPaintAge, kYouthPaintPosition, kYouthPaintCosts };

template <size_t N>
std::vector<Rect> YouthPaintCells(const YouthPaintColumn (&columns)[N], int left, int right, int width, int top, int height) {
    std::vector<Rect> cells;
    for (const YouthPaintColumn& c : columns) {
        const int end = c.widths == 0 ? right : left + c.widths * width;
        cells.push_back({left, top, end, top + height});
        left = end;
    }
    return cells;
}

// Draws no knob when the whole list fits. Otherwise position 0 puts the side × side knob at the
// bar's top and scrollable puts it at the bottom. Example: bar 100 tall, side 20, scrollable 4,
// position 2 gives y = top + 80 × 2 / 4 = top + 40.
void YouthPaintDrawKnob(DeviceContext& dc, const Rect& bar, int side, int position, int scrollable) {
    if (scrollable <= 0)
        return;
    // A list that lost players while scrolled to its end would put the knob below the bar.
    const int y = bar.top + (bar.Height() - side) * std::min(position, scrollable) / scrollable;
    DrawScrollBarCell(dc, Rect{bar.left, y, bar.left + side, y + side}, kScrollThumbCell);
}

// The player's cells that both lists share.
void YouthPaintDrawPlayerCells(DeviceContext& dc, const CPlayer& p, const std::vector<Rect>& cells, int rowHeight) {
    // The talent badge is four fifths of the row height, leaving a margin inside the cell.
    DrawTalentBadge(dc, cells[kYouthPaintTalent], p.GetTalent(), rowHeight * 4 / 5);
    dc.DrawText(Format("%d", p.GetAge()), cells[kYouthPaintAge], TextCentred);
    dc.DrawText(PositionCode(p.GetPosition()), cells[kYouthPaintPosition], TextCentred);
}

// A heading cell as a cushion with its title at half the cushion's height,
// smaller only where the title would be cut.
void YouthPaintDrawHeading(DeviceContext& dc, const Rect& cell, const char* title) {
    // The cushion is drawn with an empty label so that the title can be drawn with the fitted font
    // instead.
    DrawCushionButton(cell, "", Skin(kYouthPaintHeadColour), dc, kShadeLimit);
    FittingTenths(dc, {title}, cell.Width() - 2 * kYouthPaintCellPadding, kTenthsPerPixelOfHeight * cell.Height());
    dc.DrawText(title, cell, TextCentred);
}

}  // namespace

void CYouthAmateurDlg::OnPaint(DeviceContext& dc) {
    // The saved state is restored at the end, so none of these settings outlive the paint.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    const Rect band{client.left, client.top, client.right, client.top + kYouthPaintTitleHeight};
    DrawDialogTitle(dc, band, youthMode_ ? "youth division" : "amateur division");
    DrawDialogBackground(dc, Rect{client.left, band.bottom, client.right, client.bottom});
    // The close rect is computed afresh on every paint from the client rect, using the finance
    // detail dialog's placement.
    closeRect_ = CFinanceDetailDlg::ClosePictureRect(client);
    CFinanceDetailDlg::DrawClosePicture(dc, closeRect_);
    if (youthMode_)
        DrawYouthDivisions(dc);
    else
        DrawAmateurList(ContentRect(), dc);
    dc.Restore(saved);
}

void CYouthAmateurDlg::DrawYouthDivisions(DeviceContext& dc) {
    const Rect content = ContentRect();
    // The content is cut into ninths of its height and twelfths of its width. Each division is 2h
    // tall, and the divisions start h/2, 3.5h and 6.5h down. Example: content 270 tall gives h =
    // 30, tops at 15, 105 and 195, each box 60 tall.
    const int h = content.Height() / 9;
    const int w = content.Width() / 12;
    for (int d = 0; d < kYouthDivisionCount; ++d) {
        const int top = content.top + h / 2 + 3 * h * d;
        const Rect box{content.left + w, top, content.right - 2 * w, top + 2 * h};
        listRects_[static_cast<size_t>(d)] = box;
        // The shadow is a quarter of h wide.
        DrawShadowFrame(box, h / kYouthDivisionShadowPerUnit, Skin(kYouthPaintFrameColour), kShadeLimit, dc);
        DrawYouthDivision(d, dc);
    }
}

void CYouthAmateurDlg::DrawYouthDivision(int division, DeviceContext& dc) {
    const auto i = static_cast<size_t>(division);
    const Rect& box = listRects_[i];
    // The box holds five rows: title, headings, and kYouthRows player rows. Example: a 60-pixel
    // box gives 12-pixel rows.
    const int row = box.Height() / 5;
    const std::vector<uint8_t>& list = divisionLists_[i];
    const int length = static_cast<int>(list.size());
    const Rect title{box.left, box.top, box.right, box.top + row};
    FillGradientRect(title, Skin(kYouthPaintTitleRowColour), false, kShadeLimit, dc);
    FittingTenths(dc, {kDivisionTitles[division]}, title.Width(), kTenthsPerPixelOfHeight * row);
    dc.DrawText(kDivisionTitles[division], title, TextCentred);
    // The scroll bar is one row wide at the box's left. It runs from below the headings to the
    // bottom, so player rows start one row further right.
    scrollBarRects_[i] = {box.left, title.bottom + row, box.left + row, box.bottom};
    const int width = box.Width() / 9;
    std::vector<Rect> heads = YouthPaintCells(kYouthPaintYouthColumns, box.left + row, box.right, width, title.bottom, row);
    for (size_t c = 0; c < heads.size(); ++c)
        YouthPaintDrawHeading(dc, heads[c], kYouthPaintYouthColumns[c].title);
    dc.SelectFont(FontForHeight(row));
    for (int k = 0; k < kYouthRows; ++k) {
        const int at = scrollPos_[i] + k;
        const int top = title.bottom + row * (k + 1);
        const Rect line{box.left + row, top, box.right, top + row};
        // The stripe follows the absolute index, so each player keeps its colour while scrolling.
        // Rows past the list are still filled, which blanks whatever a redraw would otherwise
        // leave there.
        FillGradientRect(line, Skin(at % 2 == 0 ? kYouthPaintEvenRowColour : kYouthPaintOddRowColour), false, kShadeLimit, dc);
        if (at >= length)
            continue;
        // The division list stores byte indices into team_->youth, not players.
        const CPlayer& p = *team_->youth[list[static_cast<size_t>(at)]];
        const std::vector<Rect> cells = YouthPaintCells(kYouthPaintYouthColumns, line.left, line.right, width, top, row);
        // A star marks a player carrying the kTrialFromYouth trait.
        const std::string mark = p.styleTraits & CPlayer::kTrialFromYouth ? "*" : "";
        dc.DrawText(mark + p.GetDisplayName(false), cells[kYouthPaintName], TextLeft | TextVCenter | TextSingleLine);
        dc.DrawText(Format("%d", p.GetStrengthClass()), cells[kYouthPaintStrength], TextCentred);
        YouthPaintDrawPlayerCells(dc, p, cells, row);
        // A zero salary shows "-" instead of an amount.
        dc.DrawText(p.GetSalary() == 0 ? std::string("-") : FormatEuros(p.GetSalary()), cells[kYouthPaintCosts], TextCentred);
    }
    const Rect& bar = scrollBarRects_[i];
    FillGradientRectHorz(bar, Skin(kYouthPaintFrameColour), true, kShadeLimit, dc);
    // Scrolling stops when the last player reaches the last row. Example: 5 players give a range
    // of 0..2.
    YouthPaintDrawKnob(dc, bar, row, scrollPos_[i], length > kYouthRows ? length - kYouthRows : 0);
}

void CYouthAmateurDlg::DrawAmateurList(const Rect& content, DeviceContext& dc) {
    // The row unit is a twentieth of the content height. The box is inset two units on three sides
    // and ends kYouthPaintListBottomRoom pixels above the bottom.
    const int r = content.Height() / kYouthPaintAmateurUnits;
    const Rect box{content.left + 2 * r, content.top + 2 * r, content.right - 2 * r, content.bottom - kYouthPaintListBottomRoom};
    // Amateur mode reuses slot 0 of listRects_ and scrollBarRects_, since only one mode is painted
    // at a time.
    listRects_[0] = box;
    DrawShadowFrame(box, kYouthPaintFrameRings, Skin(kYouthPaintFrameColour), kShadeLimit, dc);
    const PlayerList& pool = AmateurPool();
    const int size = static_cast<int>(pool.size());
    const int width = (box.Width() - r) / 7;
    const std::vector<Rect> heads = YouthPaintCells(kYouthPaintAmateurColumns, box.left + r, box.right, width, box.top, r);
    for (size_t c = 0; c < heads.size(); ++c)
        YouthPaintDrawHeading(dc, heads[c], kYouthPaintAmateurColumns[c].title);
    scrollBarRects_[0] = {box.left, box.top + r, box.left + r, box.bottom};
    dc.SelectFont(FontForHeight(r));
    // This counts the whole rows that fit in the box, less the heading row.
    const int rows = box.Height() / r - 1;
    for (int k = 0; k < rows; ++k) {
        const int at = scrollPos_[0] + k;
        const int top = box.top + r * (k + 1);
        const Rect line{box.left + r, top, box.right, top + r};
        FillGradientRect(line, Skin(at % 2 == 0 ? kYouthPaintEvenRowColour : kYouthPaintOddRowColour), false, kShadeLimit, dc);
        if (at >= size)
            continue;
        const CPlayer& p = *pool[static_cast<size_t>(at)];
        const std::vector<Rect> cells = YouthPaintCells(kYouthPaintAmateurColumns, line.left, line.right, width, top, r);
        dc.DrawText(p.GetDisplayName(false), cells[kYouthPaintName], TextLeft | TextVCenter | TextSingleLine);
        // With an amateur team a strength class is shown. Without one, defence and attack icons
        // each take an r-square centred in one half of the strength cell, and each is drawn only
        // when its rating is positive. Example: cell width 40, r 10 puts defence at +5..+15 and
        // attack at +25..+35.
        if (hasAmateurTeam_) {
            dc.DrawText(Format("%d", p.GetStrengthClass()), cells[kYouthPaintStrength], TextCentred);
        } else {
            int attack = 0;
            int defence = 0;
            p.GetAttackDefenceRatings(attack, defence);
            const Rect s = cells[kYouthPaintStrength];
            const int half = s.Width() / 2;
            if (defence > 0)
                DrawRatingIcon(dc, Rect{s.left + (half - r) / 2, top, s.left + (half + r) / 2, top + r}, false, defence);
            if (attack > 0)
                DrawRatingIcon(dc, Rect{s.left + half + (half - r) / 2, top, s.left + half + (half + r) / 2, top + r},
                               true, attack);
        }
        YouthPaintDrawPlayerCells(dc, p, cells, r);
    }
    const Rect& bar = scrollBarRects_[0];
    FillGradientRectHorz(bar, Skin(kYouthPaintFrameColour), true, kShadeLimit, dc);
    // The knob's range is computed from kAmateurRows, not from the row count above.
    YouthPaintDrawKnob(dc, bar, r, scrollPos_[0], size > kAmateurRows ? size - kAmateurRows : 0);
}

void CYouthAmateurDlg::RedrawYouthDivision(int division) {
    // Draws directly onto the dialog's surface outside a paint, reusing listRects_[division] from
    // the last DrawYouthDivisions. The draw selects its own font.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    DrawYouthDivision(division, dc);
    dc.Restore(saved);
}

void CYouthAmateurDlg::RedrawAmateurList() {
    // Recomputes the amateur box from ContentRect, so it needs no earlier layout, only the
    // surface.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    DrawAmateurList(ContentRect(), dc);
    dc.Restore(saved);
}

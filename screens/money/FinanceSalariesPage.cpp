// The players salaries page of the club finances dialog: what the squad
// has cost, what its wages come to for the season, and a list of what each
// player earns and his share of the wage bill. The list scrolls by its
// arrows, its track and the wheel, and is then drawn again alone.
#include <algorithm>

#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageFigures.h"
#include "screens/money/FinancePageParts.h"
#include "screens/market/PlayerPoolPages.h"
#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// A column of the salary list: its title and its width in sixteenths of the list.
struct SalaryColumn {
    const char* title;
    int sixteenths;  // of the list's width; the last takes the rest
};
// The given sixteenths add up to 14, so the last column gets the remaining two plus any pixels
// lost to rounding.
constexpr SalaryColumn kSalaryColumns[] = {{"name", 5},   {"pos.", 1},     {"st.", 1},   {"tal.", 1},
                                           {"salary", 2}, {"match b.", 2}, {"term", 2}, {"rel. costs", 0}};
// This must equal the number of entries in kSalaryColumns and in SalaryColumnIndex.
constexpr int kSalaryColumnCount = 8;
enum SalaryColumnIndex : int { kName, kPosition, kStrength, kTalent, kSalary, kMatchBonus, kTerm, kRelativeCosts };

// A player with a nickname is listed under it; any other player is listed under his display name.
std::string SalaryListName(const CPlayer& p) { return p.HasNickname() ? p.nickname : p.GetDisplayName(false); }

// The height of the list in row units, its header row included.
constexpr int kSalaryListUnits = 16;

// The bottom of a column whose right edge is `right`: `bottom`, or a little
// above the close picture when the column would meet it.
int ColumnBottomClearOf(const Rect& close, int right, int bottom, int unit) {
    // A column that ends left of the close picture, or above its top, keeps its bottom. Otherwise
    // it stops a quarter unit above the picture: with the picture's top at 500 and a unit of 20,
    // that is 495.
    if (right <= close.left || bottom <= close.top)
        return bottom;
    return close.top - unit / 4;
}

}  // namespace

// Draws the cost bars, then lays out the list and its scroll column and records their click
// rectangles. The list alone is drawn again later from these same rectangles.
void CFinanceDetailDlg::DrawPlayerSalariesPage(const Rect& content, DeviceContext& dc) {
    // Rectangles from the previous page are cleared, so buttons that this page does not draw stay
    // empty.
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const int unit = content.Height() / kFinancePageUnits;
    const int w = content.Width();
    FinancePageRows rows({content.left + w / 32, content.top + unit / 2, content.right - w / 32, content.bottom},
                         unit);
    dc.SelectFont(FontForHeight(unit));
    DrawFinanceHeader(rows.Next(2), forecast ? "calculated costs" : "actual costs", dc);
    const int64_t costs = forecast ? g_manager.forecastCost[CManager::kForecastPlayerCost]
                                   : team_->account.GetFigure(kCostPlayer);
    Rect bar = rows.Next(4);
    if (forecast) {
        // In forecast mode the value bar gives up its last fifth to a change button one unit high,
        // centred vertically in that part.
        DrawFinanceValueBar(FinanceBarPart(bar), costs, kFinanceHighlightColour, dc);
        const Rect part = FinanceButtonPart(bar);
        const int middle = (part.top + part.bottom) / 2;
        clickRects_[kPlayerCostsRect] = DrawFinanceButton(Rect{part.left, middle - unit / 2, part.right, middle + unit / 2},
                                                          "change", kFinanceButtonColour, dc);
        dc.SelectFont(FontForHeight(unit));
    } else {
        DrawFinanceValueBar(bar, costs, kFinanceHighlightColour, dc);
    }
    rows.Skip(1);
    DrawFinanceHeader(rows.Next(2), "probably costs", dc);
    // The second bar is the wage bill that the squad comes to for the season, whether or not
    // forecast mode is on.
    DrawFinanceValueBar(rows.Next(4), team_->CalcSquadWageBill(*league_), kFinanceHighlightColour, dc);

    // The list of 16 units ends a unit above the page's bottom. Its scroll
    // column beside it ends above the close picture, which it would
    // otherwise cover in a dialog of fewer than 30 pixels a unit.
    const Rect list{content.left + unit, content.bottom - kSalaryListUnits * unit - unit, content.right - 4 * unit,
                    content.bottom - unit};
    clickRects_[kSalaryListRect] = list;
    const int scrollLeft = list.right;
    // The scroll column is two units wide, directly right of the list.
    const int scrollBottom = ColumnBottomClearOf(closeRect_, scrollLeft + 2 * unit, list.bottom, unit);
    // The up and down arrows are two-unit squares at the column's ends, and the track fills the
    // space between them.
    clickRects_[kSalaryUpRect] = {scrollLeft, list.top, scrollLeft + 2 * unit, list.top + 2 * unit};
    clickRects_[kSalaryDownRect] = {scrollLeft, scrollBottom - 2 * unit, scrollLeft + 2 * unit, scrollBottom};
    clickRects_[kSalaryTrackRect] = {scrollLeft, list.top + 2 * unit, scrollLeft + 2 * unit, scrollBottom - 2 * unit};
    DrawScrollBarCell(dc, clickRects_[kSalaryUpRect], kScrollUpCell);
    DrawScrollBarCell(dc, clickRects_[kSalaryDownRect], kScrollDownCell);
    DrawSalaryList(list, dc);
}

// Rows keep the colour of their player's place in the squad, so a row's
// colour moves with him as the list scrolls.
void CFinanceDetailDlg::DrawSalaryList(const Rect& list, DeviceContext& dc) {
    const size_t squadSize = team_->squad.size();
    // Scroll clicks change listOffset_ without bounds, and it is clamped here on each draw, so a
    // click past either end has no visible effect.
    listOffset_ = ClampSalaryListOffset(listOffset_, squadSize);
    // The first row holds the column titles, and the players take the rows below it.
    const int rowHeight = list.Height() / kSalaryListRows;
    int edges[kSalaryColumnCount + 1];
    edges[0] = list.left;
    // Each edge is the previous one plus the column's share. With an 800-pixel list the name
    // column is 250 wide, and the last column ends exactly at the list's right edge.
    for (int c = 0; c < kSalaryColumnCount; ++c)
        edges[c + 1] = c + 1 == kSalaryColumnCount ? list.right
                                                   : edges[c] + list.Width() * kSalaryColumns[c].sixteenths / 16;
    const auto cell = [&](int column, int top) { return Rect{edges[column], top, edges[column + 1], top + rowHeight}; };

    dc.SelectFont(FontForHeight(rowHeight * 4 / 5));
    // The previous text colour is kept so that it can be restored once every row is drawn.
    const Colour text = dc.SetTextColour(Skin(kTextColour));
    FillGradientRect(Rect{list.left, list.top, list.right, list.top + rowHeight}, Skin(kFinanceValueColour), false,
                     kShadeLimit, dc);
    for (int c = 0; c < kSalaryColumnCount; ++c)
        dc.DrawText(kSalaryColumns[c].title, cell(c, list.top), TextCentred);

    const SquadCosts costs = CostsOf(*team_, league_);
    for (int row = 0; row < kSalaryPlayerRows; ++row) {
        const size_t index = static_cast<size_t>(listOffset_ + row);
        if (index >= squadSize)
            break;
        // The row index is offset by one to skip the title row.
        const int top = list.top + (row + 1) * rowHeight;
        const Rect line{list.left, top, list.right, top + rowHeight};
        const CPlayer& p = *team_->squad[index];
        FillGradientRect(line, Skin(index % 2 == 0 ? kFinanceHighlightColour : kFinanceValueColour), false,
                         kShadeLimit, dc);
        // The text colour is reset for every row, because the previous row ended with its share
        // colour.
        dc.SetTextColour(Skin(kTextColour));
        dc.DrawText(SalaryListName(p), cell(kName, top), TextCentred);
        dc.DrawText(PositionCode(p.GetPosition()), cell(kPosition, top), TextCentred);
        dc.DrawText(p.styleTraits & CPlayer::kStrengthHidden ? "?" : Format("%d", p.GetStrengthClass()),
                    cell(kStrength, top), TextCentred);
        DrawTalentBadge(dc, cell(kTalent, top), p.GetTalent(), rowHeight * 4 / 5);
        // A player on trial shows dashes for his money columns, and his share is not worked out.
        if (p.styleTraits & CPlayer::kOnTrial) {
            for (int c : {kSalary, kMatchBonus, kTerm, kRelativeCosts})
                dc.DrawText("-", cell(c, top), TextCentred);
            continue;
        }
        dc.DrawText(FormatEuros(p.GetSalary()), cell(kSalary, top), TextCentred);
        dc.DrawText(FormatEuros(p.GetBonus()), cell(kMatchBonus, top), TextCentred);
        dc.DrawText(p.IsProfessional() ? Format("%d year(s)", p.contractYears) : std::string("-"), cell(kTerm, top),
                    TextCentred);
        const RelativeCostsText share = RelativeCostsOf(costs.ShareOf(p));
        dc.SetTextColour(share.colour);
        dc.DrawText(share.text, cell(kRelativeCosts, top), TextCentred);
    }
    dc.SetTextColour(text);

    const Rect& track = clickRects_[kSalaryTrackRect];
    // The track comes from the last full page draw; while it is empty no scroll bar is drawn.
    if (track.IsEmpty())
        return;
    FillGradientRectHorz(track, Skin(kFinanceValueColour), true, kShadeLimit, dc);
    const int scrollable = static_cast<int>(squadSize) - kSalaryPlayerRows;
    // A squad that fits into the list has no thumb, and returning here also keeps the division
    // below from dividing by zero.
    if (scrollable <= 0)
        return;
    const int side = track.Width();
    // The thumb is a square of the track's width: offset 0 puts it at the top, and the largest
    // offset puts its bottom at the track's bottom.
    const int y = track.top + (track.Height() - side) * listOffset_ / scrollable;
    DrawScrollBarCell(dc, Rect{track.left, y, track.right, y + side}, kScrollThumbCell);
}

// Scrolling returns kList so that only the list is drawn again; the forecast entry returns kPage.
CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnSalariesPageClick(Point p) {
    if (clickRects_[kSalaryUpRect].Contains(p)) {
        --listOffset_;
        return Repaint::kList;
    }
    if (clickRects_[kSalaryDownRect].Contains(p)) {
        ++listOffset_;
        return Repaint::kList;
    }
    if (clickRects_[kPlayerCostsRect].Contains(p)) {
        // The entry writes the new figure straight into the manager's forecast player cost.
        if (!EnterForecastFigure("change calculated costs", g_manager.forecastCost[CManager::kForecastPlayerCost]))
            return Repaint::kNothing;
        return Repaint::kPage;
    }
    const Rect& track = clickRects_[kSalaryTrackRect];
    if (track.Contains(p) && track.Height() > 0) {
        const int squad = static_cast<int>(team_->squad.size());
        // The track is split into one band per possible first row: with 5 more players than rows
        // there are 6 bands, giving offsets 0 to 5. When the squad is no longer than the list, the
        // factor is zero or negative and the max keeps the offset at 0.
        listOffset_ = std::max((p.y - track.top) * (squad - kSalaryPlayerRows + 1) / track.Height(), 0);
        return Repaint::kList;
    }
    return Repaint::kNothing;
}

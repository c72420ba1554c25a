// The youth and the amateur division pages of the club finances dialog:
// what the divisions cost the club, more money for them (or, from the
// forecast, their calculated costs), and their players in a list that
// scrolls by its arrows, its track and the wheel.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageParts.h"
#include "screens/market/PlayerPoolPages.h"
#include "squad/AmateurPool.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// Pixels kept free right of the list for the scroll bar; the headers and value bars above the list
// stop the same distance from the right, so their right edges line up with the list's.
constexpr int kListRightRoom = 70;
// The scroll bar ends one page unit below the list area's bottom less this many pixels; with a
// unit of 20 its down arrow ends 50 pixels above the area's bottom.
constexpr int kListBottomRoom = 70;
// A list's width is cut into this many equal units by integer division, so leftover pixels stay
// blank at the right: a width of 500 gives units of 31 and leaves 4 pixels unused.
constexpr int kColumnUnits = 16;

// A column spans the units first to last, both included.
struct ListColumn {
    const char* title;
    int first;  // units of the list's width
    int last;
};
// The youth columns cover all sixteen units without a gap; their order must match DivisionColumn,
// since cells are written by that enum's values.
constexpr ListColumn kYouthColumns[] = {{"name", 0, 5},  {"strength", 6, 7}, {"tal", 8, 8},
                                        {"age", 9, 10},  {"pos.", 11, 12},    {"costs", 13, 15}};
// Unit 11 is left empty between the talent and age columns; with five entries, kCostsCell is an
// index only into the youth columns.
constexpr ListColumn kAmateurColumns[] = {{"name", 0, 7}, {"str.", 8, 9}, {"tal", 10, 10}, {"age", 12, 13},
                                          {"pos.", 14, 15}};
// Indexes both column tables and the per-column vectors built from them.
enum DivisionColumn : int { kNameCell, kStrengthCell, kTalentCell, kAgeCell, kPositionCell, kCostsCell };

// With list.left 100 and a width of 480 (unit 30), the strength column (units 6 to 7) runs from
// 280 to 340.
Rect Cell(const Rect& list, const ListColumn& c, int top, int height) {
    const int unit = list.Width() / kColumnUnits;
    return {list.left + c.first * unit, top, list.left + (c.last + 1) * unit, top + height};
}

// Always equals the width of the rect Cell returns for the same column.
int CellWidth(const Rect& list, const ListColumn& c) { return (c.last - c.first + 1) * (list.Width() / kColumnUnits); }

// Each column of a list is written in its page's size, smaller only where a
// row or one of the column's texts would otherwise be cut.
std::vector<int> ColumnTenths(DeviceContext& dc, int pageUnit, int rowHeight,
                              const std::vector<std::pair<int, std::vector<std::string>>>& columns) {
    // One size per column, in the columns' order; each starts from the smaller of the page unit
    // and the row height, so no text is taller than its row.
    std::vector<int> tenths;
    for (const auto& [width, texts] : columns)
        tenths.push_back(FittingTenths(dc, texts, width, kTenthsPerPixelOfHeight * std::min(pageUnit, rowHeight)));
    return tenths;
}

// The heading row has its bar; each player's row brings its own, and
// below the last one the page shows through.
void FillHeadingBar(const Rect& list, int rowHeight, DeviceContext& dc) {
    // Only the heading row's height is filled here.
    FillGradientRect(Rect{list.left, list.top, list.right, list.top + rowHeight}, Skin(kFinanceValueColour), false,
                     kShadeLimit, dc);
}

// The offset keeps a whole list of rows where there are that many, never
// before the first.
int ClampListOffset(int offset, int players, int rows) { return std::max(std::min(offset, players - rows), 0); }

// What an entry starts from: a figure below 0 as 0, since the entry holds
// no sign and would show it wrapped.
uint32_t NonNegative(int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, UINT32_MAX)); }

}  // namespace

// Lays out and draws the button, the list and the scroll bar, storing each rect in clickRects_,
// which OnDivisionPageClick later tests clicks against.
void CFinanceDetailDlg::PlaceDivisionList(const Rect& area, int unit, const std::string& button, DeviceContext& dc) {
    const Rect& content = area;
    // The button takes the area's left third and is 4/3 units tall.
    const int buttonTop = content.top;
    clickRects_[kDivisionButtonRect] = DrawFinanceButton(
        Rect{content.left, buttonTop, content.left + content.Width() / 3, buttonTop + unit * 4 / 3}, button,
        kFinanceButtonColour, dc);
    // The list starts one unit under the button's drawn bottom, so the button has to be drawn
    // first.
    const Rect list{content.left, clickRects_[kDivisionButtonRect].bottom + unit, content.right - kListRightRoom,
                    content.bottom};
    clickRects_[kDivisionListRect] = list;
    const int bottom = content.bottom + unit - kListBottomRoom;
    // Up arrow, down arrow and track are each two units wide; with a unit of 20, list.top 200 and
    // bottom 600 they span 200 to 240, 560 to 600 and 240 to 560.
    clickRects_[kDivisionUpRect] = {list.right, list.top, list.right + 2 * unit, list.top + 2 * unit};
    clickRects_[kDivisionDownRect] = {list.right, bottom - 2 * unit, list.right + 2 * unit, bottom};
    clickRects_[kDivisionTrackRect] = {list.right, list.top + 2 * unit, list.right + 2 * unit, bottom - 2 * unit};
    DrawScrollBarCell(dc, clickRects_[kDivisionUpRect], kScrollUpCell);
    DrawScrollBarCell(dc, clickRects_[kDivisionDownRect], kScrollDownCell);
    // Drawn last because the list also paints the track and its thumb from the rect stored just
    // above.
    DrawDivisionList(dc);
}

void CFinanceDetailDlg::DrawDivisionList(DeviceContext& dc) {
    // Every page other than the youth page gets the amateur list.
    if (PageNumber() == kYouthPage)
        DrawYouthList(clickRects_[kDivisionListRect], dc);
    else
        DrawAmateurList(clickRects_[kDivisionListRect], dc);
}

void CFinanceDetailDlg::DrawYouthPage(const Rect& content, DeviceContext& dc) {
    // Clearing every rect keeps the rects of a page drawn before from catching clicks here.
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const int u = content.Height() / kFinancePageUnits;
    const int64_t total = forecast ? g_manager.forecastCost[CManager::kForecastYouthCost]
                                   : team_->account.GetFigure(kCostYouthTeam);
    // The bar shows the costs above the youth wage bill: a total of 500000 with 300000 of wages
    // shows 200000, the same split OnDivisionPageClick offers for entry.
    const int64_t rest = total - int64_t{team_->GetYouthWageBill()};
    dc.SelectFont(FontForHeight(u));

    // The left quarter of the page, one unit in from top and bottom, holds the total and its
    // notes.
    const Rect column{content.left, content.top + u, content.left + content.Width() / 4, content.bottom - u};
    FillGradientRectHorz(column, Skin(kFinanceValueColour), true, kShadeLimit, dc);
    DrawFinanceHeader(Rect{column.left, column.top, column.right, column.top + 2 * u},
                      forecast ? "calculated total costs" : "total costs", dc);
    const Colour before = dc.SetTextColour(Skin(kTextColour));
    dc.DrawText(FormatEuros(total), Rect{column.left, column.top + 2 * u, column.right, column.top + 4 * u},
                TextCentred);
    dc.SetTextColour(before);
    // The notes stack up the column's free height, one clear of the next.
    // A loss is drawn as notes of its size: read without its sign it would
    // be a heap of billions.
    DrawMoneyNotes(static_cast<int>(std::min<int64_t>(std::llabs(total), INT32_MAX)),
                   Rect{column.left + u / 2, column.top + 4 * u, column.right - u / 2, column.bottom - u}, dc);

    const Rect right{column.right + u, content.top + u, content.right, content.bottom - u};
    DrawFinanceHeader(Rect{right.left, right.top, right.right - kListRightRoom, right.top + 2 * u},
                      "cost for youth teams", dc);
    DrawFinanceValueBar(Rect{right.left, right.top + 2 * u, right.right - kListRightRoom, right.top + 5 * u}, rest,
                        kFinanceValueColour, dc);
    // Six units down leave room for the two-unit header, the three-unit bar and one unit of gap.
    PlaceDivisionList(Rect{right.left, right.top + 6 * u, right.right, right.bottom}, u,
                      forecast ? "change amount" : "increase amount", dc);
}

void CFinanceDetailDlg::DrawAmateurPage(const Rect& content, DeviceContext& dc) {
    // Cleared for the same reason as on the youth page.
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const int u = content.Height() / kFinancePageUnits;
    const int64_t subsidy = forecast ? g_manager.forecastCost[CManager::kForecastAmateurCost]
                                     : team_->account.GetFigure(kCostAmateurTeam);
    dc.SelectFont(FontForHeight(u));
    // The amateur page has no notes column, so header, bar and list use the full width after one
    // unit of margin.
    const Rect area{content.left + u, content.top + u, content.right, content.bottom - u};
    DrawFinanceHeader(Rect{area.left, area.top, area.right - kListRightRoom, area.top + 2 * u}, "subsidy", dc);
    DrawFinanceValueBar(Rect{area.left, area.top + 2 * u, area.right - kListRightRoom, area.top + 5 * u}, subsidy,
                        kFinanceValueColour, dc);
    PlaceDivisionList(Rect{area.left, area.top + 6 * u, area.right, area.bottom}, u,
                      forecast ? "change amount" : "increase amount", dc);
}

// Rows keep the colour of their player's place in the list, so a row's
// colour moves with him as the list scrolls.
void CFinanceDetailDlg::DrawYouthList(const Rect& list, DeviceContext& dc) {
    const PlayerList& youth = team_->youth;
    const int n = static_cast<int>(youth.size());
    // Arrow and track clicks move listOffset_ without bounds, so it is clamped here before use;
    // with, say, 8 rows and 20 players an offset of 15 becomes 12.
    listOffset_ = ClampListOffset(listOffset_, n, kYouthListPlayerRows);
    // One row more than the player rows, for the heading.
    const int h = list.Height() / (kYouthListPlayerRows + 1);
    FillHeadingBar(list, h, dc);
    const int end = std::min(n, listOffset_ + kYouthListPlayerRows);
    // Each column is sized from its title plus, for name and costs, the texts on the visible rows;
    // the other columns are sized by their title alone.
    std::vector<std::pair<int, std::vector<std::string>>> columns;
    for (const ListColumn& c : kYouthColumns)
        columns.push_back({CellWidth(list, c), {c.title}});
    for (int i = listOffset_; i < end; ++i) {
        const CPlayer& p = *youth[static_cast<size_t>(i)];
        columns[kNameCell].second.push_back(p.GetDisplayName(false));
        columns[kCostsCell].second.push_back(FormatEuros(p.GetSalary()));
    }
    // The page unit comes from the dialog's content rect, so list text never exceeds the size of
    // the page's other text.
    const std::vector<int> tenths = ColumnTenths(dc, ContentRect().Height() / kFinancePageUnits, h, columns);
    // Every cell selects its column's font before drawing, since columns can differ in size.
    const auto write = [&](int column, const std::string& s, int top) {
        dc.SelectFont(Font::Point(g_fontFaceName, tenths[static_cast<size_t>(column)]));
        dc.DrawText(s, Cell(list, kYouthColumns[column], top, h), TextCentred);
    };
    const Colour text = dc.SetTextColour(Skin(kTextColour));
    for (int c = 0; c < static_cast<int>(std::size(kYouthColumns)); ++c)
        write(c, kYouthColumns[c].title, list.top);
    for (int i = listOffset_; i < end; ++i) {
        const int top = list.top + (i - listOffset_ + 1) * h;
        const CPlayer& p = *youth[static_cast<size_t>(i)];
        FillGradientRect(Rect{list.left, top, list.right, top + h},
                         Skin(i % 2 == 1 ? kFinanceHighlightColour : kFinanceValueColour), false, kShadeLimit, dc);
        write(kNameCell, p.GetDisplayName(false), top);
        write(kStrengthCell, Format("%d", p.GetStrengthClass()), top);
        // The talent column shows a badge four fifths of a row tall instead of text.
        DrawTalentBadge(dc, Cell(list, kYouthColumns[kTalentCell], top, h), p.GetTalent(), h * 4 / 5);
        write(kAgeCell, Format("%d", p.GetAge()), top);
        write(kPositionCell, PositionCode(p.GetPosition()), top);
        write(kCostsCell, FormatEuros(p.GetSalary()), top);
    }
    dc.SetTextColour(text);
    const Rect& track = clickRects_[kDivisionTrackRect];
    FillGradientRectHorz(track, Skin(kFinanceValueColour), true, kShadeLimit, dc);
    // No thumb when every player fits or the track is empty; this also keeps the divisor below
    // positive.
    if (n <= kYouthListPlayerRows || track.IsEmpty())
        return;
    // The square thumb travels the track's height less its width: with a track at 240, height 320,
    // width 40, 12 offsets beyond the first and offset 6, y is 240 + 280 * 6 / 12 = 380.
    const int y = track.top + (track.Height() - track.Width()) * listOffset_ / (n - kYouthListPlayerRows);
    DrawScrollBarCell(dc, Rect{track.left, y, track.right, y + track.Width()}, kScrollThumbCell);
}

void CFinanceDetailDlg::DrawAmateurList(const Rect& list, DeviceContext& dc) {
    // When the nation has an amateur team for the club its players show their strength class;
    // otherwise their attack and defence ratings are drawn as icons.
    const bool realTeam = FindAmateurTeam(*team_, nation_) != nullptr;
    const PlayerList& pool = AmateurPool(*team_, nation_);
    const int n = static_cast<int>(pool.size());
    // Clamped as on the youth list, against the amateur row count.
    listOffset_ = ClampListOffset(listOffset_, n, kAmateurListPlayerRows);
    const int h = list.Height() / (kAmateurListPlayerRows + 1);
    FillHeadingBar(list, h, dc);
    const int end = std::min(n, listOffset_ + kAmateurListPlayerRows);
    std::vector<std::pair<int, std::vector<std::string>>> columns;
    for (const ListColumn& c : kAmateurColumns)
        columns.push_back({CellWidth(list, c), {c.title}});
    // Only names are measured; there is no costs column here.
    for (int i = listOffset_; i < end; ++i)
        columns[kNameCell].second.push_back(pool[static_cast<size_t>(i)]->GetDisplayName(false));
    const std::vector<int> tenths = ColumnTenths(dc, ContentRect().Height() / kFinancePageUnits, h, columns);
    const auto write = [&](int column, const std::string& s, int top) {
        dc.SelectFont(Font::Point(g_fontFaceName, tenths[static_cast<size_t>(column)]));
        dc.DrawText(s, Cell(list, kAmateurColumns[column], top, h), TextCentred);
    };
    const Colour text = dc.SetTextColour(Skin(kTextColour));
    for (int c = 0; c < static_cast<int>(std::size(kAmateurColumns)); ++c)
        write(c, kAmateurColumns[c].title, list.top);
    for (int i = listOffset_; i < end; ++i) {
        const int top = list.top + (i - listOffset_ + 1) * h;
        const CPlayer& p = *pool[static_cast<size_t>(i)];
        FillGradientRect(Rect{list.left, top, list.right, top + h},
                         Skin(i % 2 == 1 ? kFinanceHighlightColour : kFinanceValueColour), false, kShadeLimit, dc);
        write(kNameCell, p.GetDisplayName(false), top);
        const Rect strength = Cell(list, kAmateurColumns[kStrengthCell], top, h);
        if (realTeam) {
            write(kStrengthCell, Format("%d", p.GetStrengthClass()), top);
        } else {
            int attack = 0;
            int defence = 0;
            p.GetAttackDefenceRatings(attack, defence);
            // Each icon is a row-high square, defence on the left and attack beside it; a rating
            // of 0 or less leaves its square blank.
            if (defence > 0)
                DrawRatingIcon(dc, Rect{strength.left, top, strength.left + h, top + h}, false, defence);
            if (attack > 0)
                DrawRatingIcon(dc, Rect{strength.left + h, top, strength.left + 2 * h, top + h}, true, attack);
        }
        DrawTalentBadge(dc, Cell(list, kAmateurColumns[kTalentCell], top, h), p.GetTalent(), h * 4 / 5);
        write(kAgeCell, Format("%d", p.GetAge()), top);
        write(kPositionCell, PositionCode(p.GetPosition()), top);
    }
    dc.SetTextColour(text);
    const Rect& track = clickRects_[kDivisionTrackRect];
    FillGradientRectHorz(track, Skin(kFinanceValueColour), true, kShadeLimit, dc);
    if (n <= kAmateurListPlayerRows || track.IsEmpty())
        return;
    const int y = track.top + (track.Height() - track.Width()) * listOffset_ / (n - kAmateurListPlayerRows);
    DrawScrollBarCell(dc, Rect{track.left, y, track.right, y + track.Width()}, kScrollThumbCell);
}

// The youth page offers and stores the youth costs without the youth
// players' salaries; the amateur page the whole subsidy.
CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnDivisionPageClick(Point p) {
    const bool youthPage = PageNumber() == kYouthPage;
    // Counted from the same sources the lists draw, so track clicks map onto the list shown.
    const int players = youthPage ? static_cast<int>(team_->youth.size())
                                  : static_cast<int>(AmateurPool(*team_, nation_).size());
    const int rows = youthPage ? kYouthListPlayerRows : kAmateurListPlayerRows;
    if (clickRects_[kDivisionButtonRect].Contains(p)) {
        // Only the youth figure includes the wage bill; the amateur subsidy is entered whole.
        const int64_t salaries = youthPage ? int64_t{team_->GetYouthWageBill()} : 0;
        if (ForecastMode()) {
            int32_t& costs = g_manager.forecastCost[youthPage ? CManager::kForecastYouthCost
                                                              : CManager::kForecastAmateurCost];
            // A forecast of 500000 with 300000 of salaries starts the entry at 200000; entering
            // 250000 stores 550000.
            uint32_t value = NonNegative(costs - salaries);
            // A cancelled entry changes nothing and repaints nothing; the credit limit caps the
            // value.
            if (!EnterFinanceValue("change subsidy", value, CreditLimit(), kForecastFigureEntry))
                return Repaint::kNothing;
            // The forecast keeps its costs in 32 bits: a larger sum would turn negative.
            costs = static_cast<int32_t>(std::min<int64_t>(value + salaries, INT32_MAX));
            return Repaint::kPage;
        }
        // Outside forecast mode the entry starts at 0 and the amount is booked as extra cost on
        // top of what is already there.
        uint32_t amount = 0;
        if (!EnterFinanceValue("increase subsidy", amount, CreditLimit(), kForecastFigureEntry))
            return Repaint::kNothing;
        team_->account.Book(youthPage ? kCostYouthTeam : kCostAmateurTeam, amount);
        return Repaint::kPage;
    }
    if (clickRects_[kDivisionUpRect].Contains(p)) {
        // Bounds are left to the clamp the next list drawing applies.
        --listOffset_;
        return Repaint::kList;
    }
    if (clickRects_[kDivisionDownRect].Contains(p)) {
        ++listOffset_;
        return Repaint::kList;
    }
    const Rect& track = clickRects_[kDivisionTrackRect];
    // The height check keeps the division below from dividing by zero.
    if (track.Contains(p) && track.Height() > 0) {
        // The track is split into players − rows + 1 slots: with 20 players, 8 rows, a track at
        // 240 of height 320 and a click at 400, the offset is 160 * 13 / 320 = 6. With fewer
        // players than rows the result is negative and becomes 0.
        listOffset_ = std::max((p.y - track.top) * (players - rows + 1) / track.Height(), 0);
        return Repaint::kList;
    }
    return Repaint::kNothing;
}

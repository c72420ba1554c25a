// The stadium page of the club finances dialog: the season's stadium costs
// and the planner of the arena's extension. The user changes a working copy
// of the arena by clicks, each change adding its price to the estimate;
// "start project" books the estimate and makes the copy the club's arena,
// its changed blocks closed for their weeks of work. From the forecast the
// plan is only an estimate: it cannot be started.
#include <algorithm>
#include <string>

#include "engine/ScreenWords.h"
#include "finance/InterestRates.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageParts.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Arena.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kChosenMarkerColour = 24;
constexpr Colour kChosenMarker = Rgb(224, 224, 128);
constexpr Colour kImproveMarker = Rgb(128, 224, 128);
// The pad's arrows, top, bottom, left and right, from the scroll bar's
// row of four arrows.
constexpr int kPadArrowRow = 160;
constexpr int kPadSides = 4;
constexpr uint32_t kRefusedFlags = MSG_MESSAGE | MSG_OK | MSG_GREEN;
constexpr int kRefusedIcon = 4;
constexpr uint8_t kNewLineFill = kBlockEmpty;

int32_t& ForecastStadiumCosts() { return g_manager.forecastCost[CManager::kForecastStadiumCost]; }

// The planner's part of the page: the drawing on the left, the column of
// the extension's choices and figures on the right.
struct PlannerShape {
    Rect name;
    Rect drawing;
    Rect column;
    Rect estimate;
};

PlannerShape ShapeOf(const Rect& area, int unit) {
    const int columnWidth = area.Width() * 7 / 20;
    const int gap = area.Width() / 32;
    const int room = area.Width() - columnWidth - gap;
    // The drawing keeps the arena's 3 : 2 and leaves room below for the
    // cost estimate.
    const int height = std::min(room * 2 / 3, area.Height() - 6 * unit);
    const int width = height * 3 / 2;
    PlannerShape s;
    s.name = {area.left, area.top, area.left + width, area.top + unit};
    s.drawing = {area.left, s.name.bottom, area.left + width, s.name.bottom + height};
    s.column = {area.left + room + gap, area.top, area.right, area.bottom};
    s.estimate = {area.left, s.drawing.bottom + unit / 2, area.left + room, area.bottom};
    return s;
}

// The marker of a choice, a circle of a unit in the middle of its row.
void DrawMarker(const Rect& row, int unit, Colour c, DeviceContext& dc) {
    const int middle = (row.left + row.right) / 2;
    DrawShadedEllipse(dc, {middle - unit / 2, row.top, middle + unit / 2, row.bottom}, c, true, true);
}

// The column's plain rows stand on the page; only its headers and the pad
// have bars.
void DrawTextRow(const Rect& row, const std::string& label, const std::string& value, DeviceContext& dc) {
    const Rect text{row.left + row.Height() / 4, row.top, row.right - row.Height() / 4, row.bottom};
    if (value.empty()) {
        dc.DrawText(label, text, TextCentred);
        return;
    }
    dc.DrawText(label, text, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, text, TextRight | TextVCenter | TextSingleLine);
}

void Tell(const char* title, const char* text) { TellPlayer({title, text, kRefusedFlags, kRefusedIcon}); }

}  // namespace

void CFinanceDetailDlg::DrawStadiumPage(const Rect& content, DeviceContext& dc) {
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const int unit = content.Height() / kFinancePageUnits;
    const int w = content.Width();
    FinancePageRows rows({content.left + w / 32, content.top + unit / 2, content.right - w / 32, content.bottom}, unit);
    dc.SelectFont(FontForHeight(unit));
    DrawFinanceHeader(rows.Next(2), forecast ? "calc. costs" : "expenses", dc);
    Rect bar = rows.Next(4);
    const int64_t costs = forecast ? ForecastStadiumCosts() : team_->account.GetFigure(kCostStadium);
    if (forecast) {
        clickRects_[kCalcCostsRect] = DrawFinanceButton(FinanceButtonPart(bar), "change", kFinanceButtonColour, dc);
        dc.SelectFont(FontForHeight(unit));
        bar = FinanceBarPart(bar);
    }
    DrawFinanceValueBar(bar, costs, kFinanceValueColour, dc);
    if (!arenaCopy_)
        return;
    rows.Skip(1);
    DrawArenaPlanner({content.left + w / 32, rows.Top(), content.right - w / 32, content.bottom - unit / 2}, unit, dc);
}

void CFinanceDetailDlg::DrawArenaPlanner(const Rect& area, int unit, DeviceContext& dc) {
    const PlannerShape s = ShapeOf(area, unit);
    dc.DrawText(arenaCopy_->GetName(), s.name, TextCentred);
    arenaCopy_->Draw(s.drawing, dc);
    DrawShadowFrame(s.drawing, unit / 4, Skin(kFinanceValueColour), kShadeLimit, dc);
    clickRects_[kArenaDrawingRect] = s.drawing;
    DrawExtensionColumn(s.column, unit, dc);

    FinancePageRows rows(s.estimate, unit);
    DrawFinanceHeader(rows.Next(2), "cost estimate", dc);
    const Rect bar = rows.Next(4);
    const int buttonsLeft = bar.right - bar.Width() / 3;
    DrawFinanceValueBar({bar.left, bar.top, buttonsLeft - unit / 2, bar.bottom}, stadiumValue_, kFinanceValueColour,
                        dc);
    const int middle = (bar.top + bar.bottom) / 2;
    clickRects_[kCancelProjectRect] =
        DrawFinanceButton({buttonsLeft, bar.top, bar.right, middle - 1}, "cancel project", kFinanceButtonColour, dc);
    if (!ForecastMode())
        clickRects_[kStartProjectRect] =
            DrawFinanceButton({buttonsLeft, middle + 1, bar.right, bar.bottom}, "start project", kFinanceButtonColour, dc);
    dc.SelectFont(FontForHeight(unit));
}

void CFinanceDetailDlg::DrawExtensionColumn(const Rect& column, int unit, DeviceContext& dc) {
    FinancePageRows rows(column, unit);
    DrawFinanceHeader(rows.Next(2), "extension of the arena", dc);
    const Rect pad = rows.Next(8);
    FillGradientRect(pad, Skin(kFinanceHighlightColour), false, kShadeLimit, dc);
    const int side = 2 * unit;
    const int middleX = (pad.left + pad.right) / 2;
    const int middleY = (pad.top + pad.bottom) / 2;
    const Rect buttons[kPadSides] = {
        {middleX - unit, pad.top, middleX + unit, pad.top + side},
        {middleX - unit, pad.bottom - side, middleX + unit, pad.bottom},
        {pad.left, middleY - unit, pad.left + side, middleY + unit},
        {pad.right - side, middleY - unit, pad.right, middleY + unit},
    };
    for (int k = 0; k < kPadSides; ++k) {
        const Rect& b = buttons[k];
        const int x = k * kScrollBarCell;
        dc.StretchBlt(b, g_bmpScrollBar, {x, kPadArrowRow, x + kScrollBarCell, kPadArrowRow + kScrollBarCell},
                      RasterOp::Copy);
        clickRects_[static_cast<size_t>(kNewTopRowRect + k)] = b;
    }

    // The column's rows follow each other without gaps, so that its last
    // row ends above the close picture.
    DrawFinanceHeader(rows.Next(2), "changes by click", dc);
    const auto choice = [&](const char* label, int kind, int area) {
        DrawTextRow(rows.Next(2), label, "", dc);
        const Rect marker = rows.Next(2);
        DrawMarker(marker, unit, listOffset_ == kind ? kChosenMarker : Skin(kChosenMarkerColour), dc);
        clickRects_[static_cast<size_t>(area)] = marker;
    };
    choice("increase number of places", kMorePlaces, kMorePlacesRect);
    choice("change to seats", kToSeats, kToSeatsRect);

    DrawFinanceHeader(rows.Next(2), "score board", dc);
    const int level = std::min<int>(arenaCopy_->GetScoreBoard(), CArena::kMaxScoreBoard);
    DrawTextRow(rows.Next(2), g_scoreBoardNames[level], "", dc);
    const Rect improve = rows.Next(2);
    DrawFinanceButton({improve.left, improve.top, improve.right - unit, improve.bottom}, "improve",
                      kFinanceButtonColour, dc);
    dc.SelectFont(FontForHeight(unit));
    // Only the marker at the button's right end answers a click.
    const Rect marker{improve.right - unit, improve.top, improve.right, improve.bottom};
    DrawShadedEllipse(dc, marker, kImproveMarker, true, true);
    clickRects_[kImproveRect] = marker;

    DrawFinanceHeader(rows.Next(2), "duration", dc);
    DrawTextRow(rows.Next(2), Format("%d week(s)", arenaCopy_->GetLongestBuildTime()), "", dc);
    DrawFinanceHeader(rows.Next(2), "places concerned", dc);
    const auto places = [&](bool seats) {
        return Format("%u (%u)", arenaCopy_->CountPlacesUnderConstruction(seats), arenaCopy_->CountPlaces(seats, true));
    };
    DrawTextRow(rows.Next(2), "bench places", places(false), dc);
    DrawTextRow(rows.Next(2), "seat places", places(true), dc);
}

// Each change is made on the copy at once and its price added to the
// estimate; a change that cannot be made adds nothing.
CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnStadiumPageClick(Point p) {
    if (clickRects_[kCalcCostsRect].Contains(p))
        return EnterForecastFigure("change calculated costs", ForecastStadiumCosts()) ? Repaint::kPage
                                                                                      : Repaint::kNothing;
    if (!arenaCopy_)
        return Repaint::kNothing;
    const int inflation = g_manager.GetInflationPermille();
    const auto add = [&](uint32_t price) {
        stadiumValue_ += price;
        return Repaint::kPage;
    };
    for (int side = 0; side < kPadSides; ++side)
        if (clickRects_[static_cast<size_t>(kNewTopRowRect + side)].Contains(p))
            return AddPlannedLine(side) ? Repaint::kPage : Repaint::kNothing;
    if (clickRects_[kMorePlacesRect].Contains(p) || clickRects_[kToSeatsRect].Contains(p)) {
        const int kind = clickRects_[kMorePlacesRect].Contains(p) ? kMorePlaces : kToSeats;
        if (listOffset_ == kind)
            return Repaint::kNothing;
        listOffset_ = kind;
        return Repaint::kPage;
    }
    if (clickRects_[kArenaDrawingRect].Contains(p)) {
        const auto block = arenaCopy_->HitTestCell(p.x, p.y, clickRects_[kArenaDrawingRect]);
        if (!block)
            return Repaint::kNothing;
        // A block turned to seats for nothing is closed all the same, which
        // the duration shows.
        return add(listOffset_ == kMorePlaces ? arenaCopy_->UpgradeBlock(block->x, block->y, inflation)
                                              : arenaCopy_->ConvertToSeats(block->x, block->y, inflation));
    }
    if (clickRects_[kImproveRect].Contains(p)) {
        const uint32_t price = arenaCopy_->UpgradeScoreBoard(inflation);
        return price > 0 ? add(price) : Repaint::kNothing;
    }
    if (clickRects_[kCancelProjectRect].Contains(p)) {
        DropProject();
        return Repaint::kPage;
    }
    if (clickRects_[kStartProjectRect].Contains(p)) {
        StartProject();
        return Repaint::kPage;
    }
    return Repaint::kNothing;
}

// Sides 0-3: top, bottom, left, right. The new line is closed for its
// weeks of work by asking its price.
bool CFinanceDetailDlg::AddPlannedLine(int side) {
    const bool top = side == 0, bottom = side == 1, left = side == 2, right = side == 3;
    if (!arenaCopy_->AddGridLine(top, left, bottom, right, kNewLineFill))
        return false;
    stadiumValue_ += arenaCopy_->GetGridLineCost(top, bottom, left, right, true, g_manager.GetInflationPermille());
    return true;
}

void CFinanceDetailDlg::StartProject() {
    CFinance& account = team_->account;
    if (arenaCopy_->GetCapacity() <= account.GetSeasonTicketsSold()) {
        Tell("not enough seats", "You need seats for the season tickets. You can't rebuild your arena like that.");
        return DropProject();
    }
    const uint32_t income = account.CalcSeasonIncome(*league_, *team_, g_interestRates.investmentBase);
    if (stadiumValue_ > account.CalcCreditLimit(income, team_->capital, true)) {
        Tell("not enough money", "Your club doesn't have enough funds for that project, it is cancelled.");
        return DropProject();
    }
    account.Book(kCostStadium, stadiumValue_);
    stadiumValue_ = 0;
    team_->arena.CopyFrom(*arenaCopy_);
}

void CFinanceDetailDlg::DropProject() {
    stadiumValue_ = 0;
    arenaCopy_->CopyFrom(team_->arena);
}

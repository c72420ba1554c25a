#include "screens/squad/YearPlanScreen.h"

#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/YearPlanChart.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kYearPlanButtonShade = 16;
constexpr int kPastRowColour = 42;
constexpr int kComingRowColour = 41;
// Rows are darkened by up to this much at their edges, lightest in the middle.
constexpr int kYearPlanRowShade = 16;
constexpr int kRowFontUnits = 5;
constexpr int kYearPlanPlanButtonsPerColumn = 9;
constexpr int kPageCell = 50;
constexpr int kLastPageCellX = 250;
// The table's columns in twentieths: week number, plan, condition.
constexpr int kYearPlanColumnParts = 20;
constexpr int kWeekColumn = 3;
constexpr int kPlanColumn = 14;
// "0/0" and the like say that nothing was recorded.
constexpr size_t kShortestRecord = 3;

int RowHeightTenths(const Rect& table) { return table.Height() * 10 / kWeeksPerPlanPage; }

int WeekOfRow(int row) { return row + kWeeksPerPlanPage * g_planPage + 1; }

Rect YearPlanRowRect(const Rect& table, int row) {
    const int h10 = RowHeightTenths(table);
    return {table.left, table.top + h10 * row / 10, table.right, table.top + h10 * (row + 1) / 10};
}

Rect TableRect(const Rect& r) {
    return {r.left + r.Width() / 2, r.top + r.Height() / 5, r.right, r.bottom - r.Height() / 14};
}

// A skin channel below the step would otherwise wrap to a bright line.
Colour Lowered(Colour c, int d) {
    return Rgb(std::max(RedOf(c) - d, 0), std::max(GreenOf(c) - d, 0), BlueOf(c));
}

// Each row lightest in its middle; a row too low for a step stays flat. The
// rows' rounding leaves a line or two at the table's foot: they are shaded
// as the start of a further row, so that no line of the table is left out.
void ShadeRows(DeviceContext& dc, const Rect& table, int currentWeek) {
    const int half = RowHeightTenths(table) / 10 / 2;
    const int step = half > 0 ? 160 / half / 10 : 0;
    for (int row = 0; row <= kWeeksPerPlanPage; ++row) {
        const Rect rr = YearPlanRowRect(table, row);
        const Colour c = g_skinColours[WeekOfRow(row) < currentWeek ? kPastRowColour : kComingRowColour];
        for (int y = rr.top; y < std::min(rr.bottom, table.bottom); ++y) {
            const int fromEdge = std::min(y - rr.top, rr.bottom - 1 - y);
            dc.FillRect({table.left, y, table.right, y + 1},
                        Lowered(c, std::max(kYearPlanRowShade - step * fromEdge, 0)));
        }
    }
}

std::string YearPlanConditionText(int week, int currentWeek) {
    const auto w = static_cast<size_t>(week);
    if (week >= currentWeek || w >= g_manager.weeklyFreshness.size())
        return "-/-";
    const std::string text = Format("%d/%d", g_manager.weeklyFreshness[w], g_manager.weeklyFitness[w]);
    return text.size() <= kShortestRecord ? "-/-" : text;
}

struct YearPlanColumns {
    Rect week, plan, condition;
};

YearPlanColumns YearPlanColumnsOf(const Rect& band) {
    const int cw = band.Width() / kYearPlanColumnParts;
    const int planLeft = band.left + kWeekColumn * cw;
    const int conditionLeft = planLeft + kPlanColumn * cw;
    return {{band.left, band.top, planLeft, band.bottom},
            {planLeft, band.top, conditionLeft, band.bottom},
            {conditionLeft, band.top, conditionLeft + kWeekColumn * cw, band.bottom}};
}

void DrawYearPlanHeader(DeviceContext& dc, const Rect& table) {
    const YearPlanColumns c =
        YearPlanColumnsOf({table.left, table.top - RowHeightTenths(table) / 10, table.right, table.top});
    dc.DrawText("weno.", c.week, TextCentred);
    dc.DrawText("training", c.plan, TextCentred);
    dc.DrawText("fr/fi", c.condition, TextCentred);
}

// The header's titles stand centred; the rows' texts at their columns' left.
void DrawYearPlanRows(const CTeam& team, DeviceContext& dc, const Rect& table, int currentWeek) {
    for (int row = 0; row < kWeeksPerPlanPage; ++row) {
        const int week = WeekOfRow(row);
        const int plan = team.trainingPlan[static_cast<size_t>(week - 1)];
        const YearPlanColumns c = YearPlanColumnsOf(YearPlanRowRect(table, row));
        constexpr unsigned kRowText = TextLeft | TextVCenter | TextSingleLine;
        dc.DrawText(Format("%d", week), c.week, kRowText);
        dc.DrawText(plan == 0 ? "---" : WeekPlanName(plan), c.plan, kRowText);
        dc.DrawText(YearPlanConditionText(week, currentWeek), c.condition, kRowText);
    }
}

void DrawPageButton(DeviceContext& dc, const Rect& r, const Rect& table) {
    const int s = r.bottom - table.bottom;
    ScreenButton(kPlanPageButton) = {table.left, table.bottom, table.left + s, r.bottom};
    const int x = kLastPageCellX - kPageCell * g_planPage;
    dc.StretchBlt(ScreenButton(kPlanPageButton), g_bmpTButtons, {x, 0, x + kPageCell, kPageCell}, RasterOp::Copy);
}

void InvertSelectedRow(DeviceContext& dc, const Rect& table) {
    const int row = g_planWeek - 1 - kWeeksPerPlanPage * g_planPage;
    // Week 53's row lies below the table: nothing is inverted.
    if (g_planWeek > 0 && row >= 0 && row < kWeeksPerPlanPage)
        dc.InvertRect(YearPlanRowRect(table, row));
}

// Nine buttons a column below the chart, plans 1-9 in the first.
void DrawYearPlanButtons(DeviceContext& dc, const Rect& r, const Rect& table) {
    const Rect block{table.left - r.Width() / 2, table.top + table.Height() / 2, table.right - r.Width() / 2,
                     table.bottom};
    const int bw = block.Width() / 2;
    const int bh = block.Height() / kYearPlanPlanButtonsPerColumn;
    for (int plan = 1; plan <= kWeekPlanCount; ++plan) {
        const int left = block.left + (plan - 1) / kYearPlanPlanButtonsPerColumn * bw;
        const int top = block.top + (plan - 1) % kYearPlanPlanButtonsPerColumn * bh;
        ScreenButton(plan) = {left, top, left + bw - 2, top + bh - 2};
        DrawBevelButton(ScreenButton(plan), WeekPlanName(plan), g_skinColours[kButtonColour], dc, kYearPlanButtonShade);
    }
}

// The assistant coach's button stands beside the reset; without him it is
// not there to be hit.
void DrawResetAndAssistant(const CTeam& team, DeviceContext& dc, const Rect& r, const Rect& table) {
    const int s = r.bottom - table.bottom;
    const Rect start{table.left + s, table.bottom, table.right, r.bottom};
    const int w = start.Width();
    const int h = start.Height();
    Rect reset{start.left + w / 25, start.top + h / 4, start.right - w / 2 - w / 25, start.bottom - h / 4};
    g_resetTrainingButtonRect = reset;
    const Colour c = g_skinColours[kButtonColour];
    DrawBevelButton(reset, "reset training", c, dc, kYearPlanButtonShade);
    g_planAssistantButtonRect = {};
    if (!team.HasAssistantCoach())
        return;
    reset.Offset(w / 2, 0);
    g_planAssistantButtonRect = reset;
    DrawBevelButton(reset, "assistant coach", c, dc, kYearPlanButtonShade);
}

// The selected week takes the plan and the selection moves on to the next
// week, stopping at the last.
bool AssignPlan(CTeam& team, int plan) {
    // A season of 53 weeks selects a week past the plan's 52.
    if (g_planWeek < 1 || g_planWeek < GetCurrentSeasonWeek() || g_planWeek > kTrainingWeeks)
        return false;
    team.SetWeekPlan(g_planWeek, plan);
    g_planWeek = std::min(g_planWeek + 1, kTrainingWeeks);
    return true;
}

// The rows' rounding leaves a few pixels at the table's foot, which belong
// to its last row, not to a week of the other page. A past week keeps the
// selection as it was; the click is answered with a repaint all the same.
bool SelectWeekAt(const Rect& table, int y) {
    const int h10 = RowHeightTenths(table);
    // A window a few pixels high has rows of no height.
    if (h10 <= 0)
        return false;
    const int week = WeekOfRow(std::min((y - table.top) * 10 / h10, kWeeksPerPlanPage - 1));
    if (week >= GetCurrentSeasonWeek())
        g_planWeek = std::min(week, kTrainingWeeks);
    return true;
}

bool HandleClick(CTeam& team, Point p) {
    if (ScreenButton(kPlanPageButton).Contains(p)) {
        g_planPage = 1 - g_planPage;
        return true;
    }
    if (g_screenListRect.Contains(p))
        return SelectWeekAt(g_screenListRect, p.y);
    for (int plan = 1; plan <= kWeekPlanCount; ++plan)
        if (ScreenButton(plan).Contains(p))
            return AssignPlan(team, plan);
    if (g_resetTrainingButtonRect.Contains(p)) {
        team.ClearPlansFromCurrentWeek();
        return true;
    }
    if (g_planAssistantButtonRect.Contains(p) && team.HasAssistantCoach()) {
        team.MakeYearlyTrainingPlan(false);
        team.LoadCurrentWeekTraining();
        return true;
    }
    return false;
}

}  // namespace

void DrawYearPlanScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int currentWeek = GetCurrentSeasonWeek();
    const Rect table = TableRect(rect);
    g_screenListRect = table;
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    ShadeRows(dc, table, currentWeek);
    dc.SelectFont(Font::Point(g_fontFaceName, kRowFontUnits * (RowHeightTenths(table) / 10)));
    if (full)
        DrawYearPlanHeader(dc, table);
    DrawYearPlanRows(team, dc, table, currentWeek);
    DrawPageButton(dc, rect, table);
    InvertSelectedRow(dc, table);
    if (full) {
        DrawYearPlanButtons(dc, rect, table);
        DrawConditionChart(dc, table, currentWeek);
    }
    DrawResetAndAssistant(team, dc, rect, table);
}

bool OnYearPlanClick(CTeam& team, Point p, bool* redrawBackground) {
    if (!HandleClick(team, p))
        return false;
    *redrawBackground = false;
    return true;
}

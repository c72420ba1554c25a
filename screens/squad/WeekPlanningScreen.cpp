#include "screens/squad/WeekPlanningScreen.h"

#include <algorithm>

#include "screens/squad/DefenceSystemButtons.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/TrainingPlanDlg.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/SkinColourRoles.h"
#include "world/Team.h"

namespace {

constexpr int kWeekPlanningGridColumns = 5;
constexpr int kGridRows = 3;
constexpr int kGaugesPerRow = 5;
constexpr int kPlanButtonsPerColumn = 9;
constexpr int kWeekPlanningConditionGauges = 2;
constexpr int kConditionTop = 5;
constexpr int kGaugeGap = 2;

Rect& PlanButton(int plan) { return g_screenButtonRects[static_cast<size_t>(kFirstWeekPlanButton - 1 + plan)]; }
Rect& UnitRect(int unit) { return g_lineupCardRects[static_cast<size_t>(unit)]; }

int WeekPlanningUnit(const Rect& r) { return r.Height() / kScreenUnitsPerHeight; }
Rect UnitArea(const Rect& r) {
    return {r.left, r.top + r.Height() / 3 - WeekPlanningUnit(r), r.right, r.bottom - r.Height() / 3};
}
Rect LowerBand(const Rect& r) { return {r.left, r.bottom - r.Height() / 3, r.right, r.bottom}; }
// The gauges' block: the right two thirds of the lower band below its caption.
Rect GaugeBlock(const Rect& r) {
    const Rect band = LowerBand(r);
    Rect block{band.left + band.Width() / 3, band.top, band.right, band.bottom};
    block.top += block.Height() / 10;
    return block;
}

// Rows of a third of the units each; a short last row stands in the middle.
void LayOutUnits(const Rect& area, int units) {
    const int cw = area.Width() / kWeekPlanningGridColumns, rh = area.Height() / kGridRows;
    const int side = std::min(cw, rh);
    const int inset = (cw - side) / 2;
    const int perRow = (units + 2) / kGridRows;
    // Without units in the week the rows below would divide by zero.
    if (perRow <= 0)
        return;
    const int lastRow = (units - 1) / perRow;
    for (int i = 0; i < units; ++i) {
        const int row = i / perRow, column = i % perRow;
        int start = area.left + (kWeekPlanningGridColumns - perRow) * (cw / 2);
        const int inRow = row == lastRow ? units - lastRow * perRow : perRow;
        start += (perRow - inRow) * (cw / 2);
        const int left = start + inset + column * cw, top = area.top + row * rh;
        UnitRect(i) = Rect{left, top, left + side, top + rh};
    }
}

void DrawUnits(CTeam& team, DeviceContext& dc, const Rect& r) {
    const Rect area = UnitArea(r);
    team.FillTubeBand(g_skinColours[kPanelColour], area, dc);
    const int units = UnitsPerWeekInRow();
    LayOutUnits(area, units);
    for (int i = 0; i < units; ++i)
        CTeam::DrawTrainingUnitIcon(g_weekTrainingRow[static_cast<size_t>(i)], UnitRect(i), dc);
}

// Both captions in the small font: the title's would reach into the plan
// buttons below.
void DrawCaptions(DeviceContext& dc, const Rect& r) {
    const Rect band = LowerBand(r);
    const Rect right{band.left + band.Width() / 3, band.top, band.right, band.bottom};
    dc.SelectFont(Font::Point(g_fontFaceName, right.Height() / 2));
    dc.DrawText("training week", band, TextLeft | TextTop | TextSingleLine);
    dc.DrawText("training condition", right, TextCenter | TextTop | TextSingleLine);
}

void DrawSkillGauges(const CTeam& team, DeviceContext& dc, const Rect& r) {
    const Rect block = GaugeBlock(r);
    const int w = block.Width() / kGaugesPerRow, h = block.Height() / 2;
    for (int skill = 0; skill < kTrainedSkills; ++skill) {
        const int left = block.left + (skill % kGaugesPerRow) * w, top = block.top + (skill / kGaugesPerRow) * h;
        team.DrawAttributeComparison(skill, true, dc, {left, top, left + w, top + h});
    }
}

// Freshness and fitness in the top right corner, as wide as a skill gauge,
// over the whole squad: the week's training works on every player, lined
// up or not.
void DrawConditionGauges(const CTeam& team, DeviceContext& dc, const Rect& r, bool full) {
    const Rect block = GaugeBlock(r);
    const int w = block.Width() / kGaugesPerRow, h = block.Height() / 2 * 3 / 2;
    Rect gauge{r.right - 21 * w / 10, r.top + kConditionTop, r.right - 21 * w / 10 + w, r.top + kConditionTop + h};
    for (int kind = kGaugeFreshness; kind < kGaugeFreshness + kWeekPlanningConditionGauges; ++kind) {
        // A new value must not stand over the old one.
        if (!full)
            RestoreScreenFrame(dc, r, kScreenWeekPlanning, gauge);
        team.DrawConditionGauge(kind, true, dc, gauge);
        gauge.Offset(w + kGaugeGap, 0);
    }
}

// Two columns of nine below the lower band's caption; the week's plan is
// shown pressed.
void DrawPlanButtons(CTeam& team, DeviceContext& dc, const Rect& r) {
    const Rect band = LowerBand(r);
    const Rect block{band.left, band.top + band.Height() / 10, band.left + r.Width() / 3, band.bottom};
    const int w = block.Width() / 2, h = block.Height() / kPlanButtonsPerColumn;
    for (int plan = 1; plan <= kWeekPlanCount; ++plan) {
        const int column = (plan - 1) / kPlanButtonsPerColumn, row = (plan - 1) % kPlanButtonsPerColumn;
        const int left = block.left + column * w, top = block.top + row * h;
        PlanButton(plan) = Rect{left, top, left + w, top + h};
        DrawScreenButton(dc, PlanButton(plan), WeekPlanName(plan));
    }
    const int current = team.CurrentWeekPlan();
    // A damaged plan byte past the buttons would invert another rectangle.
    if (current >= 1 && current <= kWeekPlanCount)
        dc.InvertRect(PlanButton(current));
}

// The first unit under the point, -1 when none.
int UnitAt(Point p) {
    const int units = UnitsPerWeekInRow();
    for (int i = 0; i < units; ++i)
        if (UnitRect(i).Contains(p))
            return i;
    return -1;
}

int PlanAt(Point p) {
    for (int plan = 1; plan <= kWeekPlanCount; ++plan)
        if (PlanButton(plan).Contains(p))
            return plan;
    return 0;
}

}  // namespace

void DrawWeekPlanningScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    KeepTools keep(dc);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    if (full) {
        DrawCaptions(dc, rect);
        DrawSkillGauges(team, dc, rect);
    }
    DrawUnits(team, dc, rect);
    DrawConditionGauges(team, dc, rect, full);
    DrawPlanButtons(team, dc, rect);
}

// An edited unit of a free plan's week is kept in that plan.
bool OnWeekPlanningClick(CTeam& team, Point p, bool* redrawBackground) {
    if (const int unit = UnitAt(p); unit >= 0) {
        CTrainingPlanDlg dlg;
        if (dlg.EditUnit(unit, team))
            team.KeepWeekInFreePlan();
    }
    if (const int plan = PlanAt(p); plan > 0) {
        team.CurrentWeekPlan() = static_cast<uint8_t>(plan);
        team.LoadCurrentWeekTraining();
    }
    *redrawBackground = true;
    return true;
}

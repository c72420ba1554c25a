#include "screens/squad/YearPlanChart.h"

#include <algorithm>
#include <array>

#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Manager.h"

namespace {

constexpr int kFillColour = 0;
constexpr int kEdgeColour = 6;
constexpr int kYearChartLineColour = 7;
constexpr int kFreshnessColour = 60;
constexpr int kFitnessColour = 61;
constexpr int kYearChartTicks = 4;
constexpr int kMarginParts = 15;
constexpr int kFontUnits = 4;
constexpr int kGridLine = 2;
constexpr int kValueTickParts = 4;  // of the margin
constexpr std::array<int, kYearChartTicks> kValueLabels = {100, 75, 50, 25};

struct Plot {
    Rect box;
    int m = 0;
    int Left() const { return box.left + m; }
    int Bottom() const { return box.bottom - m; }
    int Width() const { return box.Width() - 2 * m; }
    int Height() const { return box.Height() - 2 * m; }
};

void YearChartLine(DeviceContext& dc, Point from, Point to) {
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// A tick and its week number at every quarter of the axis, counted from its
// right end, where the current week stands.
void DrawWeekTicks(DeviceContext& dc, const Plot& plot, int currentWeek) {
    const int cell = plot.Width() / kYearChartTicks;
    for (int i = 0; i < kYearChartTicks; ++i) {
        const int x = plot.Left() + plot.Width() - i * cell;
        YearChartLine(dc, {x, plot.Bottom()}, {x, plot.Bottom() - 3 * plot.m / 4});
        // A window a few pixels wide leaves no width to divide the weeks by.
        const int week = plot.Width() > 0 ? (x - plot.Left()) * currentWeek / plot.Width() : 0;
        dc.DrawText(Format("%d", week), {x - cell / 2, plot.Bottom(), x + cell / 2, plot.box.bottom}, TextCentred);
    }
    dc.DrawText("week", {plot.box.left + 2, plot.Bottom(), plot.Left(), plot.box.bottom},
                TextLeft | TextVCenter | TextSingleLine | TextNoClip);
}

// Each value has a short tick left of the axis and its label left of that.
void DrawValueTicks(DeviceContext& dc, const Plot& plot) {
    const int cell = plot.Height() / kYearChartTicks;
    const int tickLeft = plot.Left() - plot.m / kValueTickParts;
    // The margin left of the axis is about as wide as "100" is in the
    // chart's font: the labels take a size at which the widest fits.
    const Font font = dc.CurrentFont();
    FittingTenths(dc, {Format("%d", kValueLabels[0])}, tickLeft - plot.box.left, font.tenthsOfPoint);
    for (int i = 0; i < kYearChartTicks; ++i) {
        const int y = plot.box.top + plot.m + i * cell;
        dc.DrawText(Format("%d", kValueLabels[static_cast<size_t>(i)]),
                    {plot.box.left, y - cell / 2, tickLeft, y + cell / 2}, TextCentred);
        YearChartLine(dc, {tickLeft, y}, {plot.Left(), y});
        dc.FillRect({plot.Left(), y, plot.box.right - plot.m, y + kGridLine}, g_skinColours[kYearChartLineColour]);
    }
    dc.SelectFont(font);
}

int ValueY(const Plot& plot, int value) { return plot.Bottom() - value * (plot.Height() / 10) / 10; }

// Week w's record stands at index w; week 1's value starts the curve at
// the axis.
void DrawYearChartCurve(DeviceContext& dc, const Plot& plot, const std::array<uint8_t, CManager::kSeasonWeeks>& weeks,
               int currentWeek, Colour c) {
    const int last = std::min(currentWeek, CManager::kSeasonWeeks - 1);
    if (last < 1)
        return;
    const int step10 = plot.Width() * 10 / last;
    const int saved = dc.Save();
    dc.SelectPen(Pen::Solid(1, c));
    dc.MoveTo(plot.Left(), ValueY(plot, weeks[1]));
    for (int w = 1; w <= last; ++w)
        dc.LineTo(plot.Left() + step10 * w / 10, ValueY(plot, weeks[static_cast<size_t>(w)]));
    dc.Restore(saved);
}

}  // namespace

void DrawConditionChart(DeviceContext& dc, const Rect& table, int currentWeek) {
    const int tw = table.Width();
    Rect box{table.left - tw + tw / 20, table.top, table.right - tw - tw / 20, table.bottom - table.Height() / 2};
    box.bottom -= box.Height() / 10;
    DrawEdgedBox(dc, box, g_skinColours[kEdgeColour], g_skinColours[kFillColour]);
    const Plot plot{box, box.Width() / kMarginParts};
    const int saved = dc.Save();
    dc.SelectFont(Font::Point(g_fontFaceName, kFontUnits * plot.m));
    dc.SetTextColour(g_skinColours[kYearChartLineColour]);
    dc.SelectPen(Pen::Solid(1, g_skinColours[kYearChartLineColour]));
    YearChartLine(dc, {plot.Left(), box.top + plot.m}, {plot.Left(), plot.Bottom()});
    dc.LineTo(box.right - plot.m, plot.Bottom());
    DrawWeekTicks(dc, plot, currentWeek);
    DrawValueTicks(dc, plot);
    const Rect legend{box.left, box.top, box.right - 2, box.top + plot.m};
    dc.SetTextColour(g_skinColours[kFreshnessColour]);
    dc.DrawText("freshness", legend, TextCentred);
    dc.SetTextColour(g_skinColours[kFitnessColour]);
    dc.DrawText("fitness", legend, TextRight | TextVCenter | TextSingleLine);
    DrawYearChartCurve(dc, plot, g_manager.weeklyFreshness, currentWeek, g_skinColours[kFreshnessColour]);
    DrawYearChartCurve(dc, plot, g_manager.weeklyFitness, currentWeek, g_skinColours[kFitnessColour]);
    dc.Restore(saved);
}

#include <algorithm>

#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/WorldOverviewCharts.h"

// "team overview": a heat map of the clubs by squad size (growing to the
// right) and team strength (growing upward), each cell bevelled toward its
// neighbours, with a legend of the clubs per cell below.

namespace {

constexpr int kMapUnits = 20;       // of the area's width
constexpr int kLabelUnits = 2;   // the strength labels left of the map
constexpr int kBelowUnits = 4;   // the size labels, the caption and the legend
constexpr int kFontTenthsPerUnit = 4;
constexpr int kStripColour = 3;
constexpr Colour kLegendFrame = Rgb(64, 64, 64);
constexpr int kLegendFrameRings = 3;
constexpr int kLegendFrameShade = 64;
constexpr int kLegendParts = kHeatLevels - 1;

constexpr Colour HeatColour(int level) { return Rgb(20 + 7 * level, 50 + 11 * level, 100 + 13 * level); }

struct MapLayout {
    Rect map;
    int k;
    Rect Cell(int x, int y) const {
        return {map.left + x * map.Width() / k, map.bottom - (y + 1) * map.Height() / k,
                map.left + (x + 1) * map.Width() / k, map.bottom - y * map.Height() / k};
    }
};

void DrawHeatCells(const TeamMap& m, const MapLayout& l, DeviceContext& dc) {
    const auto heat = [&](int x, int y) {
        return x < 0 || y < 0 || x >= m.cells || y >= m.cells ? HeatColour(0) : HeatColour(m.Level(x, y));
    };
    for (int x = 0; x < m.cells; ++x)
        for (int y = 0; y < m.cells; ++y)
            DrawFourSidedBevel(heat(x, y), heat(x - 1, y), heat(x + 1, y), heat(x, y + 1), heat(x, y - 1),
                               l.Cell(x, y), dc);
}

// Each label where its bin starts, written only when it differs from the one before.
void DrawAxisLabels(const TeamMap& m, const MapLayout& l, const Rect& strip, int u, DeviceContext& dc) {
    // An empty world has no bins: its labels would read "255" on both axes.
    if (m.teams == 0)
        return;
    int previous = -1;
    for (int x = 0; x < m.cells; ++x) {
        const int size = m.SizeLabel(x);
        // A column can be narrower than its label: the label may reach over its neighbours.
        const int centre = l.Cell(x, 0).Center().x;
        if (size != previous)
            dc.DrawText(Format("%d", size), {centre - u, l.map.bottom, centre + u, l.map.bottom + u}, TextCentred);
        previous = size;
    }
    const int rowHeight = l.map.Height() / m.cells;
    if (rowHeight < u)
        SelectChartFont(dc, rowHeight);
    previous = -1;
    for (int y = 0; y < m.cells; ++y) {
        const int strength = m.StrengthLabel(y);
        const Rect cell = l.Cell(0, y);
        if (strength != previous)
            DrawRankingText(dc, Format("%d", strength), {strip.left, cell.top, strip.right, cell.bottom}, TextCenter);
        previous = strength;
    }
}

void DrawLegend(const TeamMap& m, const Rect& r, int u, DeviceContext& dc) {
    const Rect below{r.left, r.bottom - (kBelowUnits - 1) * u, r.right, r.bottom};
    DrawRankingText(dc, "team strength / size of the pool of players", {below.left, below.top, below.right, below.top + u},
                  TextCenter);
    const Rect strip{r.left + kLabelUnits * u, below.bottom - 2 * u + u / 4, r.right - kLabelUnits * u,
                     below.bottom - u};
    DrawShadowFrame(strip, kLegendFrameRings, kLegendFrame, kLegendFrameShade, dc);
    const auto boundary = [&](int i) { return strip.left + i * strip.Width() / kLegendParts; };
    for (int i = 0; i < kLegendParts; ++i)
        FillTwoColourGradient(HeatColour(i), HeatColour(i + 1), false,
                              {boundary(i), strip.top, boundary(i + 1), strip.bottom}, dc);
    int previous = -1;
    for (int i = 0; i <= kLegendParts; ++i) {
        const int count = m.LegendCount(i);
        if (count != previous)
            DrawRankingText(dc, Format("%d", count), {boundary(i) - u, strip.bottom, boundary(i) + u, below.bottom},
                          TextCenter);
        previous = count;
    }
}

}  // namespace

void DrawTeamMapChart(const TeamMap& m, const Rect& r, DeviceContext& dc) {
    const int u = r.Width() / kMapUnits;
    const Font font = Font::Point(g_fontFaceName, u * kFontTenthsPerUnit);
    dc.SelectFont(font);
    const MapLayout l{{r.left + kLabelUnits * u, r.top, r.right, r.bottom - kBelowUnits * u}, m.cells};
    const Rect strip{r.left, r.top, l.map.left, l.map.bottom};
    FillGradientRectHorz(strip, Skin(kStripColour), true, kShadeLimit, dc);
    DrawHeatCells(m, l, dc);
    DrawAxisLabels(m, l, strip, u, dc);
    dc.SelectFont(font);
    DrawLegend(m, r, u, dc);
}

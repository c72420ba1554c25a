#include <array>

#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/WorldOverviewCharts.h"

// "players age structure": a pyramid of the squad players by age, the
// oldest at the top, each bar nesting the league levels from the top
// division outside to the lowest inside around the age labels.

namespace {

constexpr int kAgeRows = kAgeBuckets + 1;  // and the legend
constexpr int kAgeUnits = 12;              // of the area's width
constexpr int kAgeBandColour = 3;
constexpr std::array<int, kLevelGroups> kLevelColours = {6, 4, 3, 1};

void DrawAgeBar(const AgeStructure& ages, int bucket, const Rect& row, int u, DeviceContext& dc) {
    const int total = ages.total[static_cast<size_t>(bucket)];
    if (total <= 0)
        return;
    // Every level narrows the bar by its own share of the variable width, so
    // the lowest level's box ends at the labels' strip.
    const int variable = row.Width() - u;
    const int width = variable * total / ages.largest + u;
    const int centre = row.Center().x;
    Rect box{centre - width / 2, row.top, centre - width / 2 + width, row.bottom};
    for (int group = 0; group < kLevelGroups; ++group) {
        const int count = ages.byLevel[static_cast<size_t>(bucket)][static_cast<size_t>(group)];
        if (count <= 0)
            continue;
        FillTubeRect(Skin(kLevelColours[static_cast<size_t>(group)]), box, dc, kShadeLimit);
        const int narrowing = variable * count / ages.largest / 2;
        box.left += narrowing;
        box.right -= narrowing;
    }
}

}  // namespace

void DrawAgeChart(const AgeStructure& ages, const Rect& r, DeviceContext& dc) {
    const int h = r.Height() / kAgeRows, u = r.Width() / kAgeUnits;
    SelectChartFont(dc, h);
    const auto row = [&](int i) { return Rect{r.left, r.top + i * h, r.right, r.top + (i + 1) * h}; };
    for (int i = 0; i < kAgeBuckets; ++i) {
        FillGradientRect(row(i), Skin(kAgeBandColour), false, kShadeLimit, dc);
        DrawAgeBar(ages, kAgeBuckets - 1 - i, row(i), u, dc);
    }
    const int centre = r.Center().x;
    const Rect strip{centre - u / 2, r.top, centre - u / 2 + u, r.top + kAgeBuckets * h};
    FillGradientRectHorz(strip, Skin(kAgeBandColour), true, kShadeLimit, dc);
    for (int i = 0; i < kAgeBuckets; ++i) {
        const int age = kYoungestAge + kAgeBuckets - 1 - i;
        const std::string label = i == 0 ? Format(">%d", age - 1) : Format("%d", age);
        DrawRankingText(dc, label, {strip.left, row(i).top, strip.right, row(i).bottom}, TextCenter);
    }
    const Rect legend = row(kAgeBuckets);
    for (int group = 0; group < kLevelGroups; ++group) {
        const Rect box{r.left + group * r.Width() / kLevelGroups, legend.top,
                       r.left + (group + 1) * r.Width() / kLevelGroups, legend.bottom};
        FillTubeRect(Skin(kLevelColours[static_cast<size_t>(group)]), box, dc, kShadeLimit);
        DrawRankingText(dc, LevelGroupName(group), box, TextCenter);
    }
}

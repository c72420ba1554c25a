/*
 * Draws the strength-share chart as alternating bands from the top class down. Even bands show a
 * class's player count with a bar scaled to the largest class. Odd bands show the development
 * points crossing the boundary between two neighbouring classes. DrawStrengthSharesChart lays out
 * the bands and hands each one to one of the two row painters.
 */
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/WorldOverviewCharts.h"

// "strength shares": the squad players of each strength class (11 at the
// top) with a bar, and between two classes the development points flowing
// up into the higher one and down into the lower one, in thousands.

namespace {

// Class rows and flow rows alternate, with one flow row between each pair of neighbouring classes:
// for 11 classes that gives 11 + 10 = 21 bands.
constexpr int kShareRows = 2 * kOverviewTopClass - 1;
constexpr int kShareUnits = 8;  // of the area's width
constexpr int kShareBandColour = 4;
constexpr int kFieldColour = 3;
constexpr int kPointsPerShownUnit = 1000;
constexpr Colour kRiseColour = Rgb(196, 255, 128);
constexpr Colour kFallColour = Rgb(255, 196, 128);

void DrawClassRow(const StrengthShares& s, int k, const Rect& label, const Rect& field, DeviceContext& dc) {
    FillGradientRect(label, Skin(kFieldColour), true, kShadeLimit, dc);
    DrawRankingText(dc, Format("%d", k), label, TextCenter);
    FillGradientRect(field, Skin(kFieldColour), false, kShadeLimit, dc);
    const int middle = field.left + field.Width() / 2;
    const int count = s.players[static_cast<size_t>(k)];
    DrawRankingText(dc, Format("%d", count), {field.left, field.top, middle, field.bottom}, TextCenter);
    // The bar fills the right half of the field in proportion to the largest class, anchored at
    // the right edge: with a half width of 200, a count of 50 and a largest class of 200, the bar
    // is 50 pixels long.
    const int length = (field.right - middle) * count / s.largest;
    FillTubeRect(Skin(kFieldColour), {field.right - length, field.top, field.right, field.bottom}, dc, kShadeLimit);
}

// Between class k + 1 above and k below.
void DrawFlowRow(const StrengthShares& s, int k, const Rect& field, DeviceContext& dc) {
    const int middle = field.left + field.Width() / 2;
    const Rect rise{field.left, field.top, middle, field.bottom};
    const Rect fall{middle, field.top, field.right, field.bottom};
    DrawShadedTriangle(kRiseColour, {rise.Center().x, rise.top}, {rise.left, rise.bottom}, {rise.right, rise.bottom},
                       kOverviewArrowShade, dc);
    DrawShadedTriangle(kFallColour, {fall.Center().x, fall.bottom}, {fall.left, fall.top}, {fall.right, fall.top},
                       kOverviewArrowShade, dc);
    // Points are shown in whole thousands, truncated, so 2500 reads 2.
    DrawRankingText(dc, Format("%d", s.up[static_cast<size_t>(k + 1)] / kPointsPerShownUnit), rise, TextCenter);
    DrawRankingText(dc, Format("%d", s.down[static_cast<size_t>(k)] / kPointsPerShownUnit), fall, TextCenter);
}

}  // namespace

void DrawStrengthSharesChart(const StrengthShares& s, const Rect& r, DeviceContext& dc) {
    const int h = r.Height() / kShareRows, u = r.Width() / kShareUnits;
    SelectChartFont(dc, h);
    for (int i = 0; i < kShareRows; ++i) {
        const int top = r.top + i * h;
        FillGradientRect({r.left, top, r.right, top + h}, Skin(kShareBandColour), false, kShadeLimit, dc);
        // Unit 0 stays a bare band, unit 1 holds the class label, and the field stops one unit
        // short of the right edge.
        const Rect field{r.left + 2 * u, top, r.right - u, top + h};
        // Band 0 is the top class. With 21 bands, band 1 gives k = 10, which is the flow between
        // classes 11 and 10, and band 20 gives class 1.
        const int k = (kShareRows - 1 - i) / 2 + 1;
        if (i % 2 == 0)
            DrawClassRow(s, k, {r.left + u, top, r.left + 2 * u, top + h}, field, dc);
        else
            DrawFlowRow(s, k, field, dc);
    }
}

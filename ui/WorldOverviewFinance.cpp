#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/Text.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/WorldOverviewCharts.h"

// "financial world": the season's money of all professional clubs in nine
// boxes on a grid of 20 × 20 cells, the balance in the centre, arrows for
// the flows between it and the others, coins for each box's share.

namespace {

constexpr int kGridCells = 20;
constexpr int kBoxCells = 6;
constexpr int kBoxStep = 7;  // a box and the separator after it
constexpr int kBoxesPerRow = 3;
constexpr std::array<int, 2> kSeparators = {6, 13};
constexpr int kCentreFirst = 7;  // the centre box's first column and row
constexpr int kCentreLast = 12;
constexpr int kInflowColour = 11;
constexpr int kOutflowColour = 13;
constexpr Colour kLossTextColour = Rgb(164, 64, 64);

constexpr int kCoinsPerColumn = 10;
static_assert(kCoinsAtMost == 3 * kCoinsPerColumn, "a picture for every column of coins");
constexpr int kCoinRisesPerBox = 12;  // a coin rises by this fraction of the box's height
constexpr Point kCoinMask{120, 80};
constexpr std::array<Point, 3> kCoinPictures = {Point{80, 80}, Point{40, 80}, Point{0, 80}};

constexpr std::array<const char*, kFinanceBoxCount> kBoxLabels = {
    "player", "media", "spectators", "employees", "", "sponsors", "investment", "transfer", "merchandise"};

struct Grid {
    Rect area;
    int cw, ch;
    int X(int column) const { return area.left + column * cw; }
    int Y(int row) const { return area.top + row * ch; }
    Rect Cells(int column, int row, int columns, int rows) const {
        return {X(column), Y(row), X(column + columns), Y(row + rows)};
    }
    Rect Box(int box) const {
        return Cells(box % kBoxesPerRow * kBoxStep, box / kBoxesPerRow * kBoxStep, kBoxCells, kBoxCells);
    }
};

// The arrow's cell and the way it points, in steps of -1, 0 or 1.
struct Arrow {
    int colour;
    int x2, y2;  // the cell's top-left corner in half cells
    int dx, dy;
};

// From the centre toward the cost boxes, then toward the centre from the
// income boxes; transfers both ways along the centre's bottom side.
constexpr std::array<Arrow, 9> kArrows = {{
    {kOutflowColour, 2 * kSeparators[0], 2 * kSeparators[0], -1, -1},                  // player
    {kOutflowColour, 2 * kSeparators[0], 2 * (kCentreFirst + 3) - 1, -1, 0},           // employees
    {kOutflowColour, 2 * kSeparators[0], 2 * kSeparators[1], -1, 1},                   // investment
    {kOutflowColour, 2 * kCentreFirst, 2 * kSeparators[1], 0, 1},                      // transfer
    {kInflowColour, 2 * (kCentreFirst + 3) - 1, 2 * kSeparators[0], 0, 1},            // media
    {kInflowColour, 2 * kSeparators[1], 2 * kSeparators[0], -1, 1},                   // spectators
    {kInflowColour, 2 * kSeparators[1], 2 * (kCentreFirst + 3) - 1, -1, 0},           // sponsors
    {kInflowColour, 2 * kSeparators[1], 2 * kSeparators[1], -1, -1},                  // merchandise
    {kInflowColour, 2 * kCentreLast, 2 * kSeparators[1], 0, -1},                      // transfer
}};

void DrawArrow(const Grid& g, const Arrow& a, DeviceContext& dc) {
    const int left = g.area.left + a.x2 * g.cw / 2, top = g.area.top + a.y2 * g.ch / 2;
    const Rect c{left, top, left + g.cw, top + g.ch};
    const Point mid = c.Center();
    // The apex on the side (or corner) it points to, the base across the other end.
    const Point apex{a.dx < 0 ? c.left : a.dx > 0 ? c.right : mid.x, a.dy < 0 ? c.top : a.dy > 0 ? c.bottom : mid.y};
    Point b1, b2;
    if (a.dx != 0 && a.dy != 0) {
        b1 = {apex.x == c.left ? c.right : c.left, apex.y};
        b2 = {apex.x, apex.y == c.top ? c.bottom : c.top};
    } else if (a.dx != 0) {
        const int x = a.dx < 0 ? c.right : c.left;
        b1 = {x, c.top};
        b2 = {x, c.bottom};
    } else {
        const int y = a.dy < 0 ? c.bottom : c.top;
        b1 = {c.left, y};
        b2 = {c.right, y};
    }
    DrawShadedTriangle(Skin(a.colour), apex, b1, b2, kOverviewArrowShade, dc);
}

// Columns of ten from the middle of the box, rising from its band; a coin
// is as large as a cell allows and the column stays inside the band: coins
// a cell wide, rising a twelfth of the box each, would climb over the box's
// label into the box above and hide its amount.
void DrawCoins(const Grid& g, const Rect& box, int coins, DeviceContext& dc) {
    const int side = std::min(g.cw, g.ch);
    const int inside = box.Height() - 2 * g.ch;
    const int rise = std::min(box.Height() / kCoinRisesPerBox, (inside - side) / (kCoinsPerColumn - 1));
    const int left = box.Center().x - g.cw * 3 / 2;
    for (int c = 0; c < coins; ++c) {
        const int x = left + c / kCoinsPerColumn * g.cw;
        const int bottom = box.bottom - g.ch - c % kCoinsPerColumn * rise;
        DrawMaskedIcon(dc, {x, bottom - side, x + side, bottom},
                       {kCoinMask, kCoinPictures[static_cast<size_t>(c / kCoinsPerColumn)]});
    }
}

void DrawBoxTexts(const Grid& g, const FinanceOverview& f, int box, const Rect& r, DeviceContext& dc) {
    const Rect top{r.left, r.top, r.right, r.top + g.ch};
    const Rect bottom{r.left, r.bottom - g.ch, r.right, r.bottom};
    int64_t value = f.thousands[static_cast<size_t>(box)];
    if (box != kFinanceBalanceBox) {
        DrawRankingText(dc, kBoxLabels[static_cast<size_t>(box)], top, TextCenter);
        DrawRankingText(dc, FormatOverviewThousands(value), bottom, TextCenter);
        return;
    }
    DrawRankingText(dc, Format("%d clubs", f.clubs), top, TextCenter);
    const bool loss = value < 0;
    DrawRankingText(dc, loss ? "loss" : "profit", r, TextCenter);
    const Colour text = dc.TextColour();
    if (loss)
        dc.SetTextColour(kLossTextColour);
    DrawRankingText(dc, FormatOverviewThousands(std::abs(value)), bottom, TextCenter);
    dc.SetTextColour(text);
}

}  // namespace

void DrawFinanceChart(const FinanceOverview& f, const Rect& r, DeviceContext& dc) {
    const Grid g{r, r.Width() / kGridCells, r.Height() / kGridCells};
    SelectChartFont(dc, g.ch);
    const Colour panel = Skin(kPanelColour);
    for (const int s : kSeparators)
        FillGradientRectHorz(g.Cells(s, 0, 1, kGridCells), panel, true, kShadeLimit, dc);
    for (const int s : kSeparators)
        FillGradientRect(g.Cells(0, s, kGridCells, 1), panel, true, kShadeLimit, dc);
    for (int box = 0; box < kFinanceBoxCount; ++box) {
        const Rect b = g.Box(box);
        DrawShadedBorder(b, panel, g.ch, dc);
        Rect inside = b;
        inside.Inflate(-g.ch, -g.ch);
        FillGradientRect(inside, panel, true, kShadeLimit, dc);
        DrawCoins(g, b, FinanceCoins(f, box), dc);
        DrawBoxTexts(g, f, box, b, dc);
    }
    for (const Arrow& a : kArrows)
        DrawArrow(g, a, dc);
}

#include <algorithm>
#include <array>

#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/TalentColours.h"
#include "ui/WorldOverviewCharts.h"

// The players as a matrix of strength classes (rows, 11 at the top) by
// talent ("youth overview", "players overview") or by league level
// ("players distribution of the leagues"): a row for each class's counts
// and one below it for their share or a bar.

namespace {

constexpr int kMatrixRows = 23;  // a heading row, then a pair of rows per class
constexpr int kMatrixColumns = 5;
constexpr int kDataColumnUnits = 4;
// The label unit and four columns of four need 17 units; the width cut into
// 16 would push the last column past the area's right edge.
constexpr int kMatrixUnits = 1 + (kMatrixColumns - 1) * kDataColumnUnits;
constexpr int kClassLabelColour = 6;
constexpr int kLevelColour = 3;
constexpr int kMatricesBarColour = 6;
// Per column its colour; a class beyond a talent's reach takes the colour
// of the column to its left.
constexpr std::array<int, kMatrixColumns> kTalentColumnColours = {6, 4, 3, 1, 0};

// Bar icons, by size: up to five of a kind stand for up to 5, 10 or 15 per cent.
constexpr Point kBarIconMask{120, 0};
constexpr int kBarIconPictureStep = 40;
constexpr int kIconsOfAKind = 5;
constexpr int kIconsAtMost = 15;

struct WorldOverviewMatricesLayout {
    Rect area;
    int h, u;
    Rect Column(int column, int row, int rows) const {
        const int left = column == 0 ? area.left : area.left + u + (column - 1) * kDataColumnUnits * u;
        const int right = column == 0 ? area.left + u : left + kDataColumnUnits * u;
        return {left, area.top + row * h, right, area.top + (row + rows) * h};
    }
};

WorldOverviewMatricesLayout LayOut(const Rect& r) { return {r, r.Height() / kMatrixRows, r.Width() / kMatrixUnits}; }

// The class a pair of rows that starts at the odd row shows.
int ClassOfRow(int row) { return (kMatrixRows - row) / 2; }
bool DarkTop(int column) { return column % 2 == 1; }
// The highest class a talent reaches.
int ClassCap(int talent) { return 2 * talent + 4; }
int TalentOfColumn(int column) { return kOverviewTalents - column; }

void DrawBarIcons(const Rect& cell, int permille, DeviceContext& dc) {
    const int n = std::min(permille / 10, kIconsAtMost);
    if (n <= 0)
        return;
    const int kind = (n - 1) / kIconsOfAKind;
    const int icons = n - kIconsOfAKind * kind;
    const int side = cell.Height();
    const int from = cell.left + cell.Width() * 2 / 3;
    // Spread over what is left right of the first icon's start, so the last
    // icon ends inside the cell rather than in the next column.
    const int step = (cell.right - from - side) / icons;
    const Point picture{(2 - kind) * kBarIconPictureStep, 0};
    for (int i = 0; i < icons; ++i)
        DrawMaskedIcon(dc, {from + i * step, cell.top, from + i * step + side, cell.bottom}, {kBarIconMask, picture});
}

}  // namespace

void DrawTalentClassChart(const TalentClassCounts& counts, const Rect& r, DeviceContext& dc) {
    const WorldOverviewMatricesLayout l = LayOut(r);
    SelectChartFont(dc, l.h);
    for (int column = 0; column < kMatrixColumns; ++column) {
        const Rect heading = l.Column(column, 0, 1);
        FillGradientRect(heading, Skin(kTalentColumnColours[static_cast<size_t>(column)]), DarkTop(column), kShadeLimit, dc);
        if (column == 0)
            continue;
        DrawShadedOctagon(g_talentColours[static_cast<size_t>(TalentOfColumn(column))], heading, dc);
    }
    for (int row = 1; row < kMatrixRows; row += 2) {
        const int s = ClassOfRow(row);
        for (int column = 0; column < kMatrixColumns; ++column) {
            const int talent = TalentOfColumn(column);
            const bool beyondReach = column > 0 && s > ClassCap(talent);
            const int colour = kTalentColumnColours[static_cast<size_t>(beyondReach ? column - 1 : column)];
            FillGradientRect(l.Column(column, row, 2), Skin(colour), DarkTop(column), kShadeLimit, dc);
            const Rect counted = l.Column(column, row, 1);
            if (column == 0) {
                DrawRankingText(dc, Format("%d", s), counted, TextCenter);
                continue;
            }
            const int count = counts.byTalent[static_cast<size_t>(talent)][static_cast<size_t>(s)];
            if (count > 0)
                DrawRankingText(dc, Format("%d", count), counted, TextCenter);
            // No player counted: every count is 0, and dividing by the total would fail.
            const int permille = counts.total > 0 ? count * 1000 / counts.total : 0;
            if (permille <= 0)
                continue;
            const Rect share = l.Column(column, row + 1, 1);
            DrawRankingText(dc, FormatOverviewPermille(permille), share, TextLeft);
            DrawBarIcons(share, permille, dc);
        }
    }
}

void DrawLevelClassChart(const LevelClassCounts& counts, const Rect& r, DeviceContext& dc) {
    const WorldOverviewMatricesLayout l = LayOut(r);
    SelectChartFont(dc, l.h);
    for (int column = 0; column < kMatrixColumns; ++column)
        DrawCushionButton(l.Column(column, 0, 1), column == 0 ? "" : LevelGroupName(column - 1), Skin(kOverviewHeadingColour),
                          dc, kShadeLimit);
    for (int row = 1; row < kMatrixRows; row += 2) {
        const int s = ClassOfRow(row);
        for (int column = 0; column < kMatrixColumns; ++column) {
            FillGradientRect(l.Column(column, row, 2), Skin(column == 0 ? kClassLabelColour : kLevelColour),
                             DarkTop(column), kShadeLimit, dc);
            const Rect counted = l.Column(column, row, 1);
            if (column == 0) {
                DrawRankingText(dc, Format("%d", s), counted, TextCenter);
                continue;
            }
            const size_t group = static_cast<size_t>(column - 1);
            const int count = counts.byLevel[group][static_cast<size_t>(s)];
            if (count <= 0)
                continue;
            DrawRankingText(dc, Format("%d", count), counted, TextCenter);
            const Rect bar = l.Column(column, row + 1, 1);
            FillTubeRect(Skin(kMatricesBarColour),
                         {bar.right - bar.Width() * count / counts.largest[group], bar.top, bar.right, bar.bottom}, dc,
                         kShadeLimit);
        }
    }
}

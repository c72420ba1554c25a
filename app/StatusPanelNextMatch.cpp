/*
 * Paints the next-match box in six stacked rows: the days line, the pairing, both sides' strength
 * marks, the sales caption, the sales marks and the sales figure. Its three painters match the
 * box's three parts, so the daily countdown, the match and the growing sales each redraw only
 * their own rows. Without a match only the days line shows, and an away match leaves the caption
 * and sales rows empty.
 */
#include "app/StatusPanel.h"

#include "ui/InfoPanelRows.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"

namespace {

constexpr IconCells kStrengthCells{{120, 0}, {80, 0}};  // each higher kind one cell to the left
constexpr IconCells kSalesCells{{440, 40}, {320, 40}};  // each higher kind one cell to the right

constexpr unsigned kRowText = TextCentred;

void PaintStrengthMarks(DeviceContext& dc, const Rect& row, IconGroup group, bool fromRight) {
    const int h = row.Height();
    // Each higher kind moves the picture one cell left while the mask stays; the icons are squares
    // one row height wide. Own marks grow from the left edge and the opponent's from the right, so
    // both share row 2.
    const IconCells cells{kStrengthCells.mask, {kStrengthCells.picture.x - kIconCell * group.kind, 0}};
    for (int i = 0; i < group.count; ++i) {
        const int left = fromRight ? row.right - (i + 1) * h : row.left + i * h;
        DrawMaskedIcon(dc, {left, row.top, left + h, row.bottom}, cells);
    }
}

// The row of that number, the first (0) telling the days to the match.
Rect MatchRow(const StatusPanelLayout& l, int number) {
    Rect row = l.firstMatchRow;
    row.Offset(0, number * row.Height());
    return row;
}

void PaintSalesMarks(DeviceContext& dc, const Rect& row, int sales) {
    const SalesMarks marks = AdvanceSalesMarks(sales);
    const int width = SalesMarkWidth(marks[0] + marks[1] + marks[2], row.Height(), row.Width());
    int left = row.left;
    for (int kind = 0; kind < static_cast<int>(marks.size()); ++kind) {
        // Thousands marks come first, then hundreds, then tens, each kind one cell further right;
        // 2345 draws two, three and four marks in one run.
        const IconCells cells{kSalesCells.mask, {kSalesCells.picture.x + kIconCell * kind, kSalesCells.picture.y}};
        for (int i = 0; i < marks[kind]; ++i, left += width)
            DrawMaskedIcon(dc, {left, row.top, left + width, row.bottom}, cells);
    }
}

}  // namespace

void PaintDaysToNextMatch(DeviceContext& dc, const StatusPanelLayout& l, const NextMatchContents& next) {
    dc.SelectFont(Font::Point(g_fontFaceName, l.matchRowTenths));
    dc.SetTextColour(g_skinColours[kTextColour]);
    dc.DrawText(next.daysLine, l.firstMatchRow, kRowText);
}

void PaintNextMatch(DeviceContext& dc, const StatusPanelLayout& l, const NextMatchContents& next) {
    if (!next.hasMatch)
        return;
    dc.SelectFont(Font::Point(g_fontFaceName, l.matchRowTenths));
    dc.SetTextColour(g_skinColours[kTextColour]);
    dc.DrawText(next.pairing, MatchRow(l, 1), kRowText);
    PaintStrengthMarks(dc, MatchRow(l, 2), next.ownStrength, false);
    PaintStrengthMarks(dc, MatchRow(l, 2), next.opponentStrength, true);
    if (!next.away)
        dc.DrawText("advance sales", MatchRow(l, 3), kRowText);
}

void PaintAdvanceSales(DeviceContext& dc, const StatusPanelLayout& l, const NextMatchContents& next) {
    if (!next.hasMatch || next.away)
        return;
    if (next.sales > 0)
        PaintSalesMarks(dc, MatchRow(l, 4), next.sales);
    dc.SelectFont(Font::Point(g_fontFaceName, l.matchRowTenths));
    dc.SetTextColour(g_skinColours[kTextColour]);
    dc.DrawText(next.salesLine, MatchRow(l, 5), kRowText);
}

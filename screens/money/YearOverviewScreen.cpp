/*
 * Draws the year overview as a balance chart with a table of 14 rows and 3 columns over it, and
 * turns clicks on that table into finance dialogs. Row 0 holds the headings, rows 1-12 come from
 * kRows and row 13 shows the gain or loss. DrawTable stores each row's label rectangle in
 * g_screenButtonRects, and OnYearOverviewClick reads those rectangles back, so a row only answers
 * clicks after a paint has stored it. A full paint empties entry 13 again once the table has been
 * drawn.
 */
#include "screens/money/YearOverviewScreen.h"

#include <array>
#include <string>

#include "platform/Text.h"
#include "screens/money/FinanceDialogs.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "screens/money/YearOverviewChart.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Finance.h"
#include "world/Team.h"

namespace {

constexpr int kYearOverviewColumns = 3;
constexpr int kCellColour = 11;
constexpr int kYearOverviewLabelColour = 12;
constexpr int kExpenseColour = 13;
constexpr int kSquareColour = 1;
constexpr int kSquareLimit = 32;
constexpr Colour kTextShadow = Rgb(96, 196, 96);
// Matches the blank entry at index 7 of kRows.
constexpr int kEmptyRow = 7;
constexpr int kNoFigure = 0;
constexpr int kNoPage = 0;

// Figure words are read through account.GetFigure; page is handed to ShowClubFinancesPage.
struct YearOverviewRow {
    const char* label;
    uint32_t revenue;  // figure word, kNoFigure for none
    uint32_t expense;
    int page;  // of the finance detail dialog
};

// Rows 1-12; row 0 holds the headings, row 13 the gain or loss.
constexpr std::array<YearOverviewRow, kYearOverviewRows - 1> kRows = {{
    {"", kNoFigure, kNoFigure, kNoPage},
    {"sponsors", kIncomeSponsors, kNoFigure, 1},
    {"spectators", kIncomeSpectators, kNoFigure, 2},
    {"media", kIncomeMedia, kNoFigure, 10},
    {"merchandise", kIncomeMerchandise, kCostMerchandise, 3},
    {"transfer", kIncomeTransfer, kCostTransfer, 8},
    {"players salaries", kNoFigure, kCostPlayer, 4},
    {"", kNoFigure, kNoFigure, kNoPage},
    {"employees", kNoFigure, kCostEmployees, 5},
    {"arena construction", kNoFigure, kCostStadium, 11},
    {"youth team", kNoFigure, kCostYouthTeam, 6},
    {"amateur team", kNoFigure, kCostAmateurTeam, 7},
    {"miscellaneous", kIncomeMiscellaneous, kCostMiscellaneous, 9},
}};

// Colours are indices into g_skinColours; a cell with empty text draws nothing at all, not even
// its bar.
struct YearOverviewCell {
    std::string text;
    int colour = kCellColour;
};

std::string FigureText(const CFinance& account, uint32_t figure) {
    // A figure is an unsigned word; "%d" would show one past 2^31 as negative.
    return figure == kNoFigure ? std::string() : Format("%u ", account.GetFigure(figure));
}

// A balance of 0 is a gain.
std::array<YearOverviewCell, kYearOverviewColumns> CellsOfRow(const CFinance& account, int row) {
    // The empty first heading leaves row 0's label cell without bar or text.
    if (row == 0)
        return {{{}, {"revenues"}, {"expenses", kExpenseColour}}};
    // The result row is tested before kRows is indexed, because kRows only holds indices 0-12.
    if (row == kYearOverviewResultRow) {
        const int32_t balance = account.GetBalance();
        const std::string figure = Format("%d ", balance);
        // The figure keeps its sign: a balance of -1500 gives "Loss" and "-1500 " in the expense
        // column.
        if (balance >= 0)
            return {{{"Gain", kYearOverviewLabelColour}, {figure}, {}}};
        return {{{"Loss", kYearOverviewLabelColour}, {}, {figure, kExpenseColour}}};
    }
    // The row number indexes kRows directly, so index 0 is a placeholder that is never read here.
    const YearOverviewRow& r = kRows[static_cast<size_t>(row)];
    return {{{r.label, kYearOverviewLabelColour},
             {FigureText(account, r.revenue)},
             {FigureText(account, r.expense), kExpenseColour}}};
}

// Integer division drops the remainder: a block 300 wide and 140 high gives cells 100 by 10, and
// row 2, column 1 spans left+100..left+200, top+20..top+30.
Rect CellRect(const Rect& block, int row, int column) {
    const int w = block.Width() / kYearOverviewColumns;
    const int h = block.Height() / kYearOverviewRows;
    return {block.left + column * w, block.top + row * h, block.left + (column + 1) * w, block.top + (row + 1) * h};
}

// An underline bar under the cell, then the text on its green shadow in
// the room the cell leaves it, smaller where that room would cut it.
void DrawCell(DeviceContext& dc, const Rect& r, const Rect& room, const YearOverviewCell& cell) {
    if (cell.text.empty())
        return;
    const int w = r.Width();
    const int h = r.Height();
    // The bar covers the middle three quarters of the width and the bottom tenth of the height.
    // With w=80 and h=20 it runs from left+10 to right-10 and from bottom-2 to bottom.
    const Rect bar{r.left + w / 8, r.bottom - h / 10, r.right - w / 8, r.bottom};
    DrawShadowedGradientRect(bar, g_skinColours[static_cast<size_t>(cell.colour)], kShadeLimit, false, false, false,
                             dc);
    Rect shadow = room;
    // The offset is at least one pixel to the right; the shadow is drawn first so the real text
    // lies over it.
    shadow.Offset(w / 64 + 1, h / 8);
    dc.SetTextColour(kTextShadow);
    DrawFittingText(dc, cell.text, shadow, TextCentred);
    dc.SetTextColour(g_skinColours[kTextColour]);
    DrawFittingText(dc, cell.text, room, TextCentred);
}

Rect TableBlock(const Rect& rect) {
    // The table is inset by one screen unit on every side.
    const int u = rect.Height() / kScreenUnitsPerHeight;
    return {rect.left + u, rect.top + u, rect.right - u, rect.bottom - u};
}

// A label is centred in its whole cell; only one that would reach under
// the square at the cell's right end stands in the room left of it.
Rect LabelRoom(DeviceContext& dc, const Rect& label, int square, const std::string& text) {
    // Centred text that is no wider than the width less two squares ends where the square begins.
    // With a width of 200 and side 20, a 160-pixel text ends at 180.
    if (square == 0 || dc.MeasureText(text).x <= label.Width() - 2 * square)
        return label;
    return {label.left, label.top, label.right - square, label.bottom};
}

Font TableFont(const Rect& block) { return Font::Point(g_fontFaceName, 3 * (block.Height() / kYearOverviewRows)); }

void DrawTable(const CTeam& team, DeviceContext& dc, const Rect& rect) {
    const Rect block = TableBlock(rect);
    dc.SelectFont(TableFont(block));
    for (int row = 0; row < kYearOverviewRows; ++row) {
        const std::array<YearOverviewCell, kYearOverviewColumns> cells = CellsOfRow(team.account, row);
        const Rect label = CellRect(block, row, 0);
        // Row 0 is stored too, but the click loop starts at row 1.
        g_screenButtonRects[static_cast<size_t>(row)] = label;
        // The empty row 7 gets no square, because its label is empty.
        const bool square = row != 0 && row != kYearOverviewResultRow && !cells[0].text.empty();
        const int h = label.Height();
        // The square spans top+h/8 to bottom-h/4, so its height equals this side; for h=24,
        // side=15.
        const int side = h - h / 8 - h / 4;
        const Rect labelRoom = LabelRoom(dc, label, square ? side : 0, cells[0].text);
        for (int column = 0; column < kYearOverviewColumns; ++column) {
            const Rect cell = CellRect(block, row, column);
            // Only the label column uses the narrowed room; every bar still spans the whole cell.
            DrawCell(dc, cell, column == 0 ? labelRoom : cell, cells[static_cast<size_t>(column)]);
        }
        if (square)
            FillRaisedRect({label.right - side, label.top + h / 8, label.right, label.bottom - h / 4},
                           g_skinColours[kSquareColour], false, kSquareLimit, dc);
    }
}

}  // namespace

void DrawYearOverviewScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int saved = dc.Save();
    // With a transparent background, the table's text does not blank the chart drawn first;
    // Restore undoes the font and mode.
    dc.SetBackMode(BackMode::Transparent);
    DrawBalanceChart(dc, rect, LastRecordedWeek());
    DrawTable(team, dc, rect);
    if (full)
        g_screenButtonRects[kYearOverviewResultRow] = {};
    dc.Restore(saved);
}

// The first entry that holds the point decides; the empty row does nothing.
bool OnYearOverviewClick(CTeam& team, Point p, bool* redrawBackground) {
    // Rows are tried in order from 1 to 13, and the first one holding the point decides.
    for (int row = 1; row <= kYearOverviewResultRow; ++row) {
        if (!g_screenButtonRects[static_cast<size_t>(row)].Contains(p))
            continue;
        *redrawBackground = true;
        if (row == kEmptyRow)
            return false;
        // The season calculation leaves the screen as it was.
        if (row == kYearOverviewResultRow) {
            ShowSeasonCalculation(team);
            return false;
        }
        // Only a category row returns true.
        ShowClubFinancesPage(team, kRows[static_cast<size_t>(row)].page);
        return true;
    }
    return false;
}

#include <algorithm>
#include <span>

#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/SeasonCalcDlg.h"
#include "screens/money/SeasonCalcRows.h"
#include "finance/SeasonForecast.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr Colour kSeasonCalcLabelColour = Rgb(200, 200, 120);
constexpr Colour kColumnColours[CSeasonCalcDlg::kColumns] = {kSeasonCalcLabelColour, Rgb(120, 200, 120),
                                                             Rgb(200, 120, 120)};
constexpr Colour kBookedBarColours[CSeasonCalcDlg::kColumns] = {0, Rgb(160, 200, 120), Rgb(200, 160, 120)};
// The text takes the upper eleven twentieths of a cell.
constexpr int kTextTwentieths = 11;
constexpr int kMarkColour = 1;
constexpr int kMarkLimit = 32;
constexpr int kSeasonCalcShadowGrey = 16;
constexpr int kTableMargin = 10;
// The close picture's corner stays free of the table.
constexpr int kCloseRoom = 70;
enum SeasonCalcColumn : int { kLabelColumn, kRevenueColumn, kExpenseColumn };


// A share of the whole as a part of the width, at most all of it; no
// share of a whole of nothing (the forecast may hold none).
int Share(int64_t part, int64_t whole, int width) {
    if (whole <= 0 || part <= 0)
        return 0;
    return static_cast<int>(std::min<int64_t>(part * width / whole, width));
}

}  // namespace

Rect CSeasonCalcDlg::Cell(const Rect& table, int row, int column) const {
    const int w = table.Width() / kColumns;
    const int h = table.Height() / kRows;
    return {table.left + column * w, table.top + row * h, table.left + (column + 1) * w, table.top + (row + 1) * h};
}

// The forecast follows the contracts, prices and expectations the user may
// have changed on the pages it opens.
void CSeasonCalcDlg::OnPaint(DeviceContext& dc) {
    RefreshSeasonForecast(g_manager, *team_, *league_);
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    const Rect band{client.left, client.top, client.right, client.top + kTitleHeight};
    DrawDialogTitle(dc, band, Caption());
    DrawDialogBackground(dc, Rect{client.left, band.bottom, client.right, client.bottom});
    closeRect_ = CFinanceDetailDlg::ClosePictureRect(client);
    CFinanceDetailDlg::DrawClosePicture(dc, closeRect_);
    PaintTable(dc, Rect{client.left + kTableMargin, band.bottom + kTableMargin, client.right - kTableMargin,
                        client.bottom - kCloseRoom});
    dc.Restore(saved);
}

void CSeasonCalcDlg::PaintTable(DeviceContext& dc, const Rect& table) {
    dc.SelectFont(FontForHeight(table.Height() / kRows * kTextTwentieths / 20));
    for (int row = 0; row < kRows; ++row)
        PaintRow(dc, table, row);
}

void CSeasonCalcDlg::PaintRow(DeviceContext& dc, const Rect& table, int row) {
    const Rect label = Cell(table, row, kLabelColumn);
    labelRects_[static_cast<size_t>(row)] = label;
    dc.SetTextColour(kSeasonCalcLabelColour);
    dc.DrawText(LabelText(row), Rect{label.left, label.top, label.right, label.top + label.Height() * kTextTwentieths / 20},
                TextCentred);
    if (forecastMode_ && row > 0) {
        const int side = label.Height() / 3;
        FillRaisedRect(Rect{label.right - side - 2, label.top + side, label.right - 2, label.bottom - side},
                       Skin(kMarkColour), false, kMarkLimit, dc);
    }
    const SeasonCalcRow& r = g_seasonCalcRows[static_cast<size_t>(row)];
    Rect revenue = Cell(table, row, kRevenueColumn);
    Rect expense = Cell(table, row, kExpenseColumn);
    Colour revenueColour = kColumnColours[kRevenueColumn];
    Colour expenseColour = kColumnColours[kExpenseColumn];
    // The headings' and the balance's texts take their own colours; the
    // bars keep their column's.
    const Colour revenueBar = revenueColour, expenseBar = expenseColour;
    if (row == 0)
        revenueColour = expenseColour = kSeasonCalcLabelColour;
    int64_t bookedIncome = 0, forecastIncome = 0, bookedCost = 0, forecastCost = 0;
    if (row == kBalanceRow) {
        // The gain or loss stands between the columns.
        const int half = revenue.Width() / 2;
        revenue = Rect{revenue.left + half, revenue.top, revenue.right + half, revenue.bottom};
        expense = Rect{expense.left - half, expense.top, expense.right - half, expense.bottom};
        // The season's end colours the booked balance by its sign; its bars
        // measure the balance and the forecast gain or loss, as magnitudes.
        if (!forecastMode_) {
            const int64_t balance = team_->account.GetBalance();
            revenueColour = expenseColour = kColumnColours[balance < 0 ? kExpenseColumn : kRevenueColumn];
            bookedIncome = bookedCost = balance < 0 ? -balance : balance;
            const int64_t forecast = g_manager.GetRevenueBalance();
            forecastIncome = forecastCost = forecast < 0 ? -forecast : forecast;
        }
    } else if (row > 0) {
        if (r.revenue >= 0) {
            bookedIncome = team_->account.GetFigure(r.revenueWord);
            forecastIncome = g_manager.forecastIncome[static_cast<size_t>(r.revenue)];
        }
        if (r.expense >= 0) {
            bookedCost = team_->account.GetFigure(r.expenseWord);
            forecastCost = g_manager.forecastCost[static_cast<size_t>(r.expense)];
        }
    }
    PaintValue(dc, revenue, {RevenueText(row), revenueColour, revenueBar}, kRevenueColumn, bookedIncome, forecastIncome);
    PaintValue(dc, expense, {ExpenseText(row), expenseColour, expenseBar}, kExpenseColumn, bookedCost, forecastCost);
}

// Each value stands over a shadowed bar of its colour; in figures mode two
// bars below show the booked figure's and the forecast's share of all the
// forecast's revenues or expenses.
void CSeasonCalcDlg::PaintValue(DeviceContext& dc, const Rect& cell, const ValueLook& look, int column,
                                int64_t booked, int64_t forecast) {
    if (look.text.empty())
        return;
    const Rect textRect{cell.left, cell.top, cell.right, cell.top + cell.Height() * kTextTwentieths / 20};
    dc.SetTextColour(look.textColour);
    dc.DrawText(look.text, textRect, TextCentred);
    const int inset = cell.Width() / 8;
    const int barHeight = std::max(cell.Height() / 10, 2);
    const Rect bar{cell.left + inset, textRect.bottom, cell.right - inset, textRect.bottom + barHeight};
    DrawShadowedGradientRect(bar, look.barColour, kSeasonCalcShadowGrey, false, false, false, dc);
    if (forecastMode_ || column == kLabelColumn)
        return;
    int64_t whole = 0;
    for (int32_t v : column == kRevenueColumn ? std::span<const int32_t>(g_manager.forecastIncome)
                                              : std::span<const int32_t>(g_manager.forecastCost))
        whole += v;
    // The shares are measured against the whole cell's width.
    const int width = cell.Width();
    const int top = bar.bottom + barHeight;
    FillTubeRect(kBookedBarColours[column],
                 Rect{cell.left, top, cell.left + Share(booked, whole, width), top + barHeight}, dc, kShadeLimit);
    FillTubeRect(kColumnColours[column],
                 Rect{cell.left, top + barHeight, cell.left + Share(forecast, whole, width), top + 2 * barHeight}, dc,
                 kShadeLimit);
}

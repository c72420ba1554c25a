/*
 * Builds the texts and click handling of the season calculation dialog; painting lives elsewhere.
 * Each cell text comes from one row of g_seasonCalcRows, which gives the forecast item index into
 * the manager's forecastIncome or forecastCost and the account figure word booked against it. Open
 * or Show stores the team, league and mode, then runs the dialog modally. In forecast mode a click
 * on a label opens the finance details on that row's page; figures mode only closes.
 */
#include "screens/money/SeasonCalcDlg.h"

#include <cstdlib>

#include "finance/FormatMoney.h"
#include "finance/SeasonForecast.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/SeasonCalcRows.h"
#include "ui/DialogUnits.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// Negative amounts get a "- " prefix before the formatted magnitude, so -1500 becomes "- " plus
// FormatMoney(1500).
std::string Signed(int64_t amount) {
    return amount < 0 ? "- " + FormatMoney(-amount) : FormatMoney(amount);
}

// In figures mode every cell reads as the booked figure followed by the forecast in brackets.
std::string WithForecast(int64_t booked, const std::string& forecast) {
    return FormatMoney(booked) + " (" + forecast + ")";
}

}  // namespace

bool CSeasonCalcDlg::Open(CTeam* team, const CLeague* league, bool forecast) {
    if (forecast)
        ComputeSeasonForecast(g_manager, *team, *league);
    return Show(team, league, forecast);
}

bool CSeasonCalcDlg::Show(CTeam* team, const CLeague* league, bool forecast) {
    team_ = team;
    league_ = league;
    forecastMode_ = forecast ? 1 : 0;
    // Label rects are cleared so clicks before the next paint match none from a previous showing.
    labelRects_.fill(Rect{});
    return CurrentModalRunner().Run(*this);
}

std::string CSeasonCalcDlg::Caption() const {
    const std::string club = team_ ? team_->name : std::string();
    return (forecastMode_ ? "calculation for the season " : "figures and calculation ") + club;
}

ModalRecord CSeasonCalcDlg::Describe() const {
    ModalRecord r;
    r.kind = "season calculation";
    r.title = Caption();
    r.extra = forecastMode_;
    return r;
}

void CSeasonCalcDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
}

std::string CSeasonCalcDlg::LabelText(int row) const {
    if (row == kBalanceRow) {
        // The word follows the forecast balance in forecast mode but the booked account balance in
        // figures mode, so the two modes can name opposite results.
        const int64_t balance = forecastMode_ ? g_manager.GetRevenueBalance() : team_->account.GetBalance();
        return balance < 0 ? "Loss" : "Gain";
    }
    return g_seasonCalcRows[static_cast<size_t>(row)].label;
}

// The gain stands in the revenue column, the loss in the expense column;
// in figures mode the booked balance takes the side of the forecast's.
std::string CSeasonCalcDlg::RevenueText(int row) const {
    const SeasonCalcRow& r = g_seasonCalcRows[static_cast<size_t>(row)];
    if (row == kBalanceRow) {
        const int64_t g = g_manager.GetRevenueBalance();
        // A forecast balance of exactly 0 fills neither column in forecast mode, because the
        // expense side needs it below 0.
        if (forecastMode_)
            return g > 0 ? FormatMoney(g) : "";
        // In figures mode a zero forecast goes to the revenue side, as g >= 0 here and g < 0 in
        // ExpenseText keep each balance in exactly one column.
        return g >= 0 ? Signed(team_->account.GetBalance()) + " (" + FormatMoney(g) + ")" : "";
    }
    if (row == 0)
        return "revenues";
    // A row with no revenue item (kNone) leaves this cell empty.
    if (r.revenue < 0)
        return "";
    const std::string forecast = FormatMoney(g_manager.forecastIncome[static_cast<size_t>(r.revenue)]);
    return forecastMode_ ? forecast : WithForecast(team_->account.GetFigure(r.revenueWord), forecast);
}

std::string CSeasonCalcDlg::ExpenseText(int row) const {
    const SeasonCalcRow& r = g_seasonCalcRows[static_cast<size_t>(row)];
    if (row == kBalanceRow) {
        const int64_t g = g_manager.GetRevenueBalance();
        if (forecastMode_)
            return g < 0 ? Signed(g) : "";
        return g < 0 ? Signed(team_->account.GetBalance()) + " (" + Signed(g) + ")" : "";
    }
    if (row == 0)
        return "expenses";
    if (r.expense < 0)
        return "";
    const std::string forecast = FormatMoney(g_manager.forecastCost[static_cast<size_t>(r.expense)]);
    return forecastMode_ ? forecast : WithForecast(team_->account.GetFigure(r.expenseWord), forecast);
}

// Rows 0 and kBalanceRow have no page and give 0.
int CSeasonCalcDlg::PageOfRow(int row) {
    if (row < 1 || row >= kBalanceRow)
        return 0;
    // The row's page is ORed with kForecastMode for the finance details dialog.
    return g_seasonCalcRows[static_cast<size_t>(row)].page | CFinanceDetailDlg::kForecastMode;
}

void CSeasonCalcDlg::OnLButtonDown(unsigned, Point p) {
    if (closeRect_.Contains(p))
        return EndModal(true);
    // In figures mode labels do not open pages.
    if (!forecastMode_)
        return;
    for (int row = 1; row < kBalanceRow; ++row) {
        if (!labelRects_[static_cast<size_t>(row)].Contains(p))
            continue;
        const int page = PageOfRow(row);
        CFinanceDetailDlg details;
        details.Open(team_, league_, g_manager.nation, &page);
        // Repainting makes OnPaint recompute the forecast from whatever the user changed in the
        // details dialog.
        Invalidate();
        return;
    }
}

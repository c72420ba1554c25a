// The transfer balance, the miscellaneous balance and the media pages of
// the club finances dialog: an income, a cost or a share, and what they
// come to. In forecast mode the user changes the forecast's figures.
#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageFigures.h"
#include "screens/money/FinancePageParts.h"
#include "ui/DialogFrame.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// The boxes stand one under the other, each a third of the page less a
// strip at its foot.
constexpr int kBalanceBoxes = 3;
constexpr int kBalanceFoot = 60;

Rect BoxOf(const Rect& content, int box) {
    const int height = (content.Height() - kBalanceFoot) / kBalanceBoxes;
    const int w = content.Width();
    return {content.left + w / 32, content.top + box * height, content.right - w / 32, content.top + (box + 1) * height};
}

// A header bar, the value bar under it and, when asked, a button below;
// gives back the button's rectangle, empty without one.
Rect DrawFigureBox(const Rect& box, int unit, const std::string& label, int64_t euros, int colour, bool button,
                   DeviceContext& dc) {
    FinancePageRows rows(box, unit);
    rows.Skip(1);
    DrawFinanceHeader(rows.Next(3), label, dc);
    DrawFinanceValueBar(rows.Next(5), euros, colour, dc);
    if (!button)
        return Rect{};
    rows.Skip(1);
    const Rect bar = rows.Next(3);
    const Rect r = DrawFinanceButton(Rect{bar.left + bar.Width() / 3, bar.top, bar.right - bar.Width() / 3, bar.bottom},
                                     "change amount", kFinanceButtonColour, dc);
    dc.SelectFont(FontForHeight(unit));
    return r;
}

}  // namespace

void CFinanceDetailDlg::DrawTransferBalancePage(const Rect& content, DeviceContext& dc) { DrawBalancePage(content, dc); }

void CFinanceDetailDlg::DrawMiscBalancePage(const Rect& content, DeviceContext& dc) { DrawBalancePage(content, dc); }

void CFinanceDetailDlg::DrawBalancePage(const Rect& content, DeviceContext& dc) {
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const BalancePageFigures f = BalanceFiguresOf(PageNumber(), team_->account, g_manager, forecast);
    const int unit = content.Height() / kFinancePageUnits;
    dc.SelectFont(FontForHeight(unit));
    clickRects_[kBalanceIncomeRect] = DrawFigureBox(BoxOf(content, 0), unit, forecast ? "calculated income" : "revenues",
                                                    f.income, kFinanceValueColour, forecast, dc);
    clickRects_[kBalanceCostsRect] = DrawFigureBox(BoxOf(content, 1), unit, forecast ? "calculated costs" : "expenses",
                                                   f.costs, kFinanceValueColour, forecast, dc);
    DrawFigureBox(BoxOf(content, 2), unit, PageTitle(PageNumber()), f.Balance(),
                  BalanceBarColour(f.Balance()), false, dc);
}

CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnBalancePageClick(Point p) {
    if (clickRects_[kBalanceIncomeRect].Contains(p))
        return EnterForecastFigure("change calculated income", ForecastIncomeOfPage(PageNumber(), g_manager))
                   ? Repaint::kPage
                   : Repaint::kNothing;
    if (clickRects_[kBalanceCostsRect].Contains(p))
        return EnterForecastFigure("change calculated costs", ForecastCostsOfPage(PageNumber(), g_manager))
                   ? Repaint::kPage
                   : Repaint::kNothing;
    return Repaint::kNothing;
}

void CFinanceDetailDlg::DrawMediaPage(const Rect& content, DeviceContext& dc) {
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const MediaPageFigures f = MediaFiguresOf(team_->account, g_manager, league_->division, forecast);
    const int unit = content.Height() / kFinancePageUnits;
    dc.SelectFont(FontForHeight(unit));
    DrawFigureBox(BoxOf(content, 0), unit, "share of TV income league", f.leagueShare, kFinanceValueColour, false, dc);
    clickRects_[kOwnTvIncomeRect] = DrawFigureBox(BoxOf(content, 1), unit,
                                                  forecast ? "calculated TV income" : "income from TV", f.ownIncome,
                                                  kFinanceValueColour, forecast, dc);
    DrawFigureBox(BoxOf(content, 2), unit, "total income", f.total, kFinanceValueColour, false, dc);
}

// The user enters the club's own part; the league's share is added again
// as the league's level gives it now.
CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnMediaPageClick(Point p) {
    if (!clickRects_[kOwnTvIncomeRect].Contains(p))
        return Repaint::kNothing;
    int32_t& media = g_manager.forecastIncome[CManager::kForecastMediaIncome];
    // Below the league's share the entry starts at 0: it takes no negative.
    auto own = static_cast<uint32_t>(std::max<int64_t>(int64_t{media} - CalcLeagueTvShare(league_->division), 0));
    if (!EnterFinanceValue("change calculated income", own, kMostForecastFigure, kForecastFigureEntry))
        return Repaint::kNothing;
    media = static_cast<int32_t>(std::min<int64_t>(int64_t{own} + CalcLeagueTvShare(league_->division), INT32_MAX));
    return Repaint::kPage;
}

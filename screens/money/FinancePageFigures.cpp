/*
 * Works out the figures that the finance dialog's spectator, balance and media pages show. Each
 * call chooses between the team's booked account and the manager's forecast fields by its forecast
 * flag. The file also holds small lookups that the pages share: an article's picture cell, the
 * text and colour of a wage share, and the clamp for the salary list's first row. The balance page
 * helpers use the transfer slots on the transfer balance page and the miscellaneous slots on any
 * other page. The two forecast accessors return references, so a value entry writes straight into
 * the manager's forecast.
 */
#include "screens/money/FinancePageFigures.h"

#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "finance/SeasonForecast.h"
#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// The salary list's colours of the relative costs, by the share from
// which each holds (tenths of a percent).
constexpr uint32_t kSmallShare = 10;
constexpr uint32_t kMiddleShare = 40;
constexpr uint32_t kLargeShare = 90;
constexpr Colour kSmallShareColour = Rgb(255, 128, 128);
constexpr Colour kMiddleShareColour = Rgb(255, 196, 128);
constexpr Colour kLargeShareColour = Rgb(216, 216, 216);
constexpr Colour kLargestShareColour = Rgb(255, 255, 128);

// Picture cells by article kind: kinds 2 and 3 swap cells, and the other kinds keep their own
// index.
constexpr int kFanArticlePictureCells[] = {0, 1, 3, 2, 4};

// Any page other than the transfer balance page counts as the miscellaneous balance.
bool IsTransferPage(int page) { return page == CFinanceDetailDlg::kTransferBalancePage; }

}  // namespace

// Booked mode splits the spectator income into season tickets and gate money. Forecast mode takes
// both incomes from the season forecast and the counts from the manager's forecast fields.
SpectatorPageFigures SpectatorFiguresOf(const CTeam& team, const CLeague& league, const CManager& manager,
                                        bool forecast) {
    const CFinance& account = team.account;
    const int64_t capacity = team.arena.GetCapacity();
    SpectatorPageFigures f;
    if (forecast) {
        const SpectatorForecast expected = ForecastSpectatorIncome(manager, team, league);
        f.matchIncome = expected.gate;
        f.seasonTicketIncome = expected.seasonTickets;
        f.average = manager.forecastSpectators;
        f.seasonTickets = manager.forecastSeasonTickets;
    } else {
        f.seasonTickets = account.GetSeasonTicketsSold();
        // The ticket price is in cents: 1000 tickets at 15000 cents come to 150000 euros a match,
        // and over 17 home matches to 2550000. Division comes before the multiplication by
        // matches, so cents are dropped per match.
        f.seasonTicketIncome = f.seasonTickets * account.GetSeasonTicketPrice() / 100 * league.GetHomeMatchCount();
        // Gate money is whatever booked spectator income is left after the season tickets, and it
        // never goes below 0.
        f.matchIncome = std::max<int64_t>(int64_t{account.GetFigure(kIncomeSpectators)} - f.seasonTicketIncome, 0);
        f.average = manager.averageHomeSpectators;
    }
    // This is negative when the average is above the arena's capacity.
    f.roomToGrow = capacity - f.average;
    return f;
}

// Kinds outside the range are clamped to the first or last kind, so the table is never read out of
// bounds.
int FanArticlePictureCell(int kind) { return kFanArticlePictureCells[std::clamp(kind, 0, kFanArticleKinds - 1)]; }

// The share is in tenths of a percent: 45 becomes "4,5" in the large-share colour, 5 becomes "0,5"
// in the small-share colour, and 90 or more gets the largest-share colour.
RelativeCostsText RelativeCostsOf(uint32_t permille) {
    Colour colour = kLargestShareColour;
    if (permille < kSmallShare)
        colour = kSmallShareColour;
    else if (permille < kMiddleShare)
        colour = kMiddleShareColour;
    else if (permille < kLargeShare)
        colour = kLargeShareColour;
    return {Format("%u,%u", permille / 10, permille % 10), colour};
}

// last is negative when the squad is shorter than the list, and the outer max then gives 0. With 3
// more players than rows, the offset stays between 0 and 3.
int ClampSalaryListOffset(int offset, size_t squadSize) {
    const int last = static_cast<int>(squadSize) - CFinanceDetailDlg::kSalaryPlayerRows;
    return std::max(std::min(offset, last), 0);
}

BalancePageFigures BalanceFiguresOf(int page, const CFinance& account, const CManager& manager, bool forecast) {
    const bool transfer = IsTransferPage(page);
    if (forecast)
        return {manager.forecastIncome[transfer ? CManager::kForecastTransferIncome
                                                : CManager::kForecastMiscellaneousIncome],
                manager.forecastCost[transfer ? CManager::kForecastTransferCost : CManager::kForecastMiscellaneousCost]};
    return {account.GetFigure(transfer ? kIncomeTransfer : kIncomeMiscellaneous),
            account.GetFigure(transfer ? kCostTransfer : kCostMiscellaneous)};
}

int32_t& ForecastIncomeOfPage(int page, CManager& manager) {
    return manager.forecastIncome[IsTransferPage(page) ? CManager::kForecastTransferIncome
                                                       : CManager::kForecastMiscellaneousIncome];
}

int32_t& ForecastCostsOfPage(int page, CManager& manager) {
    return manager.forecastCost[IsTransferPage(page) ? CManager::kForecastTransferCost
                                                     : CManager::kForecastMiscellaneousCost];
}

// In forecast mode, own income is the total minus the league share with no floor, so it goes below
// zero when the forecast total is under the share. Booked own income stops at 0.
MediaPageFigures MediaFiguresOf(const CFinance& account, const CManager& manager, int leagueLevel, bool forecast) {
    MediaPageFigures f;
    f.leagueShare = CalcLeagueTvShare(leagueLevel);
    if (forecast) {
        f.total = manager.forecastIncome[CManager::kForecastMediaIncome];
        f.ownIncome = f.total - f.leagueShare;
    } else {
        f.total = account.GetFigure(kIncomeMedia);
        f.ownIncome = f.total > f.leagueShare ? f.total - f.leagueShare : 0;
    }
    return f;
}

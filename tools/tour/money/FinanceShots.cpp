/*
 * Takes pictures of the club finances dialog and the season calculation for the user's club, over
 * the main window. ShowFinanceDialogs copies the club's account and the manager's forecast,
 * appends a loan and an investment and empties the sponsor contracts. It then opens pages through
 * ShowPage, signing a sponsor and booking half a season between pictures, and finally writes the
 * copies back. ShowPage and ShowSeasonCalc each queue Escape before Open, so every modal loop ends
 * after its first paint.
 */
#include "tools/tour/money/FinanceShots.h"

#include <array>
#include <string>

#include "app/GameView.h"
#include "finance/TaxMessage.h"
#include "finance/SponsorOffers.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/SeasonCalcDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/tour/squad/EventBoxShots.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// Appended to the account before any picture, so the finance pages show a loan and an investment
// running.
constexpr FinanceTransaction kLoan{true, 55, 24, 300000};
constexpr FinanceTransaction kInvestment{false, 40, 12, 120000};
// Half a season's bookings, so that the pages show figures of every size:
// the transfers at a loss, the rest at a gain.
constexpr struct {
    FinanceCategory category;
    uint32_t amount;
} kHalfSeason[] = {{kIncomeSpectators, 412600}, {kIncomeTransfer, 180000}, {kIncomeMerchandise, 64350},
                   {kIncomeMedia, 131000},      {kIncomeMiscellaneous, 23800}, {kCostPlayer, 702400},
                   {kCostTransfer, 265000},     {kCostMerchandise, 18900},     {kCostMiscellaneous, 9700}};
constexpr int kSeasonTicketsSold = 1850;
constexpr int kHomeAverage = 3920;
// Only the amount in the tax box's message; it is never booked to the account.
constexpr int kTourTax = 96000;
// These pages are drawn a second time with kForecastMode set, after every page has been drawn from
// the bookings.
constexpr int kPagesWithForecast[] = {CFinanceDetailDlg::kSpectatorsPage,      CFinanceDetailDlg::kMerchandisePage,
                                      CFinanceDetailDlg::kSalariesPage,        CFinanceDetailDlg::kEmployeesPage,
                                      CFinanceDetailDlg::kYouthPage,           CFinanceDetailDlg::kAmateurPage,
                                      CFinanceDetailDlg::kTransferBalancePage, CFinanceDetailDlg::kMiscBalancePage,
                                      CFinanceDetailDlg::kMediaPage};

// The forecast as the game had it before the dialogs reckoned anew.
struct Forecast {
    std::array<int32_t, CManager::kForecastIncomeItems> income{};
    std::array<int32_t, CManager::kForecastCostItems> cost{};
    int32_t spectators = 0;
    int32_t seasonTickets = 0;
    int32_t poolParticipants = 0;

    int32_t averageHomeSpectators = 0;
    std::array<int32_t, kFanArticleKinds> stock{};
    std::array<int32_t, kFanArticleKinds> sold{};

    // The braces follow member order, so a field added to the struct must be added here in the
    // same place, and in PutBack.
    static Forecast Of(const CManager& m) {
        return {m.forecastIncome,          m.forecastCost,          m.forecastSpectators, m.forecastSeasonTickets,
                m.forecastPoolParticipants, m.averageHomeSpectators, m.merchandiseStock,  m.merchandiseSold};
    }
    // Writes back each field, so the forecast, the crowd average and the fan article counts are as
    // they were before any dialog recomputed them.
    void PutBack(CManager& m) const {
        m.forecastIncome = income;
        m.forecastCost = cost;
        m.forecastSpectators = spectators;
        m.forecastSeasonTickets = seasonTickets;
        m.forecastPoolParticipants = poolParticipants;
        m.averageHomeSpectators = averageHomeSpectators;
        m.merchandiseStock = stock;
        m.merchandiseSold = sold;
    }
};

// The page objects live only while the dialog is open, so the picture is
// taken at its last paint.
class PicturedFinanceDetailDlg : public CFinanceDetailDlg {
public:
    void OnPaint(DeviceContext& dc) override {
        CFinanceDetailDlg::OnPaint(dc);
        picture = Surface();
    }
    Bitmap picture;
};

// Each dialog runs on the window system until its first paint, then
// Escape closes it.
Bitmap ShowPage(HeadlessGameWindow& game, CTeam& club, int page) {
    PicturedFinanceDetailDlg dlg;
    // Queued before Open, because Open runs the modal loop and returns only after it ends; the
    // picture is read from dlg afterwards.
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(&club, g_manager.league, g_manager.nation, &page);
    return DialogOverWindow(game.View().Surface(), dlg.picture);
}

Bitmap ShowSeasonCalc(HeadlessGameWindow& game, CTeam& club, bool forecast) {
    CSeasonCalcDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(&club, g_manager.league, forecast);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

Bitmap ShowTaxBox(HeadlessGameWindow& game) { return ShowMessageBox(game, TaxPaymentMessage(kTourTax)); }

// The club halfway through a season: its bookings, the season tickets it
// sold, its crowds and its fan articles in stock and sold.
void PlayHalfASeason(CTeam& club) {
    // Income adds to 811750 and costs to 996000; by pairs, transfers come to 180000 − 265000 =
    // −85000, merchandise to 45450 and miscellaneous to 14100.
    for (const auto& booking : kHalfSeason)
        club.account.Book(booking.category, booking.amount);
    club.account.SellSeasonTickets(kSeasonTicketsSold, 0);
    g_manager.averageHomeSpectators = kHomeAverage;
    for (int kind = 0; kind < kFanArticleKinds; ++kind) {
        // Stock grows by 35 and sales fall by 45 per kind: kind 0 has 40 in stock and 310 sold,
        // kind 2 has 110 and 220.
        g_manager.merchandiseStock[static_cast<size_t>(kind)] = 40 + 35 * kind;
        g_manager.merchandiseSold[static_cast<size_t>(kind)] = 310 - 45 * kind;
    }
}

// The first sponsor who would court the club signs on his first terms.
void SignMainSponsor(CTeam& club) {
    // SignMainSponsor runs before PlayHalfASeason, so the offers are reckoned on the crowd average
    // the game already had.
    const std::vector<SponsorOffer> offers =
        MakeMainSponsorOffers(club, *g_manager.league, *g_manager.nation, g_manager.averageHomeSpectators);
    // With no offer nothing is signed, and the next sponsors page looks like the first.
    if (offers.empty())
        return;
    ContractRecord c = ContractOfFields(offers[0].terms);
    club.account.SetContract(kContractMainSponsor, c);
    club.account.SetMainSponsorIndex(offers[0].sponsorIndex);
}

}  // namespace

// Returns no pictures and changes nothing when there is no user club, league or nation.
std::vector<DialogPicture> ShowFinanceDialogs(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league || !g_manager.nation)
        return {};
    const CFinance account = club->account;
    const Forecast forecast = Forecast::Of(g_manager);
    club->account.AppendTransaction(kLoan);
    club->account.AppendTransaction(kInvestment);
    // With both sponsor contracts empty, the first sponsors page shows the offers to a club
    // without sponsors.
    ContractRecord none;
    club->account.SetContract(kContractMainSponsor, none);
    club->account.SetContract(kContractArenaSponsor, none);

    // The previous runner is put back before this local runner is destroyed, so the global never
    // points at it afterwards.
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"club finances: sponsors' offers", "finances-sponsor-offers",
                        ShowPage(game, *club, CFinanceDetailDlg::kSponsorsPage)});
    SignMainSponsor(*club);
    pictures.push_back({"club finances: main sponsor", "finances-main-sponsor",
                        ShowPage(game, *club, CFinanceDetailDlg::kSponsorsPage)});
    pictures.push_back(
        {"club finances: sponsors from the forecast", "finances-sponsors-forecast",
         ShowPage(game, *club, CFinanceDetailDlg::kSponsorsPage | CFinanceDetailDlg::kForecastMode)});
    // Taken before PlayHalfASeason, so nothing of the half season is booked yet.
    pictures.push_back({"season calculation", "season-calculation", ShowSeasonCalc(game, *club, true)});
    PlayHalfASeason(*club);
    // One picture per page number from kSpectatorsPage up to and including kPageCount, titled by
    // PageTitle and named by its number.
    for (int page = CFinanceDetailDlg::kSpectatorsPage; page <= CFinanceDetailDlg::kPageCount; ++page)
        pictures.push_back({"club finances: " + CFinanceDetailDlg::PageTitle(page),
                            "finances-page-" + std::to_string(page), ShowPage(game, *club, page)});
    for (int page : kPagesWithForecast)
        pictures.push_back({"club finances: " + CFinanceDetailDlg::PageTitle(page) + " from the forecast",
                            "finances-page-" + std::to_string(page) + "-forecast",
                            ShowPage(game, *club, page | CFinanceDetailDlg::kForecastMode)});
    pictures.push_back({"tax payment", "tax-payment", ShowTaxBox(game)});
    pictures.push_back({"season figures and calculation", "season-figures", ShowSeasonCalc(game, *club, false)});
    SetModalRunner(previous);

    // Restored after the runner is put back: the loan, investment, sponsor and bookings go with
    // the old account.
    club->account = account;
    forecast.PutBack(g_manager);
    return pictures;
}

/*
 * Takes the tour's pictures of the club finance dialogs and the season calculation.
 * ShowFinanceDialogs saves the club's account and the manager's forecast, then adds a loan and an
 * investment and clears both sponsor contracts. It installs a WindowModalRunner so that each
 * dialog runs on the headless window system, and it restores the runner, the account and the
 * forecast at the end. Finance pages are captured through PicturedFinanceDetailDlg's last paint.
 * The season calculation is repainted after it closes. The order of the shots matters: a main
 * sponsor is signed between the first two.
 */
#include "tools/tour/FinanceShots.h"

#include <array>
#include <string>

#include "app/GameView.h"
#include "finance/SponsorOffers.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/FinanceDetailDlg.h"
#include "screens/SeasonCalcDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr FinanceTransaction kLoan{true, 55, 24, 300000};
constexpr FinanceTransaction kInvestment{false, 40, 12, 120000};

// The forecast as the game had it before the dialogs reckoned anew.
struct Forecast {
    std::array<int32_t, CManager::kForecastIncomeItems> income{};
    std::array<int32_t, CManager::kForecastCostItems> cost{};
    int32_t spectators = 0;
    int32_t seasonTickets = 0;
    int32_t poolParticipants = 0;

    static Forecast Of(const CManager& m) {
        return {m.forecastIncome, m.forecastCost, m.forecastSpectators, m.forecastSeasonTickets,
                m.forecastPoolParticipants};
    }
    void PutBack(CManager& m) const {
        m.forecastIncome = income;
        m.forecastCost = cost;
        m.forecastSpectators = spectators;
        m.forecastSeasonTickets = seasonTickets;
        m.forecastPoolParticipants = poolParticipants;
    }
};

// The page objects live only while the dialog is open, so the picture is
// taken at its last paint.
class PicturedFinanceDetailDlg : public CFinanceDetailDlg {
public:
    void OnPaint(DeviceContext& dc) override {
        CFinanceDetailDlg::OnPaint(dc);
        // The surface is copied on every paint, so after Open returns the member holds the last
        // paint made before the dialog closed.
        picture = Surface();
    }
    Bitmap picture;
};

// Each dialog runs on the window system until its first paint, then
// Escape closes it.
Bitmap ShowPage(HeadlessGameWindow& game, CTeam& club, int page) {
    PicturedFinanceDetailDlg dlg;
    // The Escape is queued before Open, so the input is already waiting when the dialog's loop
    // reads it.
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(&club, g_manager.league, g_manager.nation, &page);
    return DialogOverWindow(game.View().Surface(), dlg.picture);
}

Bitmap ShowSeasonCalc(HeadlessGameWindow& game, CTeam& club, bool forecast) {
    CSeasonCalcDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(&club, g_manager.league, forecast);
    // The season calculation dialog keeps no copy of its last paint, so its surface is painted
    // again after its loop ends.
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    return DialogOverWindow(game.View().Surface(), dlg.Surface());
}

// The first sponsor who would court the club signs on his first terms.
void SignMainSponsor(CTeam& club) {
    const std::vector<SponsorOffer> offers =
        MakeMainSponsorOffers(club, *g_manager.league, *g_manager.nation, g_manager.averageHomeSpectators);
    // With no offers the club stays without a main sponsor, and the next picture shows the page
    // without one.
    if (offers.empty())
        return;
    ContractRecord c = ContractOfFields(offers[0].terms);
    club.account.SetContract(kContractMainSponsor, c);
    club.account.SetMainSponsorIndex(offers[0].sponsorIndex);
}

}  // namespace

std::vector<DialogPicture> ShowFinanceDialogs(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league || !g_manager.nation)
        return {};
    // A copy taken before any change, so the loan, the investment, the cleared contracts and the
    // signed sponsor can all be undone at the end.
    const CFinance account = club->account;
    const Forecast forecast = Forecast::Of(g_manager);
    club->account.AppendTransaction(kLoan);
    club->account.AppendTransaction(kInvestment);
    ContractRecord none;
    // Both sponsor contracts are emptied so that the first sponsors page shows offers rather than
    // a signed sponsor.
    club->account.SetContract(kContractMainSponsor, none);
    club->account.SetContract(kContractArenaSponsor, none);

    WindowModalRunner onScreen(game.System(), game.Boxes());
    // The previous runner is put back only after the last dialog; nothing in between returns
    // early.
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
    // The bound is inclusive, so kPageCount is the number of the last page.
    for (int page = CFinanceDetailDlg::kSpectatorsPage; page <= CFinanceDetailDlg::kPageCount; ++page)
        pictures.push_back({"club finances: " + CFinanceDetailDlg::PageTitle(page),
                            "finances-page-" + std::to_string(page), ShowPage(game, *club, page)});
    pictures.push_back({"season calculation", "season-calculation", ShowSeasonCalc(game, *club, true)});
    pictures.push_back({"season figures and calculation", "season-figures", ShowSeasonCalc(game, *club, false)});
    SetModalRunner(previous);

    club->account = account;
    // The dialogs recompute the manager's forecast, so the saved values are written back.
    forecast.PutBack(g_manager);
    return pictures;
}

/*
 * Builds pictures of the contract offer dialog over the main window, one sponsor offer and one
 * player offer, each in easy and then expert mode. ShowContractOffers saves the options word.
 * Shoot clears the expert bit, fills the dialog through MakeSponsorOffer or MakePlayerOffer, and
 * calls Begin and then OnInitDialog. Picture paints the dialog, reports it as shown, runs the
 * monitor timer and lays the dialog's surface over the window's. The options word is written back
 * only after both kinds are shot.
 */
#include "tools/tour/market/ContractOfferShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "screens/market/ContractOfferDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"

namespace {

// Far enough for the spike to show on the monitor.
constexpr int kMonitorTicks = 30;
constexpr int32_t kFactor = 300;

void MakeSponsorOffer(CContractOfferDlg& dlg) {
    dlg.title = "1. offer";
    // These figures go straight into the dialog's fields before Begin and OnInitDialog run, so
    // every shot shows the same offer.
    dlg.terms = {450'000, 20'000, 12'000, 6'000, 2, 25, 1, 0, 0};
    dlg.interest = {500, 200, 75, 75, 16, 0, 10, 10, 0};
}

void MakePlayerOffer(CContractOfferDlg& dlg) {
    dlg.title = "contract negotiations with Ole Brandt";
    dlg.terms = {180'000, 1'500, 0, 0, 3, 2, 0, 1, 1};
    dlg.interest = {600, 150, 100, 0, 40, 30, 20, 20, 40};
    // Only the player offer sets these two fields; the sponsor offer leaves them as the dialog
    // starts them.
    dlg.matchesPerSeason = 30;
    dlg.feeReference = 1'200'000;
}

// Every call paints once, sends one show and then sends kMonitorTimer 30 times. Calls on the same
// dialog build on each other, so a later picture shows the monitor further along.
Bitmap Picture(HeadlessGameWindow& game, CContractOfferDlg& dlg) {
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    dlg.OnShowWindow(true);
    for (int tick = 0; tick < kMonitorTicks; ++tick)
        dlg.OnTimer(CContractOfferDlg::kMonitorTimer);
    return DialogOverWindow(game.View().Surface(), dlg.Surface());
}

// The dialog is laid out as it opens and painted through its handlers.
void Shoot(HeadlessGameWindow& game, int32_t kind, const char* name, const char* file,
           std::vector<DialogPicture>& pictures) {
    *g_pOptions &= ~kOptContractExpertMode;
    CContractOfferDlg dlg;
    if (kind == kPlayerContract)
        MakePlayerOffer(dlg);
    else
        MakeSponsorOffer(dlg);
    dlg.Begin(kFactor, kind);
    dlg.OnInitDialog();
    // The result is thrown away. This call paints the dialog before the clicks below take their
    // targets from PaintedLayout.
    Picture(game, dlg);
    for (bool expert : {false, true}) {
        // The mode button is clicked only on the second pass, on the same dialog, so the expert
        // picture also carries the easy pass's marker click and timer ticks.
        if (expert)
            dlg.OnLButtonDown(0, dlg.PaintedLayout().modeButton.Center());
        // One offer made, so the heart has moved.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().markers[0].Center());
        // For the sponsor's easy pass this gives "contract offer of a sponsor, easy mode" and the
        // file "contract-sponsor-easy".
        pictures.push_back({Format("%s, %s mode", name, expert ? "expert" : "easy"),
                            Format("%s-%s", file, expert ? "expert" : "easy"), Picture(game, dlg)});
    }
}

}  // namespace

std::vector<DialogPicture> ShowContractOffers(HeadlessGameWindow& game) {
    // Shoot writes through g_pOptions, so without an options word nothing is shot.
    if (!g_pOptions)
        return {};
    // The whole word is saved and put back after both shots, which undoes the expert bit Shoot
    // clears.
    const uint32_t options = *g_pOptions;
    std::vector<DialogPicture> pictures;
    Shoot(game, kSponsorOffer, "contract offer of a sponsor", "contract-sponsor", pictures);
    Shoot(game, kPlayerContract, "contract offer to a player", "contract-player", pictures);
    *g_pOptions = options;
    return pictures;
}

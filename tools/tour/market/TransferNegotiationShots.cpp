/*
 * Pictures the transfer negotiation dialog for a field player of another club in the user's
 * league. OtherClubsPlayer picks him and his club, and the league's interested clubs fill the
 * other two candidates. Prepare must succeed before a modal run, ended by a queued Escape, paints
 * the offers page. The dialog is then driven through its handlers for two more pictures. Passing
 * the offer, with an accepted contract answer scripted, leads to half a round of raises; then the
 * fee page is shown after two plus clicks and a proposal.
 */
#include "tools/tour/market/TransferNegotiationShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/market/TransferNegotiationDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The first field player of the first other club of the user's league, and
// that club.
CPlayer* OtherClubsPlayer(const CTeam& club, CTeam*& holder) {
    // With no league there is no player, and ShowTransferNegotiation then shoots nothing.
    if (!g_manager.league)
        return nullptr;
    for (const auto& other : g_manager.league->clubs) {
        if (other.get() == &club)
            continue;
        // The first non-goalkeeper in squad order; a club with only goalkeepers is passed over.
        const auto at = std::find_if(other->squad.begin(), other->squad.end(),
                                     [](const PlayerPtr& p) { return !p->IsGoalkeeper(); });
        if (at != other->squad.end()) {
            holder = other.get();
            return at->get();
        }
    }
    return nullptr;
}

Bitmap Picture(HeadlessGameWindow& game, CTransferNegotiationDlg& dlg) {
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowTransferNegotiation(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    CTeam* holder = nullptr;
    // holder is set only when a player is found, so it is valid whenever player is not null.
    CPlayer* player = club ? OtherClubsPlayer(*club, holder) : nullptr;
    if (!player)
        return {};
    CTransferNegotiationDlg dlg;
    // league is not null here, because OtherClubsPlayer returns a player only when there is one.
    const InterestedClubs others = g_manager.league->FindTeamsInterestedInPlayer(*player, holder, club);
    dlg.candidates = {holder, others.first, others.second};
    // If Prepare fails, nothing is shot and no runner has yet been swapped.
    if (!dlg.Prepare(*club, *player))
        return {};
    // The dialog runs on the window system until its first paint; Escape
    // ends it before anything is decided.
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    CurrentModalRunner().Run(dlg);
    SetModalRunner(previous);

    std::vector<DialogPicture> pictures;
    pictures.push_back({"transfer negotiation - offers", "transfer-negotiation-offers", Picture(game, dlg)});
    // The player signs the user's offer as it stands, and the other clubs
    // are half-way through their raise.
    const TransferNegotiationLayout& l = dlg.PaintedLayout();
    // The answer is scripted before the click so the choice box raised by passing the offer gets
    // kAcceptChoice.
    game.Boxes().Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    dlg.OnLButtonDown(0, l.passOffer.Center());
    // Half the raise steps, rounded down: 10 steps give 5 ticks and 9 give 4.
    for (int tick = 0; tick < CTransferNegotiationDlg::kRaiseSteps / 2; ++tick)
        dlg.OnTimer(CTransferNegotiationDlg::kRaiseTimer);
    pictures.push_back({"transfer negotiation - raising offers", "transfer-negotiation-raise", Picture(game, dlg)});
    // The timer is stopped so the raise goes no further before the fee negotiation starts.
    dlg.KillTimer(CTransferNegotiationDlg::kRaiseTimer);
    dlg.StartFeeNegotiationAsBuyer();
    dlg.OnLButtonDown(0, l.plus.Center());
    dlg.OnLButtonDown(0, l.plus.Center());
    dlg.OnLButtonDown(0, l.propose.Center());
    pictures.push_back({"transfer negotiation - transfer costs", "transfer-negotiation-costs", Picture(game, dlg)});
    return pictures;
}

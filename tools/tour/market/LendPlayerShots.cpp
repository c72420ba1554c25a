/*
 * Pictures the lend-player dialog for the user's club twice: in listing mode for the first
 * professional of the squad, and in lending mode for the player ToLend picks. Shoot puts a
 * WindowModalRunner in place and queues Escape before Open, so Open's modal run finds it waiting.
 * It then puts the previous runner back and lays the dialog's surface over the window. Nothing is
 * shot unless g_manager has a club, a league and a nation.
 */
#include "tools/tour/market/LendPlayerShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/LendPlayerDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The dialog runs on the window system until its first paint, then Escape
// ends it before anything is listed.
DialogPicture Shoot(HeadlessGameWindow& game, CPlayer& player, bool lending, const char* name, const char* file) {
    WindowModalRunner onScreen(game.System(), game.Boxes());
    // The runner swap is undone right after Open, before the picture is composed.
    ModalRunner* previous = SetModalRunner(&onScreen);
    CLendPlayerDlg dlg;
    // This is queued before Open so it is already waiting when the modal run starts, and the
    // dialog closes without any choice being made.
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(*g_manager.nation, *g_manager.league, *g_manager.club, player, lending);
    SetModalRunner(previous);
    return {name, file, DialogOverWindow(game.View().Surface(), dlg.Surface())};
}

CPlayer* FirstProfessional(const CTeam& club) {
    // This scans the squad in order. With no professional the result is nullptr, and the
    // transfer-status picture is skipped.
    const auto it = std::find_if(club.squad.begin(), club.squad.end(), [](const auto& p) {
        return p->IsProfessional();
    });
    return it == club.squad.end() ? nullptr : it->get();
}

// The first player who may be lent, else the first whose lending is refused.
CPlayer* ToLend(const CTeam& club) {
    CPlayer* refused = nullptr;
    for (const auto& p : club.squad) {
        // Each player is checked with EvaluateListing at the manager's current inflation. The
        // first one whose code is kLendingPossible is returned at once.
        const ListingOffer offer = EvaluateListing(club, *g_manager.league, *p, true, g_manager.GetInflationPermille());
        if (offer.code == kLendingPossible)
            return p.get();
        // Only the first player checked is kept as the fallback, so an empty squad gives nullptr
        // and no lending picture.
        if (!refused)
            refused = p.get();
    }
    return refused;
}

}  // namespace

std::vector<DialogPicture> ShowLendPlayer(HeadlessGameWindow& game) {
    if (!g_manager.club || !g_manager.league || !g_manager.nation)
        return {};
    std::vector<DialogPicture> pictures;
    if (CPlayer* professional = FirstProfessional(*g_manager.club))
        pictures.push_back(Shoot(game, *professional, false, "transfer status", "transfer-status"));
    if (CPlayer* lent = ToLend(*g_manager.club))
        pictures.push_back(Shoot(game, *lent, true, "lending", "lending"));
    return pictures;
}

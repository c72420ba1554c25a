/*
 * Takes player-card pictures over the main window. The first field player and the first goalkeeper
 * of the user's club are shown in the own-player mode, and the first field player of another
 * league club in the other-player mode. Each card is opened with Escape queued under one
 * window-system modal runner, painted on its own surface and composed over the window's picture. A
 * picture is skipped when no matching player exists, so there are between zero and three.
 */
#include "tools/tour/squad/PlayerCardShots.h"

#include <algorithm>
#include <memory>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/PlayerCardDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// The card runs on the window system until its first paint, then Escape
// closes it; the picture is its page over the window's.
Bitmap Show(HeadlessGameWindow& game, CPlayer& player, int mode) {
    CPlayerCardDlg card;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    card.ShowPlayer(player, mode);
    DeviceContext dc(&card.Surface());
    card.OnPaint(dc);
    return DialogOverWindow(game.View().Surface(), card.Surface());
}

// Another club of the manager's league with players.
const CTeam* OtherClub(const CTeam& club) {
    if (!g_manager.league)
        return nullptr;
    // Clubs are checked in league order; the user's club and clubs with empty squads are passed
    // over.
    for (const auto& other : g_manager.league->clubs)
        if (other.get() != &club && !other->squad.empty())
            return other.get();
    return nullptr;
}

}  // namespace

// The first squad player who is, or is not, a goalkeeper.
CPlayer* FirstPlayer(const CTeam& team, bool goalkeeper) {
    // Squad order decides; the result is null when no player has the requested goalkeeper flag.
    const auto at = std::find_if(team.squad.begin(), team.squad.end(),
                                 [&](const PlayerPtr& p) { return p->IsGoalkeeper() == goalkeeper; });
    return at == team.squad.end() ? nullptr : at->get();
}

std::vector<DialogPicture> ShowPlayerCards(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    // Installed for all three cards and replaced by the previous runner before returning.
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    if (CPlayer* player = FirstPlayer(*club, false))
        pictures.push_back({"player card", "player-card", Show(game, *player, CPlayer::kOwnPlayerCard)});
    if (CPlayer* keeper = FirstPlayer(*club, true))
        pictures.push_back({"player card of a goalkeeper", "player-card-goalkeeper",
                            Show(game, *keeper, CPlayer::kOwnPlayerCard)});
    if (const CTeam* other = OtherClub(*club))
        if (CPlayer* player = FirstPlayer(*other, false))
            pictures.push_back({"player card of another club's player", "player-card-other-club",
                                Show(game, *player, CPlayer::kOtherPlayerCard)});
    SetModalRunner(previous);
    return pictures;
}

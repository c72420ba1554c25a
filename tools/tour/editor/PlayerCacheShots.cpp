/*
 * Pictures the editor's cache dialog on a cache of its own. It holds up to three player copies,
 * one from each club of the manager's league that has a squad, with the club names alongside. The
 * cache sits in g_playerCache in place of the game's cache until the picture is taken. Without a
 * league the cache stays empty.
 */
#include "tools/tour/editor/PlayerCacheShots.h"

#include <memory>

#include "app/GameView.h"
#include "editor/PlayerCache.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/PlayerCacheDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr size_t kCachedPlayers = 3;

// A player with a second position shows the row's brackets too.
const CPlayer& Pick(const CTeam& club) {
    for (const auto& player : club.squad)
        if (player->GetAltPosition() >= 0)
            return *player;
    // The fallback needs a non-empty squad; the caller skips empty squads before calling.
    return *club.squad.front();
}

}  // namespace

std::vector<DialogPicture> ShowPlayerCache(HeadlessGameWindow& game) {
    PlayerCache cache;
    if (g_manager.league)
        for (const auto& club : g_manager.league->clubs) {
            if (cache.players.size() == kCachedPlayers)
                break;
            if (club->squad.empty())
                continue;
            cache.players.push_back(std::make_unique<CPlayer>(Pick(*club)));
            cache.clubs.push_back(club->name);
        }
    PlayerCache* const previousCache = g_playerCache;
    g_playerCache = &cache;
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);

    CPlayerCacheDlg dlg;
    std::vector<int> chosen;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(chosen);
    for (const int row : {0, 2}) {
        const Point at = dlg.CacheList().RowRect(row).Center();
        // Each row gets a press and a release with MK_CONTROL, the Control key flag, which is how
        // rows 0 and 2 both end chosen.
        dlg.OnLButtonDown(MK_CONTROL, at);
        dlg.OnLButtonUp(MK_CONTROL, at);
    }
    std::vector<DialogPicture> pictures;
    pictures.push_back(
        {"select players from cache", "player-cache", RepaintedOverWindow(game.View().Surface(), dlg)});

    SetModalRunner(previous);
    // The global must point back before the local cache is destroyed at return.
    g_playerCache = previousCache;
    return pictures;
}

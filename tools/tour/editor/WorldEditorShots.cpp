/*
 * Pictures the world editor over the window. The dialog is filled from the world and opened until
 * the queued Escape ends it, and the game date it changes is put back. The tree is then walked to
 * the first club with players before the repaint.
 */
#include "tools/tour/editor/WorldEditorShots.h"

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditWorldDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// The path of the first league club that has players: continent, nation,
// league and club.
std::vector<uint32_t> FirstClubWithPlayers(const CWorld& world) {
    std::vector<uint32_t> path;
    // Every loop also stops once path is set, so the first club found in continent, nation,
    // league, club order wins. For example, club 3 of league 0 of nation 1 of continent 0 gives 0,
    // 1, 0, 3. With no such club the path stays empty.
    for (uint32_t c = 0; c < world.continents.size() && path.empty(); ++c)
        for (uint32_t n = 0; n < world.continents[c]->nations.size() && path.empty(); ++n)
            for (uint32_t l = 0; l < world.continents[c]->nations[n]->leagues.size() && path.empty(); ++l) {
                const auto& clubs = world.continents[c]->nations[n]->leagues[l]->clubs;
                for (uint32_t t = 0; t < clubs.size() && path.empty(); ++t)
                    if (!clubs[t]->squad.empty())
                        path = {c, n, l, t};
            }
    return path;
}

}  // namespace

std::vector<DialogPicture> ShowWorldEditor(HeadlessGameWindow& game) {
    // Copied before Open, which moves the game date.
    const Date date = g_gameDate;
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CWorld& world = game.View().World();
    CEditWorldDlg dlg;
    dlg.shorthand = world.shorthand;
    dlg.president = world.president;
    dlg.presidentBirthday = UnpackDate(world.presidentBirthday);
    dlg.startYear = world.startYear;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(world);
    SetModalRunner(previous);
    g_gameDate = date;
    TreeView& tree = dlg.Tree();
    if (tree.SelectPath(FirstClubWithPlayers(world))) {
        // The club and its players in sight: the last player's row, then the club's.
        const int club = tree.Selected();
        tree.Select(tree.Children(club).back());
        tree.Select(club);
        tree.Focus();
    }
    dlg.ContinentList().Select(0);
    return {{"edit world: a club opened in the tree", "edit-world", RepaintedOverWindow(game.View().Surface(), dlg)}};
}

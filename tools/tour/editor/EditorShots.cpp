/*
 * Pictures the player and stadium editors on the user's club. For both, windowed dialogs are left
 * to their windows and the modal runner is swapped in and back around them. No club, or an empty
 * squad, gives no pictures.
 */
#include "tools/tour/editor/EditorShots.h"

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditArenaDlg.h"
#include "screens/editor/EditPlayerDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Arena.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kShownPart = 2;  // 100 seats

Bitmap PlayerEditorPicture(HeadlessGameWindow& game, CPlayer& player) {
    CEditPlayerDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    player.EditInDialog(dlg);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

Bitmap ArenaEditorPicture(HeadlessGameWindow& game, CArena& arena) {
    CEditArenaDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    arena.Edit(dlg);
    // Each click presses the part spin's down arrow, so the spin moves kShownPart steps from where
    // Edit left it.
    for (int turn = 0; turn < kShownPart; ++turn)
        dlg.OnLButtonDown(0, dlg.SpinById(CEditArenaDlg::kPartSpin).DownRect().Center());
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowEditorDialogs(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || club->squad.empty())
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    // The setting stays on the boxes until it is reset below, before the runner is restored.
    game.Boxes().LeaveWindowedDialogsToTheirWindows(true);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"edit player", "edit-player", PlayerEditorPicture(game, *club->squad.front())});
    CArena arena;
    // The arena is a copy, so the spin clicks never touch the club's own arena.
    arena.CopyFrom(club->arena);
    pictures.push_back({"edit stadium", "edit-stadium", ArenaEditorPicture(game, arena)});
    game.Boxes().LeaveWindowedDialogsToTheirWindows(false);
    SetModalRunner(previous);
    return pictures;
}

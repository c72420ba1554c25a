/*
 * Pictures the continent editor on the world's first continent, or returns none when the world has
 * no continents.
 */
#include "tools/tour/editor/ContinentEditorShots.h"

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditContinentDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/World.h"

std::vector<DialogPicture> ShowContinentEditor(HeadlessGameWindow& game) {
    CWorld& world = game.View().World();
    if (world.continents.empty())
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CEditContinentDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    world.continents.front()->Edit(dlg);
    // The modal runner is put back once Escape has closed the dialog. The nation and cup rows are
    // then selected on the closed dialog, before the repaint.
    SetModalRunner(previous);
    dlg.NationList().Select(0);
    dlg.CupList().Select(0);
    return {{"edit continent", "edit-continent", RepaintedOverWindow(game.View().Surface(), dlg)}};
}

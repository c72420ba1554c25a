#include "tools/tour/editor/NationEditorShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "editor/EditContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditNationDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr int kSelectedPoolRow = 1;

}  // namespace

// The dialog runs until its first paint, then Escape ends it; the rows
// are selected on the dialog as it was left and painted over the window.
std::vector<DialogPicture> ShowNationEditor(HeadlessGameWindow& game) {
    if (!g_manager.nation)
        return {};
    CNation& nation = *g_manager.nation;
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CEditNationDlg dlg;
    dlg.values = NationEditValuesOf(nation);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(nation);
    SetModalRunner(previous);
    ResetEditContext();
    for (const int id : {CEditNationDlg::kRefereeList, CEditNationDlg::kCoachList, CEditNationDlg::kManagerList,
                         CEditNationDlg::kSponsorList, CEditNationDlg::kKeeperCoachList,
                         CEditNationDlg::kAmateurTeamList}) {
        auto* list = dynamic_cast<ListBox*>(dlg.ControlById(id));
        list->Select(std::min(kSelectedPoolRow, list->Count() - 1));
    }
    dlg.LeagueList().Select(0);
    dlg.LeagueList().Focus();
    return {{"edit nation", "edit-nation", RepaintedOverWindow(game.View().Surface(), dlg)}};
}

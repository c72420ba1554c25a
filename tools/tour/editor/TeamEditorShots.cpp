#include "tools/tour/editor/TeamEditorShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "editor/EditContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditTeamDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kTeamEditorShownRow = 2;

}  // namespace

// The dialog runs until its first paint, then Escape ends it; the clicks
// through its handlers and a paint show the rest. Selecting a player takes
// him out of the lineup, so his lineup mark is given back afterwards, and
// so is the edit context.
std::vector<DialogPicture> ShowTeamEditor(HeadlessGameWindow& game) {
    CManager& m = g_manager;
    if (!m.club || !m.league || !m.nation || m.club->squad.empty())
        return {};
    CTeam& club = *m.club;
    g_editNationNumber = m.nation->nationNumber;
    g_editLeague = m.league;
    g_editLeagueProfessional = m.league->IsProfessional();
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;

    CEditTeamDlg dlg;
    dlg.values = TeamEditValuesOf(club);
    dlg.SetTeam(&club);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open();
    const int row = std::min(kTeamEditorShownRow, dlg.SquadList().Count() - 1);
    CPlayer* player = dlg.PlayerAtRow(row);
    const uint8_t handAndSlot = player->handAndSlot;
    ClickThroughHandlers(dlg, dlg.SquadList().RowRect(row).Center());
    pictures.push_back({"edit team: a player selected", "edit-team-player",
                        RepaintedOverWindow(game.View().Surface(), dlg)});
    player->handAndSlot = handAndSlot;
    dlg.OnMouseMove(0, CEditTeamDlg::kMapFrame.Center());
    pictures.push_back({"edit team", "edit-team", RepaintedOverWindow(game.View().Surface(), dlg)});

    SetModalRunner(previous);
    ResetEditContext();
    return pictures;
}

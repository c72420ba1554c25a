#include "tools/tour/squad/SquadEvaluationShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/SquadEvaluationDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Manager.h"

namespace {

constexpr int kSelectedEvaluationRow = 3;

}  // namespace

// The dialog runs on the window system until its first paint, then Escape
// ends it; a click through its handler selects the row, and a paint shows
// it with its breakdown.
std::vector<DialogPicture> ShowSquadEvaluation(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CSquadEvaluationDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.EvaluateTeam(*club, *g_manager.league);
    SetModalRunner(previous);

    dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(kSelectedEvaluationRow).Center());
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    return {{"players evaluation", "players-evaluation", DialogOverWindow(game.View().Surface(), dlg.Surface())}};
}

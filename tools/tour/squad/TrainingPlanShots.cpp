#include "tools/tour/squad/TrainingPlanShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/TrainingPlanDlg.h"
#include "squad/Training.h"
#include "tools/headless-game/HeadlessGameWindow.h"

namespace {

// A kind of the tactics group, far from the free unit a new week starts with.
constexpr int kShownKind = 27;

// The dialog runs on the window system until its first paint, then Escape
// cancels it; a click through its handler then chooses the shown kind,
// which the week's row is given back from afterwards.
Bitmap ShowPlanDialog(HeadlessGameWindow& game, CTeam& club) {
    const auto week = g_weekTrainingRow;
    CTrainingPlanDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.EditUnit(0, club);
    dlg.OnLButtonDown(0, dlg.PaintedLayout().labels[kShownKind - 1].Center());
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    g_weekTrainingRow = week;
    return DialogOverWindow(game.View().Surface(), dlg.Surface());
}

}  // namespace

std::vector<DialogPicture> ShowTrainingPlan(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"training unit", "training-unit", ShowPlanDialog(game, *club)});
    SetModalRunner(previous);
    return pictures;
}

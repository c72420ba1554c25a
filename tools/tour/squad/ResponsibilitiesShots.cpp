#include "tools/tour/squad/ResponsibilitiesShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/ResponsibilitiesDlg.h"
#include "squad/SquadVocabulary.h"
#include "tools/headless-game/HeadlessGameWindow.h"

namespace {

constexpr int kSelectedDutyRow = 1;

const char* const kFileNames[kResponsibilityRoleCount] = {"captain", "takers", "goalkeeper"};

}  // namespace

// The dialog runs on the window system until its first paint, then Escape
// ends it. It keeps its lists and layout, so clicks through its handlers
// and a paint show what the user sees after them.
std::vector<DialogPicture> ShowResponsibilities(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CResponsibilitiesDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.RunForTeam(*club);
    SetModalRunner(previous);

    dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(kSelectedDutyRow).Center());
    std::vector<DialogPicture> pictures;
    for (int role = 0; role < kResponsibilityRoleCount; ++role) {
        dlg.OnLButtonDown(0, dlg.PaintedLayout().tabs[static_cast<size_t>(role)].Center());
        DeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        pictures.push_back({std::string("responsibilities: ") + g_responsibilityNames[role],
                            std::string("responsibilities-") + kFileNames[role],
                            DialogOverWindow(game.View().Surface(), dlg.Surface())});
    }
    return pictures;
}

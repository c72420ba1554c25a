#include "tools/tour/money/DepartmentShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/money/StaffSearchDlg.h"
#include "screens/squad/YouthAmateurDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr int kRefusedCandidate = 1;

// Each dialog runs on the window system until its first paint, then
// Escape ends it; a paint afterwards shows it as the user sees it.
template <class Dialog>
Bitmap Picture(HeadlessGameWindow& game, Dialog& dlg) {
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

// The tour's boxes answer the search in place of its window, so it is
// placed as its window would place it before it is painted.
DialogPicture StaffSearch(HeadlessGameWindow& game, bool keeperCoach) {
    CStaffSearchDlg dlg;
    dlg.BuildCandidateList(*g_manager.nation, *g_manager.league, keeperCoach);
    dlg.MarkRefused(kRefusedCandidate);
    dlg.OnInitDialog();
    return {keeperCoach ? "staff search: goalkeeper coaches" : "staff search: coaches",
            keeperCoach ? "staff-search-keeper-coach" : "staff-search-coach", Picture(game, dlg)};
}

DialogPicture YouthAmateurTeams(HeadlessGameWindow& game, CTeam& club, bool youth) {
    CYouthAmateurDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.OpenForTeam(youth, club, *g_manager.league, g_manager.nation);
    return {youth ? "youth division" : "amateur division", youth ? "youth-division" : "amateur-division",
            Picture(game, dlg)};
}

}  // namespace

std::vector<DialogPicture> ShowDepartmentDialogs(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league || !g_manager.nation)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back(StaffSearch(game, false));
    pictures.push_back(StaffSearch(game, true));
    pictures.push_back(YouthAmateurTeams(game, *club, true));
    pictures.push_back(YouthAmateurTeams(game, *club, false));
    SetModalRunner(previous);
    return pictures;
}

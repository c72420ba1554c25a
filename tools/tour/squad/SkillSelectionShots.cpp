#include "tools/tour/squad/SkillSelectionShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/SkillSelectionDlg.h"
#include "squad/SkillChoice.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/tour/squad/PlayerCardShots.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The last choosable choice that is not his focus, so the highlight moves.
int OtherChoice(const CPlayer& player) {
    for (int choice = SkillChoiceCount(player) - 1; choice > kGeneralChoice; --choice)
        if (choice != CurrentSkillChoice(player) && DescribeSkillChoice(player, choice).choosable)
            return choice;
    return CurrentSkillChoice(player);
}

// The dialog runs on the window system until its first paint, then Escape
// cancels it; a click through its handler moves the highlight, which
// cancel never applies.
Bitmap Show(HeadlessGameWindow& game, CPlayer& player) {
    CSkillSelectionDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.RunForPlayer(player);
    dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(OtherChoice(player) + 1).Center());
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowSkillSelections(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    if (CPlayer* player = FirstPlayer(*club, false))
        pictures.push_back({"skill selection", "skill-selection", Show(game, *player)});
    if (CPlayer* keeper = FirstPlayer(*club, true))
        pictures.push_back({"skill selection of a goalkeeper", "skill-selection-goalkeeper", Show(game, *keeper)});
    SetModalRunner(previous);
    return pictures;
}

#include "tools/tour/shell/OptionShots.h"

#include <algorithm>

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FontSelectDlg.h"
#include "screens/shell/GameOptionsDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "ui/PaintSettings.h"

namespace {

// A family every system with the game's fonts has, shown in the sample.
constexpr const char* kChosenFamily = "DejaVu Serif";

}  // namespace

// Each dialog runs on the window system until its first paint, then Escape
// ends it; a click through its handler and a paint show the choice.
std::vector<DialogPicture> ShowOptionDialogs(HeadlessGameWindow& game) {
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;

    CGameOptionsDlg options;
    GameOptionValues values = game.View().CurrentGameOptions();
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    options.Open(values);
    pictures.push_back({"game options", "game-options", RepaintedOverWindow(game.View().Surface(), options)});

    CFontSelectDlg fonts;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    fonts.Open(g_fontFaceName);
    ListBox& list = fonts.FontList();
    for (int row = 0; row < list.Count(); ++row) {
        if (list.Row(row) != kChosenFamily)
            continue;
        list.SetTopRow(std::max(0, row - 1));
        fonts.OnLButtonDown(0, list.RowRect(row).Center());
        fonts.OnLButtonUp(0, list.RowRect(row).Center());
    }
    pictures.push_back({"font selection", "font-selection", RepaintedOverWindow(game.View().Surface(), fonts)});

    SetModalRunner(previous);
    return pictures;
}

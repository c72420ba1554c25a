// The main window carries out the item the game menu's last click chose.
#include <utility>

#include "app/GameView.h"
#include "screens/shell/ScreenState.h"

// The choice is taken, so a later click that the menu does not see cannot
// carry it out again.
void CGameView::CarryOutGameMenuChoice() {
    const int choice = std::exchange(g_gameMenuChoice, kNoMenuChoice);
    switch (choice) {
    case kChoiceNewGame:
        ReturnToStartScreen();
        break;
    case kChoiceGameOptions:
        // The options file is not written here: a game's settings go with its save.
        OpenGameOptions();
        toolTips_.Activate(false);
        Relayout();
        break;
    case kChoiceSoundOptions:
        // The options file is not written here: a game's settings go with its save.
        if (OpenSoundOptions())
            music_.Play(GameMusic::kFolderList, false, true);
        break;
    case kChoiceSaveGame:
    case kChoiceLoadGame:
        SaveOrLoadFromGameMenu(choice);
        break;
    case kChoiceQuitGame:
        ExitProgram();
        break;
    default:
        break;
    }
}

// The game is given up: the options come back from their file (a skin
// chosen meanwhile with them), the start screen shows and the game goes,
// its world emptied until a new game reads it again.
void CGameView::ReturnToStartScreen() {
    screenId_ = kStartScreen;
    const std::string skinFolder = state_.skinFolder;
    LoadConfig();
    if (state_.skinFolder != skinFolder)
        LoadSkin();
    toolTips_.Activate(false);
    DeviceContext dc(&Surface());
    DrawGameScreen(dc, true);
    ClearGame();
    world_->Clear();
    music_.Play(GameMusic::kFolderList, true, false);
}

void CGameView::SaveOrLoadFromGameMenu(int choice) {
    if (choice == kChoiceSaveGame)
        SaveGame(false);
    else
        OpenSavedGame();
}

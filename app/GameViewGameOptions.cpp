// The game options dialog of the start screen and the game menu, on the
// main window's settings.
#include "app/GameView.h"
#include "app/MatchDayClock.h"
#include "platform/GameOptions.h"
#include "screens/shell/GameOptionsDlg.h"
#include "ui/PaintSettings.h"

GameOptionValues CGameView::CurrentGameOptions() const {
    GameOptionValues v;
    v.options = state_.options;
    v.matchTempo = g_matchSliceSize;
    v.textSpeed = static_cast<uint8_t>(g_textSpeed);
    v.ticksPerDay = state_.ticksPerDay;
    v.cardOption1 = state_.cardOption1;
    v.cardOption2 = state_.cardOption2;
    v.skinFolder = state_.skinFolder;
    v.fontFaceName = g_fontFaceName;
    v.taxOption = g_taxOption;
    v.showEvents = g_optShowEvents;
    return v;
}

// A new day length starts with the next tick's new day; the skin is loaded
// only when another folder was chosen.
void CGameView::ApplyGameOptions(const GameOptionValues& v) {
    g_matchSliceSize = v.matchTempo;
    g_textSpeed = v.textSpeed;
    state_.options = v.options;
    state_.ticksPerDay = v.ticksPerDay;
    dayTick_ = 0;
    state_.cardOption1 = v.cardOption1;
    state_.cardOption2 = v.cardOption2;
    if (v.skinFolder != state_.skinFolder) {
        state_.skinFolder = v.skinFolder;
        LoadSkin();
    }
    // The face belongs to the program's own settings, which a load keeps.
    g_fontFaceName = v.fontFaceName;
    state_.fontFaceName = v.fontFaceName;
    g_taxOption = v.taxOption;
    g_optShowEvents = v.showEvents;
}

bool CGameView::OpenGameOptions() {
    GameOptionValues values = CurrentGameOptions();
    CGameOptionsDlg dlg;
    if (!dlg.Open(values))
        return false;
    ApplyGameOptions(values);
    return true;
}

// The main window's sound options: the dialog works on the window's music
// settings and option word.
#include "app/GameView.h"
#include "app/SoundOptionsDlg.h"

bool CGameView::OpenSoundOptions() {
    CSoundOptionsDlg dlg;
    return dlg.Open(state_.music, state_.options);
}

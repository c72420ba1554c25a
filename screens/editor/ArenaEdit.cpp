#include "world/Arena.h"

#include <algorithm>

#include "screens/editor/EditArenaDlg.h"

// The dialog has only a "back" button: whatever closed it, the arena takes
// the name and score board back.
bool CArena::Edit() {
    CEditArenaDlg dlg;
    return Edit(dlg);
}

bool CArena::Edit(CEditArenaDlg& dlg) {
    dlg.name = name_;
    dlg.scoreBoard = scoreBoard_;
    dlg.SetArena(this);
    const bool confirmed = dlg.Open();
    name_ = dlg.name;
    // The value is a place in the dialog's list; the fee, sponsor and price tables stop at the last level.
    scoreBoard_ = std::min<uint8_t>(dlg.scoreBoard, kMaxScoreBoard);
    return confirmed;
}

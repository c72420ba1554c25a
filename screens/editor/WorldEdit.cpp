// The world's federation values shown in and taken from the world editor.
#include "screens/editor/EditWorldDlg.h"
#include "world/World.h"

bool CWorld::Edit() {
    CEditWorldDlg dlg;
    return Edit(dlg);
}

bool CWorld::Edit(CEditWorldDlg& dlg) {
    dlg.shorthand = shorthand;
    dlg.president = president;
    dlg.presidentBirthday = UnpackDate(presidentBirthday);
    dlg.startYear = startYear;
    if (!dlg.Open(*this))
        return false;
    shorthand = dlg.shorthand;
    president = dlg.president;
    presidentBirthday = PackDate(dlg.presidentBirthday);
    startYear = static_cast<uint16_t>(dlg.startYear);
    return true;
}

// The continent's name and federation values shown in and taken from the
// continent editor.
#include "editor/NationOrder.h"
#include "screens/editor/EditContinentDlg.h"
#include "world/Continent.h"

bool CContinent::Edit() {
    CEditContinentDlg dlg;
    return Edit(dlg);
}

bool CContinent::Edit(CEditContinentDlg& dlg) {
    dlg.name = name;
    dlg.shorthand = shortName;
    dlg.president = president;
    dlg.presidentBirthday = UnpackDate(presidentBirthday);
    if (!dlg.Open(*this))
        return false;
    name = dlg.name;
    shortName = dlg.shorthand;
    president = dlg.president;
    presidentBirthday = PackDate(dlg.presidentBirthday);
    OrderNationsByName(*this);
    return true;
}

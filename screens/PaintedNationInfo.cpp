/*
 * Opens the nation information dialog and returns once it closes.
 */
#include "screens/PaintedNationInfo.h"

#include "screens/NationInfoDlg.h"

void PaintedNationInfo::Show(CWorld& world, CContinent& continent, CNation& nation) {
    CNationInfoDlg dlg;
    dlg.Open(world, continent, nation);
}

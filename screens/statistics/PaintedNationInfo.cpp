/*
 * Shows the nation information by running a CNationInfoDlg on the given world, continent and
 * nation.
 */
#include "screens/statistics/PaintedNationInfo.h"

#include "screens/statistics/NationInfoDlg.h"

void PaintedNationInfo::Show(CWorld& world, CContinent& continent, CNation& nation) {
    CNationInfoDlg dlg;
    dlg.Open(world, continent, nation);
}

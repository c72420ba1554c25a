/*
 * Shows the season honours by running a CSeasonHonoursDlg on them.
 */
#include "screens/statistics/PaintedSeasonHonours.h"

#include "screens/statistics/SeasonHonoursDlg.h"

void PaintedSeasonHonours::Show(const SeasonHonours& honours) {
    CSeasonHonoursDlg dlg;
    dlg.Open(honours);
}

/*
 * Opens the season honours dialog and returns once it closes.
 */
#include "screens/PaintedSeasonHonours.h"

#include "screens/SeasonHonoursDlg.h"

void PaintedSeasonHonours::Show(const SeasonHonours& honours) {
    CSeasonHonoursDlg dlg;
    dlg.Open(honours);
}

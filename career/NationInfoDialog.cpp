/*
 * Keeps one installed dialog in a file-local pointer: ShowNationInfo forwards to it or does
 * nothing when none is set, and SetNationInfoDialog swaps it.
 */
#include "career/NationInfoDialog.h"

namespace {

NationInfoDialog* g_nationInfoDialog = nullptr;

}  // namespace

void ShowNationInfo(CWorld& world, CContinent& continent, CNation& nation) {
    if (g_nationInfoDialog)
        g_nationInfoDialog->Show(world, continent, nation);
}

NationInfoDialog* SetNationInfoDialog(NationInfoDialog* dialog) {
    NationInfoDialog* previous = g_nationInfoDialog;
    g_nationInfoDialog = dialog;
    return previous;
}

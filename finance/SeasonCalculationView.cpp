/*
 * Holds the installed view; setting one returns the previous for restoring, and figures are shown
 * only while g_taxOption is set and a view is installed.
 */
#include "finance/SeasonCalculationView.h"

#include "platform/GameOptions.h"

namespace {

SeasonCalculationView* g_seasonCalculationView = nullptr;

}  // namespace

SeasonCalculationView* SetSeasonCalculationView(SeasonCalculationView* view) {
    SeasonCalculationView* previous = g_seasonCalculationView;
    g_seasonCalculationView = view;
    return previous;
}

void ShowSeasonFiguresOf(CTeam& club, const CLeague& league) {
    if (g_taxOption && g_seasonCalculationView)
        g_seasonCalculationView->Show(club, league);
}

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

void ShowSeasonCalculationOf(CTeam& club, const CLeague& league, bool forecast) {
    if (g_taxOption && g_seasonCalculationView)
        g_seasonCalculationView->Show(club, league, forecast);
}

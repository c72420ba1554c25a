#include "screens/money/FinanceDialogs.h"

#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/SeasonCalcDlg.h"
#include "world/Manager.h"

void ShowClubFinancesPage(CTeam& club, int page) {
    CFinanceDetailDlg dlg;
    dlg.Open(&club, g_manager.league, g_manager.nation, &page);
}

void ShowSeasonCalculation(CTeam& club) {
    CSeasonCalcDlg dlg;
    dlg.Open(&club, g_manager.league, true);
}

// The figures stand beside the forecast kept since the season's start.
void PaintedSeasonCalculation::Show(CTeam& club, const CLeague& league) {
    CSeasonCalcDlg dlg;
    dlg.Show(&club, &league, false);
}

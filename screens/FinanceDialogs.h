#pragma once

class CTeam;

// The finance dialogs as the manager screens open them for the user's
// club, in the manager's current league and nation.

// The club finances dialog on a page (CFinanceDetailDlg::Page).
void ShowClubFinancesPage(CTeam& club, int page);
// The season calculation in forecast mode.
void ShowSeasonCalculation(CTeam& club);

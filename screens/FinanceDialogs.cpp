#include "screens/FinanceDialogs.h"

// The club finances dialog and the season calculation come with their own
// pages; until then the rows open nothing.
void OpenFinanceDetail(CTeam&, int) {}

void OpenSeasonCalculation(CTeam&) {}

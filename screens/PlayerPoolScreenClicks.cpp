/*
 * Opens the squad evaluation when a click hits the evaluation button and a league is set, and
 * always answers false.
 */
#include "screens/PlayerPoolScreen.h"
#include "screens/ScreenState.h"
#include "screens/SquadEvaluationDlg.h"
#include "world/Manager.h"

bool OnPlayerPoolClick(CTeam& team, Point p) {
    if (g_screenButtonRects[kPlayersEvaluationButton].Contains(p) && g_manager.league) {
        CSquadEvaluationDlg dlg;
        dlg.EvaluateTeam(team, *g_manager.league);
    }
    return false;
}

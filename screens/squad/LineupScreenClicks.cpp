#include "engine/MatchOptions.h"
#include "screens/squad/DefenceSystemButtons.h"
#include "screens/squad/DragPicture.h"
#include "screens/squad/HospitalDlg.h"
#include "screens/squad/LineupScreen.h"
#include "screens/squad/ResponsibilitiesDlg.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/SpecialLineupDlg.h"
#include "screens/squad/YouthAmateurDlg.h"
#include "squad/LineupMoves.h"
#include "squad/LineupSlots.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

int SquadSize(const CTeam& team) { return static_cast<int>(team.squad.size()); }

// The arrows and the track move the list and repaint it over what stands.
bool OnScrollControls(const CTeam& team, Point p, bool* redrawBackground) {
    const int squad = SquadSize(team);
    bool hit = false;
    if (ScreenButton(kListUpButton).Contains(p)) {
        g_screenListTop = std::max(0, g_screenListTop - 1);
        hit = true;
    }
    if (ScreenButton(kListDownButton).Contains(p)) {
        if (g_screenListTop < squad - kLineupListRows)
            ++g_screenListTop;
        hit = true;
    }
    const Rect& track = ScreenButton(kListTrack);
    if (track.Contains(p)) {
        const int top = (p.y - track.top) * (squad - (kLineupListRows - 1)) / track.Height();
        if (top >= 0 && top <= squad - kLineupListRows)
            g_screenListTop = top;
        hit = true;
    }
    if (hit)
        *redrawBackground = false;
    return hit;
}

// The assistant coach's lineups repaint the whole screen: he may have
// chosen another defence system.
bool OnSpecialLineup(CTeam& team, bool* redrawBackground) {
    CSpecialLineupDlg dlg;
    dlg.SetTeam(team);
    if (!dlg.Open())
        return false;
    const int choice = dlg.Choice();
    ApplySpecialLineup(team, choice);
    *redrawBackground = choice == kGameSystemChoice || choice == kFreeSystemChoice;
    return true;
}

// The club's dialogs that the navigation's sub-buttons press. A dialog
// changes the club's data in place and leaves the screen as it is: the
// click reports no change. No visits while the match is live.
void OnClubDialogButtons(CTeam& team, Point p) {
    if (ScreenButton(kHospitalButton).Contains(p) && !g_matchDayStarted) {
        CHospitalDlg dlg;
        dlg.Open(team);
    }
    if (ScreenButton(kResponsibilitiesButton).Contains(p)) {
        CResponsibilitiesDlg dlg;
        dlg.RunForTeam(team);
    }
    const bool youth = ScreenButton(kYouthDivisionButton).Contains(p);
    if (youth || ScreenButton(kAmateurDivisionButton).Contains(p)) {
        CYouthAmateurDlg dlg;
        dlg.OpenForTeam(youth, team, *g_manager.league, g_manager.nation);
    }
}

// The automatic lineups and the drag from the list, none while the match
// is live.
bool OnLineupButtons(CTeam& team, Point p, bool* redrawBackground) {
    if (g_matchDayStarted)
        return false;
    if (ScreenButton(kSpecialLineupButton).Contains(p))
        return OnSpecialLineup(team, redrawBackground);
    if (ScreenButton(kAutoLineupButton).Contains(p)) {
        team.FillLineupByCriterion(kByStrength);
        *redrawBackground = false;
        return true;
    }
    if (ScreenButton(kAssistantLineupButton).Contains(p)) {
        team.AutoLineup(false);
        *redrawBackground = false;
        return true;
    }
    const Rect& list = g_screenListRect;
    // A list lower than its rows has no row height to divide by, and a row
    // below the last player starts no drag.
    if (list.Contains(p) && !g_playerDrag.active && list.Height() >= kLineupListRows) {
        const int row = (p.y - list.top) / (list.Height() / kLineupListRows) + g_screenListTop;
        if (row < SquadSize(team) && row < static_cast<int>(g_screenListA.size()))
            StartPlayerDrag(g_screenListA[static_cast<size_t>(row)]);
    }
    return false;
}

// The last slot first: the bench's cards lie over nothing else.
void StartDragFromSlot(const CTeam& team, Point p) {
    if (g_playerDrag.active)
        return;
    for (int slot = LastSlotInUse(); slot >= kSlotGoalkeeper; --slot)
        if (g_lineupCardRects[static_cast<size_t>(slot)].Contains(p) && team.lineup[slot] != 0) {
            StartPlayerDrag(team.lineup[slot] - 1);
            return;
        }
}

}  // namespace

bool OnLineupClick(CTeam& team, Point p, bool* redrawBackground) {
    *redrawBackground = true;
    bool changed = OnDefenceSystemButton(team, p);
    changed |= OnScrollControls(team, p, redrawBackground);
    OnClubDialogButtons(team, p);
    changed |= OnLineupButtons(team, p, redrawBackground);
    StartDragFromSlot(team, p);
    return changed;
}

bool OnLineupWheel(CTeam& team, Point p, int rows) {
    if (!g_screenListRect.Contains(p))
        return false;
    const int top = g_screenListTop + rows;
    if (top < 0 || top > SquadSize(team) - kLineupListRows)
        return false;
    g_screenListTop = top;
    return true;
}

bool OnLineupDrop(CTeam& team, Point p) {
    const int dragged = g_playerDrag.squadIndex;
    bool changed = false;
    for (int slot = LastSlotInUse(); slot >= kSlotGoalkeeper; --slot)
        if (g_lineupCardRects[static_cast<size_t>(slot)].Contains(p)) {
            changed = DropOnLineupSlot(team, dragged, slot, g_matchDayStarted);
            break;
        }
    if (!g_matchDayStarted && g_screenListRect.Contains(p))
        changed |= TakeOffLineup(team, dragged);
    return changed;
}

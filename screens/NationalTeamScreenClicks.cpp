/*
 * Answers clicks and wheel turns on the screen of the national team the manager coaches. A click
 * in the list sets the selected squad row in g_nationalSquadRow. The buttons stored in
 * g_screenButtonRects complete the pool, send back the selected player, resign or nominate the
 * best players. Both handlers return false when no national team is coached.
 */
#include <algorithm>

#include "platform/PlayerMessages.h"
#include "screens/ClubSearchDlg.h"
#include "screens/NationalTeamScreen.h"
#include "screens/ScreenState.h"
#include "world/Manager.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

constexpr int kResignIcon = 2;

bool Hits(int entry, Point p) { return g_screenButtonRects[static_cast<size_t>(entry)].Contains(p); }

// Maps y proportionally onto the rows: with a list 200 high at top 100 and 20 rows, y 150 gives
// row 5. A list of no height gives 0 instead of dividing by zero.
int SquadRowAt(int y) {
    const Rect& list = g_screenListRect;
    return list.Height() > 0 ? (y - list.top) * kNationalSquadRows / list.Height() : 0;
}

void SendBackSelectedPlayer(CTeam& team) {
    // Does nothing when the selected row lies past the squad's end.
    if (static_cast<int>(team.squad.size()) > g_nationalSquadRow)
        team.RemovePlayer(team.squad[static_cast<size_t>(g_nationalSquadRow)].get());
}

// He leaves with his career row closed; the surface is laid out anew, as
// its navigation has no national team any more.
bool AskToResign() {
    if (!TellPlayer({"resign", "Do you want to resign as national coach ?", MSG_BLUE | MSG_OK | MSG_CANCEL | MSG_TEAM,
                     kResignIcon}))
        return false;
    g_manager.RecordCareerStation(false, true, false);
    g_manager.LeaveNationalTeam();
    if (g_pLayoutRect)
        *g_pLayoutRect = Rect{};
    return true;
}

}  // namespace

bool OnNationalTeamClick(Point p, bool* redrawBackground) {
    *redrawBackground = false;
    CTeam* team = CoachedNationalTeam();
    if (!team)
        return false;
    if (g_screenListRect.Contains(p)) {
        g_nationalSquadRow = SquadRowAt(p.y);
    } else if (Hits(kCompletePoolButton, p)) {
        CClubSearchDlg dlg;
        dlg.Open(g_manager.world, CClubSearchDlg::kSelectInternational);
        team->SortSquad();
    } else if (Hits(kSendBackButton, p)) {
        SendBackSelectedPlayer(*team);
    } else if (Hits(kResignButton, p)) {
        *redrawBackground = AskToResign();
        // The click counts as handled, and the background is redrawn, only if he resigned.
        return *redrawBackground;
    } else if (Hits(kBestPlayersButton, p)) {
        g_manager.world->NominateNationalSquads(true, true);
    } else {
        return false;
    }
    return true;
}

bool OnNationalTeamWheel(Point p, int rows) {
    if (!CoachedNationalTeam() || !g_screenListRect.Contains(p))
        return false;
    // Keeps the row between 0 and the last squad row, whatever the wheel's step.
    g_nationalSquadRow = std::clamp(g_nationalSquadRow + rows, 0, kNationalSquadRows - 1);
    return true;
}

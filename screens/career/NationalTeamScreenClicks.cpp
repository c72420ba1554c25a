#include <algorithm>

#include "platform/PlayerMessages.h"
#include "screens/market/ClubSearchDlg.h"
#include "screens/career/NationalTeamScreen.h"
#include "screens/shell/ScreenState.h"
#include "world/Manager.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

constexpr int kResignIcon = 2;

bool Hits(int entry, Point p) { return g_screenButtonRects[static_cast<size_t>(entry)].Contains(p); }

int SquadRowAt(int y) {
    const Rect& list = g_screenListRect;
    return (y - list.top) * kNationalSquadRows / list.Height();
}

void SendBackSelectedPlayer(CTeam& team) {
    if (static_cast<int>(team.squad.size()) > g_nationalSquadRow)
        team.RemovePlayer(team.squad[static_cast<size_t>(g_nationalSquadRow)].get());
}

// He leaves, then his career row is closed. The click asks for no redraw:
// the box's closing repaints the whole window, and the layout emptied here
// is made anew then, its navigation without the national team.
void AskToResign() {
    if (!TellPlayer({"resign", "Do you want to resign as national coach ?", MSG_BLUE | MSG_OK | MSG_CANCEL | MSG_TEAM,
                     kResignIcon}))
        return;
    g_manager.LeaveNationalTeam();
    g_manager.RecordCareerStation(false, true, false);
    // Screens also run without a window (tools, tests): no layout to empty.
    if (g_pLayoutRect)
        *g_pLayoutRect = Rect{};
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
        AskToResign();
        return false;
    } else if (Hits(kBestPlayersButton, p)) {
        g_manager.world->NominateNationalSquads(true, true);
    } else {
        return false;
    }
    return true;
}

bool OnNationalTeamWheel(Point p, int rows) {
    // Without a national team (the manager left it) there is no list to
    // scroll, whatever rectangle this screen's last paint left behind.
    if (!CoachedNationalTeam() || !g_screenListRect.Contains(p))
        return false;
    g_nationalSquadRow = std::clamp(g_nationalSquadRow + rows, 0, kNationalSquadRows - 1);
    return true;
}

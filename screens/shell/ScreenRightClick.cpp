// What a right click on a manager screen does.
#include "screens/shell/PlayerUnderClick.h"
#include "screens/shell/ScreenIds.h"
#include "screens/statistics/StatisticsBookmarks.h"
#include "screens/squad/WeekPlanRename.h"
#include "world/Player.h"
#include "world/Team.h"

bool CTeam::OnScreenRButtonDown(int x, int y, int screenId) {
    const Point click{x, y};
    if (screenId == kScreenWeekPlanning)
        return OnWeekPlanRightClick(click);
    if (screenId == kScreenStatistics && OnStatisticsListRightClick(click))
        return true;
    // A player's card leaves the screen as it is.
    if (const PlayerUnderClick shown = FindPlayerUnderClick(*this, click, screenId); shown.player)
        shown.player->ShowCard(shown.cardMode);
    return false;
}

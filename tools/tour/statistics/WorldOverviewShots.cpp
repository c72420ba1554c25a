/*
 * Paints each world overview chart as the statistics screen shows it and collects the pictures. It
 * saves the screen's page and list selections and switches to the rankings page. For each chart it
 * sets the lists to the world category and that chart, draws the club's statistics screen into a
 * bitmap taken from the view's surface, then paints the chart into the screen's list rectangle.
 * Afterwards it puts the page and selections back and refreshes the view.
 */
#include "tools/tour/statistics/WorldOverviewShots.h"

#include <algorithm>
#include <string>

#include "app/GameView.h"
#include "engine/ScreenWords.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "ui/WorldOverviewCharts.h"
#include "world/Manager.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// The category "world" among the ranking lists' titles.
constexpr int kWorldCategory = 4;
// Index in g_playerRecordNames of chart 0's title; chart n takes the title at this index plus n.
constexpr int kFirstOverviewTitle = 28;

}  // namespace

std::vector<DialogPicture> ShowWorldOverviews(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.HasClub() || !g_manager.world)
        return {};
    std::vector<DialogPicture> pictures;
    const int page = g_statisticsPage;
    const auto selections = g_statisticsSelections;
    g_statisticsPage = kStatisticsRankingsPage;
    for (int item = 0; item < kWorldOverviewCount; ++item) {
        // The category "world" and the chart chosen in the screen's lists.
        g_statisticsSelections = {};
        g_statisticsSelections[0] = {kWorldCategory, 0, 0};
        // The second list's scroll offset keeps the chosen chart in view. If
        // kVisibleSelectionEntries were 5, chart 6 would get offset 2, showing entries 2-6, and
        // charts 0-4 would get offset 0.
        g_statisticsSelections[1] = {item, std::max(item - kVisibleSelectionEntries + 1, 0), 0};
        Bitmap picture = game.View().Surface();
        DeviceContext dc(&picture);
        club->DrawScreen(game.View().SurfaceLayout().screenArea, kScreenStatistics, dc, true);
        g_manager.world->DrawWorldOverview(item, g_screenListRect, dc);
        pictures.push_back({std::string("world overview: ") + g_playerRecordNames[kFirstOverviewTitle + item],
                            Format("world-overview%d", item), std::move(picture)});
    }
    g_statisticsPage = page;
    g_statisticsSelections = selections;
    // The view is invalidated and refreshed only after the page and selections are restored, so
    // the window repaints with them.
    game.View().Invalidate();
    game.System().Refresh();
    return pictures;
}

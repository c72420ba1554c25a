#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"
#include "screens/shell/ScreenIds.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsSelection.h"
#include "world/Continent.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

// One full repaint at 1920 × 1080 of the statistics screen on the league
// pages that compute the most: the user's league's table, its best players
// (every player rated), its finance forecast (every club's season
// forecast) and its earners (every player ranked).

namespace statistics_page_bench {

struct Page {
    int page;
    int rankingOrSelection;  // the finance ranking (list 0) or the statistics page (list 2)
};

// The user's nation and league in the lists of his continent.
void SelectUserLeague(const Page& p) {
    int nation = 0, league = 0;
    const CContinent* continent = g_manager.continent;
    for (size_t n = 0; continent && n < continent->nations.size(); ++n)
        if (continent->nations[n].get() == g_manager.nation)
            nation = static_cast<int>(n);
    for (size_t l = 0; g_manager.nation && l < g_manager.nation->leagues.size(); ++l)
        if (g_manager.nation->leagues[l].get() == g_manager.league)
            league = static_cast<int>(l);
    g_statisticsPage = p.page;
    if (p.page == kStatisticsFinancePage)
        g_statisticsSelections = {StatisticsSelection{p.rankingOrSelection}, {nation}, {league}};
    else if (p.page == kStatisticsLeaguesPage)
        g_statisticsSelections = {StatisticsSelection{nation}, {league}, {p.rankingOrSelection}};
    else
        g_statisticsSelections = {StatisticsSelection{0}, {nation}, {league}};
}

void RepaintStatisticsPage(benchmark::State& state, Page page) {
    const auto game = StartShippedGame(state);
    if (!game || !ReachScreen(state, game->View(), kScreenStatistics))
        return;
    SelectUserLeague(page);
    RepaintEachIteration(state, game->View());
    ResetStatisticsSelections();
}

const bool kRegistered = [] {
    constexpr int kBestLeaguePlayer = 6;
    constexpr int kEstimatedProfit = 2;
    constexpr int kMostEarningPlayers = 8;
    const struct {
        const char* name;
        Page page;
    } pages[] = {{"RepaintStatisticsPage/latest_table", {kStatisticsTablesPage, 0}},
                 {"RepaintStatisticsPage/best_league_player", {kStatisticsLeaguesPage, kBestLeaguePlayer}},
                 {"RepaintStatisticsPage/estimated_profit", {kStatisticsFinancePage, kEstimatedProfit}},
                 {"RepaintStatisticsPage/most_earning_players", {kStatisticsFinancePage, kMostEarningPlayers}}};
    for (const auto& p : pages)
        benchmark::RegisterBenchmark(p.name, RepaintStatisticsPage, p.page)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace statistics_page_bench

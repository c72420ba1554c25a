#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"
#include "screens/shell/ScreenIds.h"

// One full repaint of each manager screen that has contents of its own, at
// 1920 × 1080, on a new game of the shipped world with its skin: the
// surface laid out anew, the screen's frame and its contents, as the paint
// after a click on the screen does it.

namespace screen_repaint_bench {

void RepaintScreen(benchmark::State& state, int screenId) {
    const auto game = StartShippedGame(state);
    if (!game || !ReachScreen(state, game->View(), screenId))
        return;
    RepaintEachIteration(state, game->View());
}

const bool kRegistered = [] {
    const struct {
        const char* name;
        int screenId;
    } screens[] = {{"RepaintScreen/lineup", kScreenLineup},
                   {"RepaintScreen/defence_tactics", kScreenDefenceTactics},
                   {"RepaintScreen/offence_tactics", kScreenOffenceTactics},
                   {"RepaintScreen/year_planning", kScreenYearPlanning},
                   {"RepaintScreen/week_planning", kScreenWeekPlanning},
                   {"RepaintScreen/individual_skills", kScreenIndividual},
                   {"RepaintScreen/year_overview", kScreenYearOverview},
                   {"RepaintScreen/finance", kScreenSituation},
                   {"RepaintScreen/pool_of_players", kScreenContracts},
                   {"RepaintScreen/statistics", kScreenStatistics}};
    for (const auto& s : screens)
        benchmark::RegisterBenchmark(s.name, RepaintScreen, s.screenId)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace screen_repaint_bench

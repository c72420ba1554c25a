#include <benchmark/benchmark.h>

#include "app/Navigation.h"
#include "bench/ShippedGame.h"
#include "screens/ScreenIds.h"

// One full repaint of each manager screen that has contents of its own, at
// 1920 × 1080, on a new game of the shipped world with its skin: the
// surface laid out anew, the screen's frame and its contents, as the paint
// after a click on the screen does it.

namespace screen_repaint_bench {

// The screen's group button in the navigation bar, then the sub-buttons of
// the group that select a screen, then those that press one of its buttons
// (the pool of players is shown by its first page's button).
bool Reach(CGameView& view, int screenId) {
    const int group = g_navGroupOfScreen.at(static_cast<size_t>(screenId));
    view.OnLButtonDown(0, view.SurfaceLayout().navRects.at(static_cast<size_t>(g_navGroupButton.at(group))).Center());
    const auto& row = g_subButtonTable.at(static_cast<size_t>(group));
    for (const bool navigation : {true, false})
        for (size_t i = 0; i < row.size() && view.ScreenId() != screenId; ++i) {
            const SubButton button = DecodeSubButton(row[i]);
            if (row[i] != 0 && button.screen == screenId && (navigation ? button.navigation : button.action))
                view.OnLButtonDown(0, view.SurfaceLayout().subButtonRects[i].Center());
        }
    return view.ScreenId() == screenId;
}

void RepaintScreen(benchmark::State& state, int screenId) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    CGameView& view = game->View();
    DeviceContext dc(&view.Surface());
    view.OnPaint(dc);
    if (!Reach(view, screenId)) {
        state.SkipWithError("the screen cannot be reached");
        return;
    }
    for (auto _ : state) {
        view.OnPaint(dc);
        benchmark::DoNotOptimize(view.Surface().Pixels());
    }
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

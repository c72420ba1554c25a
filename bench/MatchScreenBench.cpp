#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"
#include "world/Manager.h"
#include "world/Team.h"

// One frame of the user's live match at 1920 × 1080, as every tick of the
// match timer paints it: the screen laid out anew and all six panels drawn,
// a few minutes into a match of the shipped world with its skin. A tick
// lasts 100 ms.
static void BM_PaintLiveMatchFrame(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    CGameView& view = game->View();
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit && !view.WaitsForUserMatch(); ++tick) {
        if (!view.Running())
            view.LetTimeRun();
        game->System().AdvanceTime(CGameView::kDayTickMs);
    }
    g_manager.club->AutoLineup(true);
    view.StartUserMatch();
    game->System().AdvanceTime(100 * CGameView::kMatchTickMs);
    if (view.ScreenId() != CGameView::kMatchScreen) {
        state.SkipWithError("the live match cannot be reached");
        return;
    }
    DeviceContext dc(&view.Surface());
    for (auto _ : state) {
        view.OnPaint(dc);
        benchmark::DoNotOptimize(view.Surface().Pixels());
    }
}
BENCHMARK(BM_PaintLiveMatchFrame)->Unit(benchmark::kMillisecond);

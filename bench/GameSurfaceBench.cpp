#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"

// One full repaint of the game surface at 1920 × 1080, as every paint of
// the window does it: the surface laid out anew (navigation bar,
// information panel, sub-button column) and the lineup screen's frame, on a
// new game of the shipped world with its skin.
static void BM_RepaintGameSurface(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game || !ReachScreen(state, game->View(), CGameView::kTeamScreen))
        return;
    RepaintEachIteration(state, game->View());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RepaintGameSurface)->Unit(benchmark::kMillisecond);

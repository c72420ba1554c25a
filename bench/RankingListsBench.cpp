#include <benchmark/benchmark.h>

#include "bench/ShippedGame.h"
#include "engine/ScreenWords.h"
#include "ui/RankingListKeys.h"
#include "world/World.h"

// Every top-20 list of the ranking page gathered from the shipped world
// once, as paging through them all walks it: each paint walks the whole
// world again.

namespace ranking_lists_bench {

void GatherEveryRankingList(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    const CWorld& world = game->View().World();
    for (auto _ : state)
        for (int category = kRankPlayers; category < kRankWorld; ++category)
            for (int list = 0; list < g_rankingListStarts[static_cast<size_t>(category) + 1] -
                                          g_rankingListStarts[static_cast<size_t>(category)];
                 ++list)
                benchmark::DoNotOptimize(GatherRanking(world, category, list, 0));
}
BENCHMARK(GatherEveryRankingList)->Unit(benchmark::kMillisecond);

}  // namespace ranking_lists_bench

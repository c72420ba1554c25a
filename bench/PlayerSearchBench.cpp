#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ShippedGame.h"
#include "world/Manager.h"
#include "world/PlayerSearch.h"

// The player search's world query as its dialog asks it with every filter
// set, on a new game of the shipped world: each league player of every
// nation goes through every test (the masks take in all values, so the
// later tests are reached) until the fixed fee turns him away. The goal is
// below 20 ms, so "search" answers at once.
static void BM_PlayerSearchEveryFilter(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    PlayerSearchFilter filter;
    filter.strengthMask = 0xFFFF;
    filter.positionMask = 0x7F;
    filter.talentMask = 0x0F;
    filter.ageMask = 0xFFFFFFFF;
    filter.skillMask = 0x7FFF;
    filter.name = "A";
    filter.fixedFeeOnly = true;
    filter.contractEndsOnly = true;
    filter.styleTraitMask = 0x03FF;
    filter.characterTraitMask = 0x07FF;
    std::vector<CPlayer*> results;
    for (auto _ : state) {
        results.clear();
        g_manager.SearchPlayers(results, filter);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["found"] = static_cast<double>(results.size());
}
BENCHMARK(BM_PlayerSearchEveryFilter)->Unit(benchmark::kMillisecond);

// The same with no filter: every league player is found.
static void BM_PlayerSearchNoFilter(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    std::vector<CPlayer*> results;
    for (auto _ : state) {
        results.clear();
        g_manager.SearchPlayers(results, PlayerSearchFilter{});
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["found"] = static_cast<double>(results.size());
}
BENCHMARK(BM_PlayerSearchNoFilter)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "bench/ShippedGame.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "ui/WorldOverviewCharts.h"
#include "world/World.h"

// Each overview chart of the world painted on its own, as the ranking page
// paints it into a list area of a 1920 × 1080 window: every paint walks the
// league clubs and, for all but the money boxes, every player.

namespace world_overview_bench {

constexpr Rect kListArea{0, 0, 1500, 760};

void PaintOverview(benchmark::State& state, int item) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    Bitmap surface(kListArea.Width(), kListArea.Height());
    DeviceContext dc(&surface);
    const CWorld& world = game->View().World();
    for (auto _ : state) {
        world.DrawWorldOverview(item, kListArea, dc);
        benchmark::DoNotOptimize(surface.Pixels());
    }
}

const bool kRegistered = [] {
    // By item, in the order of the category "world".
    const char* const names[] = {"financial_world", "youth_overview",   "team_overview",       "nationalities",
                                 "age_structure",   "players_overview", "league_distribution", "strength_shares"};
    static_assert(std::size(names) == kWorldOverviewCount);
    for (int item = 0; item < kWorldOverviewCount; ++item)
        benchmark::RegisterBenchmark((std::string("PaintWorldOverview/") + names[item]).c_str(), PaintOverview, item)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace world_overview_bench

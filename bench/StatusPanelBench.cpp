#include <benchmark/benchmark.h>

#include <memory>

#include "app/StatusPanelContents.h"
#include "app/StatusPanelPicture.h"
#include "bench/ShippedGame.h"
#include "platform/Text.h"
#include "world/GameDate.h"
#include "world/Manager.h"

// The status panel that the main window shows while time runs, at
// 1920 × 1080 on a new game of the shipped world with its skin: painted
// whole into a new picture (as when time first runs or the window changes
// its size), and a day as the kept picture paints it, the calendar and the
// days to the next match changed.

namespace status_panel_bench {

using Contents = StatusPanelPicture::Contents;

constexpr Size kPanel{1920, 1080};

Contents ReadContents() {
    return std::make_shared<const StatusPanelContents>(
        ReadStatusPanelContents(*g_manager.club, {}, g_manager.daysToNextMatch));
}

void WholePanel(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    const Contents contents = ReadContents();
    for (auto _ : state) {
        StatusPanelPicture picture;
        picture.Paint(kPanel, contents);
        benchmark::DoNotOptimize(picture.Picture().Pixels());
    }
}

void NextDay(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    StatusPanelPicture picture;
    const Contents first = ReadContents();
    picture.Paint(kPanel, first);
    int day = 0;
    for (auto _ : state) {
        auto next = std::make_shared<StatusPanelContents>(*first);
        next->date = first->date.AddDays(++day);
        next->nextMatch.daysLine = Format("Next match in %d day(s)", day % 30);
        picture.Paint(kPanel, next);
        benchmark::DoNotOptimize(picture.Picture().Pixels());
    }
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("StatusPanel/whole", WholePanel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatusPanel/next_day", NextDay)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace status_panel_bench

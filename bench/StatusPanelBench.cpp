#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
//
// A played week: the seven days the panel showed in a game at the first
// club, played by the window's timers up to the day after its first match
// day, painted one after the other as the kept picture paints them (the
// last day goes on to the first), with the rows of the calendar each day
// changed copied to a window, as the day's reveal copies them.
// "calendar_rows" are those rows on the mean day.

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

constexpr int kWeek = 7;
constexpr int kLongestWait = 150;  // days played looking for a match day on the calendar

bool IsMatchDay(const StatusPanelContents& c) {
    return c.dayEntry && c.nextMatch.hasMatch && c.nextMatch.days == 0;
}

// The seven days the panel showed up to the day after the club's first
// match day: the days count down to the match, the sheet takes the match's
// colour and gives it back.
std::vector<Contents> PlayedWeek(HeadlessGameWindow& game) {
    std::vector<Contents> days;
    for (int played = 0; played < kLongestWait && game.RunDay(); ++played) {
        const StatusPanelContents* shown = game.View().StatusPanel().Shown(StatusPanelPart::kCalendar);
        if (!shown || (!days.empty() && days.back()->date == shown->date))
            continue;
        days.push_back(std::make_shared<const StatusPanelContents>(*shown));
        if (days.size() > kWeek)
            days.erase(days.begin());
        if (days.size() == kWeek && IsMatchDay(*days[kWeek - 2]))
            return days;
    }
    return {};
}

void PlayedWeekPanel(benchmark::State& state) {
    const auto game = StartShippedGame(state);
    if (!game)
        return;
    const std::vector<Contents> week = PlayedWeek(*game);
    if (week.empty()) {
        state.SkipWithError("no match day on the calendar");
        return;
    }
    StatusPanelPicture picture;
    picture.Paint(kPanel, week.back());
    Bitmap window(kPanel.width, kPanel.height);
    DeviceContext dc(&window);
    int64_t rows = 0;
    for (auto _ : state)
        for (const Contents& day : week) {
            picture.Paint(kPanel, day);
            const Rect calendar = picture.Layout().calendar;
            const Rect repainted = picture.TakeRepainted(StatusPanelPart::kCalendar);
            const Rect copied = calendar.Intersect({calendar.left, repainted.top, calendar.right, repainted.bottom});
            dc.BitBlt(copied.left, copied.top, copied.Width(), copied.Height(), picture.Picture(), copied.left,
                      copied.top, RasterOp::Copy);
            rows += copied.Height();
        }
    state.counters["calendar_rows"] =
        benchmark::Counter(static_cast<double>(rows) / kWeek, benchmark::Counter::kAvgIterations);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("StatusPanel/whole", WholePanel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatusPanel/next_day", NextDay)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StatusPanel/played_week", PlayedWeekPanel)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace status_panel_bench

#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameView.h"
#include "app/Navigation.h"
#include "tools/headless-game/HeadlessGameWindow.h"

// A new game of the shipped world with its skin on a 1920 × 1080 window,
// as the painting benchmarks start it; null, with the benchmark skipped,
// when the game cannot start.
inline std::unique_ptr<HeadlessGameWindow> StartShippedGame(benchmark::State& state) {
    HeadlessGameWindow::Settings settings;
    settings.worldFile = std::string(CORVANTA_PROGRAM_DIR) + "/Welt.kwl";
    settings.pictureFolder = CORVANTA_PROGRAM_DIR;
    auto game = std::make_unique<HeadlessGameWindow>(settings);
    if (!game->Error().empty() ||
        !game->StartNewGame(HeadlessGameWindow::ClubToManage(game->View().World(), ""), 1)) {
        state.SkipWithError(game->Error().c_str());
        return nullptr;
    }
    game->View().MoveWindow(Rect{0, 0, 1920, 1080});
    return game;
}

// The screen's group button in the navigation bar, then the sub-buttons of
// the group that select the screen, then those that press one of its
// buttons (the pool of players is shown by its first page's button); false,
// with the benchmark skipped, when none leads there.
inline bool ReachScreen(benchmark::State& state, CGameView& view, int screenId) {
    DeviceContext dc(&view.Surface());
    view.OnPaint(dc);
    const int group = g_navGroupOfScreen.at(static_cast<size_t>(screenId));
    view.OnLButtonDown(0, view.SurfaceLayout().navRects.at(static_cast<size_t>(g_navGroupButton.at(group))).Center());
    const auto& row = g_subButtonTable.at(static_cast<size_t>(group));
    for (const bool navigation : {true, false})
        for (size_t i = 0; i < row.size() && view.ScreenId() != screenId; ++i) {
            const SubButton button = DecodeSubButton(row[i]);
            if (row[i] != 0 && button.screen == screenId && (navigation ? button.navigation : button.action))
                view.OnLButtonDown(0, view.SurfaceLayout().subButtonRects[i].Center());
        }
    if (view.ScreenId() == screenId)
        return true;
    state.SkipWithError("the screen cannot be reached");
    return false;
}

// Each iteration paints the window whole, as a paint of the window does.
inline void RepaintEachIteration(benchmark::State& state, CGameView& view) {
    DeviceContext dc(&view.Surface());
    for (auto _ : state) {
        view.OnPaint(dc);
        benchmark::DoNotOptimize(view.Surface().Pixels());
    }
}

#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameView.h"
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

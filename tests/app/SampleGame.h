#pragma once

#include <memory>

#include "app/GameView.h"
#include "platform/BinaryFile.h"
#include "tests/app/HeadlessGame.h"
#include "tools/sample-world/SampleWorld.h"

// The main window over the sample world, written as the program's world
// file into the test's own program folder, and the steps most window
// tests take from there: a new game at the first club, and the days run
// up to the user's first match.
class SampleGame : protected HeadlessGame {
protected:
    static constexpr int kDayLimit = 60;

    // Writes the world file and opens the window over it; false when the
    // file could not be written.
    bool OpenSampleGame() {
        std::unique_ptr<CWorld> world = MakeSampleWorld();
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(CGameView::kWorldFileName);
        if (!file || !world->Write(*file, 0) || !file->Commit())
            return false;
        view = std::make_unique<CGameView>();
        return true;
    }

    // A new game with the user at the first club of the first league.
    bool StartAtFirstClub(uint32_t extraOptions = 0) {
        view->State().options |= extraOptions;
        if (!view->AssignManagerTeams(PackWorldRef(0, 0, 0, 0), 0))
            return false;
        view->BeginNewGame();
        return true;
    }

    // Lets time run day after day until the user's match waits for him.
    bool RunToUserMatch() {
        for (int tick = 0; tick < kDayLimit * 2 * view->TicksPerDay(); ++tick) {
            if (view->WaitsForUserMatch())
                return true;
            if (!view->Running())
                view->LetTimeRun();
            system.AdvanceTime(CGameView::kDayTickMs);
        }
        return false;
    }

    std::unique_ptr<CGameView> view;
};

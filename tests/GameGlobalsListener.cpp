// Every test starts from the game's globals as the program has them at
// start, whatever the tests before it left behind: the suite passes in any
// order in one process. What a game holds is put back as every game of the
// program starts it; the program's settings and what it keeps for the
// whole run are put back here.
#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/MainWindowState.h"
#include "app/MatchDayClock.h"
#include "engine/MatchOptions.h"
#include "platform/Date.h"
#include "platform/EffectSounds.h"
#include "platform/GameOptions.h"
#include "platform/ModalRunner.h"
#include "platform/Path.h"
#include "platform/Random.h"
#include "platform/WindowSystem.h"
#include "screens/editor/LeagueMap.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "screens/market/TransferListRows.h"
#include "screens/market/TransferPlanRows.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/HighscoreList.h"

namespace {

class GameGlobalsListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { PutBack(); }
    void OnTestEnd(const ::testing::TestInfo&) override { PutBack(); }

private:
    static void PutBack() {
        ResetRandom();
        ResetProgramFolder();
        Clock::SetForTests(nullptr);
        SetWindowSystem(nullptr);
        SetModalRunner(nullptr);

        ResetGameGlobals();

        ResetOptions();
        ResetMatchOptions();
        ResetMatchDayGlobals();
        ResetLeagueMap();
        ResetClubGraphScroll();
        ResetTransferListMinimum();
        ResetTransferPlanChoice();
        ResetMainWindowState();
        ResetHighscores();
        ResetEffectSounds();

        ResetPaintSettings();
        ResetSkinBitmaps();
        ForgetScreenBackgrounds();
    }
};

// Registered before the tests run, beside the default printer.
const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameGlobalsListener);
    return true;
}();

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Arena.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace stadium_in_game_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 5;
// The club's block of 100 standing places below the field, which the
// real-window test of the stadium enlarges too.
constexpr int kColumn = 3;
constexpr int kRow = 4;
constexpr int kWeeksOfWork = 3;
constexpr int kDaysOfAWeek = 7;

// A block grown at the club's arena is closed for three weeks of the
// running game, then opens with its new places.
TEST(StadiumInGame, AGrownBlockOpensAfterItsWeeks) {
    HeadlessGameWindow game({kProgramFolder / "Welt.kwl", {}});
    ASSERT_EQ(game.Error(), "");
    ASSERT_TRUE(game.StartNewGame(kClub, kSeed));
    CArena& arena = g_manager.club->arena;
    ASSERT_EQ(arena.GetBlockStateAt(kColumn, kRow), 0);
    const uint32_t capacity = arena.GetCapacity();
    ASSERT_EQ(arena.UpgradeBlock(kColumn, kRow, g_manager.GetInflationPermille()), 9000u);
    EXPECT_EQ(arena.GetCapacity(), capacity - 100);
    EXPECT_EQ(arena.GetLongestBuildTime(), kWeeksOfWork);
    for (int day = 0; day < kWeeksOfWork * kDaysOfAWeek; ++day)
        ASSERT_TRUE(game.RunDay()) << "day " << day;
    EXPECT_EQ(arena.GetLongestBuildTime(), 0);
    EXPECT_EQ(arena.GetCapacity(), capacity + 100);
}

}  // namespace stadium_in_game_test

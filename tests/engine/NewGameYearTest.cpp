#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/World.h"

namespace new_game_year_test {

// The world as a new game prepares it from a stored start year, with the
// date the start screen sets from that year.
std::vector<uint8_t> PreparedFrom(uint16_t storedYear) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    world->startYear = storedYear;
    g_manager.world = world.get();
    g_gameDate = Date(storedYear, 7, 1);
    SeedRandom(5);
    world->PrepareNewGame();
    MemoryFile f;
    EXPECT_TRUE(world->Write(f, 1));
    EXPECT_TRUE(f.Write(g_gameDate.ToSerial()));
    g_manager.world = nullptr;
    return f.Bytes();
}

// A stored year outside the game's years (the file's largest and smallest)
// starts the game in the nearest year it takes. The continents were once
// set up while the date still held the stored year, and the contract
// demands counted from 65535.
TEST(NewGameYear, AStoredYearOutsideTheGamesYearsStartsAtTheNearestOne) {
    struct Case {
        uint16_t stored;
        uint16_t taken;
    };
    for (const Case c : {Case{UINT16_MAX, 2150}, Case{0, 1950}})
        EXPECT_TRUE(PreparedFrom(c.stored) == PreparedFrom(c.taken)) << c.stored;
}

}  // namespace new_game_year_test

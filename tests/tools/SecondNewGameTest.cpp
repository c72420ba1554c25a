#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/StateBlock.h"
#include "finance/InterestRates.h"
#include "platform/BinaryFile.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "tools/simulate/SeasonReport.h"
#include "tools/simulate/SeasonSimulation.h"
#include "world/Manager.h"

namespace second_new_game_test {

// A new game started after another in the same program plays as the first:
// nothing the game before left behind carries over into it.

constexpr uint32_t kSeed = 5;
constexpr int kDaysPlayed = 21;

// What a saved game would hold of a day: the world, and the manager and the
// game's global state in their file forms.
struct SavedDay {
    uint64_t world = 0;
    std::vector<uint8_t> managerAndState;

    bool operator==(const SavedDay&) const = default;
};

SavedDay SaveDay(const CWorld& world) {
    MemoryFile file;
    EXPECT_TRUE(g_manager.Write(file));
    StateBlock state;
    CollectGlobalState(state);
    // Where the year plan screen stands is the user's, not the game's: a
    // weekly report moves it, and the settings file keeps it too.
    state.planWeek = 0;
    EXPECT_TRUE(WriteStateBlock(file, state));
    return {WorldChecksum(world), file.Bytes()};
}

// The new game's first day and each of its first three weeks' days.
std::vector<SavedDay> PlayNewGame(const std::string& club) {
    SeasonSimulation::Settings settings;
    settings.worldFile = std::filesystem::path(CORVANTA_PROGRAM_DIR) / "Welt.kwl";
    settings.seed = kSeed;
    settings.club = club;
    SeasonSimulation game(settings);
    EXPECT_EQ(game.Error(), "");
    EXPECT_EQ(g_manager.world, &game.World());
    std::vector<SavedDay> days{SaveDay(game.World())};
    for (int day = 0; day < kDaysPlayed; ++day) {
        EXPECT_TRUE(game.RunDay());
        days.push_back(SaveDay(game.World()));
    }
    return days;
}

void ExpectSameDays(const std::vector<SavedDay>& second, const std::vector<SavedDay>& first) {
    ASSERT_EQ(second.size(), first.size());
    for (size_t day = 0; day < first.size(); ++day) {
        EXPECT_EQ(second[day].world, first[day].world) << "the world on day " << day;
        EXPECT_TRUE(second[day].managerAndState == first[day].managerAndState)
            << "the manager or the game state on day " << day;
    }
}

// The manager without a club trains no team of his own: the week's unit
// count stays where the program starts it, not where the first game's
// leagues left it.
TEST(SecondNewGame, WithoutAClubPlaysAsTheFirst) {
    const std::vector<SavedDay> first = PlayNewGame("");
    ExpectSameDays(PlayNewGame(""), first);
}

// The second manager starts with nothing of the first: his money, diary and
// counters, his own week plans, nor the interest rates a change of season in
// the first game would have drawn.
TEST(SecondNewGame, AtAClubPlaysAsTheFirst) {
    const std::string club = "SG Corbridge";
    const std::vector<SavedDay> first = PlayNewGame(club);
    g_freeWeekPlanUnits[0].fill(kTrainingUnitKinds);
    g_weekPlanNames[kFirstFreeWeekPlan - 1] = "Hard week";
    UpdateInterestRates();
    ExpectSameDays(PlayNewGame(club), first);
}

}  // namespace second_new_game_test

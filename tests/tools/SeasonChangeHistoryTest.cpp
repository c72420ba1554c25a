#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tools/simulate/SeasonSimulation.h"
#include "world/Continent.h"
#include "world/History.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Manager.h"
#include "world/World.h"

namespace season_change_history_test {

// The shipped world's first season played through the main window's day
// step: its change of season closes the history's first year.
TEST(SeasonChangeHistory, TheFirstSeasonChangeRecordsTheSeason) {
    SeasonSimulation::Settings settings;
    settings.worldFile = std::filesystem::path(CORVANTA_PROGRAM_DIR) / "Welt.kwl";
    settings.seed = 3;
    SeasonSimulation simulation(settings);
    ASSERT_EQ(simulation.Error(), "");
    while (simulation.NextDayKind() != SeasonSimulation::DayKind::kSeasonChange)
        ASSERT_TRUE(simulation.RunDay());
    const CHistory& h = g_manager.history;
    EXPECT_TRUE(h.years.empty());
    // The honours of 14 June recorded a player of the year for every
    // continent and nation, in the order of the columns to come.
    EXPECT_EQ(h.continentPlayersOfYear.size(), simulation.World().continents.size());
    ASSERT_TRUE(simulation.RunDay());
    EXPECT_EQ(h.nationPlayersOfYear.size(), h.nationCount);
    EXPECT_EQ(h.continentPlayersOfYear.size(), h.continentCount);
    EXPECT_TRUE(std::any_of(h.nationPlayersOfYear.begin(), h.nationPlayersOfYear.end(),
                            [](const std::string& name) { return !name.empty(); }));
    // The honours counted the champions' titles, which the title lists
    // weigh. A cup weighs four championships, so a champion may stay out
    // of a list, but only when its last place outweighs his one title.
    bool playerChampion = false;
    for (const auto& continent : simulation.World().continents)
        for (const auto& nation : continent->nations)
            for (const auto& league : nation->leagues)
                for (const auto& club : league->clubs)
                    for (const auto& player : club->squad)
                        playerChampion = playerChampion || player->honours[kHonourChampionships] != 0;
    EXPECT_TRUE(playerChampion);
    for (int list : {CHistory::kMostSuccessfulPlayer, CHistory::kMostSuccessfulTeam}) {
        bool champion = false;
        for (int place = 0; place < CHistory::kPlaces; ++place)
            champion = champion || ((h.EntryAt(list, place).value >> 8) & 0xFF) != 0;
        const CHistory::RecordEntry last = h.EntryAt(list, CHistory::kPlaces - 1);
        const uint32_t oneChampionship = CHistory::WorthOf(list, 0, 1u << 8, 0);
        EXPECT_TRUE(champion || CHistory::WorthOf(list, last.word, last.value, 0) > oneChampionship)
            << "list " << list;
    }

    EXPECT_EQ(h.years, std::vector<uint16_t>{2004});
    EXPECT_EQ(h.yearRows.size(), 3 * h.nationCount + h.leagueCount + h.continentCount + h.cupCount + 2);
    EXPECT_EQ(h.scorerGoals.size(), h.leagueCount);
    EXPECT_EQ(h.nationNumbers.size(), h.nationCount);
    EXPECT_GT(h.leagueCount, 0u);
    for (int list : {CHistory::kMostClubMatches, CHistory::kBestPlayers, CHistory::kSeasonGoals,
                     CHistory::kHighestBudget, CHistory::kStrongestTeam})
        EXPECT_NE(h.EntryAt(list, CHistory::kPlaces - 1).name, "") << "list " << list;
    // Every league that plays had a scorer.
    for (uint16_t goals : h.scorerGoals)
        EXPECT_GT(goals, 0);
}

}  // namespace season_change_history_test

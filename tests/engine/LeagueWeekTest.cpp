/*
 * Tests that one league week step trains every computer club but leaves the user's club and
 * training settings as they were, and advances building works in every club. The fixture builds
 * two clubs of twelve players each, makes the first the manager's club, and restores the no-club
 * team after each test.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "squad/Training.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace league_week_test {

class LeagueWeek : public ::testing::Test {
protected:
    void SetUp() override {
        for (int c = 0; c < 2; ++c) {
            auto club = std::make_unique<CTeam>();
            for (int i = 0; i < 12; ++i)
                club->squad.push_back(std::make_unique<CPlayer>());
            league.clubs.push_back(std::move(club));
        }
        g_manager.club = league.clubs[0].get();
    }
    void TearDown() override { g_manager.club = &g_noClubTeam; }

    // Flattens every player's fitness and freshness into one list, so a change in either value for
    // any player makes the lists unequal.
    static std::vector<int> Condition(const CTeam& club) {
        std::vector<int> values;
        for (const auto& p : club.squad)
            values.insert(values.end(), {p->fitness, p->freshness});
        return values;
    }

    CLeague league;
};

TEST_F(LeagueWeek, ComputerClubsTrainTheirWeekAndTheUsersRowIsKept) {
    SeedRandom(3);
    g_trainingUnitsPerWeek = 5;
    g_weekTrainingRow.fill(7);
    const auto userBefore = Condition(*league.clubs[0]);
    const auto otherBefore = Condition(*league.clubs[1]);

    league.DoWeekStep();

    EXPECT_EQ(Condition(*league.clubs[0]), userBefore);
    EXPECT_NE(Condition(*league.clubs[1]), otherBefore);
    // The week step must leave the user's weekly training settings exactly as the test set them.
    EXPECT_EQ(g_trainingUnitsPerWeek, 5u);
    for (uint8_t unit : g_weekTrainingRow)
        EXPECT_EQ(unit, 7);
}

TEST_F(LeagueWeek, BuildingWorksMoveOnInEveryClub) {
    for (const auto& club : league.clubs)
        ASSERT_TRUE(club->arena.SetBlockState(0, 2));
    league.DoWeekStep();
    for (const auto& club : league.clubs)
        EXPECT_EQ(club->arena.GetBlockState(0) & kBlockWeeksMask, 1);
}

}  // namespace league_week_test

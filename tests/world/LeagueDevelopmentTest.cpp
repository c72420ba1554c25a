/*
 * Tests CLeague::DoHalfYearStep on two clubs of fourteen young players each, with the first club
 * set as the manager's. Every step develops every club but returns a SquadDevelopment only for the
 * user's club. The random source is seeded so that results repeat.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace league_development_test {

// Young talented players in two clubs, the first of them the user's.
class LeagueDevelopment : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2004, 12, 15);
        for (int c = 0; c < 2; ++c) {
            auto club = std::make_unique<CTeam>();
            for (int i = 0; i < 14; ++i) {
                auto p = std::make_unique<CPlayer>();
                p->birthday = PackDate(Date(1985, 3, 1));
                // Each player starts at strength class 3 and talent 3, so a squad's sum starts at
                // 42.
                p->strengthTalent = 3 << 4 | 3;  // class 3, talent 3
                club->squad.push_back(std::move(p));
            }
            league.clubs.push_back(std::move(club));
        }
        g_manager.club = league.clubs[0].get();
    }
    // Points the global manager back at the no-club team so it never refers to this fixture's
    // destroyed league.
    void TearDown() override { g_manager.club = &g_noClubTeam; }

    int StrengthSum(int club) const {
        int sum = 0;
        for (const auto& p : league.clubs[club]->squad)
            sum += p->GetStrengthClass();
        return sum;
    }

    CLeague league;
};

TEST_F(LeagueDevelopment, EveryClubDevelopsAndOnlyTheUsersComesBackForItsReport) {
    SeedRandom(5);
    const int before = StrengthSum(1);
    for (int step = 0; step < 10; ++step) {
        const std::optional<SquadDevelopment> user = league.DoHalfYearStep();
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->team, league.clubs[0].get());
    }
    EXPECT_NE(StrengthSum(1), before);
    // The user's club develops too, so its sum moves away from 14 x 3.
    EXPECT_NE(StrengthSum(0), 14 * 3);
    g_manager.club = &g_noClubTeam;
    // Once the manager's club is not in the league, the step returns no report.
    EXPECT_FALSE(league.DoHalfYearStep().has_value());
}

TEST_F(LeagueDevelopment, NoComputerPlayerGrowsPastHisTalent) {
    SeedRandom(7);
    for (int step = 0; step < 40; ++step)
        league.DoHalfYearStep();
    for (const auto& p : league.clubs[1]->squad) {
        // Strength must stay between 1 and 2 x talent + 4, here 10.
        EXPECT_LE(p->GetStrengthClass(), 2 * p->GetTalent() + 4);
        EXPECT_GE(p->GetStrengthClass(), 1);
    }
}

}  // namespace league_development_test

#include <gtest/gtest.h>

#include "tests/world/CalendarWorldFixture.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace league_final_table_test {

// The final table pays each club's coach his bonus for reaching his target
// place; the manager's club pays his bonus into his own money and counts
// the season.
TEST(LeagueFinalTable, TheTargetPlaceBringsThePlacingBonus) {
    struct Case {
        uint32_t target;
        bool met;
    };
    for (const Case c : {Case{3, true}, Case{4, true}, Case{2, false}, Case{0, false}}) {
        CalendarWorld world;
        world.ManageClub(0, 2);
        CLeague& league = *g_manager.league;
        // The clubs finish in their order: his club third.
        league.wins = {10, 8, 6, 4, 2, 0};
        league.draws.assign(6, 0);
        league.losses.assign(6, 0);
        league.goalDifference.assign(6, 0);
        league.tableOrder = {6, 5, 4, 3, 2, 1};
        for (const auto& club : league.clubs) {
            ContractRecord coach;
            coach.target = c.target;
            coach.targetBonus = 3000;
            coach.term = 1;
            club->account.SetProfessional(1);
            club->account.ApplyProfessionalSize();
            club->account.SetContract(kContractCoach, coach);
        }
        g_manager.placingBonus = 25000;
        g_manager.placingBonusCount = 2;
        g_manager.balance = 1000;

        league.FinishSeasonTable();

        ASSERT_EQ(league.GetTablePosition(g_manager.club), 3) << c.target;
        EXPECT_EQ(g_manager.balance, c.met ? 26000 : 1000) << c.target;
        EXPECT_EQ(g_manager.placingBonusCount, c.met ? 3 : 2) << c.target;
        EXPECT_EQ(g_manager.club->account.GetFigure(kCostEmployees), c.met ? 3000u : 0u) << c.target;
        // Another club's coach is paid, the manager not again.
        EXPECT_EQ(league.clubs[0]->account.GetFigure(kCostEmployees), c.target >= 1 ? 3000u : 0u) << c.target;
    }
}

}  // namespace league_final_table_test

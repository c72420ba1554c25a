#include <gtest/gtest.h>

#include "world/Cup.h"
#include "world/Finance.h"
#include "world/Team.h"

namespace cup_title_bonuses_test {

constexpr uint32_t kCoachTitleBonus = 5000;
constexpr uint32_t kManagerTitleBonus = 3000;

// A professional club whose coach and manager are owed a title bonus.
void HireStaff(CTeam& club) {
    club.account.SetProfessional(1);
    club.account.ApplyProfessionalSize();
    ContractRecord coach;
    coach.term = 2;
    coach.continentalOrTitleBonus = kCoachTitleBonus;
    club.account.SetContract(kContractCoach, coach);
    ContractRecord manager = coach;
    manager.continentalOrTitleBonus = kManagerTitleBonus;
    club.account.SetContract(kContractManager, manager);
}

// A cup of two clubs that has played its one round without a result: the
// first drawn stays first and wins. The club cups of the nations and the
// continent's super cup pay the staff of their winner; the continental
// cups' titles are the continent's to credit, and play-offs and the
// national teams' tournaments pay none.
TEST(CupTitleBonuses, TheWinnerOfAClubsCupPaysItsStaffOnce) {
    struct Case {
        uint8_t kind;
        bool paid;
    };
    const Case cases[] = {{kCupContinental, false},   {kCupContinentalSuper, true}, {kCupNational, true},
                          {kCupNationalSuper, true},  {kCupChampionship, false},    {kCupWorldCup, false},
                          {kCupPlayoff, false},       {kCupOlympia, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        CTeam winner, loser;
        HireStaff(winner);
        HireStaff(loser);
        CCup cup(c.kind);
        cup.roundCount = 1;
        cup.participants = {&winner, &loser};
        cup.drawnRounds = {{0, 1}};
        ASSERT_TRUE(cup.FinishCup());
        ASSERT_FALSE(cup.ranking.empty());
        ASSERT_EQ(cup.ranking.front(), &winner);
        EXPECT_EQ(winner.account.GetFigure(kCostEmployees), c.paid ? kCoachTitleBonus + kManagerTitleBonus : 0u);
        EXPECT_EQ(loser.account.GetFigure(kCostEmployees), 0u);
    }
}

}  // namespace cup_title_bonuses_test

#include <gtest/gtest.h>

#include "world/Cup.h"
#include "world/Finance.h"
#include "world/Player.h"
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

// Every player of a cup winner's squad counts the title where his record
// keeps it: both national cups as national cup wins, the championship and
// the world cup in their nibbles, the olympic tournament in the traits.
// The continent credits its club cups itself; play-offs count nothing.
TEST(CupTitleBonuses, TheWinnersPlayersCountTheirTitle) {
    struct Case {
        uint8_t kind;
        uint8_t nationalCups;
        uint8_t tournaments;
        uint32_t olympicTitles;
    };
    const Case cases[] = {{kCupNational, 1, 0, 0},      {kCupNationalSuper, 1, 0, 0}, {kCupChampionship, 0, 0x10, 0},
                          {kCupWorldCup, 0, 0x01, 0},   {kCupOlympia, 0, 0, 1},       {kCupContinental, 0, 0, 0},
                          {kCupContinentalSuper, 0, 0, 0}, {kCupPlayoff, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        CTeam winner, loser;
        winner.squad.push_back(std::make_unique<CPlayer>());
        winner.squad.push_back(std::make_unique<CPlayer>());
        loser.squad.push_back(std::make_unique<CPlayer>());
        CCup cup(c.kind);
        cup.roundCount = 1;
        cup.participants = {&winner, &loser};
        cup.drawnRounds = {{0, 1}};
        ASSERT_TRUE(cup.FinishCup());
        ASSERT_EQ(cup.ranking.front(), &winner);
        for (const auto& player : winner.squad) {
            EXPECT_EQ(player->honours[kHonourNationalCups], c.nationalCups);
            EXPECT_EQ(player->honours[kHonourTournaments], c.tournaments);
            EXPECT_EQ(player->characterTraits & CPlayer::kOlympicTitles, c.olympicTitles);
        }
        EXPECT_EQ(loser.squad.front()->honours[kHonourNationalCups], 0);
    }
}

// The olympic titles count in the character word's five low bits up to 31
// and leave the traits above them alone.
TEST(CupTitleBonuses, OlympicTitlesCountToThirtyOne) {
    const uint16_t leader = CPlayer::TraitBit(kLeader);
    const std::pair<uint16_t, uint16_t> cases[] = {{0, 1}, {7, 8}, {30, 31}, {31, 31}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        CTeam winner, loser;
        winner.squad.push_back(std::make_unique<CPlayer>());
        winner.squad.front()->characterTraits = static_cast<uint16_t>(leader | before);
        loser.squad.push_back(std::make_unique<CPlayer>());
        CCup cup(kCupOlympia);
        cup.roundCount = 1;
        cup.participants = {&winner, &loser};
        cup.drawnRounds = {{0, 1}};
        ASSERT_TRUE(cup.FinishCup());
        EXPECT_EQ(winner.squad.front()->characterTraits, leader | after);
    }
}

}  // namespace cup_title_bonuses_test

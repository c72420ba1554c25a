#include <gtest/gtest.h>

#include <vector>

#include "squad/ResponsibilityRanking.h"
#include "tests/squad/SquadFixture.h"

namespace responsibility_ranking_test {

using List = std::vector<uint8_t>;

// Squad order: goalkeeper, right wing, goalkeeper, centre back, left wing.
void AddFive(CTeam& team) {
    for (int position : {kGoalkeeper, kRightWing, kGoalkeeper, kCentreBack, kLeftWing})
        AddPlayer(team, position, 5);
}

// The ranked players keep their ranks; the others follow in squad order,
// and the 7m goalkeeper list never takes a field player.
TEST(ResponsibilityRanking, CompletingAppendsTheUnlistedPlayersInSquadOrder) {
    struct Case {
        List captains, takers, keepers;
        List completedCaptains, completedTakers, completedKeepers;
    };
    const Case cases[] = {
        {{3}, {}, {2}, {3, 0, 1, 2, 4}, {0, 1, 2, 3, 4}, {2, 0}},
        {{4, 3, 2, 1, 0}, {1, 4}, {0, 2}, {4, 3, 2, 1, 0}, {1, 4, 0, 2, 3}, {0, 2}},
        {{}, {}, {}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 2}},
    };
    for (const Case& c : cases) {
        CTeam team;
        AddFive(team);
        team.captains = c.captains;
        team.penaltyTakers = c.takers;
        team.penaltyKeepers = c.keepers;
        CompleteResponsibilityLists(team);
        EXPECT_EQ(team.captains, c.completedCaptains);
        EXPECT_EQ(team.penaltyTakers, c.completedTakers);
        EXPECT_EQ(team.penaltyKeepers, c.completedKeepers);
    }
}

TEST(ResponsibilityRanking, ListsAreTheTeamsByRole) {
    CTeam team;
    EXPECT_EQ(&ResponsibilityList(team, kCaptainRole), &team.captains);
    EXPECT_EQ(&ResponsibilityList(team, kPenaltyTakerRole), &team.penaltyTakers);
    EXPECT_EQ(&ResponsibilityList(team, kPenaltyKeeperRole), &team.penaltyKeepers);
}

// Squad player 3 is a former captain: in the captain list he stays where he
// is, also when a neighbour's move would swap with him or a move to the first
// rank would push him down; in the others he moves like anybody.
TEST(ResponsibilityRanking, MovesChangePlacesWithinTheList) {
    enum Move { kUp, kDown, kFirst };
    struct Case {
        int role;
        Move move;
        int rank;
        List after;  // from 0, 1, 2, 3, 4
    };
    const List kUnchanged{0, 1, 2, 3, 4};
    const Case cases[] = {
        {kPenaltyTakerRole, kUp, 2, {0, 2, 1, 3, 4}},
        {kPenaltyTakerRole, kUp, 0, kUnchanged},
        {kPenaltyTakerRole, kDown, 1, {0, 2, 1, 3, 4}},
        {kPenaltyTakerRole, kDown, 4, kUnchanged},
        {kPenaltyTakerRole, kFirst, 3, {3, 0, 1, 2, 4}},
        {kPenaltyTakerRole, kFirst, 0, kUnchanged},
        {kPenaltyTakerRole, kUp, 5, kUnchanged},
        {kPenaltyTakerRole, kDown, -1, kUnchanged},
        {kPenaltyTakerRole, kFirst, -1, kUnchanged},
        {kCaptainRole, kUp, 3, kUnchanged},
        {kCaptainRole, kDown, 3, kUnchanged},
        {kCaptainRole, kFirst, 3, kUnchanged},
        {kCaptainRole, kUp, 4, kUnchanged},
        {kCaptainRole, kDown, 2, kUnchanged},
        {kCaptainRole, kFirst, 4, kUnchanged},
        {kCaptainRole, kUp, 2, {0, 2, 1, 3, 4}},
        {kCaptainRole, kDown, 1, {0, 2, 1, 3, 4}},
        {kCaptainRole, kFirst, 2, {2, 0, 1, 3, 4}},
        {kPenaltyTakerRole, kUp, 4, {0, 1, 2, 4, 3}},
        {kPenaltyTakerRole, kFirst, 4, {4, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        CTeam team;
        AddFive(team);
        team.squad[3]->popularityHealth |= CPlayer::kFormerCaptain;
        List& list = ResponsibilityList(team, c.role);
        list = kUnchanged;
        bool moved = false;
        switch (c.move) {
        case kUp:
            moved = MoveRankUp(team, c.role, c.rank);
            break;
        case kDown:
            moved = MoveRankDown(team, c.role, c.rank);
            break;
        case kFirst:
            moved = MoveToFirstRank(team, c.role, c.rank);
            break;
        }
        EXPECT_EQ(list, c.after) << "role " << c.role << " move " << c.move << " rank " << c.rank;
        EXPECT_EQ(moved, c.after != kUnchanged) << "role " << c.role << " move " << c.move << " rank " << c.rank;
    }
}

}  // namespace responsibility_ranking_test

/*
 * Checks that a SquadFielding built once from a team and a sheet size gives, for each squad index,
 * the same onSheet, inOffence and inDefence flags that GetFielding works out per player. Four
 * lineups are each tried with sheet sizes 0, 7, 12, 13 and 14: an empty one, a partial one, a full
 * one with bench, and one with a repeated player and slots past the squad.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/MatchTeam.h"
#include "tests/squad/SquadFixture.h"

namespace squad_fielding_test {

using namespace match_team;

// The squad read once answers as the slot-by-slot look of GetFielding for
// every player and sheet size, whatever the slots hold.
TEST(SquadFielding, AnswersAsGetFieldingForEveryPlayer) {
    struct Case {
        const char* what;
        std::array<uint8_t, kLineupSlotCount> lineup;  // slot values: squad index + 1
    };
    const Case cases[] = {
        {"empty", {}},
        {"seven starters in both formations", {1, 2, 3, 4, 5, 6, 7, 0, 3, 4, 5, 6, 7}},
        {"defence only, offence only, bench",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 5, 6, 7, 10, 2, 11, 12, 0, 0, 9}},
        {"a player twice, slots past the squad", {1, 2, 2, 4, 5, 6, 7, 2, 3, 13, 5, 6, 7, 1, 0, 0, 14, 0, 0, 12}},
    };
    CTeam team;
    // Twelve players, so the slot values 13 and 14 in the last case point past the end of the
    // squad.
    for (int i = 0; i < 12; ++i)
        AddPlayer(team, i % kPositionCount, 5);
    for (const Case& c : cases) {
        team.lineup = c.lineup;
        for (int sheet : {0, 7, 12, 13, 14}) {
            const SquadFielding fielding(team, sheet);
            for (int i = 0; i < 12; ++i) {
                SCOPED_TRACE(::testing::Message() << c.what << ", sheet " << sheet << ", player " << i);
                const Fielding expected = GetFielding(team, i, sheet);
                const Fielding at = fielding.Of(i);
                EXPECT_EQ(at.onSheet, expected.onSheet);
                EXPECT_EQ(at.inOffence, expected.inOffence);
                EXPECT_EQ(at.inDefence, expected.inDefence);
            }
        }
    }
}

}  // namespace squad_fielding_test

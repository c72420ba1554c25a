/*
 * Checks that FillUpTeams tops up each league club with fewer than twelve players to exactly
 * twelve, with unique numbers. Clubs of twelve or more, a nation's extra teams and its national
 * team keep their squads. A second test checks the edit context globals that the filling leaves
 * behind. Each test builds a CalendarWorld of one continent and two nations, each with two leagues
 * of four clubs, cuts squads and then fills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "editor/EditContext.h"
#include "editor/SquadFill.h"
#include "tests/world/CalendarWorldFixture.h"

namespace squad_fill_test {

// Shrinks a squad to the case's size and releases the players past it.
void CutSquad(CTeam& club, size_t size) { club.squad.resize(size); }

bool NumbersUnique(const CTeam& club) {
    std::set<int> numbers;
    for (const auto& player : club.squad)
        if (!numbers.insert(player->number).second)
            return false;
    return true;
}

// Each league club below 12 players is filled up to exactly 12 with
// players of unique numbers; a club of 12 and the clubs outside the
// leagues keep their squads.
TEST(SquadFill, FillsLeagueClubsUpToTwelve) {
    CalendarWorld fixture{{.continents = 1, .nations = 2, .leagues = 2, .clubs = 4}};
    struct Case {
        int nation, league, club;
        size_t before, after;
    };
    const Case cases[] = {
        {0, 0, 0, 9, 12}, {0, 1, 2, 0, 12}, {1, 0, 1, 12, 12}, {1, 1, 3, 14, 14},
    };
    for (const Case& c : cases)
        CutSquad(*fixture.League(0, c.nation, c.league).clubs[c.club], c.before);
    // Every kept player in the first league gets number 7, so the uniqueness check below can hold
    // only if the filling renumbers these players too.
    for (const auto& club : fixture.League(0, 0, 0).clubs)
        for (const auto& player : club->squad)
            player->number = 7;
    CNation& nation = fixture.Nation(0, 1);
    nation.extraTeams.push_back(std::make_unique<CTeam>());
    CutSquad(nation.nationalTeam, 0);

    FillUpTeams(fixture.world);

    for (const Case& c : cases) {
        const CTeam& club = *fixture.League(0, c.nation, c.league).clubs[c.club];
        EXPECT_EQ(club.squad.size(), c.after) << club.name;
    }
    const CTeam& nine = *fixture.League(0, 0, 0).clubs[0];
    EXPECT_TRUE(NumbersUnique(nine));
    // The three added players, at indices 9 to 11, take the nationality of the club's own nation.
    for (size_t i = 9; i < nine.squad.size(); ++i)
        EXPECT_EQ(nine.squad[i]->nationality, fixture.Nation(0, 0).nationNumber);
    EXPECT_TRUE(nation.extraTeams[0]->squad.empty());
    EXPECT_TRUE(nation.nationalTeam.squad.empty());
}

// The filling leaves the edit context at the last club it filled.
TEST(SquadFill, LeavesTheEditContextAtTheLastClubFilled) {
    CalendarWorld fixture{{.continents = 1, .nations = 2, .leagues = 2, .clubs = 4}};
    CLeague& league = fixture.League(0, 1, 0);
    // Clearing the flags makes this an amateur league, which the edit context's professional flag
    // must then reflect.
    league.flags = 0;
    CutSquad(*league.clubs[2], 5);
    FillUpTeams(fixture.world);
    EXPECT_EQ(league.clubs[2]->squad.size(), 12u);
    EXPECT_EQ(g_editNationNumber, fixture.Nation(0, 1).nationNumber);
    EXPECT_EQ(g_editLeague, &league);
    EXPECT_FALSE(g_editLeagueProfessional);
}

}  // namespace squad_fill_test

/*
 * Checks how a nation picks its player of the year and a continent its cup player of the year on a
 * hand-built league. HonoursLeague adds an empty league of six clubs to a nation and places
 * players with a given position and class at each club. For the nation, two matches out of ten are
 * not enough, a lower average grade beats a higher one, a grade of 0 counts as no grade, and a
 * passive league gives no pick. For the continent only clubs in clubCups or clubCup count, the
 * stronger player with international matches wins, and without such matches there is no pick.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Date.h"
#include "platform/Random.h"
#include "tests/world/PlayerSamples.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_of_the_year_test {

// A league of six clubs (ten regular match days) in a nation; its players
// are 27 years old and each alone on his position.
struct HonoursLeague {
    // Owned by the nation's league list; this is only a pointer into it.
    CLeague* league = nullptr;

    explicit HonoursLeague(CNation& nation) {
        nation.leagues.push_back(std::make_unique<CLeague>());
        league = nation.leagues.back().get();
        for (int i = 0; i < 6; ++i)
            league->clubs.push_back(std::make_unique<CTeam>());
    }
    CTeam* Club(int i) const { return league->clubs[static_cast<size_t>(i)].get(); }
    // Returns a reference that stays valid after the move, since the player stays where
    // make_unique put him and the club now owns him.
    CPlayer& Add(int club, int position, int strength) const {
        auto p = std::make_unique<CPlayer>();
        p->positions = static_cast<uint8_t>(position);
        p->strengthTalent = static_cast<uint8_t>(strength << 4 | 2);
        // Packs 1 January 1980 as the year above the month and day bytes.
        p->birthday = 1980 << 16 | 1 << 8 | 1;
        p->averageForm = 10;
        CPlayer& added = *p;
        Club(club)->AddPlayer(std::move(p));
        return added;
    }
};

TEST(PlayerOfTheYear, RegularWithTheBetterGradesWins) {
    GameDateScope date(Date(2008, 6, 14));
    // Fixes the random sequence so both picks repeat from run to run.
    SeedRandom(3);
    CNation nation;
    const HonoursLeague h(nation);
    CPlayer& good = h.Add(0, 1, 5);
    CPlayer& poor = h.Add(1, 1, 5);
    CPlayer& seldom = h.Add(0, 5, 9);
    // Three matches out of ten are enough; the better grade is the lower number, so 2.0 wins over
    // 4.0.
    good.leagueMatches = poor.leagueMatches = 3;
    good.averageGrade = 2.0f;
    poor.averageGrade = 4.0f;
    seldom.leagueMatches = 2;  // a quarter of ten match days is not enough
    seldom.averageGrade = 1.0f;
    EXPECT_EQ(nation.PickPlayerOfTheYear(), &good);

    good.averageGrade = 0;  // no graded match
    EXPECT_EQ(nation.PickPlayerOfTheYear(), &poor);
    // Marking the league passive leaves the nation without a player of the year.
    h.league->flags |= kLeaguePassive;
    EXPECT_EQ(nation.PickPlayerOfTheYear(), nullptr);
}

TEST(PlayerOfTheYear, CupPlayerComesFromAClubOfTheClubCups) {
    GameDateScope date(Date(2008, 6, 14));
    SeedRandom(3);
    CContinent continent;
    continent.nations.push_back(std::make_unique<CNation>());
    const HonoursLeague h(*continent.nations[0]);
    continent.clubCups.push_back(std::make_unique<CCup>(kCupContinental));
    // Club 0 plays in a listed cup and club 1 in the continent's main club cup; club 2 plays in
    // neither.
    continent.clubCups[0]->participants.push_back(h.Club(0));
    continent.clubCup.participants.push_back(h.Club(1));
    CPlayer& listedCup = h.Add(0, 1, 5);
    CPlayer& mainCup = h.Add(1, 1, 7);
    CPlayer& outside = h.Add(2, 1, 9);
    CPlayer& idle = h.Add(1, 5, 9);
    listedCup.intlClubMatches = mainCup.intlClubMatches = outside.intlClubMatches = 4;
    idle.intlClubMatches = 0;
    // Class 7 beats class 5, while the class 9 players lose out, one for his club and the other
    // for having no international matches.
    EXPECT_EQ(continent.PickCupPlayerOfTheYear(), &mainCup);

    mainCup.intlClubMatches = 0;
    EXPECT_EQ(continent.PickCupPlayerOfTheYear(), &listedCup);
    listedCup.intlClubMatches = 0;
    EXPECT_EQ(continent.PickCupPlayerOfTheYear(), nullptr);
}

}  // namespace player_of_the_year_test

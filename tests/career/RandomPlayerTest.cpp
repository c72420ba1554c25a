#include <gtest/gtest.h>

#include <memory>

#include "career/RandomPlayer.h"
#include "finance/IncomeFormulae.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/PlayerWages.h"

namespace random_player_test {

// Nation 1 has a first league of six clubs and a second one; the clubs'
// players weaken from club to club.
struct RandomPlayerWorld {
    CalendarWorld fixture{{.continents = 1, .nations = 1, .leagues = 2, .clubs = 6}};

    CNation& Nation() { return fixture.Nation(0, 0); }
    CLeague& League(int index) { return fixture.League(0, 0, index); }
    CTeam& Club(int league) { return *League(league).clubs[0]; }
    // The yearly amount that leaves a month's wage of `monthly` after the
    // club's coach and manager.
    int32_t AmountFor(const CTeam& club, const CLeague& league, int32_t monthly) {
        const int level = league.division;
        const bool professional = league.IsProfessional();
        return monthly * 12 + static_cast<int32_t>(CalcStaffSalary(club.GetCoachCompetence(), level, professional)) +
               static_cast<int32_t>(CalcStaffSalary(club.managerCompetence, level, professional) / 2);
    }
};

// A month's wage buys a class between the wage table's entries; above the
// sixth class the player comes more talented, below the second entry less.
TEST(RandomPlayer, TheAmountBuysAStrengthClassByTheWageTable) {
    RandomPlayerWorld w;
    struct Case {
        int32_t monthly;
        float strength;
        float talent;
    };
    const Case cases[] = {
        {20000, 4.0f, 1.55f},
        {45000, 5.75f, 1.55f},
        {60000, 6.5f, 1.8f},
        {1750, 1.0f / 2500, 0.775f},
        // Less than the staff costs leaves nothing, the least talent.
        {-1000, 1.0f / 2500, 0.0f},
        // Beyond the table the club gets the strongest class it names.
        {2000000, 11.0f, 4.05f},
    };
    for (const Case& c : cases) {
        const RandomPlayerCentres centres =
            CalcRandomPlayerCentres(w.Club(0), w.Nation(), &w.League(0), w.AmountFor(w.Club(0), w.League(0), c.monthly));
        EXPECT_FLOAT_EQ(centres.strength, c.strength) << c.monthly;
        EXPECT_FLOAT_EQ(centres.talent, c.talent) << c.monthly;
    }
}

// An amateur club's money goes further, the more the lower its league.
TEST(RandomPlayer, AnAmateurLeaguesAmountGoesFurther) {
    RandomPlayerWorld w;
    CLeague& league = w.League(1);
    league.flags = 0;
    league.division = 5;
    const int32_t staff = w.AmountFor(w.Club(1), league, 0);
    // 100000 a year: 120000 as an amateur club, 120 % of that in the fifth
    // league, 12000 a month, class 3.
    const RandomPlayerCentres centres = CalcRandomPlayerCentres(w.Club(1), w.Nation(), &league, staff + 100000);
    EXPECT_FLOAT_EQ(centres.strength, 3.0f);
    EXPECT_FLOAT_EQ(centres.talent, 1.55f);
}

// Without an amount the player is as strong as his league's players; a
// league without players looks to the leagues above, a quarter weaker a
// level; a nation without any players gives a middling one.
TEST(RandomPlayer, WithoutAnAmountTheLeagueSetsTheCentre) {
    RandomPlayerWorld w;
    const RandomPlayerCentres own = CalcRandomPlayerCentres(w.Club(1), w.Nation(), &w.League(1), 0);
    EXPECT_FLOAT_EQ(own.strength, w.League(1).GetAverageStrength());
    EXPECT_FLOAT_EQ(own.talent, w.League(1).GetAverageTalent());

    for (const auto& club : w.League(1).clubs)
        club->squad.clear();
    const RandomPlayerCentres above = CalcRandomPlayerCentres(w.Club(1), w.Nation(), &w.League(1), 0);
    EXPECT_FLOAT_EQ(above.strength, 75 * w.League(0).GetAverageStrength() / 100);
    EXPECT_FLOAT_EQ(above.talent, 75 * w.League(0).GetAverageTalent() / 100);

    for (const auto& club : w.League(0).clubs)
        club->squad.clear();
    const RandomPlayerCentres none = CalcRandomPlayerCentres(w.Club(1), w.Nation(), &w.League(1), 0);
    EXPECT_FLOAT_EQ(none.strength, 5.0f);
    EXPECT_FLOAT_EQ(none.talent, 1.0f);
}

// The player is made for the club's nation and left to the caller; the
// club that stands for none gets nobody.
TEST(RandomPlayer, IsMadeForAClubOfTheWorldAndNotAdded) {
    RandomPlayerWorld w;
    CTeam& club = w.Club(0);
    const size_t squad = club.squad.size();
    const std::unique_ptr<CPlayer> player = g_manager.CreateRandomPlayerForTeam(club, 0);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->nationality, w.Nation().nationNumber);
    EXPECT_EQ(player->IsProfessional(), w.League(0).IsProfessional());
    EXPECT_EQ(club.squad.size(), squad);

    EXPECT_EQ(g_manager.CreateRandomPlayerForTeam(g_noClubTeam, 0), nullptr);
    CTeam stranger;
    EXPECT_EQ(g_manager.CreateRandomPlayerForTeam(stranger, 100000), nullptr);
}

}  // namespace random_player_test

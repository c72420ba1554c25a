/*
 * Checks what BookMatchFinances books to both clubs' accounts and to the global g_manager: gate
 * money, player costs, coach bonuses, prize money and the manager's points and match counts.
 * Booked sets up a fixture match with the home club's arena, a score and a spectator count, and
 * the tests read the booked figures back per category. Many tests change g_manager, so they reset
 * the fields they check and put pointers to local teams back to g_noClubTeam.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/MatchTeam.h"
#include "finance/MatchTakings.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"

namespace match_takings_test {

// 300 seats at 18.00 and 200 bench places at 12.00: a mean fee of 15.60.
void BuildArena(CArena& arena) {
    // With the fixture's fees of 1800 and 1200 hundredths, the mean is (300·1800 + 200·1200) / 500
    // = 1560.
    arena.SetBlockKind(6, kSeatsLarge);
    arena.SetBlockKind(7, kSeatsMiddle);
    arena.SetBlockKind(8, kStandingLarge);
}

struct Booked {
    MatchUnderTest m;
    Booked(uint8_t h, uint8_t a, uint32_t spectators) {
        BuildArena(m.homeTeam->arena);
        m.match.spectators = spectators;
        m.match.home.goals = h;
        m.match.away.goals = a;
    }
    // Reads back the amount booked to one category of the club's account.
    uint32_t Home(uint32_t category) const { return m.homeTeam->account.GetFigure(category); }
    uint32_t Away(uint32_t category) const { return m.awayTeam->account.GetFigure(category); }
};

void SetCoachBonus(CTeam& team, uint32_t bonus) {
    ContractRecord coach;
    coach.nationalCupOrPointBonus = bonus;
    // A term is set, so the record is a running contract.
    coach.term = 2;
    team.account.SetContract(kContractCoach, coach);
}

TEST(MatchTakings, GateMoneyAtTheMeanFee) {
    Booked b(20, 20, 450);
    BookMatchFinances(b.m.match, false, true, false, false);
    // 450 spectators at 1560 hundredths give 7020.
    EXPECT_EQ(b.Home(kIncomeSpectators), 450u * 1560 / 100);
    EXPECT_EQ(b.Away(kIncomeSpectators), 0u);
    // Seven players of each side stand in the formations, five on the bench.
    EXPECT_EQ(b.Home(kCostPlayer), 12u * 500);
    EXPECT_EQ(b.Away(kCostPlayer), 12u * 500);
}

TEST(MatchTakings, NeutralVenueSharesTheTakings) {
    Booked b(20, 20, 0);
    b.m.match.neutralVenue = 1;
    // 66 spectators at 15.60 pay 1029 euros; each club books 514.
    b.m.match.spectators = 66;
    BookMatchFinances(b.m.match, false, false, false, false);
    EXPECT_EQ(b.Home(kIncomeSpectators), 514u);
    EXPECT_EQ(b.Away(kIncomeSpectators), 514u);
}

TEST(MatchTakings, CoachBonusesByResult) {
    struct Case {
        uint8_t h, a;
        uint32_t home, away;
    };
    // A win books twice the coach's bonus, a draw once for each side and a defeat nothing. The
    // away win gives 2 × 300 = 600.
    for (const Case c : {Case{25, 20, 1000, 0}, Case{20, 20, 500, 300}, Case{19, 20, 0, 600}}) {
        Booked b(c.h, c.a, 0);
        SetCoachBonus(*b.m.homeTeam, 500);
        SetCoachBonus(*b.m.awayTeam, 300);
        BookMatchFinances(b.m.match, true, false, false, false);
        EXPECT_EQ(b.Home(kCostEmployees), c.home);
        EXPECT_EQ(b.Away(kCostEmployees), c.away);
    }
}

TEST(MatchTakings, NoCoachBonusBetweenAmateurClubs) {
    Booked b(25, 20, 0);
    SetCoachBonus(*b.m.homeTeam, 500);
    // With both clubs amateur, no coach bonus is booked, whatever the result.
    b.m.homeTeam->account.SetProfessional(0);
    b.m.awayTeam->account.SetProfessional(0);
    BookMatchFinances(b.m.match, true, false, false, false);
    EXPECT_EQ(b.Home(kCostEmployees), 0u);
}

// His club's result brings him two, one or no points and as many times his
// bonus per point when either club is professional; between amateur clubs
// he earns nothing and only a counted match is recorded.
TEST(MatchTakings, ManagersPointBonusByResult) {
    struct Case {
        const char* what;
        uint8_t h, a;
        bool home;
        bool professional;
        int points;
    };
    const Case cases[] = {
        {"home win", 25, 20, true, true, 2},   {"draw", 20, 20, true, true, 1},
        {"home defeat", 19, 20, true, true, 0}, {"away win", 19, 20, false, true, 2},
        {"away defeat", 25, 20, false, true, 0}, {"amateur match", 25, 20, true, false, 0},
    };
    for (const Case& c : cases) {
        Booked b(c.h, c.a, 0);
        for (CTeam* team : {b.m.homeTeam.get(), b.m.awayTeam.get()})
            team->account.SetProfessional(c.professional ? 1 : 0);
        g_manager.club = c.home ? b.m.homeTeam.get() : b.m.awayTeam.get();
        g_manager.pointBonus = 1500;
        g_manager.balance = 100;
        g_manager.pointsWon = 0;
        g_manager.matchesCoached = 0;

        BookMatchFinances(b.m.match, true, false, false, true);

        // A draw, for example, leaves 100 + 1 × 1500 = 1600.
        EXPECT_EQ(g_manager.balance, 100 + c.points * 1500) << c.what;
        EXPECT_EQ(g_manager.pointsWon, c.points) << c.what;
        EXPECT_EQ(g_manager.matchesCoached, c.professional ? 1 : 0) << c.what;
        EXPECT_EQ(g_manager.markedMatches, 1) << c.what;
        // Cleared here because the loop does not clear it before booking.
        g_manager.markedMatches = 0;
    }
}

// The national team he coaches counts like his club: its tournament matches
// raise "matches for national teams" and, between professionals, his points.
TEST(MatchTakings, CoachedNationalTeamCountsForTheManager) {
    struct Case {
        const char* what;
        bool home;
        bool professional;
        int points;
    };
    const Case cases[] = {
        {"amateur national team at home", true, false, 0},
        {"professional national team winning away", false, true, 2},
    };
    for (const Case& c : cases) {
        // 19:20 means the home national team loses (0 points) and the away one wins (2 points,
        // 2000 at a bonus of 1000).
        Booked b(19, 20, 0);
        for (CTeam* team : {b.m.homeTeam.get(), b.m.awayTeam.get()})
            team->account.SetProfessional(c.professional ? 1 : 0);
        // His club is a separate local team, so the match can count for him only through the
        // national team.
        CTeam club;
        g_manager.club = &club;
        g_manager.nationalTeam = c.home ? b.m.homeTeam.get() : b.m.awayTeam.get();
        g_manager.pointBonus = 1000;
        g_manager.balance = 0;
        g_manager.pointsWon = 0;
        g_manager.matchesCoached = 0;
        g_manager.markedMatches = 0;

        BookMatchFinances(b.m.match, true, false, false, true);

        EXPECT_EQ(g_manager.markedMatches, 1) << c.what;
        EXPECT_EQ(g_manager.pointsWon, c.points) << c.what;
        EXPECT_EQ(g_manager.balance, c.points * 1000) << c.what;
        // Puts the pointers back so no later test sees a pointer to this loop's destroyed local
        // team.
        g_manager.club = &g_noClubTeam;
        g_manager.nationalTeam = &g_noClubTeam;
        g_manager.markedMatches = 0;
    }
}

// An empty place of a tournament is the "no club" stand-in, which also
// stands for the post he does not hold; its matches never count for him.
TEST(MatchTakings, TheNoClubStandInsMatchesAreNotTheManagers) {
    CTeam club;
    // Runs once with a club held and once with none.
    for (CTeam* held : {&club, &g_noClubTeam}) {
        g_manager.club = held;
        g_manager.nationalTeam = &g_noClubTeam;
        g_manager.pointsWon = 0;
        g_manager.markedMatches = 0;
        match_team::RecordUserMatchResult(g_noClubTeam, 2, true);
        match_team::RecordUserCountedMatch(g_noClubTeam);
        EXPECT_EQ(g_manager.pointsWon, 0) << (held == &club ? "with a club" : "without a club");
        EXPECT_EQ(g_manager.markedMatches, 0) << (held == &club ? "with a club" : "without a club");
    }
    g_manager.club = &g_noClubTeam;
}

TEST(MatchTakings, PrizeIsMediaMoneyOfTheHomeClub) {
    Booked b(20, 21, 0);
    b.m.match.prize = 25000;
    // At a neutral venue too, the whole prize goes to the home club's media income.
    b.m.match.neutralVenue = 1;
    BookMatchFinances(b.m.match, false, false, true, false);
    EXPECT_EQ(b.Home(kIncomeMedia), 25000u);
    EXPECT_EQ(b.Away(kIncomeMedia), 0u);
}

}  // namespace match_takings_test

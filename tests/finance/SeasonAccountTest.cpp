/*
 * Tests how a club's CFinance passes through a season. StartSeason either draws and books
 * contracts for a professional club, or, for a club without the active-league flag, books its sums
 * into the balance alone. A user's sponsor pool starts empty. PayTax counts contract terms down,
 * taxes the profit left after the manager's bonus and moves the result to the capital. The sponsor
 * and staff title bonuses are also tested, as is the goalkeeper coach who goes into the nation's
 * pool. The fixture seeds the random generator with 7 so that the drawn sums repeat, and the tests
 * without the fixture call ResetRandom themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "tests/finance/BigArena.h"
#include "tests/finance/FinanceSamples.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace season_account_test {

// A top league of six clubs with their staff in place; the first is the
// club under test, in an arena of 3000 standing places.
struct SeasonFixture : testing::Test {
    CLeague league;
    CNation nation;

    // Each club gets staff names, a keeper coach competence of 5 and the active-league flag before
    // ValidateSettings runs over the six of them.
    void SetUp() override {
        SeedRandom(7);
        for (int i = 0; i < 6; ++i) {
            auto club = std::make_unique<CTeam>();
            club->coachSurname = "Coach";
            club->managerSurname = "Manager";
            club->keeperCoach = "Keeper";
            club->keeperCoachCompetence = 5;
            club->flags = kTeamActiveLeague;
            league.clubs.push_back(std::move(club));
        }
        league.ValidateSettings();
        EnlargeArena(Club().arena, 3000, kStandingLarge);
    }
    void TearDown() override { ResetRandom(); }

    CTeam& Club() { return *league.clubs[0]; }
    // Passed to the sponsor formulas along with the league size of 6.
    int Position() { return league.GetTablePosition(&Club()); }
};

TEST_F(SeasonFixture, ProfessionalClubDrawsItsContractsAndBooksThem) {
    CTeam& club = Club();
    club.account.StartSeason(club, league, nation);
    const CFinance& a = club.account;
    ASSERT_EQ(a.IsProfessional(), 1);
    ASSERT_EQ(a.FigureCount(), kProfessionalFigureCount);

    // The tests recompute the drawn sums from the same division-1 formulas to check what
    // StartSeason booked.
    const int demand = club.GetSpectatorDemand(1);
    const uint32_t sponsorSum =
        AdjustAmountByLevel(CalcMainSponsorSum(demand, club.GetFinancialEnvironment(), 1, Position(), 6), 1, true);
    const ContractRecord sponsor = a.GetContract(kContractMainSponsor);
    // Basic sum and spectator bonus share the sum, each cut to the record's units.
    EXPECT_LE(sponsor.amount + sponsor.targetBonus, sponsorSum);
    // The basic sum and the spectator bonus are cut separately, and the two cuts together lose
    // less than 110 of the sum.
    EXPECT_GT(sponsor.amount + sponsor.targetBonus + 110, sponsorSum);
    for (uint32_t record : {kContractMainSponsor, kContractArenaSponsor, kContractCoach, kContractManager,
                            kContractKeeperCoach}) {
        EXPECT_GE(a.GetContract(record).term, 1u) << record;
        EXPECT_LE(a.GetContract(record).term, 3u) << record;
    }
    // Compared in whole hundreds: the keeper coach's salary is a third of the staff salary for
    // competence 5.
    EXPECT_EQ(a.GetContract(kContractKeeperCoach).amount / 100,
              CalcStaffSalary(club.keeperCoachCompetence, 1, true) / 3 / 100);

    const SponsorPool pool = a.GetSponsorPool();
    // The pool's share of sponsor income lies between participants times the yearly amount and
    // participants times that amount plus 100. So each participant loses less than 100 to
    // rounding.
    const uint32_t poolTotal =
        a.GetFigure(kIncomeSponsors) - sponsor.amount - a.GetContract(kContractArenaSponsor).amount;
    EXPECT_GE(poolTotal, pool.participants * pool.yearlyAmount);
    EXPECT_LT(poolTotal, pool.participants * (pool.yearlyAmount + 100));

    const uint16_t sold = a.GetSeasonTicketsSold();
    // Season tickets book sold times price times 5 over 100; for example, 1000 tickets at 700 give
    // 35000.
    EXPECT_EQ(a.GetFigure(kIncomeSpectators), uint32_t{sold} * a.GetSeasonTicketPrice() * 5 / 100);
    EXPECT_EQ(a.GetFigure(kIncomeMedia), CalcLeagueTvShare(1));
    const float strength = club.GetAverageStrength();
    EXPECT_EQ(a.GetFigure(kCostYouthTeam), CalcYouthTeamCosts(strength));
    EXPECT_EQ(a.GetFigure(kCostAmateurTeam), CalcAmateurTeamCosts(strength, club.GetFinancialEnvironment()));
    // Every booked figure is reflected in the balance.
    EXPECT_EQ(a.GetBalance(), static_cast<int32_t>(a.GetTotalIncome() - a.GetTotalCosts()));
}

TEST_F(SeasonFixture, ClubWithoutContractsBooksItsSumsAsBalanceOnly) {
    CTeam& club = Club();
    // Without the active-league flag the account takes the short figure set.
    club.flags = 0;
    club.account.StartSeason(club, league, nation);
    const CFinance& a = club.account;
    ASSERT_EQ(a.FigureCount(), kShortFigureCount);

    const int demand = club.GetSpectatorDemand(1);
    const int e = club.GetFinancialEnvironment();
    const int p = Position();
    uint32_t participants = 0;
    const int64_t sold = a.GetSeasonTicketsSold();
    const CArena& arena = club.arena;
    const int64_t capacity = arena.GetCapacity();
    // Mean admission fee weighted by the bench and seat places. For example, 2000 bench places at
    // 10 and 1000 seats at 16 over 3000 places give 12.
    const int64_t meanFee = (arena.CountPlaces(false, false) * a.GetAdmissionFee(kBenchAdmission) +
                             arena.CountPlaces(true, false) * a.GetAdmissionFee(kSeatAdmission)) /
                            capacity;
    // Gate income counts the crowd, capped by capacity, less the season ticket holders, at the
    // mean fee times 5 over 100.
    const int64_t gate = meanFee * (std::min<int64_t>(demand, capacity) - sold) / 100 * 5;
    const uint32_t staff = CalcStaffSalary(static_cast<int>(club.GetAverageStrength()) + 1, 1, true);
    const int64_t income = sold * a.GetSeasonTicketPrice() * 5 / 100 +
                           AdjustAmountByLevel(CalcMainSponsorSum(demand, e, 1, p, 6), 1, true) +
                           AdjustAmountByLevel(CalcSponsorPool(club.GetFanAmount(), e, 1, p, 6, participants), 1, true) +
                           AdjustAmountByLevel(CalcArenaSponsorSum(demand, arena.GetCapacity(), arena.GetScoreBoard(), 1, p, 6), 1, true) +
                           CalcScaledMeanAmount(demand, static_cast<uint32_t>(sold)) + gate + CalcLeagueTvShare(1);
    const int64_t costs = CalcYouthTeamCosts(club.GetAverageStrength()) +
                          CalcAmateurTeamCosts(club.GetAverageStrength(), e) + 2 * staff + staff / 2;
    EXPECT_EQ(a.GetBalance(), income - costs);
    // All of this reaches the balance, while total income stays 0.
    EXPECT_EQ(a.GetTotalIncome(), 0u);
}

// The user fills his club's pool of sponsors himself: the season start
// books nothing for it and leaves it empty, at the amount he asked or else
// at the one his season forecast expects. It remembers how many sponsors would join
// at the fair amount, for his weekly events to measure his asking against.
TEST_F(SeasonFixture, UsersPoolStartsEmptyAndRemembersWhatIsFair) {
    CTeam& club = Club();
    g_manager.club = &club;
    const int e = club.GetFinancialEnvironment();
    uint32_t participants = 0;
    const uint32_t drawn = CalcSponsorPool(club.GetFanAmount(), e, 1, Position(), 6, participants);
    // Nine tenths of the drawn participants, but at least one: 7 gives 6, and 1 gives 0, which is
    // raised to 1.
    const uint32_t expectedParticipants = std::max(participants * 9 / 10, 1u);
    // The expected yearly amount is nine tenths of the drawn sum shared by those participants,
    // capped at the pool's most.
    const uint32_t expected = std::min(drawn * 9 / 10 / expectedParticipants, SponsorPool::kMostYearlyAmount);
    for (const uint32_t asked : {0u, 12300u}) {
        SCOPED_TRACE(asked);
        // A fresh professional account each time, so the first run leaves nothing for the second.
        club.account = ProfessionalAccount();
        club.account.SetSponsorPool(0, asked);
        club.account.StartSeason(club, league, nation);
        const CFinance& a = club.account;

        EXPECT_EQ(g_manager.merchandiseFigure, static_cast<int32_t>(participants));
        // The fair amount per sponsor lies within 80 to 120 percent of the drawn sum per
        // participant.
        const auto fair = static_cast<uint32_t>(g_manager.merchandiseWeekFigure);
        EXPECT_GE(fair, drawn * 80 / 100 / participants);
        EXPECT_LE(fair, drawn * 120 / 100 / participants);
        const SponsorPool pool = a.GetSponsorPool();
        EXPECT_EQ(pool.participants, 0u);
        // An asked amount of 0 falls back to the expected one; either way it is kept in whole
        // hundreds, so 12300 stays 12300.
        EXPECT_EQ(pool.yearlyAmount, (asked != 0 ? asked : expected) / 100 * 100);
        // The empty pool adds nothing to sponsor income.
        EXPECT_EQ(a.GetFigure(kIncomeSponsors),
                  a.GetContract(kContractMainSponsor).amount + a.GetContract(kContractArenaSponsor).amount);
    }
}

TEST_F(SeasonFixture, ContractsRunTheirTermAndAreDrawnAgainWhenOver) {
    CTeam& club = Club();
    club.account.StartSeason(club, league, nation);
    ContractRecord sponsor = club.account.GetContract(kContractMainSponsor);
    sponsor.term = 2;
    club.account.SetContract(kContractMainSponsor, sponsor);

    // With a term of 2, this PayTax leaves 1, and the next StartSeason keeps the contract as it
    // is.
    club.account.PayTax(club, league, nation);
    club.account.StartSeason(club, league, nation);
    EXPECT_EQ(club.account.GetContract(kContractMainSponsor).amount, sponsor.amount);
    EXPECT_EQ(club.account.GetContract(kContractMainSponsor).term, 1u);
    club.account.PayTax(club, league, nation);
    EXPECT_EQ(club.account.GetContract(kContractMainSponsor).term, 0u);
    // The term has reached 0, so the contract is drawn again with a fresh term of at least 1.
    club.account.StartSeason(club, league, nation);
    EXPECT_GE(club.account.GetContract(kContractMainSponsor).term, 1u);
}

// The season end with a given booked balance and manager's profit bonus:
// what is taxed and what reaches the capital.
TEST_F(SeasonFixture, SeasonEndTaxesAQuarterOfTheProfitAfterTheManagersBonus) {
    struct Case {
        const char* what;
        int32_t balance;
        uint32_t profitBonus;
        uint32_t tax;
        int32_t capital;
    };
    // For example, a profit of 100000 less a bonus of 20000 leaves 80000, whose quarter, 20000, is
    // the tax, leaving 60000. A profit of 10003 with no bonus gives 10003 / 4 = 2500 in whole
    // units.
    const Case cases[] = {
        {"no money", 0, 5000, 0, 0},
        {"a loss", -40000, 5000, 0, -40000},
        {"a profit", 100000, 20000, 20000, 60000},
        {"the bonus eats the profit", 10000, 20000, 0, -10000},
        {"odd profit rounds the tax down", 10003, 0, 2500, 7503},
    };
    for (const Case& c : cases) {
        CTeam& club = Club();
        club.capital = 0;
        CFinance& a = club.account;
        a.Reset();
        a.SetProfessional(1);
        a.ApplyProfessionalSize();
        ContractRecord manager;
        manager.amount = 100000;
        manager.targetBonus = c.profitBonus;
        manager.term = 3;
        a.SetContract(kContractManager, manager);
        a.SetSeasonTicketPrice(700);
        a.SellSeasonTickets(10, 0);
        if (c.balance >= 0)
            a.Book(kIncomeTransfer, static_cast<uint32_t>(c.balance));
        else
            a.Book(kCostTransfer, static_cast<uint32_t>(-c.balance));

        // The manager's profit bonus is booked only when the balance is positive; a balance of 0
        // or a loss books no bonus.
        const uint32_t bonusBooked = c.balance > 0 ? c.profitBonus : 0;
        a.PayTax(club, league, nation);
        EXPECT_EQ(club.capital, c.capital) << c.what;
        EXPECT_EQ(c.balance - static_cast<int32_t>(bonusBooked + c.tax), c.capital) << c.what;
        // PayTax clears the balance, the totals and the tickets sold, keeps the ticket price and
        // counts the manager's term down from 3 to 2.
        EXPECT_EQ(a.GetBalance(), 0) << c.what;
        EXPECT_EQ(a.GetTotalIncome() + a.GetTotalCosts(), 0u) << c.what;
        EXPECT_EQ(a.GetSeasonTicketsSold(), 0) << c.what;
        EXPECT_EQ(a.GetSeasonTicketPrice(), 700) << c.what;
        EXPECT_EQ(a.GetContract(kContractManager).term, 2u) << c.what;
    }
}

TEST(SeasonAccount, CapitalStopsAtItsLimitRatherThanWrap) {
    CLeague league;
    CNation nation;
    CTeam club;
    club.account.Reset();
    // Only 10 below the limit, so adding the season's result would pass INT32_MAX.
    club.capital = INT32_MAX - 10;
    club.account.Book(kIncomeTransfer, 1000);
    club.account.PayTax(club, league, nation);
    EXPECT_EQ(club.capital, INT32_MAX);
    // These tests have no fixture, so they reset the random generator themselves.
    ResetRandom();
}

TEST(SeasonAccount, TitleBonusesOfSponsorAndStaff) {
    for (int flags = 0; flags < 4; ++flags) {
        CTeam club;
        CFinance& a = club.account;
        a.SetProfessional(1);
        a.ApplyProfessionalSize();
        ContractRecord sponsor;
        sponsor.amount = 200000;
        sponsor.continentalOrTitleBonus = 3000;
        sponsor.nationalCupOrPointBonus = 1000;
        sponsor.term = 1;
        // Bit 2 of flags sets the first flag and bit 1 the second; the title bonus is 5 percent of
        // the amount times flags, so flags 3 give 30000.
        sponsor.firstFlag = flags & 2;
        sponsor.secondFlag = flags & 1;
        a.SetContract(kContractMainSponsor, sponsor);
        ContractRecord coach;
        coach.amount = 50000;
        coach.continentalOrTitleBonus = 4000;
        coach.term = 1;
        a.SetContract(kContractCoach, coach);

        a.BookSponsorTitleBonus();
        EXPECT_EQ(a.GetFigure(kIncomeSponsors), 200000u * 5 * flags / 100) << flags;
        a.BookSponsorCupBonus(true, false);
        // One call books the 1000 for the national cup and the other the 3000 for the continental
        // one, 4000 together, whatever the flags.
        a.BookSponsorCupBonus(false, true);
        EXPECT_EQ(a.GetFigure(kIncomeSponsors), 200000u * 5 * flags / 100 + 4000) << flags;
        a.BookTitleBonuses(club);
        // The coach's 4000 title bonus is booked as an employee cost.
        EXPECT_EQ(a.GetFigure(kCostEmployees), 4000u) << flags;
    }
    ResetRandom();
}

// At his professional club his title bonus reaches his own money for a
// profit at the season end and for a title; at an amateur club, or at
// another club, it does not.
TEST(SeasonAccount, HisTitleBonusForAProfitAndATitle) {
    struct Case {
        const char* what;
        bool his;
        bool professional;
        int32_t profit;
        int32_t afterSeasonEnd;
    };
    const Case cases[] = {
        {"his club's profit", true, true, 50000, 7000},
        {"his club's loss", true, true, -50000, 0},
        {"an amateur club", true, false, 50000, 0},
        {"another club", false, true, 50000, 0},
    };
    for (const Case& c : cases) {
        CLeague league;
        CNation nation;
        CTeam club;
        CFinance& a = club.account;
        a.Reset();
        a.SetProfessional(c.professional ? 1 : 0);
        a.ApplyProfessionalSize();
        if (c.his)
            g_manager.club = &club;
        // The same 7000 is expected both at the season end for a profit and again at the title.
        g_manager.titleBonus = 7000;
        g_manager.balance = 0;
        if (c.profit >= 0)
            a.Book(kIncomeTransfer, static_cast<uint32_t>(c.profit));
        else
            a.Book(kCostTransfer, static_cast<uint32_t>(-c.profit));

        a.PayTax(club, league, nation);
        EXPECT_EQ(g_manager.balance, c.afterSeasonEnd) << c.what;
        a.BookTitleBonuses(club);
        EXPECT_EQ(g_manager.balance, c.afterSeasonEnd + (c.his && c.professional ? 7000 : 0)) << c.what;
        // Each case sets the global manager, so it is reset before the next.
        ResetManager();
    }
    ResetRandom();
}

// When the goalkeeper coach's contract runs out at the user's club he joins
// the nation's pool; a name of fewer than two letters names nobody, so
// nobody goes.
TEST(SeasonAccount, AnEndingGoalkeeperCoachJoinsThePoolOnlyWithARealName) {
    struct Case {
        const char* name;
        size_t pooled;
    };
    const Case cases[] = {{"Keeper", 1}, {"K", 0}, {"", 0}};
    for (const Case& c : cases) {
        CLeague league;
        CNation nation;
        CTeam club;
        CFinance& a = club.account;
        a.Reset();
        a.SetProfessional(1);
        a.ApplyProfessionalSize();
        ContractRecord keeperCoach;
        keeperCoach.amount = 9000;
        // A term of 1 runs out at this season's PayTax.
        keeperCoach.term = 1;
        a.SetContract(kContractKeeperCoach, keeperCoach);
        club.keeperCoach = c.name;
        g_manager.club = &club;

        a.PayTax(club, league, nation);
        ASSERT_EQ(nation.keeperCoachPool.size(), c.pooled) << c.name;
        if (c.pooled > 0) {
            EXPECT_EQ(nation.keeperCoachPool[0].name, c.name);
            // Once he joins the pool, the club no longer names a keeper coach.
            EXPECT_TRUE(club.keeperCoach.empty());
        }
        ResetManager();
    }
    ResetRandom();
}

}  // namespace season_account_test

/*
 * Checks StartClubSeason on a ManagerAtClub fixture in its two modes: taking a club over during a
 * season (true) and the first season start of a new game (false). The takeover test sets a game
 * date for each case, checks which season week it falls in, sets his contract and a leftover
 * employee-cost forecast, and seeds the random source. It then checks the staff pools, both posts,
 * the training plan, the back-filled weekly records, the account's contracts, the rebuilt
 * forecasts and the career rows. The new-game test checks that only his post and his booked
 * contract change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "squad/Training.h"
#include "tests/career/ManagerFixture.h"

namespace manager_club_season_test {

// Taking a club over in week w: its coach and manager go to the pool, he
// takes both posts, the week plan from w on is cleared (all of it late in
// the season), the weekly records up to w are filled, the account holds his
// contract, the season's forecast starts from the club's media share, fan
// articles, wages and booked figures alone, and a career row opens.
TEST(ManagerClubSeason, ANewClubInTheSeason) {
    struct Case {
        Date date;
        int week;
    };
    // Each date maps to a season week. Week 51 lies past 50, so the whole plan is cleared there
    // instead of keeping the weeks before it.
    const Case cases[] = {
        {Date(2003, 7, 7), 1},
        {Date(2003, 9, 8), 10},
        {Date(2004, 6, 21), 51},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        CTeam& club = m.Club();
        club.coachFirstName = "Anders";
        club.coachSurname = "Berg";
        club.managerFirstName = "Nils";
        club.managerSurname = "Holm";
        // Every slot starts at 3, so a slot the takeover clears reads 0 and stands apart from a
        // slot it keeps.
        club.trainingPlan.fill(3);
        g_gameDate = c.date;
        ASSERT_EQ(GetCurrentSeasonWeek(), c.week);
        // The first entry comes back as the account's amount, the fifth as its term and the sixth
        // as its target. The last two set firstFlag and secondFlag, as the second test's 0, 1
        // shows.
        g_manager.SetContract({90000, 9000, 7000, 300, 2, 3, 1, 0});
        // A large leftover employee cost. The cost array checked below must no longer hold it.
        g_manager.forecastCost[CManager::kForecastEmployeeCost] = 9000000;  // his last club's
        // Fixed seed, so the drawn freshness history and merchandise cost repeat from run to run.
        SeedRandom(1);

        g_manager.StartClubSeason(true);

        const std::string what = "week " + std::to_string(c.week);
        EXPECT_EQ(m.Nation().coachPool.back().surname, "Berg") << what;
        EXPECT_EQ(m.Nation().managerPool.back().surname, "Holm") << what;
        EXPECT_EQ(club.coachSurname, "Lindqvist") << what;
        EXPECT_EQ(club.GetCoachCompetence(), 4) << what;
        EXPECT_EQ(club.managerFirstName + " " + club.managerSurname, "Erik Lindqvist") << what;

        // For week 10, slots 1 to 9 keep 3 and slots 10 to 40-odd read 0. For week 51 every slot
        // reads 0, whatever lies before it.
        for (int week = 1; week <= kTrainingWeeks; ++week)
            EXPECT_EQ(club.trainingPlan[week - 1], week < c.week && c.week <= 50 ? 3 : 0) << what << " " << week;

        // The records are indexed by the week number itself. Week 10 therefore fills indices 0 to
        // 10, and index 11 stays empty.
        const auto w = static_cast<size_t>(c.week);
        EXPECT_EQ(g_manager.weeklyTeamSpirit[w], club.teamSpirit) << what;
        EXPECT_EQ(g_manager.weeklyConfidence[w], club.clubConfidence) << what;
        EXPECT_EQ(g_manager.weeklyBalance[w], club.account.GetBalance()) << what;
        EXPECT_EQ(g_manager.weeklyFreshness[w], club.GetAverageFreshness()) << what;
        for (size_t i = 0; i < w; ++i) {
            EXPECT_EQ(g_manager.weeklyTeamSpirit[i], club.teamSpirit) << what << " " << i;
            EXPECT_EQ(g_manager.weeklyTablePosition[i], g_manager.weeklyTablePosition[w]) << what << " " << i;
            // Freshness and fitness before his arrival are filled with values from 30 to 70.
            // Neighbouring weeks differ by at most 3, including the step into week w.
            for (const auto* records : {&g_manager.weeklyFreshness, &g_manager.weeklyFitness}) {
                EXPECT_GE((*records)[i], 30) << what << " " << i;
                EXPECT_LE((*records)[i], 70) << what << " " << i;
                EXPECT_LE(std::abs((*records)[i] - (*records)[i + 1]), 3) << what << " " << i;
            }
        }
        EXPECT_EQ(g_manager.weeklyTeamSpirit[w + 1], 0) << what;

        const ContractRecord own = club.account.GetContract(kContractManager);
        EXPECT_EQ(own.amount, 90000u) << what;
        EXPECT_EQ(own.term, 2u) << what;
        EXPECT_EQ(own.target, 3u) << what;
        EXPECT_TRUE(own.firstFlag) << what;
        EXPECT_FALSE(own.secondFlag) << what;
        const ContractRecord coach = club.account.GetContract(kContractCoach);
        EXPECT_EQ(coach.target, 3u) << what;
        EXPECT_EQ(coach.term, 0u) << what;

        // A crowd of 1.2 times the demand for match 1, capped by capacity. Demand 10000 gives
        // 12000, or 11000 if the arena holds 11000.
        const int32_t crowd = std::min<int32_t>(club.GetSpectatorDemand(1) * 12 / 10,
                                                static_cast<int32_t>(club.arena.GetCapacity()));
        EXPECT_EQ(g_manager.spectatorsNextMatch, crowd) << what;
        EXPECT_EQ(g_manager.forecastSpectators, crowd) << what;
        EXPECT_EQ(g_manager.seasonTicketDaysLeft, -1) << what;
        const auto merchandise = static_cast<int32_t>(
            CalcScaledMeanAmount(static_cast<uint32_t>(club.GetSpectatorDemand(1)),
                                 static_cast<uint32_t>(club.account.GetSeasonTicketsSold())));
        // Only the TV share, merchandise and miscellaneous income are forecast. Every match-driven
        // slot starts at zero.
        EXPECT_EQ(g_manager.forecastIncome, (std::array<int32_t, CManager::kForecastIncomeItems>{
                                                0, 0, static_cast<int32_t>(CalcLeagueTvShare(1)), merchandise, 0,
                                                static_cast<int32_t>(club.account.GetFigure(kIncomeMiscellaneous))}))
            << what;
        const int32_t merchandiseCost = g_manager.forecastCost[CManager::kForecastMerchandiseCost];
        // The cost is drawn. For merchandise of 100000 it lies between 16000 and 31000.
        EXPECT_GE(merchandiseCost, merchandise * 16 / 100) << what;
        EXPECT_LE(merchandiseCost, merchandise * 31 / 100) << what;
        // The employee slot now holds this club's squad wage bill, not the 9000000 set above.
        EXPECT_EQ(g_manager.forecastCost,
                  (std::array<int32_t, CManager::kForecastCostItems>{
                      merchandiseCost, 0, static_cast<int32_t>(club.CalcSquadWageBill(*g_manager.league)), 0, 0,
                      static_cast<int32_t>(club.account.GetFigure(kCostYouthTeam)),
                      static_cast<int32_t>(club.account.GetFigure(kCostAmateurTeam)),
                      static_cast<int32_t>(club.account.GetFigure(kCostMiscellaneous))}))
            << what << ": his last club's employees no longer counted";
        EXPECT_EQ(g_trainingUnitsPerWeek, g_manager.league->trainingUnits) << what;
        EXPECT_EQ(g_manager.clubsManaged, 1) << what;
        EXPECT_EQ(g_manager.seasonsAtClub, 0) << what;
        EXPECT_EQ(g_manager.clubCareerNames, std::vector<std::string>{club.name}) << what;
        EXPECT_EQ(g_manager.clubCareerRows, std::vector<uint32_t>{static_cast<uint32_t>(c.date.Year())}) << what;
    }
}

// At the first season start of a new game he only takes his posts and
// books his contract: the club keeps its plan and people's pools, and no
// career row is opened.
TEST(ManagerClubSeason, TheClubOfANewGame) {
    ManagerAtClub m;
    CTeam& club = m.Club();
    club.coachSurname = "Berg";
    club.trainingPlan.fill(3);
    const size_t pool = m.Nation().coachPool.size();
    // Here the flags are 0 and 1, so the booked record must show secondFlag set.
    g_manager.SetContract({90000, 9000, 7000, 300, 2, 3, 0, 1});

    // With false there is no takeover. The pools, the plan and the career rows stay as they were.
    g_manager.StartClubSeason(false);

    EXPECT_EQ(club.coachSurname, "Berg");  // an assistant stays
    EXPECT_EQ(club.managerSurname, "Lindqvist");
    EXPECT_EQ(m.Nation().coachPool.size(), pool);
    EXPECT_EQ(club.trainingPlan[20], 3);
    EXPECT_EQ(club.account.GetContract(kContractManager).amount, 90000u);
    EXPECT_TRUE(club.account.GetContract(kContractManager).secondFlag);
    EXPECT_EQ(g_manager.clubsManaged, 0);
    EXPECT_TRUE(g_manager.clubCareerRows.empty());
}

}  // namespace manager_club_season_test

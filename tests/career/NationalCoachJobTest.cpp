/*
 * Checks the national coach job: drawn salary offers for a coaching level, and what taking a
 * national team does to the manager, the team and its nation's coach pool. The fixture gives each
 * of three nations a national team with its own coach (code 4) and a pool holding one free coach.
 * It also sets the date to 2005 and gives the manager coaching level 6. The tests then take one
 * team and check it, or take a second one later and check that the first is handed back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/NationalCoachJob.h"
#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/GameDate.h"

namespace national_coach_job_test {

// Packs a date as the year in the high 16 bits, the month in bits 8 to 15 and the day in the low
// byte. For example, Born(1960, 5, 1) is 1960 << 16 | 5 << 8 | 1.
constexpr uint32_t Born(int year, int month, int day) {
    return static_cast<uint32_t>(year) << 16 | static_cast<uint32_t>(month) << 8 | static_cast<uint32_t>(day);
}

TEST(NationalCoachSalaries, EachOfferIsItsOwnShareOfTheSalaryInWholeHundreds) {
    for (const uint32_t seed : {1u, 7u, 12345u}) {
        for (const int level : {1, 5, 10}) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(level));
            // Seeding before each draw makes the offers for a given seed and level repeat from run
            // to run.
            SeedRandom(seed);
            const uint32_t base = CalcStaffSalary(level, 1, true);
            const auto salaries = DrawNationalCoachSalaries(level);
            for (const uint32_t salary : salaries) {
                EXPECT_EQ(salary % 100, 0u);
                // The floor is 75 percent of the base cut down to whole hundreds. A base of 12345
                // gives 12345 * 75 / 100 = 9258, then 9258 / 100 * 100 = 9200.
                EXPECT_GE(salary, base * 75 / 100 / 100 * 100);
                EXPECT_LE(salary, base * 124 / 100);
            }
            // No two offers of one draw are equal: the set drops duplicates, so its size matches
            // the vector's only when all offers differ.
            EXPECT_EQ(std::set<uint32_t>(salaries.begin(), salaries.end()).size(), salaries.size());
        }
    }
}

// Nations 1 to 3, each national team with a coach of its own and a pool of
// one free coach of the level its empty squad asks for.
class NationalCoachJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2005, 9, 12);
        world.ManageClub(0, 0);
        g_manager.firstName = "Ole";
        g_manager.lastName = "Gunnarsen";
        g_manager.birthday = Born(1960, 5, 1);
        g_manager.coachingLevel = 6;
        for (int n = 0; n < 3; ++n) {
            CNation& nation = world.Nation(0, n);
            CTeam& team = nation.nationalTeam;
            team.coachFirstName = "Coach";
            team.coachSurname = "Of " + std::to_string(n + 1);
            team.coachBirthday = Born(1950, 1, 1);
            team.coachCode = 4;
            nation.coachPool = {{"Free", "Coach " + std::to_string(n + 1), Born(1965, 1, 1), 1}};
        }
    }
    // The national team of nation n in the fixture's world, for n from 0 to 2.
    CTeam& National(int n) { return world.Nation(0, n).nationalTeam; }

    CalendarWorld world{CalendarWorldSize{1, 3}};
};

TEST_F(NationalCoachJobTest, HeTakesTheTeamAndItsCoachJoinsThePool) {
    // 123400 is a whole-hundreds salary, as drawn offers are.
    TakeNationalTeam(g_manager, National(1), 123400);
    CTeam& team = National(1);
    EXPECT_EQ(g_manager.nationalTeam, &team);
    EXPECT_EQ(g_manager.nationalCoachSalary, 123400);
    EXPECT_EQ(team.coachFirstName, "Ole");
    EXPECT_EQ(team.coachSurname, "Gunnarsen");
    EXPECT_EQ(team.coachBirthday, g_manager.birthday);
    // The coach code takes the manager's coaching level, 6.
    EXPECT_EQ(team.coachCode, 6);
    const auto& pool = world.Nation(0, 1).coachPool;
    // The pool grows from one to two, with the displaced coach and his code 4 appended at the
    // back.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool.back().surname, "Of 2");
    EXPECT_EQ(pool.back().code, 4);
    EXPECT_EQ(g_manager.nationalCareerNames, (std::vector<std::string>{team.name}));
}

// The team he leaves gets a coach of its nation's pool before he takes
// the new one, and its career row is closed.
TEST_F(NationalCoachJobTest, TakingAnotherTeamHandsTheOldOneBack) {
    TakeNationalTeam(g_manager, National(0), 100000);
    // Moving the date to 2007 gives the closed career row an end year different from its start
    // year of 2005.
    g_gameDate = Date(2007, 3, 5);
    TakeNationalTeam(g_manager, National(2), 200000);
    CTeam& old = National(0);
    EXPECT_NE(old.coachSurname, "Gunnarsen");
    EXPECT_FALSE(old.coachSurname.empty());
    EXPECT_EQ(old.coachSurname, "Coach 1") << "the pool's coach, the old one gone before him";
    EXPECT_EQ(g_manager.nationalTeam, &National(2));
    EXPECT_EQ(National(2).coachSurname, "Gunnarsen");
    EXPECT_EQ(g_manager.nationalCoachSalary, 200000);
    EXPECT_EQ(g_manager.nationalCareerNames, (std::vector<std::string>{old.name, National(2).name}));
    ASSERT_GE(g_manager.nationalCareerRows.size(), 1u);
    // The row packs the end year in the high 16 bits and the start year in the low 16 bits.
    EXPECT_EQ(g_manager.nationalCareerRows[0], 2007u << 16 | 2005u) << "the old row runs from 2005 to 2007";
}

}  // namespace national_coach_job_test

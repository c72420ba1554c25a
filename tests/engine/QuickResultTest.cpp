/*
 * Quick matches between the clubs of the MatchUnderTest fixture are played under fixed seeds, and
 * the checks cover the scores, goals and grades that Prepare produces. The match is then run in
 * time slices until it stops, and it is booked with UpdatePlayersAfterMatch. The calls must run in
 * that order: seed, fixture, Prepare, slices, then booking.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "MatchFixture.h"

namespace quick_result_test {

// The start value 0 makes the total an int, so goals summed from uint8_t entries do not wrap at
// 255.
int Sum(const std::vector<uint8_t>& v) { return std::accumulate(v.begin(), v.end(), 0); }

// Seeded quick matches between generated clubs, replayed over the clock as
// the match day does, then booked.
TEST(QuickResult, ThousandMatchesKeepTheirBounds) {
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Even seeds give cup matches and every tenth seed a neutral venue, so seed 10 covers both
        // at once.
        const bool cup = seed % 2 == 0;
        MatchUnderTest m(cup ? 1 : 0);
        m.match.neutralVenue = seed % 10 == 0;
        m.match.Prepare();

        const int h = m.match.legScores[0];
        const int a = m.match.legScores[1];
        ASSERT_LE(h, 45);
        ASSERT_LE(a, 45);
        ASSERT_GE(h, 5);
        ASSERT_GE(a, 5);
        ASSERT_EQ(Sum(m.match.home.goalsPerPlayer), h);
        ASSERT_EQ(Sum(m.match.away.goalsPerPlayer), a);
        // The last history entry packs the home score into the high byte and the away score into
        // the low byte, so 23 to 19 reads 23 * 256 + 19 = 5907.
        ASSERT_EQ(m.match.scoreHistory.back(), h << 8 | a);
        for (const MatchSide* side : {&m.match.home, &m.match.away})
            for (uint8_t grade : side->grades)
                ASSERT_LT(grade, kGradeLimit);

        // At most 17 slices are played, and the loop stops early once the match no longer runs.
        for (int round = 0; round < 17 && m.match.IsRunning(); ++round)
            m.match.PlayTimeSlice(305);
        if (m.match.IsRunning())
            m.match.PlayPenaltyShootout();
        CTeam* winner = nullptr;
        if (cup) {
            ASSERT_TRUE(m.match.GetWinner(winner));
        }

        // Booking clears the score history, which the check below relies on.
        m.match.UpdatePlayersAfterMatch(!cup, false, cup, false);
        ASSERT_GT(m.homeTeam->account.GetFigure(kIncomeSpectators), 0u);
        // The away club earns spectator income only at a neutral venue.
        ASSERT_EQ(m.awayTeam->account.GetFigure(kIncomeSpectators) > 0, m.match.neutralVenue == 1);
        ASSERT_GT(m.homeTeam->account.GetFigure(kCostPlayer), 0u);
        ASSERT_GT(m.awayTeam->account.GetFigure(kCostPlayer), 0u);
        ASSERT_TRUE(m.match.scoreHistory.empty());
    }
}

TEST(QuickResult, PlayerOffTheSheetKeepsNeutralGradeAndNoGoals) {
    SeedRandom(3);
    MatchUnderTest m;
    m.homeTeam->squad.push_back(std::make_unique<CPlayer>());
    m.match.Prepare();
    // Slot 14 holds the player appended to the squad.
    EXPECT_EQ(m.match.home.grades[14], kNeutralGrade);
    EXPECT_EQ(m.match.home.goalsPerPlayer[14], 0);
}

TEST(QuickResult, TeamWithoutOffencePreferencesStillPlays) {
    SeedRandom(5);
    MatchUnderTest m;
    // With zeroed preferences and tactics, the lower bound of five goals must still hold.
    m.homeTeam->offenceWeights = 0;
    m.homeTeam->defenceTactics = 0;
    m.match.Prepare();
    EXPECT_GE(m.match.legScores[0], 5);
}

TEST(QuickResult, ReplayedCupMatchGetsExtraPeriodGoalsOntoRunningTotals) {
    for (uint32_t seed = 1; seed < 400; ++seed) {
        SeedRandom(seed);
        MatchUnderTest m(1);
        m.match.Prepare();
        if (m.match.legScores[0] != m.match.legScores[1])
            continue;
        const int level = m.match.legScores[0];
        for (int round = 0; round < 17 && m.match.IsRunning(); ++round)
            m.match.PlayTimeSlice(305);
        ASSERT_GE(m.match.PairCount(), 2u);
        // A draw at level goals gains eight extra-period goals in total, so level 20 gives legs 2
        // and 3 a sum of 48.
        EXPECT_EQ(m.match.legScores[2] + m.match.legScores[3], 2 * level + 8);
        return;
    }
    FAIL() << "no drawn quick match among the seeds";
}

}  // namespace quick_result_test

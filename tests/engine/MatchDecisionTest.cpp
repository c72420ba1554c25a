/*
 * Checks how CMatch picks a winner and when it starts another period, for two-leg ties, single
 * matches and league matches, and also checks forfeits and the quick replay. Pairing builds a bare
 * match from leg scores and a clock. MatchUnderTest from the fixture supplies full clubs for the
 * tests that call Prepare and PlayTimeSlice. The tests read the team that GetWinner writes out
 * only when the call returns true.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"

namespace match_decision_test {

// Owns both teams, and the match points at them, so a copied or moved Pairing would still point at
// the old object's teams.
struct Pairing {
    CTeam home;
    CTeam away;
    CMatch match;

    // The clock defaults to kNormalTimeEnd, so the match is judged at full time unless a test
    // passes the end of an extra period.
    Pairing(uint8_t legs, std::vector<uint8_t> scores, uint16_t clock = kNormalTimeEnd) {
        match.home.team = &home;
        match.away.team = &away;
        match.legs = legs;
        match.legScores = std::move(scores);
        match.clock = clock;
    }
};

// Leg scores are stored per leg as (home, away) of that leg; the teams
// change places between legs, so "2:1 then 1:2" from the first home
// team's view is stored 2,1 then 2,1. Asked before the extra period, a
// tie on away goals goes to the away team; the engine asks for the extra
// period first.
TEST(MatchDecision, TwoLegTable) {
    struct Case {
        const char* what;
        std::vector<uint8_t> scores;
        bool extraPeriod;
        bool decided;
        bool homeWins;  // the home team of the second leg
    };
    // Traced for the second case: stored {2,1,1,0} gives the first home team 2+0 and the second
    // home team 1+1. The second home team scored once away and the other side never, so the second
    // home team wins.
    const Case cases[] = {
        {"2:1 then 1:2, away goals level", {2, 1, 2, 1}, true, true, false},
        {"2:1 then 0:1, away goals", {2, 1, 1, 0}, false, true, true},
        {"3:0 then 1:0, both legs", {3, 0, 1, 0}, false, true, false},
        {"1:1 then 2:2, more away goals", {1, 1, 2, 2}, false, true, false},
        {"2:0 then 0:1, aggregate", {2, 0, 1, 0}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pairing p(2, c.scores);
        CTeam* winner = nullptr;
        // GetWinner runs before StartExtraPeriodIfLevel in every case, so the first case reports
        // the away team as winner and then still goes into an extra period.
        EXPECT_EQ(p.match.GetWinner(winner), c.decided);
        if (c.decided) {
            EXPECT_EQ(winner, c.homeWins ? &p.home : &p.away);
        }
        EXPECT_EQ(p.match.StartExtraPeriodIfLevel(), c.extraPeriod);
        if (c.extraPeriod) {
            EXPECT_EQ(p.match.legScores, (std::vector<uint8_t>{2, 1, 2, 1, 2, 1}));
            EXPECT_TRUE(p.match.IsRunning());
        }
    }
}

// Only one leg of two has been played, so even 5:0 decides nothing.
TEST(MatchDecision, FirstLegDecidesNothing) {
    Pairing p(2, {5, 0});
    CTeam* winner = nullptr;
    EXPECT_FALSE(p.match.GetWinner(winner));
}

TEST(MatchDecision, SingleMatchGoesToExtraPeriodsThenShootout) {
    Pairing p(1, {20, 20});
    EXPECT_TRUE(p.match.StartExtraPeriodIfLevel());
    p.match.clock = kFirstExtraEnd;
    EXPECT_TRUE(p.match.StartExtraPeriodIfLevel());
    p.match.clock = kSecondExtraEnd;
    p.match.legScores.back() = 20;
    EXPECT_TRUE(p.match.StartExtraPeriodIfLevel());
    // Four pairs: full time, two extra periods and the shootout, whose scores sit at indices 6 and
    // 7.
    EXPECT_EQ(p.match.PairCount(), 4u);
    EXPECT_TRUE(p.match.IsRunning());
    CTeam* winner = nullptr;
    EXPECT_FALSE(p.match.GetWinner(winner));
    // A shootout score of 24:23 goes to the home team.
    p.match.legScores[6] = 24;
    p.match.legScores[7] = 23;
    ASSERT_TRUE(p.match.GetWinner(winner));
    EXPECT_EQ(winner, &p.home);
}

TEST(MatchDecision, ExtraPeriodGoalsDecide) {
    Pairing p(1, {20, 20, 21, 20}, kFirstExtraEnd);
    // 21:20 at the end of the first extra period is not level, so no further period starts and the
    // match stops.
    EXPECT_FALSE(p.match.StartExtraPeriodIfLevel());
    EXPECT_FALSE(p.match.IsRunning());
}

TEST(MatchDecision, LeagueMatchEndsDrawnAtFullTime) {
    Pairing p(0, {25, 25});
    EXPECT_FALSE(p.match.IsRunning());
    EXPECT_FALSE(p.match.StartExtraPeriodIfLevel());
    CTeam* winner = nullptr;
    EXPECT_FALSE(p.match.GetWinner(winner));
    // Moving the clock back makes the same drawn match run again, so IsRunning follows the clock
    // and not the score.
    p.match.clock = 1800;
    EXPECT_TRUE(p.match.IsRunning());
}

TEST(MatchDecision, ForfeitWhenFormationIncomplete) {
    struct Case {
        bool homeShort, awayShort;
        uint8_t h, a;
    };
    for (const Case c : {Case{false, true, 10, 0}, Case{true, false, 0, 10}, Case{true, true, 0, 0}}) {
        // Clearing three lineup slots to 0 leaves a side short. Prepare then scores 10:0 against
        // the short side, or 0:0 when both sides are short.
        MatchUnderTest m;
        if (c.homeShort)
            m.homeTeam->lineup[1] = m.homeTeam->lineup[2] = m.homeTeam->lineup[3] = 0;
        if (c.awayShort)
            m.awayTeam->lineup[4] = m.awayTeam->lineup[5] = m.awayTeam->lineup[6] = 0;
        m.match.Prepare();
        EXPECT_EQ(m.match.legScores, (std::vector<uint8_t>{c.h, c.a}));
        // At most 17 slices of 305 units (5185 in all) bound the loop, and the forfeit score must
        // survive the play.
        for (int round = 0; round < 17 && m.match.IsRunning(); ++round)
            m.match.PlayTimeSlice(305);
        EXPECT_EQ(m.match.home.goals, c.h);
        EXPECT_EQ(m.match.away.goals, c.a);
        CTeam* winner = nullptr;
        EXPECT_EQ(m.match.GetWinner(winner), c.h != c.a);
    }
}

TEST(MatchDecision, QuickReplayIsLinear) {
    MatchUnderTest m;
    SeedRandom(7);
    m.match.Prepare();
    const std::vector<uint16_t> history = m.match.scoreHistory;
    m.match.PlayTimeSlice(1800);
    // Each history entry holds home goals in the high byte and away goals in the low byte. After
    // 1800 units the score equals the middle entry, for example index 30 of 61 entries.
    const uint16_t shown = history[(history.size() - 1) / 2];
    EXPECT_EQ(m.match.home.goals, shown >> 8);
    EXPECT_EQ(m.match.away.goals, shown & 0xFF);
}

}  // namespace match_decision_test

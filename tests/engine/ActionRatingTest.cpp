/*
 * Tests GetActionRating and the match context that BindSides sets from sideInPossession. Each test
 * builds a MatchUnderTest and resets it for kick-off. It then sets the side in possession and
 * calls BindSides before reading ratings or g_matchContext.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/MatchContext.h"
#include "engine/MatchReport.h"

namespace action_rating_test {

// Rates the home defender of defence slot 2 in a one-on-one as the
// defending side.
float DefenderDuel(MatchUnderTest& m) {
    // With side 1 in possession, side 0 (home) defends.
    m.match.sideInPossession = 1;
    m.match.BindSides();
    return m.match.GetActionRating(2, 0, kOneOnOne);
}

TEST(ActionRating, OutOfPlayRatesNothing) {
    SeedRandom(1);
    MatchUnderTest m;
    m.match.ResetForKickOff();
    // Slot 3 is marked out of play on both sides, so every action kind must rate zero from either
    // side.
    m.homeTeam->squad[3]->matchMarks |= MatchMarks::kOutOfPlay;
    m.awayTeam->squad[3]->matchMarks |= MatchMarks::kOutOfPlay;
    m.match.sideInPossession = 0;
    m.match.BindSides();
    for (int kind : {kOneOnOne, kCombination, kDistanceThrow, kFastBreak, kFinishingShot, kSevenMetre, kBaseRating})
        for (int side : {0, 1})
            EXPECT_EQ(m.match.GetActionRating(3, side, kind), 0.0f) << kind << " " << side;
    // Slot indexes outside the squad also rate zero.
    EXPECT_EQ(m.match.GetActionRating(-1, 1, kOneOnOne), 0.0f);
    EXPECT_EQ(m.match.GetActionRating(99, 1, kOneOnOne), 0.0f);
}

TEST(ActionRating, FairDefenderInGentleTeamLosesThirtyPercent) {
    SeedRandom(1);
    MatchUnderTest m;
    m.match.ResetForKickOff();
    m.homeTeam->defenceTactics = 2 << 3;  // roughness 2, effort 0
    // The baseline uses roughness 2 with no fair-player trait; the second call compares against it
    // at roughness 0 with the trait.
    const float neutral = DefenderDuel(m);
    m.homeTeam->defenceTactics = 0;
    m.homeTeam->squad[2]->SetTrait(false, kFairPlayer, false);
    // The tolerance is relative, 1e-5 of the baseline.
    EXPECT_NEAR(DefenderDuel(m), neutral * 0.7f, neutral * 1e-5f);
}

TEST(ActionRating, ContextFollowsPossession) {
    MatchUnderTest m;
    m.match.ResetForKickOff();
    m.match.sideInPossession = 0;
    m.match.BindSides();
    EXPECT_EQ(g_matchContext.AttackTeam(), m.homeTeam.get());
    EXPECT_EQ(g_matchContext.attackPenalties, &g_matchSideWordsB);
    m.match.sideInPossession = 1;
    // The context only switches sides after BindSides is called again.
    m.match.BindSides();
    EXPECT_EQ(g_matchContext.AttackTeam(), m.awayTeam.get());
    EXPECT_EQ(g_matchContext.DefenceTeam(), m.homeTeam.get());
    EXPECT_EQ(g_matchContext.defence, &m.match.home);
}

}  // namespace action_rating_test

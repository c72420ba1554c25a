/*
 * Tests a cup's draw and its file form. MakeSixteenPlaceCup shapes a cup through PrepareStructure
 * and fills every place with the shared no-club team. The tests then drive DrawNextRound by
 * setting currentMatchDay, adding finished matches or group tallies between calls, and reading
 * drawnRounds, roundRecords and the group counters. The file test writes a cup and reads it back
 * into a fresh CCup. It checks that rewriting gives the same bytes and that every shortened input
 * fails without touching the target's kind or name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "tests/world/FileFormChecks.h"
#include "world/Cup.h"
#include "world/Match.h"
#include "world/Team.h"

namespace cup_draw_test {

// A continental cup of 16 places in four slots of four, all in round 1.
void MakeSixteenPlaceCup(CCup& cup, int rounds) {
    cup.roundCount = static_cast<uint8_t>(rounds);
    // Running totals of places: slot 0 ends at 4, slot 1 at 8, and so on, so each of the four
    // slots holds four places.
    cup.cumulativePlaces = {4, 8, 12, 16};
    CupOwnerView continent;
    continent.nationCount = 4;
    // ASSERT_TRUE returns only from this helper, so after a failed structure the calling test
    // still goes on with its own checks.
    ASSERT_TRUE(cup.PrepareStructure(continent));
    // The draw tests look at place indices, not teams, so one shared team can fill all sixteen
    // places.
    cup.participants.assign(16, &g_noClubTeam);
    // Match day 1 makes the next DrawNextRound draw round 1.
    cup.currentMatchDay = 1;
}

TEST(CupDraw, EarlyRoundsKeepEvenAndOddSlotsInTheirPots) {
    // Twenty seeds check the pot rule over many shuffles rather than one lucky order.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        CCup cup(kCupContinental);
        MakeSixteenPlaceCup(cup, 4);
        cup.DrawNextRound();
        ASSERT_EQ(cup.drawnRounds.size(), 1u);
        const std::vector<uint16_t>& list = cup.drawnRounds[0];
        ASSERT_EQ(list.size(), 16u);
        // Even positions take places from slots 0 and 2, odd positions from slots 1 and 3.
        for (size_t pos = 0; pos < list.size(); ++pos)
            EXPECT_EQ(cup.GetSlotOfPlace(list[pos]) & 1, static_cast<int>(pos & 1));
        // Sorted, the list must read 0 to 15, so the draw places each place exactly once.
        std::vector<uint16_t> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (uint16_t i = 0; i < 16; ++i)
            EXPECT_EQ(sorted[i], i);
        // One record per drawn place and per leg.
        EXPECT_EQ(cup.roundRecords[0].size(), 16u * cup.legs);
        // Not again before the round is played.
        cup.DrawNextRound();
        // With the match day unchanged, a second call adds no round.
        EXPECT_EQ(cup.drawnRounds.size(), 1u);
    }
}

TEST(CupDraw, WinnersGoOnAndLateRoundsAreDrawnFreely) {
    SeedRandom(3);
    CCup cup(kCupNational);
    cup.roundCount = 3;
    cup.legs = 1;
    // No places in the first slot; all eight come from the one league of eight clubs.
    cup.cumulativePlaces = {0, 8};
    CupOwnerView nation;
    nation.leagues = {{8, 8}};
    ASSERT_TRUE(cup.PrepareStructure(nation));
    CTeam teams[8];
    for (CTeam& t : teams)
        cup.participants.push_back(&t);
    cup.currentMatchDay = 1;
    cup.DrawNextRound();
    // Copied, because the next draw appends to drawnRounds and may move its elements.
    const std::vector<uint16_t> first = cup.drawnRounds[0];
    // The away side of every pairing wins.
    for (size_t k = 0; k < 4; ++k) {
        auto match = std::make_unique<CMatch>();
        match->legs = 1;
        // Each pairing is positions 2k and 2k+1, the even one at home.
        match->home.team = cup.participants[first[2 * k]];
        match->away.team = cup.participants[first[2 * k + 1]];
        // Away goals 25 beat home goals 20, so each odd position goes on.
        match->legScores = {20, 25};
        cup.matches.push_back(std::move(match));
    }
    cup.currentMatchDay = 2;
    cup.DrawNextRound();
    ASSERT_EQ(cup.drawnRounds.size(), 2u);
    std::vector<uint16_t> second = cup.drawnRounds[1];
    std::vector<uint16_t> winners = {first[1], first[3], first[5], first[7]};
    // The later round is drawn freely, so both lists are compared sorted.
    std::sort(second.begin(), second.end());
    std::sort(winners.begin(), winners.end());
    EXPECT_EQ(second, winners);
}

// Four groups of four; six go on: the group winners, and the two best
// runners-up by points, then goal difference.
TEST(CupDraw, BestRunnersUpFillTheNextRound) {
    CCup cup(kCupChampionship);
    cup.roundCount = 4;
    cup.groupRound = 1;
    cup.groups = 4;
    cup.teamsPerGroup = 4;
    // 16 in the groups; 2 join in round 2 beside 6 qualifiers.
    cup.cumulativePlaces = {2, 18};
    cup.entryRounds.assign(18, 1);
    // Places 0 and 1 enter in round 2; all others play the groups of round 1.
    cup.entryRounds[0] = cup.entryRounds[1] = 2;
    CupOwnerView continent;
    continent.nationCount = 20;
    ASSERT_TRUE(cup.PrepareStructure(continent));
    cup.participants.assign(18, &g_noClubTeam);
    cup.currentMatchDay = 1;
    cup.DrawNextRound();
    ASSERT_EQ(cup.drawnRounds[0].size(), 16u);
    ASSERT_EQ(cup.groupWins.size(), 16u);

    // In every group position 0 wins everything and position 1 comes second.
    for (int g = 0; g < 4; ++g) {
        // Group g's four teams hold drawn positions 4g to 4g+3.
        cup.groupWins[g * 4] = 3;
        cup.groupWins[g * 4 + 1] = 2;
        // Runners-up have goal differences 0, 1, 2 and 3, so among equal points the last group's
        // runner-up is best.
        cup.groupGoalDifference[g * 4 + 1] = static_cast<int16_t>(g);
    }
    // One extra draw lifts the runner-up at position 1 above the others, who all have 2 wins.
    cup.groupDraws[1] = 1;  // group 1's runner-up has the most points
    std::vector<int> order;
    cup.RankGroup(1, 1, false, order);
    // Group numbers in RankGroup start at 1; here group 1 holds positions 0 to 3.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    // The day after round 1's last match day, which opens round 2's draw.
    cup.currentMatchDay = static_cast<uint8_t>(cup.GetMatchDaysUpToRound(1) + 1);
    cup.DrawNextRound();
    ASSERT_EQ(cup.drawnRounds.size(), 2u);
    std::vector<uint16_t> entrants = cup.drawnRounds[1];
    std::sort(entrants.begin(), entrants.end());
    const std::vector<uint16_t>& groups = cup.drawnRounds[0];
    // The two late entrants, the winners at positions 0, 4, 8 and 12, and the runners-up at
    // positions 1 (most points) and 13 (best goal difference): eight entrants.
    std::vector<uint16_t> expected = {0, 1, groups[0], groups[4], groups[8], groups[12], groups[1], groups[13]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entrants, expected);
}

TEST(CupFile, RoundTripsWithAndWithoutState) {
    CCup cup(kCupContinental);
    cup.name = "Champions Cup";
    cup.flags = 0x05;
    cup.roundPoints = {1, 2, 3};
    cup.stageSettings = {4};
    cup.loserLinks = {0, 2};
    MakeSixteenPlaceCup(cup, 4);
    cup.DrawNextRound();
    // A negative value and one beyond a byte's range.
    cup.groupGoalDifference = {-3, 300};
    cup.groupWins = {1, 2};
    cup.participantNations.assign(16, 7);
    cup.ranking = {&g_noClubTeam};
    auto match = std::make_unique<CMatch>();
    match->legs = 2;
    match->legScores = {4, 3};
    cup.matches.push_back(std::move(match));

    for (bool withState : {false, true}) {
        MemoryFile out;
        ASSERT_TRUE(cup.Write(out, withState));
        const std::vector<uint8_t>& bytes = out.Bytes();
        MemoryFile in(bytes);
        CCup copy;
        ASSERT_TRUE(copy.Read(in, withState));
        // A read must consume exactly the bytes written.
        EXPECT_EQ(in.Position(), bytes.size());
        MemoryFile again;
        ASSERT_TRUE(copy.Write(again, withState));
        EXPECT_EQ(again.Bytes(), bytes);
        // Without state, neither the draw nor the takes-place mark is stored.
        if (!withState) {
            EXPECT_TRUE(copy.drawnRounds.empty());
            EXPECT_FALSE(copy.TakesPlace());
        }
        // Every proper prefix, from zero bytes up to one byte short, must fail.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            MemoryFile shortFile(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
            CCup target(kCupNational);
            EXPECT_FALSE(target.Read(shortFile, withState)) << "cut at " << cut;
            // A failed read leaves the target as it was constructed.
            EXPECT_EQ(target.kind, kCupNational);
            EXPECT_TRUE(target.name.empty());
        }
    }
}

}  // namespace cup_draw_test

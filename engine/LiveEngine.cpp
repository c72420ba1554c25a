/*
 * Runs the live match forward: AdvanceLive moves the caller's clock by a slice, then loops
 * possession steps and attack draws until the engine's own clock catches up, and then writes the
 * leg score and closes any period that has ended. Each possession step spends play time based on
 * the attackers' strength. It may hand the ball over through ChangePossession, which tires or
 * rests players, flips sides and may start a fast break. The helpers below change grades or energy
 * over slot ranges, count goals and draw a slot by weight.
 */
#include <algorithm>

#include "engine/MatchContext.h"
#include "engine/MatchReport.h"
#include "engine/MatchTeam.h"
#include "platform/Random.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"

// The watched match, played action by action up to the clock the caller
// has reached: possession steps and the attacks the tactics favour.

using namespace match_team;

namespace {

// Past either score limit, each possession step takes twice as long (see PlayPossessionStep).
constexpr int kHighScoreTotal = 61;
constexpr int kHighScoreSide = 35;

// The chance in percent that an attack of a kind with this 3-bit weight
// is tried.
int AttackChance(int weight) { return weight * 8 + 8; }

}  // namespace

bool CMatch::AdvanceLive(int slice) {
    // The side in possession is drawn, half and half, only at kick-off.
    if (clock == 0)
        sideInPossession = RandBelow(2) != 0;
    clock += slice;
    UpdateTimePenalties(home, g_matchSideWordsB, slice);
    UpdateTimePenalties(away, g_matchSideWordsA, slice);

    bool reported = false;
    // Binding, substitutions and bonuses run once per call, before the loop, and only when the
    // engine has play left to catch up.
    if (engineClock < clock) {
        BindSides();
        MakeSubstitutions();
        ComputeSideBonuses();
    }
    // Only PlayPossessionStep spends play time here, so the loop ends once engineClock passes
    // clock, and it may overshoot by one step.
    while (engineClock < clock) {
        reported |= PlayPossessionStep();
        // The three attack kinds read bits 0-2, 3-5 and 6-8 of the offence weights: weight 0 gives
        // 8 percent, weight 7 gives 64. The attack team is read again for each draw, since the
        // possession step may have handed the ball over.
        if (RandBelow(100) < AttackChance(OffenceWeights(*g_matchContext.AttackTeam()) & 7))
            reported |= PlayOneOnOne();
        if (RandBelow(100) < AttackChance((OffenceWeights(*g_matchContext.AttackTeam()) >> 3) & 7))
            reported |= PlayCombination();
        if (RandBelow(100) < AttackChance((OffenceWeights(*g_matchContext.AttackTeam()) >> 6) & 7))
            reported |= PlayDistanceThrow();
    }
    // The last two entries of legScores hold the current leg's home and away goals, rewritten
    // after every slice.
    legScores[legScores.size() - 2] = home.goals;
    legScores[legScores.size() - 1] = away.goals;

    // Each period end is checked against PairCount, so it is handled once, and the clock is then
    // held at that period's end rather than past it.
    if (clock >= kNormalTimeEnd && PairCount() == legs) {
        StartExtraPeriodIfLevel();
        clock = kNormalTimeEnd;
    }
    if (clock >= kFirstExtraEnd && PairCount() == legs + 1u) {
        StartExtraPeriodIfLevel();
        clock = kFirstExtraEnd;
    }
    if (clock >= kSecondExtraEnd && PairCount() == legs + 2u) {
        StartExtraPeriodIfLevel();
        clock = kSecondExtraEnd;
        engineClock = kLiveMatchOver;
    }
    return reported;
}

bool CMatch::PlayPossessionStep() {
    const CTeam& attackers = *g_matchContext.AttackTeam();
    const CTeam& defenders = *g_matchContext.DefenceTeam();
    // Slots from the first defence slot to the last offence slot count; an empty slot gives an
    // index below zero and is skipped.
    int strength = 0;
    for (int slot = kSlotFirstDefence; slot <= kSlotLastOffence; ++slot) {
        const int player = SlotPlayerIndex(attackers, slot);
        if (player >= 0)
            strength += PlayerAt(attackers, player).GetStrengthClass();
    }
    strength /= 2;
    // Stronger sides spend less time per step, and any time above 8 is halved: a sum of 30 halves
    // to 15, t = 70 / 5 = 14, then 14 - 6 / 2 = 11 seconds.
    int t = (85 - strength) / 5;
    if (t > 8)
        t = t - (t - 8) / 2;
    // Once the score is high, every step takes twice as long, which slows further scoring.
    if (home.goals + away.goals >= kHighScoreTotal || home.goals > kHighScoreSide || away.goals > kHighScoreSide)
        t = 2 * t;
    // A very strong side would turn the clock back; it only stands still.
    AddPlayTime(std::max(t, 0));

    float defence = 0, attack = 0;
    for (int slot = kSlotFirstDefence; slot <= kSlotLastDefence; ++slot)
        defence += GetActionRating(SlotPlayerIndex(defenders, slot), 0, kBaseRating);
    for (int slot = kSlotFirstOffence; slot <= kSlotLastOffence; ++slot)
        attack += GetActionRating(SlotPlayerIndex(attackers, slot), 1, kBaseRating);
    // The ball changes hands when RandomFloat(20) falls below the attack-to-defence ratio, so a
    // stronger attack loses it more often; its offence slots are first graded up by three steps.
    if (RandomFloat(20) < attack / defence) {
        AdjustSlotGrades(1, kSlotFirstOffence, kSlotLastOffence, 3);
        return ChangePossession();
    }
    return false;
}

bool CMatch::ChangePossession() {
    CTeam& attackers = *g_matchContext.AttackTeam();
    const SquadFielding fielding(attackers, sheetSize);
    // Before the switch, on-sheet players of the side losing the ball recover 8 energy steps if
    // they are substitutes or out of play, and lose 2 if InOne holds for them.
    for (int i = 0; i < SquadSize(attackers); ++i) {
        const Fielding at = fielding.Of(i);
        if (!at.onSheet)
            continue;
        if (at.Substitute() || match_player::IsOutOfPlay(PlayerAt(attackers, i)))
            AdjustEnergy(i, 1, 8);
        else if (at.InOne())
            AdjustEnergy(i, 1, -2);
    }
    const CTeam& defenders = *g_matchContext.DefenceTeam();
    // Defenders lose 2 energy steps only in slots their defence system treats as advanced.
    for (int slot = kSlotFirstDefence; slot <= kSlotLastDefence; ++slot)
        if (IsAdvancedDefenceSlot(DefenceSystem(defenders), slot))
            AdjustEnergy(SlotPlayerIndex(defenders, slot), 0, -2);

    // The flip comes before BindSides, so that AttackTeam then names the new attackers, whose
    // fast-break frequency sets the chance of an immediate fast break.
    sideInPossession ^= 1;
    BindSides();
    if (RandBelow(100) < AttackChance(FastBreakFrequency(*g_matchContext.AttackTeam())))
        return PlayFastBreak();
    return false;
}

bool CMatch::AddPlayTime(int seconds) {
    // The sum is cast to 16 bits; the result is always false.
    engineClock = static_cast<uint16_t>(engineClock + seconds);
    return false;
}

// A player index outside goalsPerPlayer still counts for the side but for no player.
void CMatch::ScoreGoal(int player) {
    MatchSide& side = Side(1);
    ++side.goals;
    if (player >= 0 && player < static_cast<int>(side.goalsPerPlayer.size()))
        ++side.goalsPerPlayer[player];
}

// Both slot bounds are inclusive.
void CMatch::AdjustSlotGrades(int side, int firstSlot, int lastSlot, int steps) {
    const CTeam& team = Team(side);
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        AdjustGrade(SlotPlayerIndex(team, slot), side, steps);
}

void CMatch::AdjustSlotEnergy(int side, int firstSlot, int lastSlot, int steps) {
    const CTeam& team = Team(side);
    for (int slot = firstSlot; slot <= lastSlot; ++slot)
        AdjustEnergy(SlotPlayerIndex(team, slot), side, steps);
}

void CMatch::AdjustGoalkeeperEnergy() {
    // Side 0's goalkeeper loses 2 energy steps.
    AdjustEnergy(SlotPlayerIndex(Team(0), kSlotGoalkeeper), 0, -2);
}

// x comes from RandomFloat over the weights' sum, and the first slot whose running total exceeds
// it wins: weights {1, 3} with x = 2.5 give slots[1]. The fallback is returned when no total
// exceeds x, as with count 0.
int CMatch::PickSlotByWeight(const int* slots, const float* weights, int count, int fallback) {
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weights[i];
    const float x = RandomFloat(sum);
    float running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (running > x)
            return slots[i];
    }
    return fallback;
}

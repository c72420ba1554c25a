/*
 * Plays one attacking action of a match: the four kinds of attack and the seven-metre throw. Each
 * attack weighs attacking ratings against defending ones with RandomFloat, then a shot against the
 * goalkeeper. It then adjusts grades and energy, checks fouls and injuries only when the attack is
 * stopped, writes commentary, may hand the ball over and advances the play time. Each returns
 * whether a foul or the change of possession was reported. The seven-metre throw leaves the change
 * of possession to its caller through possessionChanges and adds no time.
 */
#include "engine/MatchContext.h"
#include "engine/MatchTeam.h"
#include "platform/Random.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"

// The four kinds of attack and the seven-metre throw. Side 1 is the
// attacking team, side 0 the defending team; players are named by slot.

using namespace match_team;

namespace {

constexpr int kCentreBackSlot = OffenceSlotOf(kCentreBack);
constexpr int kLineSlot = OffenceSlotOf(kLinePlayer);
constexpr int kDefenceLineSlot = DefenceSlotOf(kLinePlayer);
constexpr int kDefenceCentreSlot = DefenceSlotOf(kCentreBack);

// The defender who meets an attacker of this offence slot.
int FacingDefenceSlot(int offenceSlot) {
    // Centre back and line player meet each other's defence slot; every other attacker meets the
    // defence slot kLineSlot minus his own.
    if (offenceSlot == kCentreBackSlot)
        return kDefenceLineSlot;
    if (offenceSlot == kLineSlot)
        return kDefenceCentreSlot;
    return kLineSlot - offenceSlot;
}

// A draw of 1-6: a defence slot or, + 6, an offence slot.
int DrawFormationPosition() { return 1 + Rand() * 6 / 32768; }

}  // namespace

bool CMatch::PlayOneOnOne() {
    const CTeam& attackers = Team(1);
    const CTeam& defenders = Team(0);
    int slots[6];
    float weights[6];
    for (int j = 0; j < 6; ++j) {
        slots[j] = kSlotFirstOffence + j;
        weights[j] = GetActionRating(SlotPlayerIndex(attackers, slots[j]), 1, kOneOnOne);
    }
    // The sixth offence slot, the line player by PlayCombination's shooter list, is half as likely
    // to take on his man.
    weights[5] /= 2;
    const int attackSlot = PickSlotByWeight(slots, weights, 6, kCentreBackSlot);
    const int attacker = SlotPlayerIndex(attackers, attackSlot);
    const int defender = SlotPlayerIndex(defenders, FacingDefenceSlot(attackSlot));
    const int keeper = SlotPlayerIndex(defenders, kSlotGoalkeeper);

    const float a = GetActionRating(attacker, 1, kOneOnOne);
    const float d = GetActionRating(defender, 0, kOneOnOne);
    bool change = false, passed = false, scored = false, reported = false;
    // The attacker beats his defender with chance a / (a + d): a 3 against d 1 passes on 75 of 100
    // draws.
    if (RandomFloat(a + d) < a) {
        passed = true;
        const float s = GetActionRating(attacker, 1, kFinishingShot);
        const float g = GetActionRating(keeper, 0, kFinishingShot);
        if (RandomFloat(s + g) < s) {
            scored = true;
            // A lower grade is better: a goal takes 3 off the scorer's grade, 6 with the 3 below
            // for beating his man, and adds 3 to the keeper's.
            AdjustGrade(attacker, 1, -3);
            ScoreGoal(attacker);
            AdjustGrade(keeper, 0, 3);
            change = true;
        } else {
            AdjustGrade(attacker, 1, 4);
            AdjustGrade(keeper, 0, -5);
            // After a save the ball changes hands when RandomFloat(20) exceeds 4a / d: a 3, d 1
            // gives 12, so it changes on 40 of 100 draws.
            change = RandomFloat(20) > 4 * a / d;
        }
        AdjustGrade(attacker, 1, -3);
        AdjustGrade(defender, 0, 3);
        AdjustGoalkeeperEnergy();
    } else {
        AdjustGrade(attacker, 1, 3);
        AdjustGrade(defender, 0, -3);
        // A stopped attack loses the ball with chance (d / a) / 20: d 2, a 1 gives 10 of 100.
        change = RandomFloat(20) < d / a;
        // Fouls and injuries are checked only when the attacker's rating is not zero.
        if (a != 0) {
            reported |= CheckFoul(defender, 0, kOneOnOne, change);
            CheckInjury(attacker, 1, kOneOnOne);
            CheckInjury(defender, 0, kOneOnOne);
        }
    }
    AddCommentary(attacker, defender, passed, scored, kOneOnOne, reported);
    AdjustEnergy(attacker, 1, -4);
    AdjustEnergy(defender, 0, -4);
    if (change)
        reported |= ChangePossession();
    AddPlayTime(20);
    return reported;
}

bool CMatch::PlayCombination() {
    const CTeam& attackers = Team(1);
    const CTeam& defenders = Team(0);
    float c[6];
    for (int j = 0; j < 6; ++j)
        c[j] = GetActionRating(SlotPlayerIndex(attackers, kSlotFirstOffence + j), 1, kCombination);
    // The line player counts double and, like slot 2, on both wings: with all ratings 1 each side
    // sums 5 and the right is chosen on half the draws.
    c[5] *= 2;
    const float right = c[0] + c[1] + c[2] + c[5];
    const float left = c[2] + c[3] + c[4] + c[5];
    const bool onRight = RandomFloat(right + left) < right;
    const float attack = onRight ? right : left;
    auto defence = [&](int slot) { return GetActionRating(SlotPlayerIndex(defenders, slot), 0, kCombination); };
    // Every rating draws from the random generator: rate the defenders
    // one after another, in the same order on every compiler.
    const int facing[2] = {onRight ? 5 : 2, onRight ? 4 : 1};
    // Defence slot 6 counts double, slot 3 once and the two facing the chosen side once each: 5
    // and 4 on the right, 2 and 1 on the left.
    float block = 2 * defence(6);
    block += defence(3);
    block += defence(facing[0]);
    block += defence(facing[1]);
    const int keeper = SlotPlayerIndex(defenders, kSlotGoalkeeper);

    bool change = false, passed = false, scored = false, reported = false;
    int attacker;
    if (RandomFloat(attack + block) >= attack) {
        AdjustSlotGrades(1, kSlotFirstOffence, kSlotLastOffence, 3);
        AdjustSlotGrades(0, kSlotFirstDefence, kSlotLastDefence, -3);
        // Block 6 against attack 5 gives 1.2, so the ball changes on 12 of 100 draws.
        change = RandomFloat(10) < block / attack;
        // One draw names both the defender checked for a foul and the attacker in the matching
        // offence slot, who is the one in the commentary.
        const int k = DrawFormationPosition();
        if (attack != 0) {
            reported |= CheckFoul(SlotPlayerIndex(defenders, k), 0, kCombination, change);
            CheckInjury(SlotPlayerIndex(attackers, k + kOffenceSlotOffset), 1, kCombination);
            CheckInjury(SlotPlayerIndex(defenders, k), 0, kCombination);
        }
        attacker = SlotPlayerIndex(attackers, k + kOffenceSlotOffset);
    } else {
        passed = true;
        const int rightShooters[4] = {2, 5, 0, 1};
        const int leftShooters[4] = {2, 5, 4, 3};
        const int* shooters = onRight ? rightShooters : leftShooters;
        int slots[4];
        float weights[4];
        for (int i = 0; i < 4; ++i) {
            slots[i] = kSlotFirstOffence + shooters[i];
            weights[i] = GetActionRating(SlotPlayerIndex(attackers, slots[i]), 1, kCombination);
        }
        weights[1] *= 2;  // the line player
        const int shooterSlot = PickSlotByWeight(slots, weights, 4, kSlotFirstOffence + 3);
        attacker = SlotPlayerIndex(attackers, shooterSlot);
        // The shot counts four times: a rating of 1 against a keeper's 1 scores on 80 of 100
        // draws.
        const float s = 4 * GetActionRating(attacker, 1, kFinishingShot);
        const float g = GetActionRating(keeper, 0, kFinishingShot);
        if (RandomFloat(s + g) < s) {
            scored = true;
            AdjustGrade(attacker, 1, -4);
            ScoreGoal(attacker);
            AdjustGrade(keeper, 0, 3);
            change = true;
        } else {
            AdjustGrade(attacker, 1, 4);
            AdjustGrade(keeper, 0, -6);
            // s / g / 4 undoes the fourfold weight and gives the plain rating ratio: 2 against 1
            // makes a change on 90 of 100 draws.
            change = RandomFloat(20) > s / g / 4;
        }
        AdjustSlotGrades(1, kSlotFirstOffence, kSlotLastOffence, -3);
        AdjustSlotGrades(0, kSlotFirstDefence, kSlotLastDefence, 3);
        AdjustGoalkeeperEnergy();
    }
    // The defender in the commentary is drawn apart from any foul, after the draws for the shot.
    const int named = DrawFormationPosition();
    AdjustSlotEnergy(1, kSlotFirstOffence, kSlotLastOffence, -2);
    AdjustSlotEnergy(0, kSlotFirstDefence, kSlotLastDefence, -2);
    AddCommentary(attacker, SlotPlayerIndex(defenders, named), passed, scored, kCombination, reported);
    if (change)
        reported |= ChangePossession();
    AddPlayTime(30);
    return reported;
}

bool CMatch::PlayDistanceThrow() {
    const CTeam& attackers = Team(1);
    const CTeam& defenders = Team(0);
    int slots[5];
    float weights[5];
    for (int j = 0; j < 5; ++j) {
        slots[j] = kSlotFirstOffence + j;
        weights[j] = GetActionRating(SlotPlayerIndex(attackers, slots[j]), 1, kDistanceThrow);
    }
    // The first and fifth offence slots are half as likely to throw.
    weights[0] /= 2;
    weights[4] /= 2;
    const int throwSlot = PickSlotByWeight(slots, weights, 5, kCentreBackSlot);
    const int thrower = SlotPlayerIndex(attackers, throwSlot);
    const int blocker = SlotPlayerIndex(defenders, FacingDefenceSlot(throwSlot));
    const int keeper = SlotPlayerIndex(defenders, kSlotGoalkeeper);

    const float a = GetActionRating(thrower, 1, kDistanceThrow);
    const float b = GetActionRating(blocker, 0, kDistanceThrow);
    bool change = false, passed = false, scored = false, reported = false;
    if (RandomFloat(a + b) < a) {
        passed = true;
        // A throw past the blocker meets the keeper at three times the thrower's distance rating,
        // not his finishing rating.
        const float s = 3 * a;
        const float g = GetActionRating(keeper, 0, kDistanceThrow);
        if (RandomFloat(s + g) < s) {
            scored = true;
            AdjustGrade(thrower, 1, -4);
            ScoreGoal(thrower);
            AdjustGrade(keeper, 0, 2);
            change = true;
        } else {
            AdjustGrade(thrower, 1, 4);
            AdjustGrade(keeper, 0, -5);
            change = RandomFloat(20) > a / b;
        }
        AdjustGrade(thrower, 1, -3);
        AdjustGrade(blocker, 0, 3);
        AdjustGoalkeeperEnergy();
    } else {
        AdjustGrade(thrower, 1, 3);
        AdjustGrade(blocker, 0, -3);
        // A blocked throw changes hands with chance (b / a) / 15.
        change = RandomFloat(15) < b / a;
        if (a != 0) {
            reported |= CheckFoul(blocker, 0, kDistanceThrow, change);
            CheckInjury(thrower, 1, kDistanceThrow);
            CheckInjury(blocker, 0, kDistanceThrow);
        }
    }
    AddCommentary(thrower, blocker, passed, scored, kDistanceThrow, reported);
    AdjustEnergy(thrower, 1, -3);
    AdjustEnergy(blocker, 0, -3);
    if (change)
        reported |= ChangePossession();
    AddPlayTime(15);
    return reported;
}

bool CMatch::PlayFastBreak() {
    const CTeam& attackers = Team(1);
    const CTeam& defenders = Team(0);
    float attack[7], defence[7];
    float sumAttack = 0, sumDefence = 0;
    for (int j = 0; j <= kSlotLastDefence; ++j) {
        attack[j] = GetActionRating(SlotPlayerIndex(attackers, j), 1, kFastBreak);
        defence[j] = GetActionRating(SlotPlayerIndex(defenders, j), 0, kFastBreak);
        // Slots 0, 1 and 5 count double for both sides, defence slot 3 and attack slot 6 triple.
        if (j == 0 || j == 1 || j == 5) {
            attack[j] *= 2;
            defence[j] *= 2;
        }
        if (j == 3)
            defence[j] *= 3;
        if (j == 6)
            attack[j] *= 3;
        sumAttack += attack[j];
        sumDefence += defence[j];
    }
    // With all ratings 1 the attack sums 12 and the defence 12, halved to 6, so the break succeeds
    // on two draws in three.
    sumDefence /= 2;
    const int keeper = SlotPlayerIndex(defenders, kSlotGoalkeeper);

    bool change = false, passed = false, scored = false, reported = false;
    int runner;
    if (RandomFloat(sumAttack + sumDefence) < sumAttack) {
        passed = true;
        const int slots[6] = {1, 2, 3, 4, 5, 6};
        // attack + 1 holds the weighted ratings of slots 1-6, so slot 0 never runs and slot 6
        // keeps its triple weight.
        const int runnerSlot = PickSlotByWeight(slots, attack + 1, 6, kSlotLastDefence);
        runner = SlotPlayerIndex(attackers, runnerSlot);
        // Five times the finishing rating; s / g / 5 below returns to the plain ratio.
        const float s = 5 * GetActionRating(runner, 1, kFinishingShot);
        const float g = GetActionRating(keeper, 0, kFinishingShot);
        if (RandomFloat(s + g) < s) {
            scored = true;
            AdjustGrade(runner, 1, -4);
            ScoreGoal(runner);
            AdjustGrade(keeper, 0, 2);
            change = true;
        } else {
            AdjustGrade(runner, 1, 4);
            AdjustGrade(keeper, 0, -7);
            change = RandomFloat(20) > s / g / 5;
        }
        AdjustSlotGrades(1, kSlotGoalkeeper, kSlotLastDefence, -3);
        AdjustSlotGrades(0, kSlotGoalkeeper, kSlotLastDefence, 3);
        AdjustGoalkeeperEnergy();
    } else {
        AdjustSlotGrades(1, kSlotGoalkeeper, kSlotLastDefence, 3);
        AdjustSlotGrades(0, kSlotGoalkeeper, kSlotLastDefence, -3);
        change = RandomFloat(10) < sumDefence / sumAttack;
        // Unlike PlayCombination, k is 0-6 here, so slot 0 may be the defender checked for a foul.
        const int k = RandBelow(7);
        if (sumAttack != 0) {
            reported |= CheckFoul(SlotPlayerIndex(defenders, k), 0, kFastBreak, change);
            CheckInjury(SlotPlayerIndex(attackers, k + kOffenceSlotOffset), 1, kFastBreak);
            CheckInjury(SlotPlayerIndex(defenders, k), 0, kFastBreak);
        }
        runner = SlotPlayerIndex(attackers, k + kOffenceSlotOffset);
    }
    const int named = RandBelow(7);
    AdjustSlotEnergy(1, kSlotFirstDefence, kSlotLastDefence, -5);
    AdjustSlotEnergy(0, kSlotFirstDefence, kSlotLastDefence, -3);
    AddCommentary(runner, SlotPlayerIndex(defenders, named), passed, scored, kFastBreak, reported);
    if (change)
        reported |= ChangePossession();
    AddPlayTime(15);
    return reported;
}

bool CMatch::PlaySevenMetreThrow(bool& possessionChanges) {
    const int taker = match_team::PickPenaltyTaker(Team(1), sheetSize);
    const int keeper = match_team::PickPenaltyGoalkeeper(Team(0), sheetSize);
    // The taker counts four times: ratings of 1 and 1 score on 80 of 100 draws.
    const float a = 4 * GetActionRating(taker, 1, kSevenMetre);
    const float g = GetActionRating(keeper, 0, kSevenMetre);
    // After a miss the attackers keep the ball when RandomFloat(20) exceeds a / g: a 4 against g 1
    // keeps it on 80 of 100 draws.
    possessionChanges = true;
    bool scored = false, reported = false;
    if (RandomFloat(a + g) < a) {
        scored = true;
        // penaltyGoals is sized per squad player by ResizeSide at kick-off.
        ++Side(1).penaltyGoals[taker];
        ScoreGoal(taker);
        AdjustGrade(taker, 1, -1);
        AdjustGrade(keeper, 0, 1);
    } else {
        AdjustGrade(taker, 1, 2);
        AdjustGrade(keeper, 0, -6);
        if (RandomFloat(20) > a / g)
            possessionChanges = false;
    }
    AddCommentary(taker, keeper, false, scored, kSevenMetre, reported);
    return reported;
}

/*
 * Rates one player of a match side for one kind of action. GetActionRating finds every lineup slot
 * the player holds and freezes him into a RatedPlayer and his side into a RatingSide; RateAction
 * then dispatches by kind to the RateKind template. RateAttacker reuses one snapshot for five
 * attack kinds. RateKind applies the terms every kind shares, then SkillTerms, then either
 * DefenceTerms for kinds up to kFastBreak or the finishing terms. Side 0 is weighed with its
 * defence slots, roughness and cards, and side 1 against side 0's man-marking.
 */
#include <bit>
#include <cstdlib>

#include "engine/MatchContext.h"
#include "engine/MatchOptions.h"
#include "engine/MatchTeam.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"

// How good a player is at one kind of action right now: his playing
// strength with his special skills and condition attributes, then, for the
// duels and attacks, what the defence, his energy, his side's bonus, the
// tactics, man-marking and cards make of it; for the finishing shots his
// match grade and his nerves.

using namespace match_team;
using namespace match_player;

namespace {

constexpr int kHeightLimit = 185;
constexpr int kWomensHeightLimit = 175;

int HeightLimit() { return IsWomensGame() ? kWomensHeightLimit : kHeightLimit; }

}  // namespace

// Rand() is scaled by x / 32768, so a draw below 32768 gives a value in [0, x).
float CMatch::RandomFloat(float x) {
    return static_cast<float>(Rand() * x / 32768.0);
}

bool CMatch::RatingDraws(const CPlayer& p) { return p.HasCharacterTrait(kApathy); }

float CMatch::GetActionRating(int player, int side, int kind) {
    const CTeam& team = Team(side);
    // The hook hears every request, also one for a player index the squad does not hold.
    if (onRating)
        onRating(team, player, side, kind);
    if (player < 0 || player >= SquadSize(team))
        return 0;
    // A player can hold several slots at once, such as a defence slot and an offence slot, and
    // each sets its own bit. A player in no slot leaves the mask at 0.
    uint32_t slots = 0;
    for (int slot = kSlotGoalkeeper; slot <= kSlotLastOffence; ++slot)
        if (SlotPlayerIndex(team, slot) == player)
            slots |= 1u << slot;
    return RateAction(PrepareRating(player, side, slots), PrepareRatingSide(side), kind);
}

CMatch::RatedPlayer CMatch::PrepareRating(int player, int side, uint32_t slots) {
    CPlayer& p = PlayerAt(Team(side), player);
    // Strength is brought up to date before it is read, so the snapshot holds the current value;
    // this call changes the player.
    p.UpdatePlayingStrength(side != 0);
    // Only the offence bits are kept here. The lowest of them becomes offenceSlot, and -1 marks a
    // player without an offence slot.
    const uint32_t offence = slots & SlotRange(kSlotFirstOffence, kSlotLastOffence + 1);
    return {&p,
            player,
            p.playingStrength,
            slots,
            (slots & 1u << kSlotGoalkeeper) != 0,
            offence != 0 ? std::countr_zero(offence) : -1,
            Energy(p)};
}

CMatch::RatingSide CMatch::PrepareRatingSide(int side) {
    const MatchSide& own = Side(side);
    const CTeam& team = *own.team;
    // DefenceTerms turns tactics into a factor of tactics/10. With effort 4 a normal match gives
    // 12 (x1.2) and a quick one gives 11 (x1.1); effort 2 gives 10 in both.
    const float tactics = quick ? Effort(team) / 2.0f + 9 : static_cast<float>(Effort(team) + 8);
    // The marking word always comes from the first side, because only side 1 is rated against it.
    return {side, &own, own.team == home.team, own.bonus, tactics, MarkingWord(Team(0)), HeightLimit()};
}

float CMatch::RateAction(const RatedPlayer& rated, const RatingSide& on, int kind) {
    switch (kind) {
    case kOneOnOne: return RateKind<kOneOnOne>(rated, on);
    case kCombination: return RateKind<kCombination>(rated, on);
    case kDistanceThrow: return RateKind<kDistanceThrow>(rated, on);
    case kFastBreak: return RateKind<kFastBreak>(rated, on);
    case kFinishingShot: return RateKind<kFinishingShot>(rated, on);
    case kSevenMetre: return RateKind<kSevenMetre>(rated, on);
    // Any unknown kind falls back to the base rating.
    default: return RateKind<kBaseRating>(rated, on);
    }
}

CMatch::AttackRatings CMatch::RateAttacker(const RatedPlayer& rated, const RatingSide& on) {
    AttackRatings r;
    r.oneOnOne = RateKind<kOneOnOne>(rated, on);
    r.distanceThrow = RateKind<kDistanceThrow>(rated, on);
    r.combination = RateKind<kCombination>(rated, on);
    r.fastBreak = RateKind<kFastBreak>(rated, on);
    r.finishingShot = RateKind<kFinishingShot>(rated, on);
    return r;
}

template <int kind>
float CMatch::RateKind(const RatedPlayer& rated, const RatingSide& on) {
    const CPlayer& p = *rated.player;
    const int player = rated.index;
    float v = rated.strength;
    // For side 1, a seven-metre throw starts from the strength class rather than the playing
    // strength.
    if (kind == kSevenMetre && on.side == 1)
        v = static_cast<float>(p.GetStrengthClass());
    if (p.HasStyleTrait(kHomeMatchesOnly))
        v = !on.home ? v * 0.85f : v * 1.05f;
    // This draw comes before the out-of-play test, so an apathetic player who is out of play still
    // uses up a random number.
    if (RatingDraws(p))
        v = v * (80 + RandBelow(32)) / 100;
    if (IsOutOfPlay(p))
        return 0;
    // The base rating, and any kind outside kOneOnOne to kSevenMetre, stops here. These
    // comparisons rely on the kind constants putting the duels and attacks before the finishing
    // kinds.
    if constexpr (kind < kOneOnOne || kind > kSevenMetre)
        return v;

    v = SkillTerms<kind>(rated, on, v);
    // For these kinds, DefenceTerms applies the bonus and tactics. The finishing kinds get the
    // bonus below instead, so each kind meets the bonus once.
    if constexpr (kind <= kFastBreak)
        return DefenceTerms<kind>(rated, on, v);

    const MatchSide& own = *on.own;
    v = 0.75f * v;
    v = v + on.bonus * v / 100;
    const int grade = own.grades[player];
    // The integer (kNeutralGrade - grade) / 2 is the percent change: a grade 10 below neutral adds
    // 5 %, and one 10 above takes off 5 %.
    v = v * ((kNeutralGrade - grade) / 2 + 100) / 100;
    const bool nervous = p.HasCharacterTrait(kNervous);
    const int difference = std::abs(home.goals - away.goals);
    // Nerves count only within four goals, and count more the closer the score: a one-goal gap
    // gives 30 % and a draw 40 %. The percent is taken off for a nervous player and added for
    // steel nerves. A player with both traits is treated as nervous.
    if ((nervous || p.HasCharacterTrait(kSteelNerves)) && difference <= 4) {
        const int percent = (4 - difference) * 10 * (nervous ? -1 : 1);
        v = v + percent / 100.0f * v;
    }
    return v;
}

template <int kind>
float CMatch::SkillTerms(const RatedPlayer& rated, const RatingSide& on, float v) const {
    const CPlayer& p = *rated.player;
    auto sk = [&p](int i) { return p.GetSkillLevel(i); };
    auto at = [&p](int i) { return p.GetAttribute(i); };
    const int side = on.side;
    const bool inGoal = rated.inGoal;
    const int offenceSlot = rated.offenceSlot;
    const int height = p.height;
    const int limit = on.heightLimit;
    // Every branch follows one pattern. Skill levels are added with one subtracted per skill, so
    // level 1 adds nothing; then the attributes add a percent of the new value. In a one-on-one,
    // duel level 3 on v = 20 gives 22, and attribute 4 then gives 22 + 0.22 * 8 = 23.76.
    switch (kind) {
    case kOneOnOne:
        v = v + sk(kSkillDuelling) - 1;
        // Short players gain in duels, each centimetre under the limit worth 0.05; tall players
        // gain the same way in distance throws.
        if (height < limit)
            v = v + (limit - height) / 20.0f;
        return v + v / 100 * (2 * at(kSkillDuelling));
    case kCombination:
        v = v + (sk(kSkillAcceleration) + 2 * sk(kSkillCreativity) + sk(kSkillTechnique) - 4) / 2.0f;
        return v + v / 100 * (at(kSkillAcceleration) + 2 * at(kSkillCreativity) + at(kSkillTechnique)) * 3 / 4;
    case kDistanceThrow:
        if (inGoal) {
            v = v + sk(kKeeperFieldOverview) - 1;
            return v + v / 100 * (2 * at(kKeeperFieldOverview));
        }
        // Side 1 throws with power, jump and precision; side 0 is measured by jump and block.
        if (side == 1)
            v = v + (sk(kSkillShotPower) + sk(kSkillJumping) + sk(kSkillShotPrecision) - 3) / 2.0f;
        else
            v = v + (sk(kSkillJumping) + sk(kSkillBlocking) - 2) / 2.0f;
        if (height > limit)
            v = v + (height - limit) / 20.0f;
        if (side == 1)
            return v + v / 100 * (at(kSkillShotPower) + at(kSkillJumping) + at(kSkillShotPrecision)) * 2 / 3;
        return v + v / 100 * (at(kSkillBlocking) + at(kSkillJumping));
    case kFastBreak:
        if (inGoal) {
            v = v + (sk(kKeeperFieldOverview) + sk(kKeeperPassing) - 2) / 2.0f;
            return v + v / 100 * (at(kKeeperPassing) + at(kKeeperFieldOverview));
        }
        v = v + (sk(kSkillAcceleration) + sk(kSkillTechnique) - 2) / 2.0f;
        return v + v / 100 * (at(kSkillAcceleration) + at(kSkillTechnique));
    default:  // finishing shot or seven-metre throw
        if (inGoal) {
            v = v + (sk(kKeeperReflexes) + sk(kKeeperRunForward) - 2) / 2.0f;
            if (kind == kSevenMetre)
                v = v + sk(kKeeperSevenMetreKiller) - 1;
            v = v + v / 100 * (at(kKeeperReflexes) + at(kKeeperRunForward));
            if (kind == kSevenMetre)
                v = v + v / 100 * (at(kKeeperSevenMetreKiller) / 2.0f);
            return v;
        }
        // Wings shoot with trick shots, and every other offence slot uses shot power.
        if (offenceSlot == OffenceSlotOf(kRightWing) || offenceSlot == OffenceSlotOf(kLeftWing)) {
            v = v + (sk(kSkillTrickshots) + sk(kSkillShotPrecision) + sk(kSkillTechnique) - 3) / 2.0f;
            return v + v / 100 * (at(kSkillTrickshots) + at(kSkillShotPrecision) + at(kSkillTechnique)) * 2 / 3;
        }
        v = v + (sk(kSkillShotPower) + sk(kSkillShotPrecision) + sk(kSkillTechnique) - 3) / 2.0f;
        return v + v / 100 * (at(kSkillShotPower) + at(kSkillShotPrecision) + at(kSkillTechnique)) * 2 / 3;
    }
}

template <int kind>
float CMatch::DefenceTerms(const RatedPlayer& rated, const RatingSide& on, float v) {
    const CPlayer& p = *rated.player;
    const CTeam& team = *on.own->team;
    const int side = on.side;

    // Only side 0 gets the slot, roughness and card terms.
    if (side == 0) {
        const int system = DefenceSystem(team);
        // Each qualifying defence slot applies the factor again, so two such slots give 1.5625.
        for (int j = kSlotFirstDefence; j <= kSlotLastDefence; ++j) {
            if (!(rated.slots & 1u << j))
                continue;
            const bool advanced = IsAdvancedDefenceSlot(system, j);
            if (kind == kOneOnOne && !advanced)
                v = v * 1.25f;
            else if (kind == kDistanceThrow && !rated.inGoal && advanced)
                v = v * 1.25f;
        }
        const bool keeperExempt = rated.inGoal && (kind == kDistanceThrow || kind == kFastBreak);
        const bool modelExempt = p.HasCharacterTrait(kModelPlayer) && kind <= kDistanceThrow;
        if (!keeperExempt && !modelExempt) {
            // Each trait's bool counts as 1: a fair player lowers the team's roughness by one, and
            // a bad boy raises it by one. With roughness 2 both factors are 1.0. Roughness 3 gives
            // x1.1 in a one-on-one and x1.05 otherwise.
            const int style = Roughness(team) - p.HasStyleTrait(kFairPlayer) + p.HasStyleTrait(kBadBoy);
            if (kind == kOneOnOne)
                v = v * (style + 8) / 10;
            else
                v = v * (style * 5 + 90) / 100;
        }
    }

    const int energy = rated.energy;
    // With energy 60, a fast break keeps 70 % and the other kinds keep 80 %, so a fast break leans
    // harder on energy.
    const int energyPercent = kind == kFastBreak ? energy * 3 / 4 + 25 : energy / 2 + 50;
    v = energyPercent / 100.0f * v;

    v = v + on.bonus * v / 100;
    v = on.tactics / 10 * v;

    if (side == 0 && (kind == kOneOnOne || kind == kCombination)) {
        for (int j = kSlotFirstDefence; j <= kSlotLastDefence; ++j)
            if ((rated.slots & 1u << j) && Marking(team, j) != 0)
                v = v * 0.75f;
    }
    if (side == 1 && (kind == kCombination || kind == kDistanceThrow)) {
        // The word packs one marked role in each of seven 4-bit nibbles. Every nibble naming the
        // attacker's role cuts the rating again, so two markers in a combination leave 0.5625. An
        // attacker without an offence slot is never cut.
        if (on.defendersMarking != 0 && rated.offenceSlot >= 0) {
            const int role = rated.offenceSlot - kOffenceSlotOffset;
            const float factor = kind == kCombination ? 0.75f : 0.6f;
            for (int nibble = 0; nibble < 7; ++nibble)
                if (((on.defendersMarking >> (4 * nibble)) & 15) == static_cast<uint32_t>(role))
                    v = v * factor;
        }
    }

    if (side == 0 && !p.HasStyleTrait(kFighter)) {
        const int perCard = kind == kFastBreak ? 8 : 5;
        // Each card costs five percent, or eight in a fast break, so two cards leave 90 % or 84 %.
        v = v * (100 - perCard * CardCount(p)) / 100;
    }
    if ((kind == kCombination || kind == kFastBreak) && p.HasStyleTrait(kEgoist))
        v = v * 0.8f;
    if (kind == kFastBreak && p.HasStyleTrait(kLazyPlayer))
        v = v * 0.6f;
    return v;
}

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "squad/SlotMembership.h"
#include "world/Team.h"

// A team's lineup while it is made or repaired: every slot is written
// through it, so it knows the slots each player stands in and whether the
// lineup has been repaired since its last change. Nothing about a player
// changes while his lineup is made, so his base strength and his rank by a
// criterion are worked out once.
class LineupDraft {
public:
    // A player who may be placed, with his position.
    struct RankedPlayer {
        uint8_t squadIndex;
        uint8_t position;
    };

    explicit LineupDraft(CTeam& team);

    CTeam& Team() const { return team_; }
    const SlotMembership& Slots() const { return slots_; }
    void Set(int slot, uint8_t value);
    // The empty slots of the first `used`, a bit per slot.
    uint32_t EmptySlots(int used) const { return slots_.SlotsHolding(0) & SlotRange(0, used); }
    // His strength before the position counts: at no position is he
    // stronger (CPlayer::SlotFactor).
    float BaseStrengthOf(int squadIndex) {
        if (!baseStrengthsKnown_)
            WorkOutBaseStrengths();
        return squadIndex < kTabledPlayers ? baseStrengths_[squadIndex] : UntabledBaseStrength(squadIndex);
    }
    // His strength at the lineup position (kNoLineupPosition: none),
    // off-position reductions included. At his own position, or at none,
    // the factor is 1.
    float StrengthAt(int squadIndex, int position) {
        const float base = BaseStrengthOf(squadIndex);
        const CPlayer& p = *team_.squad[squadIndex];
        if (position == kNoLineupPosition || position == p.GetPosition())
            return base;
        return base * p.SlotFactor(position);
    }
    // The players who may be placed today (no never-nominate mark, available
    // for today's competitions) by their value for the criterion
    // (LineupCriterion), best first, equal values in squad order; who has
    // no value above the lowest a slot accepts is left out.
    std::span<const RankedPlayer> RankingBy(unsigned criterion);

    // Gives each empty slot in use the best free player by the criterion
    // (LineupCriterion), then repairs the lineup.
    void Fill(unsigned criterion);
    // Repairs the slots and the players' lineup marks; gives the slots in
    // use that stay empty, a bit per slot.
    uint32_t Repair();
    // For steps that read no lineup marks: the repairs leave the marks
    // out until WriteMarks, which writes them for the lineup as it then
    // stands, as the last repair of an unchanged lineup would have.
    void DeferMarks() { marksDeferred_ = true; }
    void WriteMarks();

private:
    // A slot holds a squad index + 1 in a byte: the players past the last
    // value are never placed, and their strengths are not kept.
    static constexpr int kTabledPlayers = kMaxTeamListSize;

    void WorkOutBaseStrengths();
    float UntabledBaseStrength(int squadIndex) const;
    void RankPlayers(unsigned criterion);
    void PlaceRankedPlayers(std::span<const RankedPlayer> ranking, int used);

    CTeam& team_;
    SlotMembership slots_;
    bool repaired_ = false;
    bool marksDeferred_ = false;
    bool baseStrengthsKnown_ = false;
    // Left unset until asked for: a repair alone needs neither.
    std::array<float, kTabledPlayers> baseStrengths_;
    unsigned rankedBy_;
    int rankedCount_ = 0;
    std::array<RankedPlayer, kTabledPlayers> ranking_;
};

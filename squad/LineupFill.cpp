#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "squad/LineupDraft.h"
#include "squad/LineupRules.h"
#include "squad/LineupSlots.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// An always-nominated player outranks everybody of his position.
constexpr float kAlwaysNominatedValue = 1000.0f;
// A slot takes only a player of a higher value.
constexpr float kNoValue = -200.0f;

// A fill measures every player at his own position or at none: his
// strength there is his base strength.
float CriterionValue(LineupDraft& draft, int squadIndex, unsigned criterion) {
    const CPlayer& p = *draft.Team().squad[squadIndex];
    switch (criterion) {
    case kByStrength:
        return draft.BaseStrengthOf(squadIndex);
    case kByFitness:
        return p.fitness;
    case kByFreshness:
        return p.freshness;
    case kByYouth:
        return -p.GetAge();
    case kByExperience:
        return p.GetAge() + p.allMatches / 30;
    case kByHeight:
        return p.height;
    case kByFewMatches:
        return -p.leagueMatches;
    case kByBestForm:
        return p.GetForm();
    case kByWorstForm:
        return -p.GetForm();
    case kByBestMotivation:
        return p.motivation;
    case kByWorstMotivation:
        return -p.motivation;
    default:
        return 0.0f;
    }
}

// Index into the ranking of the first player from `from` on who plays the
// position (kNoLineupPosition: any) and stands on no slot of the sheet; the
// ranking's size when none is left.
size_t FirstFreePlayer(std::span<const LineupDraft::RankedPlayer> ranking, size_t from, int wanted,
                       const SlotMembership& slots, uint32_t sheet) {
    for (size_t k = from; k < ranking.size(); ++k) {
        const LineupDraft::RankedPlayer& r = ranking[k];
        if (wanted != kNoLineupPosition && r.position != wanted)
            continue;
        if ((slots.SlotsHolding(static_cast<uint8_t>(r.squadIndex + 1)) & sheet) != 0)
            continue;
        return k;
    }
    return ranking.size();
}

// A defender plays the offence too: in his position's offence slot when it
// is free, else in the first free slot from the last offence slot on. With
// no room on the sheet he gives the defence slot up again.
void PlaceDefenderOnSheet(LineupDraft& draft, int slot, int used) {
    const CTeam& team = draft.Team();
    const uint8_t defender = team.lineup[slot];
    if (team.lineup[slot + kOffenceSlotOffset] == 0) {
        draft.Set(slot + kOffenceSlotOffset, defender);
        return;
    }
    for (int s = kSlotLastOffence; s < used; ++s) {
        if (team.lineup[s] == 0) {
            draft.Set(s, defender);
            return;
        }
    }
    draft.Set(slot, 0);
}

}  // namespace

// Each player has one value for the whole fill, so the slots take the
// ranked players in order: the first free one who fits is the best, the
// earlier in squad order on equal values, as a scan of the free players
// would find him.
void LineupDraft::RankPlayers(unsigned criterion) {
    const uint16_t mask = LineupAvailabilityMask(team_);
    const int tabled = std::min(static_cast<int>(team_.squad.size()), kTabledPlayers);
    std::array<float, kTabledPlayers> values;
    int count = 0;
    for (int i = 0; i < tabled; ++i) {
        const CPlayer& p = *team_.squad[i];
        if (IsNeverNominated(p) || !p.IsAvailable(mask))
            continue;
        const float value = IsAlwaysNominated(p) ? kAlwaysNominatedValue : CriterionValue(*this, i, criterion);
        if (!(value > kNoValue))
            continue;
        // After every player of an equal or higher value.
        int at = count;
        for (; at > 0 && values[at - 1] < value; --at) {
            values[at] = values[at - 1];
            ranking_[at] = ranking_[at - 1];
        }
        values[at] = value;
        ranking_[at] = {static_cast<uint8_t>(i), static_cast<uint8_t>(p.GetPosition())};
        ++count;
    }
    rankedCount_ = count;
    rankedBy_ = criterion;
}

std::span<const LineupDraft::RankedPlayer> LineupDraft::RankingBy(unsigned criterion) {
    if (rankedBy_ != criterion)
        RankPlayers(criterion);
    return {ranking_.data(), static_cast<size_t>(rankedCount_)};
}

// The free players are the ranked ones on no slot of the sheet. A defender
// who gives his slot up again, with his offence slot taken and no empty
// slot from the last offence slot on, is free again but fits no slot left
// in this fill. Nobody else becomes free during a fill, so the
// substitutes' search goes on from where it last stopped.
void LineupDraft::PlaceRankedPlayers(std::span<const RankedPlayer> ranking, int used) {
    const uint32_t sheet = SlotRange(0, used);
    size_t anyFrom = 0;
    for (uint32_t empty = EmptySlots(used); empty != 0; empty &= empty - 1) {
        const int slot = std::countr_zero(empty);
        // A defender's offence slot, taken on the way.
        if (team_.lineup[slot] != 0)
            continue;
        const int wanted = WantedPosition(slot);
        const size_t k = FirstFreePlayer(ranking, wanted == kNoLineupPosition ? anyFrom : 0, wanted, slots_, sheet);
        if (wanted == kNoLineupPosition)
            anyFrom = k;
        if (k == ranking.size())
            continue;
        Set(slot, static_cast<uint8_t>(ranking[k].squadIndex + 1));
        if (slot >= kSlotFirstDefence && slot <= kSlotLastDefence)
            PlaceDefenderOnSheet(*this, slot, used);
    }
}

// Repairing a lineup that was repaired and has not changed since would
// change nothing, so a fill that placed nobody may leave the repair out.
void LineupDraft::Fill(unsigned criterion) {
    const int used = SlotsInUse(g_matchSheetSize);
    if (EmptySlots(used) != 0)
        PlaceRankedPlayers(RankingBy(criterion), used);
    if (!repaired_)
        Repair();
}

void CTeam::FillLineupByCriterion(unsigned criterion) { LineupDraft(*this).Fill(criterion); }

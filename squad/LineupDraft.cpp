/*
 * Records each slot change through SlotMembership and marks the draft as unrepaired. It also works
 * out the base strengths of the tabled players once, on first request.
 */
#include "squad/LineupDraft.h"

#include <algorithm>

#include "squad/LineupSlots.h"
#include "world/Player.h"
#include "world/Team.h"

LineupDraft::LineupDraft(CTeam& team) : team_(team), slots_(team), rankedBy_(kLineupCriterionCount) {}

void LineupDraft::Set(int slot, uint8_t value) {
    // Writing the value a slot already holds leaves the repaired flag standing.
    if (team_.lineup[slot] == value)
        return;
    slots_.Set(team_, slot, value);
    repaired_ = false;
}

void LineupDraft::WorkOutBaseStrengths() {
    // Only the first kTabledPlayers squad players get a table entry.
    const int tabled = std::min(static_cast<int>(team_.squad.size()), kTabledPlayers);
    for (int i = 0; i < tabled; ++i)
        baseStrengths_[i] = team_.squad[i]->BaseStrength();
    baseStrengthsKnown_ = true;
}

float LineupDraft::UntabledBaseStrength(int squadIndex) const { return team_.squad[squadIndex]->BaseStrength(); }

/*
 * Keeps the match sheet size and match masks, and repairs a team's lineup through a LineupDraft.
 * Repair drops slots that point past the squad, drops unavailable players (only for the user's
 * team), then drops repeats from the offence formation on, and last rewrites captain and
 * lineup-position marks unless they are deferred. The remaining functions read the lineup: which
 * slots a player holds, which position a slot wants, and how many starters can play.
 */
#include <algorithm>
#include <bit>

#include "squad/LineupDraft.h"
#include "squad/LineupRules.h"
#include "squad/LineupSlots.h"
#include "world/Player.h"
#include "world/Team.h"

constexpr int kStartSheetSize = 12;

int g_matchSheetSize = kStartSheetSize;
uint16_t g_userMatchMask = 0;
uint16_t g_dayMatchMask = 0;

// Restores the 12-slot sheet and clears both match masks.
void ResetMatchSheet() {
    g_matchSheetSize = kStartSheetSize;
    g_userMatchMask = 0;
    g_dayMatchMask = 0;
}

namespace {

void DropStaleSlots(LineupDraft& draft, int used) {
    for (int s = 0; s < used; ++s)
        if (draft.Team().lineup[s] > draft.Team().squad.size())
            draft.Set(s, 0);
}

void DropUnavailablePlayers(LineupDraft& draft, int used) {
    const uint16_t mask = LineupAvailabilityMask(draft.Team());
    for (int s = 0; s < used; ++s) {
        const CPlayer* p = SlotPlayer(draft.Team(), s);
        if (p && !p->IsAvailable(mask))
            draft.Set(s, 0);
    }
}

// A player stands at most once from the offence formation on; his first
// slot stays. (Defence plus offence is how he plays both formations.)
void DropRepeatedPlayers(LineupDraft& draft, int used) {
    for (int s = kSlotFirstOffence; s < used; ++s) {
        const uint8_t value = draft.Team().lineup[s];
        if (value == 0)
            continue;
        // Walks the later slots holding the same player one bit at a time, clearing the lowest set
        // bit each round. Defence slots are never walked as first holders, so a defender keeps his
        // offence slot.
        for (uint32_t later = draft.Slots().SlotsHolding(value) & SlotRange(s + 1, used); later != 0;
             later &= later - 1)
            draft.Set(std::countr_zero(later), 0);
    }
}

// Derived marks: captain and lineup position, rewritten from the slots.
// The captain is the one the match's pick gives: with nobody on the sheet
// to lead, the first squad player.
void MarkPlayers(const LineupDraft& draft, int used) {
    CTeam& team = draft.Team();
    // If FindCaptainOnSheet returns −1, the max with 0 makes the first squad player captain.
    const int captain = std::max(FindCaptainOnSheet(team, draft.Slots(), g_matchSheetSize), 0);
    for (size_t i = 0; i < team.squad.size(); ++i) {
        CPlayer& p = *team.squad[i];
        p.handAndSlot &= static_cast<uint8_t>(~kCaptainMark);
        if (static_cast<int>(i) == captain)
            p.handAndSlot |= kCaptainMark;
        SetLineupPosition(p, kNoLineupPosition);
    }
    if (CPlayer* keeper = SlotPlayer(team, kSlotGoalkeeper))
        SetLineupPosition(*keeper, kGoalkeeper);
    // Slots are marked in order, so a defender who also holds an offence slot ends with the
    // offence position.
    for (int s = kSlotGoalkeeper + 1; s < used; ++s) {
        CPlayer* p = SlotPlayer(team, s);
        if (!p)
            continue;
        const bool offence = s >= kSlotFirstOffence && s <= kSlotLastOffence;
        SetLineupPosition(*p, offence ? s - kOffenceSlotOffset : kNoLineupPosition);
    }
}

}  // namespace

int WantedPosition(int slot) {
    if (slot <= kSlotLastDefence)
        return slot;
    if (slot <= kSlotLastOffence)
        return slot - kOffenceSlotOffset;
    return slot == kSlotSubstituteGoalkeeper ? kGoalkeeper : kNoLineupPosition;
}

void CTeam::ClearLineup() { lineup.fill(0); }

uint32_t LineupDraft::Repair() {
    const int used = SlotsInUse(g_matchSheetSize);
    DropStaleSlots(*this, used);
    if (IsUserTeam(&team_))
        DropUnavailablePlayers(*this, used);
    DropRepeatedPlayers(*this, used);
    if (!marksDeferred_)
        MarkPlayers(*this, used);
    repaired_ = true;
    // The result is the slots in use that are still empty, a bit per slot, after all the drops.
    return EmptySlots(used);
}

void LineupDraft::WriteMarks() {
    MarkPlayers(*this, SlotsInUse(g_matchSheetSize));
    marksDeferred_ = false;
}

uint32_t CTeam::ValidateLineup() { return LineupDraft(*this).Repair(); }

bool CTeam::IsPlayerFielded(int squadIndex, int sheetSize, bool& inOffence, bool& inDefence) const {
    // SlotSquadIndex, with the squad's size read once: this runs for every
    // player of every match several times.
    const int size = static_cast<int>(squad.size());
    uint32_t slots = 0;
    const int used = SlotsInUse(sheetSize);
    for (int s = 0; s < used; ++s) {
        const int value = lineup[s];
        const int index = value == 0 || value > size ? -1 : value - 1;
        // This sets bit s when slot s holds this player, using the same empty-or-past-the-squad
        // rule as SlotSquadIndex.
        slots |= static_cast<uint32_t>(index == squadIndex) << s;
    }
    inDefence = slots & kDefenceFormationSlots;
    inOffence = slots & kOffenceFormationSlots;
    return slots != 0;
}

unsigned CTeam::CountAvailableStarters() const {
    // Counting down from all starter slots, an empty slot and a barred player each cost one.
    unsigned available = kStarterSlotCount;
    for (int s = 0; s < kStarterSlotCount; ++s) {
        const CPlayer* p = SlotPlayer(*this, s);
        if (!p || IsBarred(*p))
            --available;
    }
    return available;
}

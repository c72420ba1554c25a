/*
 * Marks the first players of the manager's club as injured, writing each one's status and adding
 * an entry for each to the club's injury list.
 */
#include "tools/match-day-save/InjuredPlayers.h"

#include <algorithm>
#include <cstddef>

#include "squad/SquadVocabulary.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Long enough that a test's days pass before any of them is well.
constexpr int kFirstDaysOut = 20;

}  // namespace

void InjureClubPlayers(int count) {
    if (!g_manager.HasClub())
        return;
    CTeam& club = *g_manager.club;
    const int patients = std::min(count, static_cast<int>(club.squad.size()));
    for (int i = 0; i < patients; ++i) {
        CPlayer& player = *club.squad[static_cast<size_t>(i)];
        // Kinds cycle upward from 1, so kind 0 is never given.
        const int kind = 1 + i % (kMatchInjuryKindCount - 1);
        // Days out start at 20 for the first player and rise by one per player, packed above the
        // injured flag.
        player.status = static_cast<uint16_t>(CPlayer::kInjured | (kFirstDaysOut + i) << CPlayer::kDaysOutShift);
        club.injuries.push_back(static_cast<uint16_t>(kind << CTeam::kInjuryKindShift | i));
    }
}

/*
 * A side's substitutions are made by the coach when it is not the user's team, or when the
 * assistant coach may substitute. Each filled bench slot is compared with each filled offence slot
 * by freshness. A fresher substitute is rated in the starter's role, and if his freshness times
 * strength beats the starter's and neither is out of play, the two trade every sheet slot. After
 * each side the lineup is validated.
 */
#include "engine/MatchOptions.h"
#include "engine/MatchTeam.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"

// The coach brings on a fresher or better substitute for a tired or
// weak attacker. The user's team is left to the user unless his
// assistant coach is allowed to substitute.

using namespace match_team;
using namespace match_player;

namespace {

// Energy 80 with grade 150 gives 50; a higher grade lowers freshness.
int Freshness(const CPlayer& p, int grade) { return Energy(p) + 120 - grade; }

void SetRole(CPlayer& p, int role) {
    // Keeps the low five bits and puts the role above them at kSlotShift.
    p.handAndSlot = static_cast<uint8_t>((p.handAndSlot & 0x1F) | role << CPlayer::kSlotShift);
}

}  // namespace

void CMatch::MakeSubstitutions() {
    MatchSide* sides[2] = {&home, &away};
    for (MatchSide* side : sides) {
        CTeam& team = *side->team;
        if (!g_assistantSubstitutes && match_team::IsUsersTeam(team))
            continue;
        for (int bench = kSlotFirstBench; bench <= LastSheetSlot(); ++bench) {
            const int q = SlotPlayerIndex(team, bench);
            if (q < 0)
                continue;
            CPlayer& sub = PlayerAt(team, q);
            int subValue = Freshness(sub, side->grades[q]);
            // A swap sets subValue to 0, so each bench player comes on at most once.
            for (int slot = kSlotFirstOffence; slot <= kSlotLastOffence && subValue > 0; ++slot) {
                const int p = SlotPlayerIndex(team, slot);
                if (p < 0)
                    continue;
                CPlayer& starter = PlayerAt(team, p);
                const int starterValue = Freshness(starter, side->grades[p]);
                if (subValue <= starterValue)
                    continue;
                // The role is set only so that strength is computed as if he played the starter's
                // slot; his own slot byte is restored right after.
                const uint8_t subSlot = sub.handAndSlot;
                SetRole(sub, slot - kOffenceSlotOffset);
                sub.UpdatePlayingStrength(true);
                starter.UpdatePlayingStrength(true);
                sub.handAndSlot = subSlot;
                if (subValue * sub.playingStrength > starterValue * starter.playingStrength && !IsOutOfPlay(sub) &&
                    !IsOutOfPlay(starter)) {
                    // Every slot, bench included, is traded, so the starter takes over the
                    // substitute's bench slot.
                    for (int s = 0; s <= LastSheetSlot(); ++s) {
                        const int holder = SlotPlayerIndex(team, s);
                        if (holder == p)
                            SetSlot(team, s, q);
                        else if (holder == q)
                            SetSlot(team, s, p);
                    }
                    subValue = 0;
                }
            }
        }
        match_team::ValidateLineup(team);
    }
}

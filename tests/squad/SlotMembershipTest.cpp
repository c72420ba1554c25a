/*
 * Tests SlotMembership, a lookup built from a team's lineup that answers whether a squad player
 * stands in a half-open range of slots and which slots hold a given slot value. Lineup values are
 * squad index + 1, so 0 marks an empty slot. Set writes a slot in both the team's lineup and the
 * lookup, and the test rebuilds a fresh lookup to show the two stay in step. SlotRange builds the
 * bit mask for a slot range.
 */
#include <gtest/gtest.h>

#include "squad/SlotMembership.h"
#include "tests/squad/SquadFixture.h"

namespace slot_membership_test {

// Four players: 0 in goal, 1 in defence slot 1 and offence slot 7, 2 as a
// substitute; 3 nowhere. Slot 16 names a fifth player the squad lacks.
void SetUpTeam(CTeam& team) {
    for (int pos : {kGoalkeeper, kLeftWing, kCentreBack, kLinePlayer})
        AddPlayer(team, pos, 5);
    PutInSlot(team, kSlotGoalkeeper, 0);
    PutInSlot(team, 1, 1);
    PutInSlot(team, 7, 1);
    PutInSlot(team, kSlotFirstSubstitute, 2);
    // A slot can name a squad index the squad lacks; StandsIn still answers false for it.
    PutInSlot(team, 16, 4);
}

TEST(SlotMembership, AnswersWhoStandsInARangeOfSlots) {
    CTeam team;
    SetUpTeam(team);
    const SlotMembership slots(team);
    struct Case {
        int squadIndex, first, end;
        bool stands;
    };
    // Ranges are [first, end): {0, 5, 5} is empty, and squad index -1 does not match the empty
    // slots even though its slot value would be 0.
    const Case cases[] = {
        {0, 0, 1, true},    {0, 1, kLineupSlotCount, false},
        {1, 1, 2, true},    {1, 2, 7, false},
        {1, 7, 8, true},    {1, 8, kLineupSlotCount, false},
        {2, 0, kSlotFirstSubstitute, false},
        {2, kSlotFirstSubstitute, kSlotFirstSubstitute + 1, true},
        {3, 0, kLineupSlotCount, false},
        {4, 0, kLineupSlotCount, false},   // past the squad
        {-1, 0, kLineupSlotCount, false},  // nobody: not the empty slots
        {0, 5, 5, false},                  // an empty range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.squadIndex << " in " << c.first << "-" << c.end);
        EXPECT_EQ(slots.StandsIn(c.squadIndex, c.first, c.end), c.stands);
    }
}

TEST(SlotMembership, SettingSlotsKeepsItInStepWithTheLineup) {
    CTeam team;
    SetUpTeam(team);
    SlotMembership slots(team);
    // Slot values are squad index + 1.
    slots.Set(team, 7, 3);                     // 1 loses offence slot 7 to 2
    slots.Set(team, kSlotFirstSubstitute, 0);  // and 2 leaves the bench
    slots.Set(team, kSlotFirstSubstitute + 1, 2);  // where 1 sits down
    EXPECT_EQ(team.lineup[7], 3);
    EXPECT_EQ(team.lineup[kSlotFirstSubstitute], 0);
    EXPECT_EQ(team.lineup[kSlotFirstSubstitute + 1], 2);

    // A lookup rebuilt from the lineup must answer exactly like the one kept up by Set, slot by
    // slot.
    const SlotMembership reread(team);
    for (int i = 0; i < 4; ++i)
        for (int s = 0; s < kLineupSlotCount; ++s) {
            SCOPED_TRACE(::testing::Message() << "player " << i << ", slot " << s);
            EXPECT_EQ(slots.StandsIn(i, s, s + 1), reread.StandsIn(i, s, s + 1));
        }
    EXPECT_EQ(slots.SlotsHolding(0), reread.SlotsHolding(0));
    // SlotsHolding takes a slot value: value 2, squad index 1, now holds slot 1 and the second
    // substitute slot.
    EXPECT_EQ(slots.SlotsHolding(2), 1u << 1 | 1u << (kSlotFirstSubstitute + 1));
}

TEST(SlotMembership, TheEmptySlotsHoldValueZero) {
    CTeam team;
    SetUpTeam(team);
    const SlotMembership slots(team);
    // Slot 16 counts as taken even though its player is missing, because only value 0 marks an
    // empty slot.
    const uint32_t taken = 1u << kSlotGoalkeeper | 1u << 1 | 1u << 7 | 1u << kSlotFirstSubstitute | 1u << 16;
    EXPECT_EQ(slots.SlotsHolding(0), SlotRange(0, kLineupSlotCount) & ~taken);
    EXPECT_EQ(SlotRange(3, 3), 0u);
    // SlotRange(2, 5) sets bits 2, 3 and 4, which is 0x1C; an equal start and end gives 0.
    EXPECT_EQ(SlotRange(2, 5), 0x1Cu);
}

}  // namespace slot_membership_test

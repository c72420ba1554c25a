#include <gtest/gtest.h>

#include <vector>

#include "squad/YouthTeams.h"
#include "tests/squad/SquadFixture.h"

namespace youth_teams_test {

using List = std::vector<uint8_t>;

// An amateur team of fourteen whose lists name squad players by index: the
// user's club takes one of them, on trial or under contract. The lists
// follow: every later index moves up by one, and the player who went is
// named nowhere.
TEST(YouthTeams, APlayerTakenFromAnAmateurTeamLeavesItsListsNamingTheSamePlayers) {
    struct Case {
        bool onTrial;
        size_t taken;
        List captains;
        int slot0, slot1;  // squad indices, -1 for an empty slot
        List injured;
    };
    const Case cases[] = {
        {true, 2, {12, 4, 0}, 12, 4, {12}},
        {false, 2, {12, 4, 0}, 12, 4, {12}},
        {true, 5, {12, 0}, 12, -1, {12}},
        {false, 13, {5, 0}, -1, 5, {}},
    };
    for (const Case& c : cases) {
        CTeam amateurs, club;
        for (int i = 0; i < 14; ++i)
            AddPlayer(amateurs, kCentreBack, 3);
        const CPlayer* taken = amateurs.squad[c.taken].get();
        amateurs.captains = {13, 5, 0};
        PutInSlot(amateurs, 0, 13);
        PutInSlot(amateurs, 1, 5);
        amateurs.injuries = {static_cast<uint16_t>(1 << CTeam::kInjuryKindShift | 13)};
        if (c.onTrial) {
            TakeOnTrial(club, amateurs.squad, &amateurs, c.taken, false, false);
        } else {
            PlayerContract terms;
            TakeUnderContract(club, amateurs.squad, &amateurs, c.taken, terms, false);
        }
        const auto what = ::testing::Message() << (c.onTrial ? "trial " : "contract ") << c.taken;
        ASSERT_EQ(amateurs.squad.size(), 13u) << what;
        ASSERT_EQ(club.squad.size(), 1u) << what;
        EXPECT_EQ(club.squad[0].get(), taken) << what;
        EXPECT_EQ(amateurs.captains, c.captains) << what;
        EXPECT_EQ(SlotIndex(amateurs, 0), c.slot0) << what;
        EXPECT_EQ(SlotIndex(amateurs, 1), c.slot1) << what;
        List injured;
        for (uint16_t entry : amateurs.injuries)
            injured.push_back(static_cast<uint8_t>(entry & CTeam::kInjurySquadIndexMask));
        EXPECT_EQ(injured, c.injured) << what;
    }
}

}  // namespace youth_teams_test

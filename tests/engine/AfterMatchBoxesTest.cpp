#include <gtest/gtest.h>

#include "platform/HeadlessModalRunner.h"
#include "tests/engine/MatchFixture.h"
#include "world/Manager.h"
#include "world/Match.h"

namespace after_match_boxes_test {

// The user's club's player events after a match come in the light blue
// player-event box; a suspension shows its own picture, a position learned
// by frequent employment the plain one.
TEST(AfterMatchBoxes, ASuspensionAndANewPositionShowTheirOwnPictures) {
    struct Case {
        const char* caption;
        void (*set)(CPlayer&);
        int picture;
    };
    const Case cases[] = {
        {"player suspended", [](CPlayer& p) { p.matchMarks |= MatchMarks::kExclusion; }, 1},
        // A right-handed centre back playing the right wing counts it as the
        // left wing, the side his hand suits, one match short of learning it.
        {"new position",
         [](CPlayer& p) {
             p.handAndSlot = static_cast<uint8_t>(1 << CPlayer::kSlotShift);
             p.positionExperience = static_cast<uint8_t>(5 << 5 | 29);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        HeadlessModalRunner runner;
        SetModalRunner(&runner);
        MatchUnderTest t;
        g_manager.club = t.homeTeam.get();
        t.match.ResetForKickOff();
        c.set(*t.homeTeam->squad[3]);

        t.match.UpdatePlayersAfterMatch(true, false, false, false);

        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, c.caption);
        EXPECT_EQ(runner.Records()[0].flags, 0xA1u);
        EXPECT_EQ(runner.Records()[0].extra, c.picture);
        SetModalRunner(nullptr);
    }
}

}  // namespace after_match_boxes_test

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/MatchOptions.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/squad/DefenceSystemLabels.h"
#include "screens/squad/DragPicture.h"
#include "screens/squad/LineupList.h"
#include "screens/squad/LineupScreen.h"
#include "tests/screens/squad/CourtScreenFixture.h"
#include "ui/PlayerViews.h"

namespace lineup_screen_test {

class LineupScreen : public CourtScreen {
protected:
    // The centre of the list row that shows the squad player, scrolled into
    // view.
    Point ListRow(int player) {
        Paint(true);
        const auto at = std::find(g_screenListA.begin(), g_screenListA.end(), player);
        EXPECT_NE(at, g_screenListA.end()) << player;
        const int row = static_cast<int>(at - g_screenListA.begin());
        g_screenListTop = row;
        Paint(false);
        const Rect& list = g_screenListRect;
        const int height = list.Height() / kLineupListRows;
        return {list.left + list.Width() / 2, list.top + (row - g_screenListTop) * height + height / 2};
    }
    Point OffScreen() const { return {950, 680}; }
};

// Each case starts from the base lineup with its own changes, drags a
// player onto a slot or the list and compares every slot after. A drop on
// a place answers true even when the full bench refuses it.
TEST_F(LineupScreen, DropsFollowTheLineupRules) {
    struct Case {
        const char* name;
        int player;      // the dragged squad player
        int fromSlot;    // his card, or -1 for his list row
        int toSlot;      // the card he is dropped on, -1 the list, -2 off the court
        std::vector<std::pair<int, uint8_t>> before;  // changes to the base lineup
        bool answer;
        std::vector<std::pair<int, uint8_t>> after;  // changes of the drop
    };
    const Case cases[] = {
        {"onto a free bench place", 10, -1, 16, {}, true, {{16, 11}}},
        {"onto a defence place with both places free", 13, -1, 6, {{6, 0}, {12, 0}}, true, {{6, 14}, {12, 14}}},
        {"onto an offence place, its player goes to the bench", 10, -1, 9, {}, true, {{9, 11}, {16, 5}}},
        {"from the bench onto the offence, the two swap", 8, 14, 7, {}, true, {{7, 9}, {14, 3}}},
        {"the substitute goalkeeper into goal", 1, 13, 0, {}, true, {{0, 2}, {13, 1}}},
        {"into the defence, his offence place on the bench", 11, -1, 4, {}, true, {{4, 12}, {16, 12}}},
        {"into the defence with the bench full", 11, -1, 4, {{16, 15}, {17, 16}}, true, {}},
        {"onto an offence place with the bench full", 10, -1, 9, {{16, 15}, {17, 16}}, true, {}},
        {"onto an offence place with the bench full, his free defence place stays", 10, -1, 9,
         {{16, 15}, {17, 16}, {3, 0}}, true, {{3, 11}}},
        {"onto a bench place with the bench full", 10, -1, 15, {{16, 15}, {17, 16}}, true, {}},
        {"from the bench onto another bench place, the two swap", 8, 14, 15, {}, true, {{14, 10}, {15, 9}}},
        {"from the offence onto a bench place, the two swap", 2, 7, 14, {}, true, {{7, 9}, {14, 3}}},
        {"onto the list, off the sheet", 8, 14, -1, {}, true, {{14, 0}}},
        {"from the list onto the list", 12, -1, -1, {}, false, {}},
        {"off the court", 8, 14, -2, {}, false, {}},
    };
    for (const Case& c : cases) {
        club.lineup = BaseLineup();
        for (auto [slot, value] : c.before)
            club.lineup[slot] = value;
        club.ValidateLineup();
        Lineup expected = club.lineup;
        for (auto [slot, value] : c.after)
            expected[slot] = value;
        const Point from = c.fromSlot >= 0 ? (Paint(true), SlotCentre(c.fromSlot)) : ListRow(c.player);
        Point to = OffScreen();
        if (c.toSlot >= 0) {
            Paint(true);
            to = SlotCentre(c.toSlot);
        } else if (c.toSlot == -1) {
            to = {g_screenListRect.Center().x, g_screenListRect.top + 2};
        }
        const Drag d = DragFromTo(from, to);
        EXPECT_FALSE(d.downChanged) << c.name;
        EXPECT_TRUE(d.downRedraw) << c.name;
        EXPECT_EQ(d.upChanged, c.answer) << c.name;
        EXPECT_FALSE(d.upRedraw) << c.name << ": the drop repaints over what stands";
        EXPECT_EQ(club.lineup, expected) << c.name;
    }
}

// A lineup that went wrong after it was set (here a substitute entered
// twice) is put right by the next drop on a place, also one that moves
// nobody.
TEST_F(LineupScreen, ADropOnAPlaceValidatesTheLineupEvenWhenNothingMoves) {
    club.lineup[15] = club.lineup[14];
    Lineup expected = club.lineup;
    expected[15] = 0;
    Paint(true);
    const Drag d = DragFromTo(SlotCentre(7), SlotCentre(7));
    EXPECT_TRUE(d.upChanged) << "a card dropped on itself";
    EXPECT_EQ(club.lineup, expected);
}

// The list is put in order anew with every paint, the sheet's players
// first: after each drop, as the window repaints, every row shows the
// player whom a drag started there picks.
TEST_F(LineupScreen, AfterADropEachRowIsThePlayerItsDragPicks) {
    const auto rowsAgree = [&](const char* after) {
        g_screenListTop = 0;
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, screenId, dc, false);
        const Rect& list = g_screenListRect;
        const int height = list.Height() / kLineupListRows;
        for (int r = 0; r < kLineupListRows; ++r) {
            const Rect row{list.left, list.top + r * height, list.right, list.top + (r + 1) * height};
            std::string name;
            for (const TextRecord& t : dc.Texts())
                if (row.Contains(t.rect.Center()) && t.utf8.rfind("First ", 0) == 0)
                    name = t.utf8;
            bool redraw = false;
            Click(row.Center(), &redraw);
            ASSERT_TRUE(g_playerDrag.active) << after << ", row " << r;
            EXPECT_EQ(name, "First Player" + std::to_string(g_playerDrag.squadIndex)) << after << ", row " << r;
            DeviceContext plain(&surface);
            club.OnScreenLButtonUp(OffScreen(), plain, screenId, &redraw);
        }
    };
    rowsAgree("the base lineup");
    Paint(true);
    ASSERT_TRUE(DragFromTo(ListRow(12), SlotCentre(16)).upChanged);
    rowsAgree("a player put on the bench");
    Paint(true);
    ASSERT_TRUE(DragFromTo(SlotCentre(7), {g_screenListRect.Center().x, g_screenListRect.top + 2}).upChanged);
    rowsAgree("a player taken off the sheet");
}

// While the match is live a player out of play may not come back, nor may
// anybody take an out player's place.
TEST_F(LineupScreen, WhileTheMatchIsLiveOnlySubstitutionsAreTaken) {
    struct Case {
        const char* name;
        int player;
        int fromSlot;
        int toSlot;
        int outOfPlay;  // the squad player marked out of play, -1 none
        bool changed;
    };
    const Case cases[] = {
        {"an out player onto the bench", 2, 7, 16, 2, false},
        {"an out bench player onto the court", 8, 14, 7, 8, false},
        {"a bench player for an out player", 8, 14, 7, 2, false},
        {"onto the bench place of an out player", 2, 7, 14, 8, false},
        {"a bench player for a player on the court", 8, 14, 7, -1, true},
    };
    g_matchDayStarted = true;
    for (const Case& c : cases) {
        ResetLineup(c.outOfPlay);
        const Lineup before = club.lineup;
        Paint(true);
        const Drag d = DragFromTo(SlotCentre(c.fromSlot), SlotCentre(c.toSlot));
        EXPECT_EQ(d.upChanged, c.changed) << c.name;
        EXPECT_EQ(club.lineup != before, c.changed) << c.name;
    }
    // Nothing starts on the list, and nothing is taken off there.
    const Lineup before = club.lineup;
    const Point row = ListRow(12);
    Paint(true);
    EXPECT_FALSE(DragFromTo(row, SlotCentre(16)).upChanged);
    EXPECT_FALSE(DragFromTo(SlotCentre(14), {g_screenListRect.Center().x, g_screenListRect.top + 2}).upChanged);
    EXPECT_EQ(club.lineup, before);
}

// The card follows the pointer over a copy of what it covers; the button-up
// puts every pixel back before anything is repainted, whether the drop
// changed the lineup or not. His card then shows him on the place of the
// slot he was dropped on; dropped off the court he keeps the place he had.
TEST_F(LineupScreen, TheDragPictureLeavesTheScreenAsItWas) {
    struct Case {
        int fromSlot;
        int lastMoveSlot;  // the card last shown over this place
        int toSlot;        // an offence slot, -1 off the court
        bool changed;
    };
    const Case cases[] = {{14, 9, 9, true}, {15, 7, -1, false}, {15, 7, 11, true}, {14, 10, 12, true}};
    for (const Case& c : cases) {
        ResetLineup(-1);
        Paint(true);
        const Bitmap before = surface;
        CPlayer& dragged = *club.squad[club.lineup[c.fromSlot] - 1];
        const uint8_t slotBits = dragged.handAndSlot;
        bool redraw = false;
        Click(SlotCentre(c.fromSlot), &redraw);
        DeviceContext dc(&surface);
        club.OnScreenMouseMove({300, 300}, dc, screenId);
        EXPECT_NE(std::memcmp(before.Pixels(), surface.Pixels(), 1000 * 700 * 4), 0) << "the card is shown";
        club.OnScreenMouseMove({320, 310}, dc, screenId);
        club.OnScreenMouseMove(SlotCentre(c.lastMoveSlot), dc, screenId);
        EXPECT_EQ(dragged.GetSlot(), c.lastMoveSlot - kOffenceSlotOffset) << "the card shows him there";
        const Point to = c.toSlot >= 0 ? SlotCentre(c.toSlot) : Point{950, 680};
        EXPECT_EQ(club.OnScreenLButtonUp(to, dc, screenId, &redraw), c.changed);
        EXPECT_EQ(std::memcmp(before.Pixels(), surface.Pixels(), 1000 * 700 * 4), 0) << c.fromSlot;
        if (c.toSlot < 0) {
            EXPECT_EQ(dragged.handAndSlot, slotBits);
        } else {
            EXPECT_EQ(dragged.GetSlot(), c.toSlot - kOffenceSlotOffset) << c.fromSlot;
        }
    }
}

TEST_F(LineupScreen, ASystemButtonChoosesItsSystemAndEndsEveryMarking) {
    Paint(true);
    for (int button = 0; button < 6; ++button) {
        club.markingAssignments = 0x600000;
        bool redraw = false;
        EXPECT_TRUE(Click(g_screenButtonRects[button].Center(), &redraw)) << button;
        EXPECT_TRUE(redraw);
        EXPECT_EQ(club.defenceSystem, 6 - button);
        EXPECT_EQ(club.markingAssignments, 0u);
    }
    const std::vector<std::string> texts = Paint(true);
    EXPECT_EQ(texts[5], "  6 : 0  ") << "the top of the stair";
}

// Goalkeeper and players in both formations green, one defence or bench
// place yellow, one offence place light green, a formation and the bench
// light green, off the sheet red.
TEST_F(LineupScreen, TheListShowsEachPlayerOnceWithTheMarkOfHisPlaces) {
    club.lineup = BaseLineup();
    club.lineup[8] = 0;   // player 3 only in defence
    club.lineup[3] = 0;   // player 4 only in offence
    club.lineup[16] = 6;  // player 5 in both formations and on the bench
    Paint(true);
    const std::vector<uint8_t> rows = {0, 2, 3, 5, 6, 7, 4, 1, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<uint8_t> marks = {1, 1, 2, 3, 1, 1, 3, 2, 2, 2, 4, 4, 4, 4, 4, 4};
    EXPECT_EQ(g_screenListA, rows);
    EXPECT_EQ(g_screenListB, marks);
}

TEST_F(LineupScreen, TheListScrollsWithinTheSquad) {
    struct Case {
        int entry;  // arrow or track, -1 the wheel
        int rows;   // wheel notches
        int from;
        bool changed;
        int to;
    };
    const Case cases[] = {
        {kListUpButton, 0, 0, true, 0},   {kListUpButton, 0, 3, true, 2},
        {kListDownButton, 0, 7, true, 8}, {kListDownButton, 0, 8, true, 8},
        {-1, 1, 0, true, 1},              {-1, -1, 0, false, 0},
        {-1, 3, 6, false, 6},
    };
    for (const Case& c : cases) {
        g_screenListTop = c.from;
        Paint(true);
        bool changed = false;
        bool redraw = true;
        if (c.entry >= 0) {
            changed = Click(g_screenButtonRects[c.entry].Center(), &redraw);
            EXPECT_FALSE(redraw);
        } else {
            changed = club.OnScreenMouseWheel(g_screenListRect.Center(), c.rows, screenId);
        }
        EXPECT_EQ(changed, c.changed) << c.entry << " from " << c.from;
        EXPECT_EQ(g_screenListTop, c.to) << c.entry << " from " << c.from;
    }
}

TEST_F(LineupScreen, AutoFillsTheFreePlacesAndIsHiddenWhileTheMatchIsLive) {
    Paint(true);
    ASSERT_FALSE(g_screenButtonRects[kAutoLineupButton].IsEmpty());
    const Point autoButton = g_screenButtonRects[kAutoLineupButton].Center();
    bool redraw = true;
    EXPECT_TRUE(Click(autoButton, &redraw));
    EXPECT_FALSE(redraw);
    EXPECT_NE(club.lineup[16], 0);
    EXPECT_NE(club.lineup[17], 0);

    club.lineup = BaseLineup();
    g_matchDayStarted = true;
    Paint(true);
    EXPECT_TRUE(g_screenButtonRects[kAutoLineupButton].IsEmpty());
    EXPECT_TRUE(g_screenButtonRects[kSpecialLineupButton].IsEmpty());
    EXPECT_FALSE(Click(autoButton, &redraw));
    EXPECT_EQ(club.lineup, BaseLineup());
}

// The navigation presses the entry where the screen shows nothing; the
// dialog completes the lists, and the click asks for no repaint.
TEST_F(LineupScreen, TheResponsibilitiesEntryRunsItsDialogAndReportsNoChange) {
    HeadlessModalRunner runner;
    SetModalRunner(&runner);
    Paint(true);
    ASSERT_TRUE(g_screenButtonRects[kResponsibilitiesButton].IsEmpty());
    g_screenButtonRects[kResponsibilitiesButton] = {950, 660, 990, 690};
    bool redraw = true;
    EXPECT_FALSE(Click(g_screenButtonRects[kResponsibilitiesButton].Center(), &redraw));
    EXPECT_TRUE(redraw);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "responsibilities");
    EXPECT_EQ(club.penaltyKeepers, (std::vector<uint8_t>{0, 1, 15}));
    EXPECT_EQ(club.captains.size(), club.squad.size());
    SetModalRunner(nullptr);
}

// The navigation's "hospital" opens the club's hospital, but not while the
// match is live; either way the click asks for no change.
TEST_F(LineupScreen, TheHospitalEntryOpensTheHospitalUnlessTheMatchIsLive) {
    HeadlessModalRunner runner;
    SetModalRunner(&runner);
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "not live");
        g_matchDayStarted = live;
        Paint(true);
        ASSERT_TRUE(g_screenButtonRects[kHospitalButton].IsEmpty());
        g_screenButtonRects[kHospitalButton] = {950, 660, 990, 690};
        runner.ClearRecords();
        bool redraw = true;
        EXPECT_FALSE(Click(g_screenButtonRects[kHospitalButton].Center(), &redraw));
        EXPECT_TRUE(redraw);
        std::vector<std::string> kinds;
        for (const ModalRecord& r : runner.Records())
            kinds.push_back(r.kind);
        EXPECT_EQ(kinds, live ? std::vector<std::string>{} : std::vector<std::string>{"hospital"});
    }
    SetModalRunner(nullptr);
}

// A right click on a card or a list row opens that player's card with his
// skill values; an empty card or a point beside both opens none. The
// screen stays as it was.
TEST_F(LineupScreen, ARightClickOpensTheCardOfThePlayerUnderIt) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    struct Case {
        const char* what;
        std::function<Point()> where;
        int player;  // -1 nobody
    };
    const Case cases[] = {
        {"the goalkeeper's card", [&] { return SlotCentre(kSlotGoalkeeper); }, 0},
        {"a bench card", [&] { return SlotCentre(14); }, 8},
        {"a free bench card", [&] { return SlotCentre(16); }, -1},
        {"the list row of the goalkeeper", [&] { return ListRow(0); }, 0},
        {"the list row of a bench player", [&] { return ListRow(9); }, 9},
        {"the list row of the last player", [&] { return ListRow(15); }, 15},
        {"beside the list and the court", [&] { return OffScreen(); }, -1},
    };
    for (const Case& c : cases) {
        Paint(true);
        const Point at = c.where();
        const std::vector<std::string> before = Paint(false);
        runner.ClearRecords();
        EXPECT_FALSE(club.OnScreenRButtonDown(at.x, at.y, screenId)) << c.what;
        EXPECT_EQ(Paint(false), before) << c.what;
        EXPECT_EQ(club.lineup, BaseLineup()) << c.what;
        if (c.player < 0) {
            EXPECT_TRUE(runner.Records().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(runner.Records().size(), 1u) << c.what;
        const ModalRecord& card = runner.Records()[0];
        EXPECT_EQ(card.kind, "player card") << c.what;
        EXPECT_EQ(card.title, "First Player" + std::to_string(c.player)) << c.what;
        EXPECT_EQ(card.extra, CPlayer::kOwnPlayerCard) << c.what;
    }
    SetModalRunner(previous);
}

TEST_F(LineupScreen, TheListHeadsAndRowsShowTheSquad) {
    const std::vector<std::string> texts = Paint(true);
    for (const DetailColumn& column : kDetailColumns)
        EXPECT_NE(std::find(texts.begin(), texts.end(), column.heading), texts.end()) << column.heading;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "First Player0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GK"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Player8"), texts.end()) << "his bench card";
}

}  // namespace lineup_screen_test

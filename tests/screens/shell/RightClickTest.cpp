/*
 * Drives right clicks through FindPlayerUnderClick and CTeam::OnScreenRButtonDown on fixed screen
 * areas and checks what each click finds, opens or changes. The RightClick fixture writes the
 * lineup cards, the list area and the buttons into the shared screen-state globals, fills both
 * squads, and sends modal boxes to a HeadlessModalRunner. That runner's records show which box
 * opened, with which title, text and extra value. Player lookups are checked against the card box
 * a click opens, week-plan clicks against the renamed plan, and statistics clicks against the
 * manager's bookmark keys and names, which must stay in key order and in step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/HeadlessModalRunner.h"
#include "screens/shell/PlayerUnderClick.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsBookmarks.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/LineupSlots.h"
#include "squad/WeekPlanNames.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace right_click_test {

// Eight players give positions 0 to 6 once each, plus one more player, 7, on position 0.
constexpr int kSquadSize = 8;

// Player i plays position i mod 7; his last name is the team's name and i.
void FillSquad(CTeam& team, int players) {
    // Player i goes in at squad index i, so a test can name a player by his index and expect his
    // last name, as "Club3".
    for (int i = 0; i < players; ++i) {
        auto player = std::make_unique<CPlayer>();
        player->positions = static_cast<uint8_t>(i % kPositionCount);
        player->lastName = team.name + std::to_string(i);
        team.squad.push_back(std::move(player));
    }
}

// A lineup slot holds the squad index plus one, so 0 stays free for an empty slot.
void PutInSlot(CTeam& team, int slot, int squadIndex) { team.lineup[slot] = static_cast<uint8_t>(squadIndex + 1); }

// The user's club and its opponent with eight players each (player i plays
// position i mod 7), and the areas of a screen as its last paint left
// them: lineup cards of 20 × 20 side by side along the top, the list area
// 200 × 160 below them, and the 24 buttons of 20 × 30 side by side below
// that.
class RightClick : public ::testing::Test {
protected:
    void SetUp() override {
        club.name = "Club";
        opponent.name = "Opponent";
        FillSquad(club, kSquadSize);
        FillSquad(opponent, kSquadSize);
        // The tactics cases find the opponent's players through this link, so it is set before any
        // click.
        club.nextOpponent = &opponent;
        g_manager.club = &club;
        // Card slot s spans x from 20s to 20s + 20, so Card(s) at x = 20s + 5 lies inside card s
        // only.
        for (int slot = 0; slot < kLineupSlotCount; ++slot)
            g_lineupCardRects[slot] = {slot * 20, 0, slot * 20 + 20, 20};
        g_screenListRect = {0, 100, 200, 260};
        for (size_t k = 0; k < g_screenButtonRects.size(); ++k)
            g_screenButtonRects[k] = {static_cast<int>(k) * 20, 300, static_cast<int>(k) * 20 + 20, 330};
        // Every box shown during a test goes to this runner's records; TearDown puts the earlier
        // runner back.
        previousRunner = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previousRunner); }

    static Point Card(int slot) { return {slot * 20 + 5, 10}; }
    // dy picks a height inside the 30-pixel button. The planning cases use 5 and 15 for the first
    // and second line, and 1 for the first line of the next button.
    static Point Button(int k, int dy = 5) { return {k * 20 + 5, 300 + dy}; }

    CTeam club;
    CTeam opponent;
    HeadlessModalRunner runner;
    ModalRunner* previousRunner = nullptr;
};

using PlayerUnderRightClick = RightClick;

// Where a player is found his card opens, in the mode found with him, and
// the screen is not repainted.
TEST_F(PlayerUnderRightClick, EachScreenFindsThePlayerItShowsThere) {
    CTeam national;
    national.name = "National";
    FillSquad(national, 3);
    g_manager.nationalTeam = &national;
    // Slot 18 is past this sheet, so the card there counts as empty even though it is filled.
    g_matchSheetSize = 12;  // slots 0-17 in use
    PutInSlot(club, 0, 0);
    PutInSlot(club, 3, 3);
    PutInSlot(club, 8, 5);
    PutInSlot(club, 13, 7);
    PutInSlot(club, 18, 6);  // beyond the match sheet
    PutInSlot(opponent, 0, 1);
    PutInSlot(opponent, 9, 2);
    // The lineup list starts at entry 1, so its first row shows g_screenListA[1] = 2 and its
    // seventh shows g_screenListA[7] = 6. The statistics table ignores this top and uses
    // g_statisticsTableTop: at top 0 its first row shows 4, at top 2 it shows 0.
    g_screenListA = {4, 2, 0, 7, 1, 3, 5, 6};
    g_screenListTop = 1;
    g_skillListTopRow = 1;
    // Goalkeepers are players 0 and 7. Starting the goalkeeper line at 1 skips player 0, so the
    // first line shows 7 and the second has no one.
    g_planningFirstRows[0] = 1;
    g_statisticsPage = kStatisticsTeamsPage;

    enum Team { kNobody, kClub, kOpponent, kNational, kManager };
    struct Case {
        const char* what;
        int screen;
        Point p;
        Team team;
        int index;
        int mode;
        int poolPage = kPoolPage;
        bool userTable = false;  // the statistics table shows the user's club
        int tableTop = 0;        // the statistics table's first row shown
    };
    // Mode 1 is expected for the user's own players and the manager, and mode 0 for the
    // opponent's.
    const Case cases[] = {
        {"lineup: a filled card", kScreenLineup, Card(3), kClub, 3, 1},
        {"lineup: an empty card", kScreenLineup, Card(2), kNobody, 0, 0},
        {"lineup: a card beyond the match sheet", kScreenLineup, Card(18), kNobody, 0, 0},
        {"lineup: the first list row shows row 1", kScreenLineup, {50, 105}, kClub, 2, 1},
        {"lineup: the seventh list row", kScreenLineup, {50, 225}, kClub, 6, 1},
        {"lineup: below the last squad row", kScreenLineup, {50, 255}, kNobody, 0, 0},
        {"defence tactics: own goalkeeper", kScreenDefenceTactics, Card(0), kClub, 0, 1},
        {"defence tactics: the opponent's offence", kScreenDefenceTactics, Card(9), kOpponent, 2, 0},
        {"defence tactics: own offence is not shown", kScreenDefenceTactics, Card(8), kNobody, 0, 0},
        {"offence tactics: own offence", kScreenOffenceTactics, Card(8), kClub, 5, 1},
        {"offence tactics: own bench", kScreenOffenceTactics, Card(13), kClub, 7, 1},
        {"offence tactics: the opponent's goalkeeper", kScreenOffenceTactics, Card(0), kOpponent, 1, 0},
        {"individual: page 1, card 4", kScreenIndividual, Button(4), kClub, 7, 1},
        {"individual: beyond the squad", kScreenIndividual, Button(8), kNobody, 0, 0},
        {"contracts pool: the labels column", kScreenContracts, {10, 150}, kNobody, 0, 0},
        {"contracts pool: the first player column", kScreenContracts, {30, 150}, kClub, 1, 1},
        {"contracts pool: the last column", kScreenContracts, {199, 150}, kClub, 6, 1},
        {"contracts planning: goalkeepers from line 1", kScreenContracts, Button(12, 5), kClub, 7, 1, kPlanningPage},
        {"contracts planning: no third goalkeeper", kScreenContracts, Button(12, 15), kNobody, 0, 0, kPlanningPage},
        {"contracts planning: right wings", kScreenContracts, Button(13, 1), kClub, 1, 1, kPlanningPage},
        {"personal: the manager's card", kScreenPersonal, Button(6), kManager, 0, 1},
        {"personal: beside it", kScreenPersonal, Button(7), kNobody, 0, 0},
        {"statistics: the heading", kScreenStatistics, {50, 101}, kNobody, 0, 0},
        {"statistics: another club's first row", kScreenStatistics, {50, 109}, kOpponent, 4, 0},
        {"statistics: the user's club", kScreenStatistics, {50, 117}, kClub, 2, 1, kPoolPage, true},
        {"statistics scrolled: the heading", kScreenStatistics, {50, 101}, kNobody, 0, 0, kPoolPage, false, 2},
        {"statistics scrolled: the first row", kScreenStatistics, {50, 109}, kOpponent, 0, 0, kPoolPage, false, 2},
        {"national team: row 2", kScreenNationalTeam, {50, 125}, kNational, 2, 1},
        {"national team: past the squad", kScreenNationalTeam, {50, 135}, kNobody, 0, 0},
        {"club screen: no players", kScreenClub, Card(3), kNobody, 0, 0},
    };
    for (const Case& c : cases) {
        // These three globals change per case and are set before each lookup, so a case does not
        // inherit the previous case's page, table team or scroll.
        g_squadPoolPage = c.poolPage;
        g_statisticsTeam = c.userTable ? &club : &opponent;
        g_statisticsTableTop = c.tableTop;
        // The lookup comes first, as a pure query. The click that follows must then open a card
        // for that same player.
        const PlayerUnderClick found = FindPlayerUnderClick(club, c.p, c.screen);
        const CPlayer* expected = nullptr;
        switch (c.team) {
        case kNobody: break;
        case kClub: expected = club.squad[c.index].get(); break;
        case kOpponent: expected = opponent.squad[c.index].get(); break;
        case kNational: expected = national.squad[c.index].get(); break;
        case kManager: expected = g_manager.ownPlayer.get(); break;
        }
        EXPECT_EQ(found.player, expected) << c.what;
        // Clearing here means the next checks see only the boxes this one click opened.
        runner.ClearRecords();
        // A right click on a player never asks for a repaint, whether it opens a card or not.
        EXPECT_FALSE(club.OnScreenRButtonDown(c.p.x, c.p.y, c.screen)) << c.what;
        if (!expected) {
            EXPECT_TRUE(runner.Records().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(found.cardMode, c.mode) << c.what;
        // Exactly one box: the player card, titled with the player's display name, with the card
        // mode carried as its extra value.
        ASSERT_EQ(runner.Records().size(), 1u) << c.what;
        const ModalRecord& card = runner.Records()[0];
        EXPECT_EQ(card.kind, "player card") << c.what;
        EXPECT_EQ(card.title, expected->GetDisplayName(true)) << c.what;
        EXPECT_EQ(card.extra, c.mode) << c.what;
    }
}

// With the manager's national team left at g_noClubTeam, a filled squad still yields no player on
// the national team screen.
TEST_F(PlayerUnderRightClick, NationalTeamOnlyForItsCoach) {
    ASSERT_EQ(g_manager.nationalTeam, &g_noClubTeam);
    g_noClubTeam.squad.push_back(std::make_unique<CPlayer>());
    EXPECT_EQ(FindPlayerUnderClick(club, {50, 101}, kScreenNationalTeam).player, nullptr);
}

using WeekPlanRightClick = RightClick;

// Button 17 renames plan 16, one below the button's index. The answer typed into the input box
// becomes the plan's name, and the click asks for a repaint.
TEST_F(WeekPlanRightClick, TheFreePlansButtonsAskForANewName) {
    runner.Script(ModalAnswer::Input("sprints"));
    EXPECT_TRUE(club.OnScreenRButtonDown(Button(17).x, Button(17).y, kScreenWeekPlanning));
    EXPECT_EQ(g_weekPlanNames[16], "sprints");
    ASSERT_EQ(runner.Records().size(), 1u);
    const ModalRecord& box = runner.Records()[0];
    EXPECT_EQ(box.title, "change name");
    EXPECT_EQ(box.text, "To which name the training week 'free 2' shoud be changed ?");
    // The box opens with the plan's current name already in its input field.
    EXPECT_EQ(box.inputText, "free 2");
    EXPECT_EQ(box.flags, 0x8E1u);
    EXPECT_EQ(box.extra, 4);
}

TEST_F(WeekPlanRightClick, CancelKeepsTheNameAndAsksNoRepaint) {
    // A cancelled answer that carries typed text must still leave the name unchanged.
    runner.Script({false, {}, std::string("typed")});
    EXPECT_FALSE(club.OnScreenRButtonDown(Button(18).x, Button(18).y, kScreenWeekPlanning));
    EXPECT_EQ(g_weekPlanNames[17], "free 3");
    EXPECT_EQ(runner.Records().size(), 1u);
}

// Button 15 (plan 14) is not one of the free plans, so no box opens and its name stays.
TEST_F(WeekPlanRightClick, OtherPlansAreNotRenamed) {
    EXPECT_FALSE(club.OnScreenRButtonDown(Button(15).x, Button(15).y, kScreenWeekPlanning));
    EXPECT_EQ(g_weekPlanNames[14], "freshness");
    EXPECT_TRUE(runner.Records().empty());
}

// The teams page: leagues, their teams, the player statistics pages. The
// list boxes are 200 × 180 side by side: inside a margin of 10 a heading
// and seven entries of 20 pixels each.
class StatisticsBookmarkClick : public RightClick {
protected:
    void SetUp() override {
        RightClick::SetUp();
        g_statisticsPage = kStatisticsTeamsPage;
        // The first buttons' rectangles serve as the statistics list boxes, 200 pixels apart, so
        // list l spans x from 200l to 200l + 200.
        for (int list = 0; list < kStatisticsSelectionLists; ++list)
            g_screenButtonRects[list] = {list * 200, 0, list * 200 + 200, 180};
        // The third field of each selection is its entry count, which the tests below zero out.
        // List 1 has entry 4 selected, and its caption is Essen. The names the tests expect use
        // the captions at the selected entries of the first two lists and the clicked entry of the
        // third.
        g_statisticsSelections = {{{1, 0, 3}, {4, 2, 10}, {0, 0, 11}}};
        g_statisticsEntryCaptions = {{{"first league", "second league", "third league"},
                                      {"Aalborg", "Bergen", "Celle", "Dessau", "Essen", "Fulda", "Gera"},
                                      {"matches", "total matches", "player's development"}}};
    }

    // Entry row r (0-6) of list box `list`.
    bool RightClickOn(int list, int row) {
        // x sits 50 pixels into the box. y = 45 + 20 × row lies in the lower half of entry row r,
        // which starts 30 pixels down after the margin and heading; row 2 gives y = 85.
        return club.OnScreenRButtonDown(list * 200 + 50, 45 + 20 * row, kScreenStatistics);
    }

    // These references follow the manager's vectors, so each check sees their state right after
    // the click.
    const std::vector<uint32_t>& keys = g_manager.statisticsBookmarks;
    const std::vector<std::string>& names = g_manager.statisticsBookmarkNames;
};

TEST_F(StatisticsBookmarkClick, TwiceOnTheDeepestListAddsThenRemovesTheView) {
    EXPECT_TRUE(RightClickOn(2, 2));
    // The key agrees with StatisticsBookmarkKey(2, {1, 4, 2}), built from the selections 1 and 4
    // of the first two lists and the clicked row 2.
    EXPECT_EQ(keys, (std::vector<uint32_t>{0x02010402}));
    EXPECT_EQ(names, (std::vector<std::string>{"teams - second league - Celle - player's development"}));
    EXPECT_EQ(StatisticsBookmarkKey(2, {1, 4, 2}), 0x02010402u);

    // A click on a view that is already bookmarked removes its key and its name together.
    EXPECT_TRUE(RightClickOn(2, 2));
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(names.empty());
}

TEST_F(StatisticsBookmarkClick, OnlyTheDeepestListWithEntriesTakesTheClick) {
    // List 0 is not the deepest list while list 1 has entries, so the click is refused and adds
    // nothing.
    EXPECT_FALSE(RightClickOn(0, 0));  // list 1 has entries
    EXPECT_TRUE(keys.empty());

    // With lists 1 and 2 empty, list 0 becomes the deepest list, and its clicked row alone makes
    // up the bookmark.
    g_statisticsSelections[1].count = 0;
    g_statisticsSelections[2].count = 0;
    EXPECT_TRUE(RightClickOn(0, 2));
    EXPECT_EQ(keys, (std::vector<uint32_t>{0x0202FFFF}));
    EXPECT_EQ(names, (std::vector<std::string>{"teams - third league"}));
}

TEST_F(StatisticsBookmarkClick, RowsPastTheLastEntryAndTheMarginAddNothing) {
    // With two entries in list 2, row 2 is past the last entry.
    g_statisticsSelections[2].count = 2;
    EXPECT_FALSE(RightClickOn(2, 2));
    EXPECT_TRUE(keys.empty());
    // The heading counts as the first entry.
    EXPECT_TRUE(club.OnScreenRButtonDown(450, 15, kScreenStatistics));
    EXPECT_EQ(keys, (std::vector<uint32_t>{0x02010400}));
}

TEST_F(StatisticsBookmarkClick, BookmarksStayInKeyOrderWithTheirNames) {
    // The bookmarks are added in the row order 2, 0, 1 but must come out sorted by key, each name
    // moving with its key.
    for (int row : {2, 0, 1})
        RightClickOn(2, row);
    EXPECT_EQ(keys, (std::vector<uint32_t>{0x02010400, 0x02010401, 0x02010402}));
    EXPECT_EQ(names[0], "teams - second league - Celle - matches");
    EXPECT_EQ(names[2], "teams - second league - Celle - player's development");
}

TEST_F(StatisticsBookmarkClick, InBookmarkModeAClickRemovesTheBookmarkOfItsRow) {
    g_manager.statisticsBookmarks = {1, 2, 3};
    g_manager.statisticsBookmarkNames = {"a", "b", "c"};
    g_statisticsBookmarkMode = true;
    // In bookmark mode the shown list holds three rows. The click on row 0 removes the middle
    // bookmark, key 2 named "b", and leaves the others in order.
    g_statisticsBookmarkList = {0, 1, 3};
    EXPECT_TRUE(RightClickOn(0, 0));
    EXPECT_EQ(keys, (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));

    // A row past the shown bookmarks removes nothing, yet the click is still taken.
    EXPECT_TRUE(RightClickOn(0, 5));  // no bookmark there
    EXPECT_EQ(keys.size(), 2u);
    // Only the first list is shown in bookmark mode, so a click on list 2 is refused.
    EXPECT_FALSE(RightClickOn(2, 0));  // the other lists are not shown
    EXPECT_EQ(keys.size(), 2u);
}

}  // namespace right_click_test

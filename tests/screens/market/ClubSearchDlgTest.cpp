/*
 * Tests CClubSearchDlg on a small calendar world, whose five selection indexes pick a continent,
 * nation, league, club and player in turn. The tests cover the column counts, the clicks, wheel
 * and paints that change the columns, and the actions on the selection: talks for another club's
 * player, nomination for the national team and a job inquiry with a club. The fixture sets the
 * date and the manager, and swaps in a scripted window system and a headless modal runner, putting
 * the previous ones back in TearDown. A test either opens the dialog without a window and calls
 * its parts with a selection set by hand, or queues steps on the scripted screen that run while
 * the dialog is open under a WindowModalRunner and end with a click on close. The headless runner
 * records every box shown and answers it from what the test scripted beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/ClubSearchDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace club_search_dlg_test {

using Dlg = CClubSearchDlg;

// Only the number of continents and of leagues is set; every other size keeps CalendarWorldSize's
// default.
CalendarWorldSize TwoDivisions() {
    CalendarWorldSize size;
    size.continents = 2;
    size.leagues = 2;
    return size;
}

// October 2004 in two continents of two nations with two leagues each;
// the manager runs club 1.1.1 with three years left. The second
// continent has one nation only.
class ClubSearchDlgTest : public ::testing::Test {
protected:
    // The date comes first, before the manager takes club 0 of nation 0; removing the last nation
    // of continent 1 leaves it the single nation the column tests rely on.
    void SetUp() override {
        g_gameDate = Date(2004, 10, 4);
        world.ManageClub(0, 0);
        world.world.continents[1]->nations.pop_back();
        // Read after ManageClub so that it holds the club the manager was just given.
        own = g_manager.club;
        g_manager.contractYears = 3;
        // The diary keeps only its marker at index 0, so in the job test a day slot of 0 means
        // nothing is booked.
        g_manager.diary = {kDiaryMarker};
        // The previous system and runner are kept so that TearDown puts them back, in the reverse
        // order.
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // Opens the dialog without a window (the runner's OK ends it at once),
    // so that the tests call its parts.
    void OpenWithoutWindow(int mode) {
        dlg.Open(&world.world, mode);
        // The records of the opening itself are dropped, so Titles() lists only the boxes that the
        // call under test shows.
        boxes.ClearRecords();
    }
    // Message boxes are listed by title and the other modal kinds by their kind name, in the order
    // they were shown.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const ModalRecord& r : boxes.Records())
            titles.push_back(r.kind == "message" ? r.title : r.kind);
        return titles;
    }

    CalendarWorld world{TwoDivisions()};
    CTeam* own = nullptr;
    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;
    Dlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// Selections to the right stay as indexes; a column whose parent index is
// out of range is empty, and so are those to its right.
TEST_F(ClubSearchDlgTest, ColumnsFollowTheSelectionsToTheirLeft) {
    OpenWithoutWindow(Dlg::kSearchByClub);
    // Counts under the selection the dialog opens with: two continents, two nations, two leagues,
    // six clubs in that league and fourteen players in its first club.
    EXPECT_EQ(dlg.GetColumnCount(0), 2);
    EXPECT_EQ(dlg.GetColumnCount(1), 2);
    EXPECT_EQ(dlg.GetColumnCount(2), 2);
    EXPECT_EQ(dlg.GetColumnCount(3), 6);
    EXPECT_EQ(dlg.GetColumnCount(4), 14);
    // Continent 0, nation 1, league 1, club 2, player 3: the player the next line expects.
    dlg.selection = {0, 1, 1, 2, 3};
    EXPECT_EQ(dlg.SelectedPlayer(), world.League(0, 1, 1).clubs[2]->squad[3].get());
    // Continent 1 has a single nation, so nation index 1 is now out of range; every column from
    // level 2 on counts 0 and no player is selected, although the indexes stay as they were.
    dlg.selection[0] = 1;
    for (int level = 2; level < Dlg::kColumns; ++level)
        EXPECT_EQ(dlg.GetColumnCount(level), 0) << level;
    EXPECT_EQ(dlg.SelectedPlayer(), nullptr);
}

TEST_F(ClubSearchDlgTest, ClicksSelectScrollAndPaintTheColumns) {
    screen.AddStep([&] {
        const ClubSearchLayout& l = dlg.PaintedLayout();
        // Club 4, then player 5 of that club; row 10 of the club column lies past the six clubs
        // and must leave the selection at 4.
        dlg.OnLButtonDown(0, l.Row(3, 4).Center());
        dlg.OnLButtonDown(0, l.Row(4, 5).Center());
        dlg.OnLButtonDown(0, l.Row(3, 10).Center());  // no club there
        EXPECT_EQ(dlg.selection[3], 4);
        EXPECT_EQ(dlg.selection[4], 5);
        // The wheel's point is given in screen coordinates, so the centre of the player column is
        // converted from client coordinates first.
        const Point overPlayers = dlg.ClientToScreen(l.columns[4].Center());
        // Three notches of 120 move the first shown player row from the top to 3; the next call, a
        // hundred notches, must stop at the same 3.
        dlg.OnMouseWheel(0, -3 * 120, overPlayers);
        EXPECT_EQ(dlg.firstShown[4], 3);
        dlg.OnMouseWheel(0, -100 * 120, overPlayers);
        EXPECT_EQ(dlg.firstShown[4], 3) << "not beyond the count less six";
        // The painted texts are read after the scrolling, so they show the dialog as the clicks
        // left it.
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const std::string text : {"search by club", "continent", "Continent 0", "League 1.2", "Club 1.1.5",
                                       "negotiate", "information", "tal"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        // Closing ends the modal run, and Open returns false for a dialog closed this way.
        dlg.OnLButtonDown(0, l.close.Center());
    });
    // The WindowModalRunner shows the dialog on the scripted screen, where the queued step runs
    // while it is open; other modal boxes still go to the headless runner.
    WindowModalRunner onScreen(screen, boxes);
    ModalRunner* previous = SetModalRunner(&onScreen);
    EXPECT_FALSE(dlg.Open(&world.world, Dlg::kSearchByClub));
    SetModalRunner(previous);
}

// In the search by club a click on a scroll bar or a row paints the columns
// it changes, and nothing else, just as the whole paint would show them;
// where the line below the columns changes with the row (the national
// squad's), the whole dialog is painted again.
TEST_F(ClubSearchDlgTest, AClickPaintsOnlyTheColumnsItChanges) {
    // Copies the whole surface, width times height pixels, so that it can be compared after
    // another paint.
    const auto pixels = [this] {
        const Bitmap& s = dlg.Surface();
        return std::vector<uint32_t>(s.Pixels(), s.Pixels() + static_cast<size_t>(s.Width()) * s.Height());
    };
    // After a click the dialog must not be waiting for a full paint, and a full OnPaint over the
    // same surface must leave every pixel as the partial paint left it.
    const auto paintsAsTheWhole = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(dlg.IsInvalid());
        const std::vector<uint32_t> partly = pixels();
        DeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        EXPECT_TRUE(pixels() == partly) << "the columns differ from the whole paint";
    };
    int mode = Dlg::kSearchByClub;
    screen.AddStep([&] {
        const ClubSearchLayout& l = dlg.PaintedLayout();
        const Rect& bar = l.scrollBars[4];
        // A click on the last pixel row of the player column's scroll bar moves the first shown
        // row to 8.
        dlg.OnLButtonDown(0, Point{bar.Center().x, bar.bottom - 1});
        EXPECT_EQ(dlg.firstShown[4], 8);
        paintsAsTheWhole("scroll bar");
        dlg.OnLButtonDown(0, l.Row(3, 4).Center());
        EXPECT_EQ(dlg.selection[3], 4);
        paintsAsTheWhole("a team's row");
        // One wheel delta up moves the first shown row back from 8 to 7.
        dlg.OnMouseWheel(0, kWheelDelta, dlg.ClientToScreen(l.columns[4].Center()));
        EXPECT_EQ(dlg.firstShown[4], 7);
        paintsAsTheWhole("the wheel");
        // The card opens off screen, so that closing it repaints nothing beneath.
        ModalRunner* onScreen = SetModalRunner(&boxes);
        // With 7 as the first shown row, a right click on row 1 selects player 7 + 1 = 8.
        dlg.OnRButtonDown(0, l.Row(4, 1).Center());
        EXPECT_EQ(dlg.selection[4], 8);
        paintsAsTheWhole("a right click on a player");
        // The second action button, shown while the modal runner is the headless one.
        dlg.OnLButtonDown(0, l.actions[1].Center());
        paintsAsTheWhole("information");
        // The window runner is put back before the next click.
        SetModalRunner(onScreen);
        // Row 1 of the league column selects the second league; the club column then counts six
        // clubs.
        dlg.OnLButtonDown(0, l.Row(2, 1).Center());
        EXPECT_EQ(dlg.GetColumnCount(3), 6);
        paintsAsTheWhole("a league's row");
        dlg.OnLButtonDown(0, l.close.Center());
    });
    WindowModalRunner onScreen(screen, boxes);
    ModalRunner* previous = SetModalRunner(&onScreen);
    // This Open runs the first queued step; the second Open below, in the other mode, runs the
    // second.
    dlg.Open(&world.world, mode);

    // With a national team set and the dialog opened to select internationals, the line below the
    // columns shows the squad and the player selected, so a click on a player's row marks the
    // whole dialog for painting.
    g_manager.nationalTeam = &world.Nation(0, 0).nationalTeam;
    mode = Dlg::kSelectInternational;
    screen.AddStep([&] {
        const ClubSearchLayout& l = dlg.PaintedLayout();
        dlg.OnLButtonDown(0, l.Row(4, 2).Center());
        EXPECT_TRUE(dlg.IsInvalid()) << "the squad's line names the player selected";
        dlg.OnLButtonDown(0, l.close.Center());
    });
    dlg.Open(&world.world, mode);
    SetModalRunner(previous);
}

// Talks with the selected player of another club start as in the player
// search; the manager's own player starts nothing.
TEST_F(ClubSearchDlgTest, NegotiateStartsTalksWithAnotherClubsPlayer) {
    OpenWithoutWindow(Dlg::kSearchByClub);
    CPlayer* target = world.League(0, 0).clubs[1]->squad[9].get();
    // Club 1 of League(0, 0), player 9: the target above.
    dlg.selection = {0, 0, 0, 1, 9};
    // Choice 0 answers the meeting date box; the box that follows confirms the talks.
    boxes.Script(ModalAnswer::Choice(0));
    dlg.StartNegotiation();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"meeting date", "negotiations started"}));
    EXPECT_TRUE(world.Nation(0, 0).HasTransferTalks(target));
    boxes.ClearRecords();
    // Club 0 of that league is the manager's own club, so nothing opens and no talks start.
    dlg.selection = {0, 0, 0, 0, 9};
    dlg.StartNegotiation();
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_FALSE(world.Nation(0, 0).HasTransferTalks(own->squad[9].get()));
}

// The national team of nation 1 has the given number of players (of its
// nation); each case nominates club 1.1.2's seventh player.
TEST_F(ClubSearchDlgTest, NominationTakesOnlyWhoMayComeWhileThereIsRoom) {
    CTeam& national = world.Nation(0, 0).nationalTeam;
    g_manager.nationalTeam = &national;
    CPlayer* candidate = world.League(0, 0).clubs[1]->squad[6].get();
    struct Case {
        const char* what;
        size_t squad;
        std::function<void()> make;
        Dlg::Nomination status;
        bool nominated;
        int freeSpaces;
    };
    // Ten players in the national squad leave 6 free spaces and 5 after a nomination, so the squad
    // holds 16; a full squad of 16 takes no one and shows 0.
    const Case cases[] = {
        {"available", 10, [] {}, Dlg::kAvailable, true, 5},
        {"experienced", 10, [&] { candidate->popularityHealth = CPlayer::kInternational; }, Dlg::kExperienced, true, 5},
        {"a second nationality of the nation", 10,
         [&] {
             candidate->nationality = 2;
             candidate->secondNationality = 1;
         },
         Dlg::kAvailable, true, 5},
        {"another nation", 10, [&] { candidate->nationality = 2; }, Dlg::kOtherNationality, false, 6},
        {"resigned", 10, [&] { candidate->popularityHealth = CPlayer::kFormerInternational; }, Dlg::kResigned, false,
         6},
        {"a 17th player", 16, [] {}, Dlg::kAvailable, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The squad is rebuilt for each case from players lent by clubs 2 and 3 of League(0, 0): i
        // / 10 picks the club and i % 10 the player, so 16 players are all ten of club 2 and the
        // first six of club 3.
        national.squad.clear();
        for (size_t i = 0; i < c.squad; ++i)
            national.AddPlayer(LendPlayer(world.League(0, 0).clubs[2 + i / 10]->squad[i % 10].get()));
        // The candidate is reset before each case's change, so only that case's change applies.
        candidate->nationality = 1;
        candidate->secondNationality = -1;
        candidate->popularityHealth = 0;
        c.make();
        OpenWithoutWindow(Dlg::kSelectInternational);
        dlg.selection = {0, 0, 0, 1, 6};
        EXPECT_EQ(dlg.NominationOf(*candidate), c.status);
        dlg.NominatePlayer();
        size_t index = 0;
        EXPECT_EQ(national.FindPlayer(candidate, index), c.nominated);
        if (c.nominated) {
            EXPECT_EQ(dlg.NominationOf(*candidate), Dlg::kAlreadySelected);
        }
        // rfind at position 0 tests that the squad line starts with the free spaces text; the
        // strength after it is not checked.
        EXPECT_EQ(dlg.SquadLine().rfind(Format("still %d free spaces in the squad, average strength ", c.freeSpaces), 0),
                  0u)
            << dlg.SquadLine();
    }
    // The national squad is left empty after the last case.
    national.squad.clear();
}

// A double click in the player column below the last player nominates the
// player selected before, as one on his row does.
TEST_F(ClubSearchDlgTest, ADoubleClickBelowThePlayersNominatesTheSelectedOne) {
    CTeam& national = world.Nation(0, 0).nationalTeam;
    g_manager.nationalTeam = &national;
    national.squad.clear();
    // The same candidate as in the nomination table, set up as a player of nation 1 with no second
    // nationality and no international status.
    CPlayer* candidate = world.League(0, 0).clubs[1]->squad[6].get();
    candidate->nationality = 1;
    candidate->secondNationality = -1;
    candidate->popularityHealth = 0;
    screen.AddStep([&] {
        const ClubSearchLayout& l = dlg.PaintedLayout();
        dlg.selection = {0, 0, 0, 1, 6};
        // Row 20 of the player column still lies inside the column but below the players shown;
        // the assertion checks this before the clicks rely on it.
        const Point belowThePlayers = l.Row(4, 20).Center();
        ASSERT_TRUE(l.columns[4].Contains(belowThePlayers));
        // A button-down comes before the double click, as on a real mouse, and must not clear the
        // player selected before.
        dlg.OnLButtonDown(0, belowThePlayers);
        dlg.OnLButtonDblClk(0, belowThePlayers);
        size_t index = 0;
        EXPECT_TRUE(national.FindPlayer(candidate, index));
        dlg.OnLButtonDown(0, l.close.Center());
    });
    WindowModalRunner onScreen(screen, boxes);
    ModalRunner* previous = SetModalRunner(&onScreen);
    dlg.Open(&world.world, Dlg::kSelectInternational);
    SetModalRunner(previous);
    national.squad.clear();
}

// The asked club is club 2.2.1 of the second division unless a case says
// otherwise; the manager's own club backs him by its confidence and
// reputation.
TEST_F(ClubSearchDlgTest, AJobInquiryIsBookedWhenBothClubsLetHim) {
    struct Case {
        const char* what;
        int contractYears;
        uint8_t support;  // confidence and reputation of his club
        bool nextContract;
        std::function<void(CTeam& asked)> make;
        std::vector<ModalAnswer> answers;
        std::vector<std::string> boxes;
        int bookedKind;  // 0 none
    };
    const Case cases[] = {
        {"released for this season", 3, 30, false, [](CTeam&) {}, {ModalAnswer::Ok(), ModalAnswer::Choice(0)},
         {"negotiation possible", "meeting date"}, DiaryKind::kJobTalks},
        {"not released with three years", 3, 70, false, [](CTeam&) {}, {}, {"negotiation not possible"}, 0},
        {"one year left and approval 70: next season", 1, 70, false, [](CTeam&) {},
         {ModalAnswer::Ok(), ModalAnswer::Choice(0)}, {"negotiation not possible", "meeting date"},
         DiaryKind::kJobTalksNextSeason},
        {"the same with a contract signed for next season", 1, 70, true, [](CTeam&) {}, {ModalAnswer::Ok()},
         {"negotiation not possible", "contract already signed"}, 0},
        {"one year left, released, \"next season\" chosen", 1, 30, false, [](CTeam&) {},
         {ModalAnswer::Choice(1), ModalAnswer::Choice(0)}, {"negotiation possible", "meeting date"},
         DiaryKind::kJobTalksNextSeason},
        {"the asked club is happy with its coach", 0, 30, false,
         [](CTeam& asked) {
             asked.clubConfidence = 100;
             asked.fanReputation = 100;
         },
         {}, {"club calls off"}, 0},
        {"no talks left this season", 0, 30, false, [](CTeam&) { g_manager.remainingCount[DiaryKind::kJobTalks] = 0; },
         {ModalAnswer::Choice(0)}, {"meeting date", "date not possible"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Continent 0, nation 1, league 1, club 0, which the selection below also names.
        CTeam& asked = *world.League(0, 1, 1).clubs[0];
        // Reset on each case because one case raises the asked club's confidence and reputation to
        // 100.
        asked.clubConfidence = 0;
        asked.fanReputation = 0;
        own->clubConfidence = c.support;
        own->fanReputation = c.support;
        g_manager.contractYears = c.contractYears;
        g_manager.hasNextContract = c.nextContract;
        g_manager.coachingLevel = 10;
        // Each case starts with one talk of each kind left, no day booked and only the diary
        // marker, so a booking found later comes from this case alone.
        g_manager.remainingCount.fill(1);
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        c.make(asked);
        OpenWithoutWindow(Dlg::kSearchTeam);
        dlg.selection = {0, 1, 1, 0, 0};
        for (const ModalAnswer& a : c.answers)
            boxes.Script(a);
        dlg.ApproachClub();
        EXPECT_EQ(Titles(), c.boxes);
        // The day slot for today indexes the diary; 0 means nothing was booked, and otherwise the
        // entry's kind must match the case.
        const int today = GetSeasonDayIndex(g_gameDate);
        const size_t slot = g_manager.daySlots[static_cast<size_t>(today)];
        EXPECT_EQ(slot == 0 ? 0 : DiaryKindOf(g_manager.diary[slot]), c.bookedKind);
    }
    // The last case ends with the "date not possible" box, whose text is checked here.
    EXPECT_EQ(boxes.Records().back().text, "This appointment isn't possible this week.");
}

TEST_F(ClubSearchDlgTest, APassiveLeagueOrTheOwnClubIsNotAsked) {
    // A passive second league: the inquiry shows a single box that refuses talks with its teams.
    world.League(0, 1, 1).flags |= kLeaguePassive;
    OpenWithoutWindow(Dlg::kSearchTeam);
    dlg.selection = {0, 1, 1, 0, 0};
    dlg.ApproachClub();
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].text, "No negotiations with teams from this league are possible.");
    boxes.ClearRecords();
    // Continent 0, nation 0, league 0, club 0 is the manager's own club, where the inquiry shows
    // nothing at all.
    dlg.selection = {0, 0, 0, 0, 0};
    dlg.ApproachClub();
    EXPECT_TRUE(boxes.Records().empty());
}

}  // namespace club_search_dlg_test

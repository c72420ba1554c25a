/*
 * Tests the world check dialog, which lists remarks per club and players who share a name, with
 * buttons to edit, ignore, search and delete. AnsweredCheckDlg overrides the club and player
 * editors, so a test records what would have been opened, and with which edit context, instead of
 * opening real editors. The fixture shows the dialog on a scripted screen: each test's step runs
 * while it is shown, a second step clicks OK, and any box it opens is answered by `boxes`. Clicks
 * go straight to the dialog's mouse handlers at control and row centres. RemarkedWorld and
 * NamesakeWorld build small checked worlds with known remarks and namesakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditContext.h"
#include "platform/BinaryFile.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/WorldCheckDlg.h"
#include "tests/editor/WorldCheckFixture.h"
#include "tests/screens/editor/EditorCaption.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tools/simulate/WorldStructure.h"
#include "world/WorldWalk.h"

namespace world_check_dlg_test {

// The check with the editors answered in place of the user: the club's
// editor sees the edit context, may change the club and answers OK or
// Cancel; the player's editor is counted.
class AnsweredCheckDlg : public CWorldCheckDlg {
public:
    // The edit globals as EditClub finds them, kept so that a test can check after the run which
    // nation, league, professional flag and league list the dialog set for the club's editor.
    struct Context {
        uint16_t nation = 0;
        CLeague* league = nullptr;
        bool professional = false;
        std::vector<std::unique_ptr<CLeague>>* leagues = nullptr;
    };

    // What EditClub answers: true stands for the editor closed with OK, false for Cancel.
    bool clubAnswer = true;
    // Runs inside EditClub before it answers, so a test can change the club the way a real editor
    // might, for example by removing a player.
    std::function<void(CTeam&)> duringClubEdit;
    std::vector<CTeam*> editedClubs;
    std::vector<Context> contexts;
    std::vector<CPlayer*> editedPlayers;

protected:
    // Records the club and the globals first, then runs the hook, so the context is the one the
    // dialog set and not one the hook changed.
    bool EditClub(CTeam& club) override {
        editedClubs.push_back(&club);
        contexts.push_back({g_editNationNumber, g_editLeague, g_editLeagueProfessional, g_editLeagueList});
        if (duringClubEdit)
            duringClubEdit(club);
        return clubAnswer;
    }
    // Only records the player; nothing about him is changed.
    void EditPlayer(CPlayer& player) override { editedPlayers.push_back(&player); }
};

// The remark column of every row.
std::vector<std::string> RemarkTexts(const ListBox& list) {
    // Takes the text after each row's last tab: "Germany\tA league with a ra\tCoachless\tno coach"
    // gives "no coach". For a row without a tab, rfind gives npos and npos + 1 wraps to 0, so the
    // whole row is kept.
    std::vector<std::string> texts;
    for (int row = 0; row < list.Count(); ++row)
        texts.push_back(list.Row(row).substr(list.Row(row).rfind('\t') + 1));
    return texts;
}

// Every row's full text in list order, for comparing whole rows at once.
std::vector<std::string> Rows(const ListBox& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.Count(); ++row)
        rows.push_back(list.Row(row));
    return rows;
}

// The dialog runs on a scripted screen; a test's step works on it as shown
// and OK ends it.
class WorldCheckDlgTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetWindowSystem(&screen); }
    void TearDown() override { SetWindowSystem(previous_); }

    // Queues the test's step and then a step that clicks OK, so the dialog always closes after the
    // step, and Open must answer true. The on-screen runner is installed only while Open runs and
    // the previous one is put back afterwards.
    void Run(CWorld& world, const std::function<void()>& step) {
        screen.AddStep(step);
        screen.AddStep([this] { Click(dlg.OkButton()); });
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        EXPECT_TRUE(dlg.Open(world));
        SetModalRunner(previous);
    }

    // Press and release at the control's centre go straight to the dialog's handlers rather than
    // through the screen's queue, so the click has taken effect before the step's next line.
    void Click(Control& control) {
        const Point at = control.GetRect().Center();
        dlg.OnLButtonDown(0, at);
        dlg.OnLButtonUp(0, at);
    }
    // Scrolls the list so that `row` is the top row before taking its rect, so the point falls on
    // a row the list shows even in a long list.
    Point RowPoint(ListBox& list, int row) {
        list.SetTopRow(row);
        return list.RowRect(row).Center();
    }
    void SelectRow(ListBox& list, int row) {
        const Point at = RowPoint(list, row);
        dlg.OnLButtonDown(0, at);
        dlg.OnLButtonUp(0, at);
    }
    // Selects the row with a single click first, then sends the double-click message and its
    // release at the same point: down, up, double click, up, in the order a real double click
    // arrives.
    void DoubleClickRow(ListBox& list, int row) {
        SelectRow(list, row);
        const Point at = list.RowRect(row).Center();
        dlg.OnLButtonDblClk(0, at);
        dlg.OnLButtonUp(0, at);
    }

    // One dialog serves every case of a looping test, so those loops clear the recorded clubs and
    // contexts before each run.
    AnsweredCheckDlg dlg;
    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;

private:
    WindowSystem* previous_ = nullptr;
};

// Four clubs: a sound one, one without coach and manager, one without a
// coach and one of 11 players.
struct RemarkedWorld : CheckedWorld {
    CTeam* sound = nullptr;
    CTeam* nobody = nullptr;
    CTeam* noCoach = nullptr;
    CTeam* eleven = nullptr;

    // Clubs are added in the order sound, nobody, noCoach, eleven; nobody yields two remarks
    // (manager, then coach), so the list has four rows. resize(11) drops players from the end of
    // the squad.
    RemarkedWorld() {
        sound = &Add(SoundCheckedClub("Sound"));
        nobody = &Add(SoundCheckedClub("A club with a rather long name"));
        nobody->managerSurname.clear();
        nobody->coachSurname.clear();
        noCoach = &Add(SoundCheckedClub("Coachless"));
        noCoach->coachSurname.clear();
        eleven = &Add(SoundCheckedClub("Eleven"));
        eleven->squad.resize(11);
    }
};

// The expected rows show league and club names cut to 18 characters: "A club with a rather long
// name" becomes "A club with a rath".
TEST_F(WorldCheckDlgTest, ShownItListsARowPerRemarkWithItsClub) {
    RemarkedWorld w;
    Run(w.world, [&] {
        EXPECT_EQ(Rows(dlg.RemarkList()),
                  (std::vector<std::string>{"Germany\tA league with a ra\tA club with a rath\tno manager",
                                            "Germany\tA league with a ra\tA club with a rath\tno coach",
                                            "Germany\tA league with a ra\tCoachless\tno coach",
                                            "Germany\tA league with a ra\tEleven\tonly 11 players"}));
        // RemarkedClubs runs parallel to the rows, one entry per row, which is why nobody appears
        // twice.
        EXPECT_EQ(dlg.RemarkedClubs(), (std::vector<CTeam*>{w.nobody, w.nobody, w.noCoach, w.eleven}));
        EXPECT_EQ(dlg.LeaguesVisited(), 1);
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"search for error", "remarks", "doubled players", "nation", "league", "club",
                                 "remark", "name", "pos", "st.", "tal", "birthday", "height", "start search",
                                 "ignore remarks of this type"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        ExpectEditorCaption(dlg, "search for error");
    });
}

// With the headless runner no window shows the list, so Open ends with a single box giving the
// count: two remarks for nobody and one each for noCoach and eleven make "4 remarks".
TEST_F(WorldCheckDlgTest, ARunnerWithoutAWindowIsToldTheNumberOfRemarks) {
    RemarkedWorld w;
    ModalRunner* previous = SetModalRunner(&boxes);
    EXPECT_TRUE(dlg.Open(w.world));
    SetModalRunner(previous);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].title, "search for error");
    EXPECT_EQ(boxes.Records()[0].text, "4 remarks");
}

// The shipped world as built, and with clubs spoiled for several rules:
// the dialog lists as many remarks of each kind as the simulation counts.
TEST_F(WorldCheckDlgTest, OnTheShippedWorldItListsWhatTheSimulationCounts) {
    // Reads the world file shipped in the program folder; the test stops if it cannot be opened or
    // read.
    const std::filesystem::path file = std::filesystem::path(CORVANTA_PROGRAM_DIR) / "Welt.kwl";
    CWorld world;
    {
        const std::unique_ptr<DiskFile> in = DiskFile::OpenRead(file.string(), CWorld::kLongestFile);
        ASSERT_TRUE(in && world.Read(*in, 0)) << file;
    }
    // Each lambda breaks a club for one or more check rules; they are dealt out to the clubs in
    // turn.
    const std::function<void(CTeam&)> spoils[] = {
        [](CTeam& t) { t.coachSurname.clear(); },
        [](CTeam& t) { t.squad.resize(9); },
        [](CTeam& t) { t.arena.SetName(""); t.managerSurname.clear(); },
        [](CTeam& t) { t.amateurTeamName = t.name; t.squad.resize(7); },
        [](CTeam& t) { t.mapPosition = 0xFFFF; },
    };
    for (bool spoiled : {false, true}) {
        if (spoiled) {
            // `next` counts clubs across the whole walk, so club k gets spoil k mod 5: the first
            // loses its coach, the second keeps 9 players, and the sixth loses its coach again.
            size_t next = 0;
            VisitClubs(world, [&](CNation&, CLeague&, CTeam& club) { spoils[next++ % std::size(spoils)](club); });
        }
        Run(world, [&] {
            // Compares a per-kind summary of the listed remark texts with the simulation tool's
            // count on the same world, so both agree kind by kind; the world as built must give no
            // remark, the spoiled one at least one.
            EXPECT_EQ(SummariseRemarks(RemarkTexts(dlg.RemarkList())), SummariseWorldCheck(world)) << spoiled;
            EXPECT_EQ(dlg.RemarkList().Count() > 0, spoiled);
        });
    }
}

// OK in the club's editor takes every row of the club away, mended or not;
// Cancel keeps them. The editor sees the club's nation and league.
TEST_F(WorldCheckDlgTest, EditOpensTheClubsEditorAndItsOkTakesTheClubsRows) {
    // doubleClick picks between double clicking the row and selecting it and pressing the edit
    // button; rowsLeft is the row count expected after the editor answers.
    struct Case {
        const char* what;
        bool doubleClick;
        bool answer;
        int rowsLeft;
    };
    // Row 1 is nobody's "no coach" row. OK drops both of nobody's rows, so 4 becomes 2; Cancel
    // keeps all 4.
    for (const Case c : {Case{"edit, OK", false, true, 2}, Case{"double click, OK", true, true, 2},
                         Case{"edit, Cancel", false, false, 4}}) {
        SCOPED_TRACE(c.what);
        RemarkedWorld w;
        dlg.clubAnswer = c.answer;
        dlg.editedClubs.clear();
        dlg.contexts.clear();
        Run(w.world, [&] {
            if (c.doubleClick)
                DoubleClickRow(dlg.RemarkList(), 1);
            else {
                SelectRow(dlg.RemarkList(), 1);
                Click(dlg.EditRemarkButton());
            }
            EXPECT_EQ(dlg.RemarkList().Count(), c.rowsLeft);
            EXPECT_EQ(static_cast<int>(dlg.RemarkedClubs().size()), c.rowsLeft);
            EXPECT_EQ(std::count(dlg.RemarkedClubs().begin(), dlg.RemarkedClubs().end(), w.nobody),
                      c.answer ? 0 : 2);
        });
        // Each case opens the club's editor exactly once, for nobody; its context carries the
        // values the dialog set from the club's nation and league: nation 34, the checked world's
        // league, the professional flag and that nation's league list.
        ASSERT_EQ(dlg.editedClubs, std::vector<CTeam*>{w.nobody});
        EXPECT_EQ(dlg.contexts[0].nation, 34);
        EXPECT_EQ(dlg.contexts[0].league, w.league);
        EXPECT_TRUE(dlg.contexts[0].professional);
        EXPECT_EQ(dlg.contexts[0].leagues, &w.nation->leagues);
    }
}

// Every row whose text ends in the selected remark goes: the same remark of
// other clubs, but not a remark that only shares its words.
TEST_F(WorldCheckDlgTest, IgnoreTakesEveryRowOfTheSameRemark) {
    // Nine comes after Eleven, so the rows read: no manager, no coach, no coach, only 11 players,
    // only 9 players. Ignoring row 2 drops both "no coach" rows; ignoring "only 11 players" then
    // keeps "only 9 players", because only the same text goes.
    RemarkedWorld w;
    CTeam& nine = w.Add(SoundCheckedClub("Nine"));
    nine.squad.resize(9);
    Run(w.world, [&] {
        SelectRow(dlg.RemarkList(), 2);  // Coachless: no coach
        Click(dlg.IgnoreButton());
        EXPECT_EQ(RemarkTexts(dlg.RemarkList()),
                  (std::vector<std::string>{"no manager", "only 11 players", "only 9 players"}));
        EXPECT_EQ(dlg.RemarkedClubs(), (std::vector<CTeam*>{w.nobody, w.eleven, &nine}));
        SelectRow(dlg.RemarkList(), 1);
        Click(dlg.IgnoreButton());
        EXPECT_EQ(RemarkTexts(dlg.RemarkList()), (std::vector<std::string>{"no manager", "only 9 players"}));
    });
}

// Four namesakes, two in one squad and two in clubs of two leagues: each
// listed once, the bar at the last league.
struct NamesakeWorld : CheckedWorld {
    // The namesakes in walk order: squad places 4 and 5 of A, 6 of B and 3 of C in the second
    // league.
    std::vector<CPlayer*> namesakes;

    NamesakeWorld() {
        CTeam& a = Add(SoundCheckedClub("A"));
        CTeam& b = Add(SoundCheckedClub("B"));
        // A division 2 league appended behind the first, so the walk visits two leagues and the
        // last namesake is in the second.
        auto second = std::make_unique<CLeague>();
        second->division = 2;
        second->clubs.push_back(SoundCheckedClub("C"));
        CTeam& c = *second->clubs.back();
        nation->leagues.push_back(std::move(second));
        for (CPlayer* p : {a.squad[4].get(), a.squad[5].get(), b.squad[6].get(), c.squad[3].get()}) {
            p->firstName = "Ola";
            p->lastName = "Berg";
            namesakes.push_back(p);
        }
    }
};

// A search lists all four namesakes; row 3 is C's player, and after two leagues the progress bar
// stands at 2. Searching again gives the same four, not eight, so the list is rebuilt rather than
// appended to.
TEST_F(WorldCheckDlgTest, SearchListsEachNamesakeOnce) {
    NamesakeWorld w;
    Run(w.world, [&] {
        Click(dlg.SearchButton());
        EXPECT_EQ(dlg.DoubledPlayers(), w.namesakes);
        ASSERT_EQ(dlg.DoubledList().Count(), 4);
        EXPECT_EQ(dlg.DoubledList().Row(3), "Ola Berg\tLB\t5\t++\t1.1.1980\t1,80\tC");
        EXPECT_EQ(dlg.LeaguesVisited(), 2);
        EXPECT_EQ(dlg.Progress().Position(), 2);
        Click(dlg.SearchButton());
        EXPECT_EQ(dlg.DoubledPlayers(), w.namesakes) << "a second search starts afresh";
    });
}

// Rows 1 and 2 are namesakes[1] (A's squad place 5) and namesakes[2]. Deleting row 1 takes him
// from A's squad of 14, leaving 13, and the player behind him moves up into place 5.
TEST_F(WorldCheckDlgTest, EditAndDeleteActOnTheSelectedPlayer) {
    NamesakeWorld w;
    CTeam& a = *w.league->clubs[0];
    Run(w.world, [&] {
        Click(dlg.SearchButton());
        SelectRow(dlg.DoubledList(), 1);
        Click(dlg.EditPlayerButton());
        DoubleClickRow(dlg.DoubledList(), 2);
        EXPECT_EQ(dlg.editedPlayers, (std::vector<CPlayer*>{w.namesakes[1], w.namesakes[2]}));
        SelectRow(dlg.DoubledList(), 1);
        Click(dlg.DeleteButton());
        EXPECT_EQ(a.squad.size(), 13u);
        EXPECT_EQ(a.squad[5]->lastName, "A6") << "the next player moved up";
        EXPECT_EQ(dlg.DoubledPlayers(), (std::vector<CPlayer*>{w.namesakes[0], w.namesakes[2], w.namesakes[3]}));
        EXPECT_EQ(dlg.DoubledList().Count(), 3);
    });
}

// Without a selected row the buttons that act on one do nothing.
TEST_F(WorldCheckDlgTest, WithoutASelectionTheRowButtonsDoNothing) {
    // Two clubs without a coach give two remark rows and the search gives four doubled rows, while
    // no row of either list is selected.
    NamesakeWorld w;
    w.league->clubs[0]->coachSurname.clear();
    w.league->clubs[1]->coachSurname.clear();
    Run(w.world, [&] {
        Click(dlg.SearchButton());
        for (PushButton* button : {&dlg.EditRemarkButton(), &dlg.IgnoreButton(), &dlg.EditPlayerButton(),
                                   &dlg.DeleteButton()}) {
            Click(*button);
            EXPECT_EQ(dlg.RemarkList().Count(), 2) << button->GetText();
            EXPECT_EQ(dlg.DoubledList().Count(), 4) << button->GetText();
        }
    });
    EXPECT_TRUE(dlg.editedClubs.empty());
    EXPECT_TRUE(dlg.editedPlayers.empty());
    // A's squad keeps all 14 players, so delete removed nobody.
    EXPECT_EQ(w.league->clubs[0]->squad.size(), 14u);
}

// The club's editor may delete a listed player, even when it is cancelled:
// his row goes, so that no button reaches him afterwards.
TEST_F(WorldCheckDlgTest, APlayerTheClubsEditorDeletedLeavesTheList) {
    // Only club A lacks a coach, so remark row 0 is A's. The hook removes namesakes[0] during the
    // edit even though the editor answers Cancel, and his row must leave the doubled list.
    NamesakeWorld w;
    w.league->clubs[0]->coachSurname.clear();
    dlg.clubAnswer = false;
    dlg.duringClubEdit = [&](CTeam& club) { club.RemovePlayer(w.namesakes[0]); };
    Run(w.world, [&] {
        Click(dlg.SearchButton());
        SelectRow(dlg.RemarkList(), 0);
        Click(dlg.EditRemarkButton());
        EXPECT_EQ(dlg.DoubledPlayers(), (std::vector<CPlayer*>{w.namesakes[1], w.namesakes[2], w.namesakes[3]}));
        EXPECT_EQ(dlg.DoubledList().Count(), 3);
    });
}

}  // namespace world_check_dlg_test

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "app/GameApp.h"
#include "app/StartPictureDlg.h"
#include "editor/EditContext.h"
#include "engine/MatchContext.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/NewGameDlg.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tests/app/HeadlessGame.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace games_in_one_window_test {

constexpr int kNewGameControl = 0;
constexpr int kGameMenuNavButton = kScreenGameMenu - 1;
constexpr int kMenuNewGame = 0;
constexpr int kMenuSaveGame = 3;
constexpr int kMenuLoadGame = 4;
constexpr int kTickLimit = 200000;
// The club screen's charts scrolled in the first game.
constexpr int kChartsScrolled = 3;
// The club page's national-team list shows six rows, "none" first.
constexpr int kNationalTeamRows = 6;
// More boxes than a game's start opens: offers and the information on the
// manager's nation.
constexpr int kStartBoxLimit = 8;
// The user's match days pass with a click on his match alone: it is
// played with the others, and no overview, report or figures wait.
constexpr uint32_t kUnwatchedMatchDays = kOptQuickUserMatch | kOptNoReport | kOptNoFigures | kOptNoOverview |
                                         kOtherDaysGoOn << kOtherDaysShift;

// Games one after another in one main window, as a player plays them: a
// new game from the start screen, the game menu's "new game" back to the
// start screen and a second new game there, then the game menu's "load
// game". The new-game wizard and the boxes of a game's start run in
// nested loops of the scripted screen, where they paint what they show;
// every other box is answered OK.
class GamesInOneWindow : public ::testing::Test, protected HeadlessGame {
protected:
    void SetUp() override {
        std::unique_ptr<CWorld> world = MakeSampleWorld();
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(CGameView::kWorldFileName);
        ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
        frame_ = std::make_unique<CMainFrame>();
        frame_->Show();
        system.AdvanceTime(6 * CStartPictureDlg::kTickMs);  // the start picture goes
        system.Refresh();
    }
    void TearDown() override { frame_.reset(); }

    CGameView& View() { return frame_->View(); }

    void ClickAt(Point p) {
        system.Deliver(InputEvent::Down(p));
        system.Deliver(InputEvent::Up(p));
        system.Refresh();
    }

    // "start new game": page 0's "select first club", then on the club
    // page the first nation, league and club and the first national team.
    // The boxes the game opens as it starts are painted and closed with
    // Escape, up to the information on the manager's nation; after it
    // every box is answered OK again.
    void StartNewGameAtFirstClub() {
        ASSERT_EQ(View().ScreenId(), CGameView::kStartScreen);
        SetModalRunner(&windowed_);
        ClickInWizard([](const CNewGameDlg& dlg) { return dlg.HitArea(CNewGameDlg::kSelectClub); });
        ClickInWizard([](const CNewGameDlg& dlg) { return dlg.NextRect(); });
        ClickInWizard([](const CNewGameDlg& dlg) {
            const Rect list = dlg.HitArea(CNewGameDlg::kNationalTeamColumn);
            const int row = list.Height() / kNationalTeamRows;
            return Rect{list.left, list.top + row, list.right, list.top + 2 * row};
        });
        ClickInWizard([](const CNewGameDlg& dlg) { return dlg.NextRect(); });
        const int start = ++gameStarts_;
        closingStart_ = start;
        for (int box = 0; box < kStartBoxLimit; ++box)
            system.AddStep([this, start] { CloseStartBox(start); });
        ClickAt(View().Controls()[kNewGameControl].Center());
        SetModalRunner(&runner);
        ASSERT_EQ(closingStart_, kNoneClosing) << "no information on the manager's nation came";
        ASSERT_EQ(View().ScreenId(), CGameView::kTeamScreen) << "the wizard did not give the manager a club";
        ASSERT_NE(g_manager.nationalTeam, &g_noClubTeam) << "the wizard did not give the manager a national team";
    }

    // Time runs until the club's first match day, whose match the user
    // starts, and on until the weekly report stops it.
    void PlayPastFirstMatchDay() {
        View().State().options |= kUnwatchedMatchDays;
        bool played = false;
        for (int tick = 0; tick < kTickLimit && (!played || View().Running()); ++tick) {
            if (View().WaitsForUserMatch()) {
                View().StartUserMatch();
                played = true;
            }
            if (!View().Running())
                View().LetTimeRun();
            system.AdvanceTime(CGameView::kDayTickMs);
        }
        ASSERT_TRUE(played) << "no match day came";
        ASSERT_FALSE(View().Running()) << "time did not stop after the match day";
    }

    // With time standing, an item of the game menu.
    void ChooseInGameMenu(int item) {
        ClickAt(View().SurfaceLayout().navRects[kGameMenuNavButton].Center());
        ASSERT_EQ(View().ScreenId(), kScreenGameMenu);
        ClickAt(g_screenButtonRects[static_cast<size_t>(item)].Center());
    }

    // Every team the world tournaments name is a national team of this
    // world, or the no-club team of an empty place.
    void ExpectTournamentsOfThisWorld() {
        std::set<const CTeam*> teams{&g_noClubTeam};
        VisitNations(View().World(), [&teams](const CNation& nation) { teams.insert(&nation.nationalTeam); });
        const CWorld& world = View().World();
        for (const CCup* cup : {&world.worldCup, &world.olympia})
            for (const auto* named : {&cup->ranking, &cup->participants})
                for (const CTeam* team : *named)
                    EXPECT_TRUE(teams.contains(team)) << cup->name << ": a team of another world";
    }

    // What screens and editors of a game leave pointing into its world.
    static void LeaveGlobalsInTheWorld() {
        g_statisticsTeam = g_manager.club;
        g_editLeague = g_manager.league;
    }
    static void ExpectNoGlobalInTheWorldBefore() {
        EXPECT_EQ(g_statisticsTeam, nullptr);
        EXPECT_EQ(g_editLeague, nullptr);
        EXPECT_EQ(g_matchContext.match, nullptr);
    }

private:
    // Queues a click at the centre of what `where` names on the wizard as
    // it stands when the step runs.
    void ClickInWizard(std::function<Rect(const CNewGameDlg&)> where) {
        system.AddStep([this, where] {
            const auto* dlg = dynamic_cast<const CNewGameDlg*>(system.InnermostModal());
            ASSERT_NE(dlg, nullptr) << "no wizard runs";
            const Point p = dlg->ClientToScreen(where(*dlg).Center());
            system.Queue(InputEvent::Down(p));
            system.Queue(InputEvent::Up(p));
        });
    }

    // Escape on the box that runs while the game's start is closing its
    // boxes; the nation's information ends the closing, and the steps
    // left of it do nothing, whenever they run.
    void CloseStartBox(int start) {
        if (start != closingStart_)
            return;
        const auto* box = dynamic_cast<const ModalDialog*>(system.InnermostModal());
        system.Queue(InputEvent::KeyDown(Key::kEscape));
        if (box && box->Describe().kind == "nation information") {
            closingStart_ = kNoneClosing;
            SetModalRunner(&runner);
        }
    }

    WindowModalRunner windowed_{system, runner};
    // The game starts so far, and the one whose boxes are being closed.
    static constexpr int kNoneClosing = 0;
    int gameStarts_ = 0;
    int closingStart_ = kNoneClosing;
    std::unique_ptr<CMainFrame> frame_;
};

// The second game is played on the world the first was played on, read
// again from its file: nothing of the first game's world may be left in it
// or in the game's globals, nor in the game loaded after them.
TEST_F(GamesInOneWindow, TwoNewGamesAndALoadEachPlayToTheirFirstMatchDay) {
    const CWorld* world = &View().World();
    ASSERT_NO_FATAL_FAILURE(StartNewGameAtFirstClub());
    runner.Script(ModalAnswer::Input("first"));
    ASSERT_NO_FATAL_FAILURE(ChooseInGameMenu(kMenuSaveGame));
    const Date saved = g_gameDate;
    ASSERT_NO_FATAL_FAILURE(PlayPastFirstMatchDay());

    LeaveGlobalsInTheWorld();
    g_clubGraphScroll = kChartsScrolled;
    ASSERT_NO_FATAL_FAILURE(ChooseInGameMenu(kMenuNewGame));
    ASSERT_EQ(View().ScreenId(), CGameView::kStartScreen);
    ASSERT_NO_FATAL_FAILURE(StartNewGameAtFirstClub());
    EXPECT_EQ(&View().World(), world);
    ExpectNoGlobalInTheWorldBefore();
    EXPECT_EQ(g_clubGraphScroll, kChartsScrolled) << "the club screen's charts keep their place for the run";
    ExpectTournamentsOfThisWorld();
    ASSERT_NO_FATAL_FAILURE(PlayPastFirstMatchDay());

    LeaveGlobalsInTheWorld();
    runner.Script(ModalAnswer::Input("first"));
    ASSERT_NO_FATAL_FAILURE(ChooseInGameMenu(kMenuLoadGame));
    ASSERT_EQ(g_gameDate, saved) << "the saved game did not come back";
    ExpectNoGlobalInTheWorldBefore();
    ExpectTournamentsOfThisWorld();
    ASSERT_NO_FATAL_FAILURE(PlayPastFirstMatchDay());
}

}  // namespace games_in_one_window_test

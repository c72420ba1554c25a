#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "app/MainWindowState.h"
#include "platform/BinaryFile.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "squad/Training.h"
#include "tests/app/HeadlessGame.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/SkinBitmaps.h"
#include "world/GameDate.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace game_surface_clicks_test {

namespace fs = std::filesystem;

constexpr Rect kClient{0, 0, 1280, 800};
constexpr uint8_t kNoUnit = 18;

std::vector<uint32_t> PixelsOf(const Bitmap& b) { return {b.Pixels(), b.Pixels() + b.Width() * b.Height()}; }

// A new game on the sample world with the shipped skin, its surface
// painted once at 1280 x 800; clicks go to the window's own handlers at
// the centres of the rectangles it stored.
class GameSurfaceClicks : public ::testing::Test, protected HeadlessGame {
protected:
    void SetUp() override {
        fs::create_directory_symlink(fs::path(CORVANTA_PROGRAM_DIR) / "Bitmaps", folder.Path() / "Bitmaps");
        std::unique_ptr<CWorld> world = MakeSampleWorld();
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(CGameView::kWorldFileName);
        ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
        view = std::make_unique<CGameView>();
        view->MoveWindow(kClient);
    }
    void TearDown() override { view.reset(); }

    // One window at a time: the old one takes its published members along.
    void Restart() {
        view.reset();
        view = std::make_unique<CGameView>();
        view->MoveWindow(kClient);
    }
    void Start(bool withClub) {
        ASSERT_EQ(view->AssignManagerTeams(withClub ? PackWorldRef(0, 0, 0, 0) : kRefNotFound, 0), withClub);
        view->BeginNewGame();
        Paint();
    }
    void Paint() {
        DeviceContext dc(&view->Surface());
        view->OnPaint(dc);
    }
    void ClickNav(int button) { view->OnLButtonDown(0, view->SurfaceLayout().navRects[button].Center()); }
    void ClickSub(int position) { view->OnLButtonDown(0, view->SurfaceLayout().subButtonRects[position].Center()); }

    std::unique_ptr<CGameView> view;
};

TEST_F(GameSurfaceClicks, TheSurfaceIsLaidOutByTheShippedSkinsPictures) {
    Start(true);
    const GameSurfaceLayout expected = LayOutGameSurface(kClient, g_layoutPoints[kLayoutMainMenu],
                                                         g_layoutPoints[kLayoutLayer], g_layoutPoints[kLayoutEdge]);
    const GameSurfaceLayout& l = view->SurfaceLayout();
    EXPECT_GT(l.navHeight, 0);
    EXPECT_GT(l.panelWidth, 0);
    EXPECT_EQ(l.navRects, expected.navRects);
    EXPECT_EQ(l.subButtonRects, expected.subButtonRects);
    EXPECT_EQ(l.screenArea, expected.screenArea);
}

// Each group's button leads to its screen, or to the first screen of its
// group that can be reached; a group with none takes no click.
TEST_F(GameSurfaceClicks, NavigationButtonsSelectTheirScreenOrItsFirstAvailableSibling) {
    struct Case {
        bool club;
        int button;
        int screen;
    };
    const Case cases[] = {
        {true, 0, 1},   {true, 3, 4},   {true, 6, 7},    {true, 11, 12},  {true, 15, 16}, {true, 13, 14},
        {true, 16, 17}, {true, 17, 1},  // no national team: the click goes nowhere
        {false, 0, 17}, {false, 3, 17}, {false, 6, 17},  {false, 11, 17}, // nothing of a club without one
        {false, 13, 14}, {false, 15, 16},
    };
    for (const Case& c : cases) {
        Restart();
        Start(c.club);
        ClickNav(c.button);
        EXPECT_EQ(view->ScreenId(), c.screen) << c.club << " button " << c.button;
        EXPECT_FALSE(view->Running());
        EXPECT_EQ(*g_pLayoutRect, kClient) << "the surface was laid out anew";
    }
}

// The second press of a double click is no click on the surface.
TEST_F(GameSurfaceClicks, ADoubleClicksSecondPressDoesNothing) {
    Start(true);
    ClickNav(3);
    ASSERT_EQ(view->ScreenId(), 4);
    ClickNav(0);
    ASSERT_EQ(view->ScreenId(), 1);
    view->OnLButtonDblClk(0, view->SurfaceLayout().navRects[3].Center());
    EXPECT_EQ(view->ScreenId(), 1);
}

TEST_F(GameSurfaceClicks, SubButtonsSelectScreensOrPressAScreensButtonOffTheScreen) {
    Start(true);
    ClickSub(5);  // "defence tactics"
    EXPECT_EQ(view->ScreenId(), 2);
    const Rect laidOut{1, 2, 3, 4};
    g_screenButtonRects[11] = laidOut;
    ClickSub(10);  // "responsibilities": screen 1's button 11, pressed where no screen draws
    EXPECT_EQ(view->ScreenId(), 2);
    EXPECT_EQ(g_screenButtonRects[11], laidOut) << "the button keeps its own rectangle";

    ClickNav(6);  // finances
    const std::vector<uint32_t> yearOverview = PixelsOf(view->Surface());
    ClickSub(7);  // "pool of players" shows the pool first
    EXPECT_EQ(view->ScreenId(), 9);
    EXPECT_NE(PixelsOf(view->Surface()), yearOverview) << "the pool was painted";
    ClickSub(0);  // no button there
    EXPECT_EQ(view->ScreenId(), 9);
}

// The finances' sub-buttons show the pool's two pages and open its
// dialogs over the screen on show. On the pool itself a click chooses the
// player action.
TEST_F(GameSurfaceClicks, TheSubButtonsReachThePoolsPagesAndDialogs) {
    Start(true);
    struct Case {
        int position;
        int screen;
        int page;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {7, kScreenContracts, kPlanningPage, {}},
        {6, kScreenContracts, kPoolPage, {}},
        {13, kScreenYearOverview, kPoolPage, {"players evaluation"}},
        {11, kScreenYearOverview, kPoolPage, {"search player"}},
        {12, kScreenYearOverview, kPoolPage, {"search by club"}},
    };
    for (const Case& c : cases) {
        ClickNav(6);
        runner.ClearRecords();
        ClickSub(c.position);
        EXPECT_EQ(view->ScreenId(), c.screen) << c.position;
        EXPECT_EQ(g_squadPoolPage, c.page) << c.position;
        std::vector<std::string> titles;
        for (const ModalRecord& r : runner.Records())
            titles.push_back(r.title);
        EXPECT_EQ(titles, c.boxes) << c.position;
    }
    ClickSub(6);
    view->OnLButtonDown(0, g_screenButtonRects[kFirstActionButton + 2].Center());
    EXPECT_EQ(g_squadPoolAction, kLendPlayer);
}

// The national team's sub-buttons press its screen's buttons: the world
// picks his squad, and "resign" asks; on yes he leaves and the surface,
// repainted as the box closes, no longer offers the national team.
TEST_F(GameSurfaceClicks, TheNationalTeamsSubButtonsPressItsScreensButtons) {
    Start(true);
    CTeam* national = &g_manager.nation->nationalTeam;
    g_manager.nationalTeam = national;
    Paint();
    ClickNav(17);
    ASSERT_EQ(view->ScreenId(), kScreenNationalTeam);
    national->squad.clear();
    runner.ClearRecords();
    ClickSub(5);
    EXPECT_TRUE(runner.Records().empty());
    EXPECT_FALSE(national->squad.empty()) << "best players";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        runner.ClearRecords();
        runner.Script(yes ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        ClickSub(6);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "resign");
        EXPECT_EQ(g_manager.nationalTeam == national, !yes);
        EXPECT_EQ(view->ScreenId(), kScreenNationalTeam);
        Paint();
        EXPECT_EQ(view->ScreenAvailable()[kScreenNationalTeam - 1], !yes);
    }
}

// "hospital" presses the lineup screen's hospital: the club's patients,
// over the lineup screen, which stays.
TEST_F(GameSurfaceClicks, TheHospitalSubButtonOpensTheClubsHospital) {
    Start(true);
    ClickNav(0);
    runner.ClearRecords();
    ClickSub(7);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "hospital");
    EXPECT_EQ(runner.Records()[0].text, view->UserTeam()->name);
    EXPECT_EQ(view->ScreenId(), kScreenLineup);
}

// "extension-/of contract" presses the club screen's contract button: with
// more than a season left the board refuses.
TEST_F(GameSurfaceClicks, ExtensionOfContractPressesTheClubScreensButton) {
    Start(true);
    ClickNav(11);
    g_manager.contractYears = 3;
    g_manager.managerExtensionOption = 0;
    view->UserTeam()->flags &= static_cast<uint8_t>(~kTeamJobSafetyCounter);
    runner.ClearRecords();
    ClickSub(6);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].title, "extension not possible");
    EXPECT_EQ(runner.Records()[0].text, "The duration of the contract is still long. The clubs managing committee "
                                        "doesn't see any reason for an extension.");
    EXPECT_EQ(g_manager.contractYears, 3);
    EXPECT_EQ(view->ScreenId(), kScreenClub);
}

// "new club" and "property" press the personal screen's club search and
// property action from each screen of the manager's group, which stays on
// show: as it is painted after the club search, painted anew after the
// property dialog (the personal screen shows a balance changed meanwhile).
TEST_F(GameSurfaceClicks, NewClubAndPropertyPressThePersonalScreenFromTheManagersScreens) {
    Start(true);
    const struct {
        int subButton;
        const char* dialog;
        int mode;
        bool repaints;
    } actions[] = {{8, "club search", 4, false}, {9, "property", 0, true}};
    const struct {
        int position;
        int screen;
    } screens[] = {{4, kScreenCalendar}, {5, kScreenWeekOverview}, {6, kScreenSkills}, {7, kScreenPersonal}};
    for (const auto& a : actions)
        for (const auto& s : screens) {
            SCOPED_TRACE(std::string(a.dialog) + " from screen " + std::to_string(s.screen));
            ClickNav(13);
            ClickSub(s.position);
            ASSERT_EQ(view->ScreenId(), s.screen);
            runner.ClearRecords();
            const std::vector<uint32_t> before = PixelsOf(view->Surface());
            g_manager.balance += 1234567;
            ClickSub(a.subButton);
            ASSERT_EQ(runner.Records().size(), 1u);
            EXPECT_EQ(runner.Records()[0].kind, a.dialog);
            EXPECT_EQ(runner.Records()[0].extra, a.mode);
            EXPECT_EQ(view->ScreenId(), s.screen);
            if (!a.repaints) {
                EXPECT_EQ(PixelsOf(view->Surface()), before) << "no repaint";
            } else if (s.screen == kScreenPersonal) {
                EXPECT_NE(PixelsOf(view->Surface()), before);
            }
        }
}

// "responsibilities" runs the lineup screen's dialog for the club and leaves
// the screen on show as it was.
TEST_F(GameSurfaceClicks, TheResponsibilitiesSubButtonRunsItsDialog) {
    Start(true);
    ClickNav(0);
    runner.ClearRecords();
    const std::vector<uint32_t> before = PixelsOf(view->Surface());
    ClickSub(10);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "responsibilities");
    EXPECT_EQ(runner.Records()[0].text, view->UserTeam()->name);
    EXPECT_EQ(view->ScreenId(), 1);
    EXPECT_EQ(PixelsOf(view->Surface()), before) << "no repaint";
}

// "expand the arena" opens the stadium page of the club finances, as the
// stadium screen's "arena construction" does, on the screen shown.
TEST_F(GameSurfaceClicks, ExpandTheArenaOpensTheStadiumPage) {
    Start(true);
    ClickNav(11);
    runner.ClearRecords();
    ClickSub(7);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "club finances");
    EXPECT_EQ(runner.Records()[0].extra, CFinanceDetailDlg::kStadiumPage);
    EXPECT_EQ(view->ScreenId(), kScreenClub);
}

// "youth division" and "amateur division" run the youth and amateur teams
// dialog for the club in their modes.
TEST_F(GameSurfaceClicks, TheDivisionSubButtonsRunTheYouthAndAmateurDialog) {
    Start(true);
    ClickNav(0);
    for (int position : {8, 9}) {
        runner.ClearRecords();
        ClickSub(position);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].kind, "youth and amateur teams");
        EXPECT_EQ(runner.Records()[0].title, position == 8 ? "youth division" : "amateur division");
        EXPECT_EQ(runner.Records()[0].text, view->UserTeam()->name);
        EXPECT_EQ(view->ScreenId(), 1);
    }
}

// "start training week" asks first when no unit of the week is planned:
// OK goes to the week planning, cancel lets time run.
TEST_F(GameSurfaceClicks, StartingTheTrainingWeekAsksAboutAnEmptyWeekAndRunsTheDays) {
    struct Case {
        bool emptyWeek;
        ModalAnswer answer;
        bool asked;
        int screen;
        bool running;
    };
    const Case cases[] = {
        {true, ModalAnswer::Ok(), true, CGameView::kWeekPlanningScreen, false},
        {true, ModalAnswer::Cancel(), true, CGameView::kStatusScreen, true},
        {false, ModalAnswer::Ok(), false, CGameView::kStatusScreen, true},
    };
    for (const Case& c : cases) {
        Restart();
        Start(true);
        g_weekTrainingRow.fill(c.emptyWeek ? kNoUnit : 0);
        runner.ClearRecords();
        if (c.asked)
            runner.Script(c.answer);
        ClickNav(18);
        ASSERT_EQ(runner.Records().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(runner.Records()[0].title, "no trainig-plan selected");
            EXPECT_EQ(runner.Records()[0].text, "Do you like to select the training for this week now ?");
            EXPECT_EQ(runner.Records()[0].flags, 0x161u);
            EXPECT_EQ(runner.Records()[0].extra, 4);
        }
        EXPECT_EQ(view->ScreenId(), c.screen);
        EXPECT_EQ(view->Running(), c.running);
        const Date before = g_gameDate;
        system.AdvanceTime(2 * view->TicksPerDay() * CGameView::kDayTickMs);
        EXPECT_EQ(g_gameDate != before, c.running) << "the day timer runs only while time runs";
    }
}

// On a match day the mode buttons switch between the team screens and the
// fourth starts the user's match.
TEST_F(GameSurfaceClicks, TheMatchDaysModeButtonsSwitchTeamScreensAndStartTheMatch) {
    Start(true);
    const int tickLimit = 60 * 2 * view->TicksPerDay();
    for (int tick = 0; tick < tickLimit && !view->WaitsForUserMatch(); ++tick) {
        if (!view->Running())
            view->LetTimeRun();
        system.AdvanceTime(CGameView::kDayTickMs);
    }
    ASSERT_TRUE(view->WaitsForUserMatch());
    Paint();
    const auto clickControl = [&](int i) { view->OnLButtonDown(0, view->Controls()[i].Center()); };
    for (int i : {1, 2, 0}) {
        clickControl(i);
        EXPECT_EQ(view->ScreenId(), i + 1);
        EXPECT_TRUE(view->Running());
    }
    for (int i = 4; i < kControlRectCount; ++i)
        EXPECT_TRUE(view->Controls()[i].IsEmpty()) << i;
    g_manager.club->AutoLineup(true);
    clickControl(3);
    EXPECT_EQ(view->ScreenId(), CGameView::kMatchScreen);
}

// The game menu's buttons: new game gives the game up for the start screen
// with an empty world, quit ends the program, both only when the player
// says so; save and load go through the file browser, the sound options
// open their dialog; the game options are not in this version.
TEST_F(GameSurfaceClicks, TheGameMenuCarriesOutTheChosenItem) {
    constexpr int kGameMenuNav = kScreenGameMenu - 1;
    struct Case {
        int button;
        bool ok;
        int screen;
        bool quit;
        const char* box;  // the box after the question, if any
    };
    const Case cases[] = {
        {0, false, kScreenGameMenu, false, nullptr},
        {0, true, CGameView::kStartScreen, false, nullptr},
        {1, true, kScreenGameMenu, false, "game options"},
        {2, true, kScreenGameMenu, false, "sound options"},
        {3, true, kScreenGameMenu, false, "save"},       // the browser's name, then the save's progress
        {4, true, kScreenGameMenu, false, "load game"},  // the browser lists no save game
        {5, false, kScreenGameMenu, false, nullptr},
        {5, true, kScreenGameMenu, true, nullptr},
    };
    for (const Case& c : cases) {
        Restart();
        Start(true);
        ClickNav(kGameMenuNav);
        ASSERT_EQ(view->ScreenId(), kScreenGameMenu);
        runner.ClearRecords();
        runner.Script(c.ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        view->OnLButtonDown(0, g_screenButtonRects[c.button].Center());
        EXPECT_EQ(view->ScreenId(), c.screen) << c.button << " " << c.ok;
        EXPECT_EQ(view->World().continents.empty(), c.screen == CGameView::kStartScreen);
        EXPECT_EQ(view->UserTeam() == &g_noClubTeam, c.screen == CGameView::kStartScreen);
        EXPECT_EQ(system.QuitRequested(), c.quit);
        EXPECT_EQ(runner.Records().back().title, c.box ? c.box : g_gameMenuButtons[c.button]);
        EXPECT_EQ(g_gameMenuChoice, kNoMenuChoice) << "the choice is carried out once";
    }
}

// The finance screen's loan button opens the loans dialog; the loan taken
// there moves the club's money by its amount, stands in the screen's list,
// and its month's interest shows on the year overview.
TEST_F(GameSurfaceClicks, ALoanTakenOnTheFinanceScreenShowsOnTheFinanceScreens) {
    Start(true);
    ClickNav(6);
    ClickSub(5);  // "situation"
    ASSERT_EQ(view->ScreenId(), 8);
    CTeam& club = *view->UserTeam();
    const int64_t before = int64_t{club.account.GetBalance()} + club.capital;
    runner.Script(ModalAnswer::Input("800000"));
    const std::vector<uint32_t> screen = PixelsOf(view->Surface());
    view->OnLButtonDown(0, g_screenButtonRects[2].Center());
    EXPECT_EQ(runner.Records().back().title, "credits");
    EXPECT_EQ(int64_t{club.account.GetBalance()} + club.capital - before, 800000);
    ASSERT_EQ(club.account.TransactionCount(), 1u);
    EXPECT_NE(PixelsOf(view->Surface()), screen) << "the screen shows the loan";
    // "Calculation" and "employees" press the year overview's entries from here.
    for (const int sub : {8, 9}) {
        ClickSub(sub);
        EXPECT_EQ(view->ScreenId(), 8) << sub;
    }

    club.account.BookInterest(club);
    const uint32_t interest = club.account.GetFigure(kCostMiscellaneous);
    EXPECT_GT(interest, 0u);
    ClickSub(4);  // "year overview"
    ASSERT_EQ(view->ScreenId(), 7);
    RecordingDeviceContext dc(&view->Surface());
    view->OnPaint(dc);
    bool shown = false;
    for (const TextRecord& t : dc.Texts())
        shown = shown || t.utf8 == std::to_string(interest) + " ";
    EXPECT_TRUE(shown) << "the interest stands among the year's expenses";
}

}  // namespace game_surface_clicks_test

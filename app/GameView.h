#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/CourtReport.h"
#include "app/DayWork.h"
#include "app/GameMusic.h"
#include "app/GameSurfaceLayout.h"
#include "app/MatchDayClock.h"
#include "app/MatchDayFigures.h"
#include "app/MatchScreenLayout.h"
#include "app/MatchScreenPanels.h"
#include "app/PaintedMessages.h"
#include "screens/career/SkillDialogs.h"
#include "screens/career/PaintedJobOffers.h"
#include "screens/statistics/PaintedNationInfo.h"
#include "screens/statistics/PaintedSeasonHonours.h"
#include "app/StartPictureDlg.h"
#include "app/StartScreen.h"
#include "app/StateBlock.h"
#include "app/StatusPanelPicture.h"
#include "app/SurfaceTrace.h"
#include "app/ToolTips.h"
#include "platform/Window.h"
#include "screens/money/FinanceDialogs.h"
#include "screens/shell/GameOptionValues.h"
#include "screens/shell/ScreenIds.h"
#include "engine/CompetitionShown.h"
#include "ui/SkinBitmaps.h"
#include "world/CompetitionMask.h"
#include "world/Match.h"
#include "world/World.h"

class CMatch;
struct LoadedGame;
class CTeam;

// The main game window and the heart of the shell. It owns the game world
// and the state of the user interface: the current screen, the option word
// and the other settings of the state block, the running mode and the
// lists of the match day. Building it runs the whole start-up of the game:
// world file, start picture, options file, highscore, skin, effect sounds,
// random seed and the start screen.
class CGameView : public Window {
public:
    static constexpr int kStartScreen = 0;
    static constexpr int kTeamScreen = kScreenLineup;
    // While a match day is shown: the live match, its results, its figures.
    static constexpr int kMatchScreen = 4;
    static constexpr int kMatchReportScreen = 5;
    static constexpr int kMatchFiguresScreen = 6;
    static constexpr int kNoClubScreen = kScreenGameMenu;
    static constexpr int kStatusScreen = 19;
    static constexpr int kWeekPlanningScreen = kScreenWeekPlanning;
    // On a match day the fourth mode button starts the user's match.
    static constexpr int kMatchStartControl = 3;
    // On the report and the figures after a match day: the sign that goes on.
    static constexpr int kContinueControl = 0;
    // On the figures page: the bars beside its two lists, and "next round"
    // of a cup whose next round the day has drawn.
    static constexpr int kFiguresTablesBar = 1;
    static constexpr int kFiguresMatchDaysBar = 3;
    static constexpr int kFiguresNextRound = 5;

    // Timer 101 moves the game on one day every 2 x TicksPerDay() ticks;
    // timer 102 plays the day's matches.
    static constexpr unsigned kDayTimer = 101;
    static constexpr unsigned kMatchTimer = 102;
    static constexpr unsigned kToolTipTimer = 103;
    // Starts the music once the window's first picture is up: opening the
    // sound device may take a while.
    static constexpr unsigned kMusicStartTimer = 104;
    static constexpr unsigned kDayTickMs = 30;
    static constexpr unsigned kMatchTickMs = 100;

    static constexpr const char* kWorldFileName = "Welt.kwl";
    static constexpr const char* kVariantWorldPrefix = "F";

    CGameView();
    ~CGameView() override;

    void OnShowWindow(bool show) override;
    void OnSize(int width, int height) override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // A double click's second press does nothing on the surface: a button
    // pressed twice quickly acts once.
    void OnLButtonDblClk(unsigned /*flags*/, Point /*p*/) override {}
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnMusicNotify(MusicNotify how) override;
    void OnTimer(unsigned id) override;

    // The manager's club and national team by their world references; an
    // invalid club places him without a club, an invalid national team
    // leaves him none. True when the club was valid.
    bool AssignManagerTeams(WorldRef club, WorldRef nationalTeam);
    // The manager starts his career at the club of that name, or without a
    // club when the name is empty, and with no national team; false when no
    // club of the world has the name. The simulation, the screen tour and
    // the program's --club option start their games this way.
    bool PlaceManagerAtClub(const std::string& clubName);
    // What a new game runs once the manager has his place, a club or none:
    // the world is prepared, its first season starts, and the window shows
    // his team, or the game menu while he has no club.
    void BeginNewGame();
    // The start screen's "start new game": the chosen world file is read
    // afresh and the new-game wizard runs on it; finishing it begins the
    // game, cancelling leaves the start screen.
    void StartNewGame();
    // The start screen's "edit game data": the chosen world file is read
    // afresh and the world editor runs on it; OK writes the world back
    // beside the file and moves it into place. A file that cannot be read
    // opens no editor, so it is never overwritten.
    void EditWorld();
    // The game into a file of the "Save\" folder, chosen by the user or the
    // next automatic save; false when the user cancelled or the save failed
    // (he has been told, and the old file is whole).
    bool SaveGame(bool automatic);
    // A saved game chosen by the user takes the place of the running one;
    // a file that cannot be read leaves the running game as it was.
    bool LoadGame();
    // "load game" of the start screen and of the game menu: a loaded game
    // shows its team (the game menu without a club) when it comes from the
    // start screen, and the game menu again when it comes from there.
    void OpenSavedGame();

    // The user lets game time run: the day cycle starts.
    void LetTimeRun();

    // The user starts his match from the team screen, or goes on after a
    // break: an incomplete lineup is asked about first; then the day is
    // played live on the match timer, or at once without the live match.
    void StartUserMatch();
    // The user's match of the day waits on the team screen for his start.
    bool WaitsForUserMatch() const;
    // After the day the report of the user's match waits for a click.
    bool ShowsMatchReport() const { return running_ && screenId_ == kMatchReportScreen; }
    // After the day its figures wait for a click.
    bool ShowsMatchDayFigures() const { return running_ && screenId_ == kMatchFiguresScreen; }

    // The options file: read at start (a file that cannot be read is
    // written anew from the values in memory), written when options change.
    void LoadConfig();
    void SaveConfig();
    // Switches between "Welt.kwl" and its variant "FWelt.kwl" when the
    // variant exists; the option word remembers the choice.
    void ToggleWorldFile();
    // All pictures and colours of the skin folder the settings name.
    void LoadSkin();
    // The game options dialog on the window's settings; true when its OK
    // picture gave them back (GameViewGameOptions.cpp).
    bool OpenGameOptions();
    GameOptionValues CurrentGameOptions() const;
    void ApplyGameOptions(const GameOptionValues& values);
    // The sound options on the window's music settings; true when they
    // ended with OK and gave the settings back (GameViewSoundOptions.cpp).
    bool OpenSoundOptions();

    CWorld& World() { return *world_; }
    StateBlock& State() { return state_; }
    GameMusic& Music() { return music_; }
    CStartPictureDlg& StartPicture() { return startPicture_; }
    const std::string& WorldFileName() const { return worldFileName_; }
    // The folder of the world file, a stored path (empty: the program
    // folder's); a world picked elsewhere at start-up moves it there.
    const std::string& WorldFolder() const { return worldFolder_; }
    std::string WorldFilePath() const { return worldFolder_ + worldFileName_; }
    int ScreenId() const { return screenId_; }
    bool Running() const { return running_; }
    // 0 when the next tick of the day timer begins a new day.
    int TicksIntoDay() const { return dayTick_; }
    // A day takes twice as many ticks: the first half reveals the new
    // status panel, the second pauses.
    int TicksPerDay() const { return static_cast<int>(state_.ticksPerDay); }
    // How long a tick of the day timer may work on the day before it leaves
    // the rest to the next; a test that counts ticks gives it all the time.
    void SetDayTickBudget(DayWork::Clock::duration budget) { dayTickBudget_ = budget; }
    // Whether steps of the day wait for a further tick.
    bool DayWorkPending() const { return dayWork_.Pending(); }
    const ControlRects& Controls() const { return controlRects_; }

    // The game surface of the manager screens (GameViewSurface.cpp): laid
    // out and painted whole when the client rectangle changed or the layout
    // was forgotten, else only the current screen is painted again. The
    // start screen paints itself.
    void DrawGameScreen(DeviceContext& dc, bool full);
    // While a match day is shown: the four mode buttons, the team panel and
    // the current team screen.
    void DrawScreenArea(DeviceContext& dc, bool full);
    // Forgets the layout and paints the whole surface.
    void Relayout();
    const GameSurfaceLayout& SurfaceLayout() const { return surface_; }
    const NavAvailability& ScreenAvailable() const { return screenAvailable_; }
    const ToolTips& Tips() const { return toolTips_; }
    CTeam* UserTeam() const { return userTeam_; }
    // The matches this window's match days have collected and played.
    uint64_t MatchesPlayed() const { return matchesPlayed_; }
    // The lines of the user's live match the court panel shows.
    const CourtReport& Court() const { return court_; }

    // The live match screen (GameViewMatchScreen.cpp): laid out anew and
    // all its panels painted; with the background the game's picture first.
    void DrawMatchScreen(DeviceContext& dc, bool background);
    // The court panel alone, while the report's lines hold the match: the
    // other panels, the scoreboard among them, wait for the time the lines
    // tell of.
    void RedrawMatchCourt();
    void RedrawMatchPanels();
    void PaintMatchPanels(DeviceContext& dc);
    void PaintScoreboard(DeviceContext& dc);
    void PaintMatchLists(DeviceContext& dc);
    // Single panels of the laid-out match screen.
    void PaintResultsList(DeviceContext& dc);
    void PaintMatchDayTable(DeviceContext& dc);
    void PaintMatchCourt(DeviceContext& dc);
    // The report of the user's match above the strip of the continue control.
    void DrawMatchReportPage(DeviceContext& dc);
    // The shown competition's tables and the day's figures beside them,
    // the continue control below the figures.
    void DrawMatchDayFigures(DeviceContext& dc);
    const MatchScreenLayout& MatchLayout() const { return matchLayout_; }
    // The "break" switch holds the live match day.
    bool MatchPaused() const { return matchPaused_; }
    const ShownCompetition& CompetitionOnScreen() const { return shownCompetition_; }
    // Where the figures page's two lists stand.
    const FigureLists& FigurePositions() const { return figureLists_; }
    int ResultsTop() const { return resultsTop_; }
    size_t TodaysMatchCount() const { return todaysMatches_.size(); }
    int TableTop() const { return tableTop_; }
    int TableLines() const { return tableLines_; }  // the live table's scroll range
    const CMatch* ShownMatch() const { return shownMatch_; }
    // The user's match of the day as its report page shows it.
    const CMatch* ReportMatch() const { return reportMatch_.get(); }
    const MatchDayClock& MatchClock() const { return matchClock_; }

    // The status panel shown while game time runs (GameViewStatusPanel.cpp),
    // brought up to the game's state in the kept picture and copied to r.
    // The calendar's rectangle of the last panel is kept.
    void DrawStatusPanel(const Rect& r, DeviceContext& dc);
    const Rect& CalendarRect() const { return calendarRect_; }
    const StatusPanelPicture& StatusPanel() const { return statusPanel_; }

private:
    void StartUp();
    // The state block to and from the globals and this window's members.
    void CollectStateBlock();
    void ApplyStateBlock();
    // The save game's file: its stored path and the name messages show.
    struct GameFile {
        std::string storedPath;
        std::string shownName;
    };
    bool ChooseGameFile(bool save, GameFile& file);
    void TakeOverGame(LoadedGame& game);
    bool ReadWorldFile();
    void PublishMembers();
    // No game: the game's globals as every game starts them
    // (app/GameGlobals.h), and nothing of a game before in this window.
    // The start-up, the game menu's new game, a new game and a load begin
    // with it.
    void ClearGame();
    // Before its first day a new game stands in the first days of July of
    // the world's start year, as the choices of its manager see it.
    void SetDateBeforeTheGame();
    void OnStartScreenClick(Point p);
    // The clicks on the manager screens (GameViewClicks.cpp).
    void OnManagerScreenClick(Point p);
    bool OnNavigationClick(Point p);
    bool OnSubButtonClick(Point p);
    void PressScreenButton(int screen, int button);
    void EnterScreen(int screenId);
    bool AskToPlanTraining();
    void StartTrainingWeek();
    void OnMatchDayClick(Point p);
    void OnLiveMatchClick(Point p);
    bool OnMatchOptionClick(Point p);
    bool OnResultsClick(Point p);
    bool OnTableClick(Point p);
    void ToggleMatchPause();
    MatchOptionValues CurrentMatchOptions() const;
    std::string MatchTraceWords() const;
    // The status panel as the game stands, but on the date whose step
    // painted it, with the next match as the step showed it: its days not
    // yet lowered nor its sales raised by the day's sale. On other dates the
    // days held between the days, those from tomorrow, count from today.
    StatusPanelContents CurrentStatusPanelContents() const;
    // "panel D S L": what the status panel shows: the days to the next match
    // (-1 for "no match"), the advance sales and the calendar sheet's label,
    // its blanks as hyphens ("-" without one); "panel - - -" before it is
    // painted.
    std::string StatusPanelTraceWords() const;
    // The game menu's chosen item (GameViewGameMenu.cpp).
    void CarryOutGameMenuChoice();
    void ReturnToStartScreen();
    void SaveOrLoadFromGameMenu(int choice);
    // After the day's results: time runs on, or the day's figures are shown.
    void GoOnAfterMatchDay(bool userPlayed);
    void ShowMatchDayFigures(bool userPlayed);
    // Where the figures page's lists stand: taken before the day is
    // completed, which may draw a cup's next round.
    void PlaceFigures();
    bool FiguresNextRoundDue() const;
    void OnMatchReportClick();
    void OnMatchDayFiguresClick(Point p);
    // A wheel turn over the live match's results or table, or over a list
    // of the figures page; false when the list stands at that end already.
    bool OnMatchDayWheel(Point p, int rows);
    void ShowContinueControl(DeviceContext& dc);
    void LayOutSurface(DeviceContext& dc);
    void PlaceToolTips();
    void PlaceMatchDayToolTips();
    void ShowToolTip();
    void StartMusicOnShow();
    void Trace() const;
    void RepaintScreen(DeviceContext& dc, bool full);
    void ExitProgram();

    // The day cycle (GameViewDayStep.cpp).
    void DayTick();
    void PaintNextStatusPanel();
    void PaintStatusPanelPieces(const StatusPanelPicture::Contents& contents);
    void RevealStatusPanel(int tick);
    void QueueDatedSteps();
    void QueuePaused(DayWork::Step step);
    void QueuePausedParts(StepParts (CWorld::*cut)());
    void QueueWeeklyReport();
    void StopForWeeklyReport();
    void RunHalfYearStep();
    void WarnTransferListClosing();
    void WarnUnhappyPlayers();
    void ChangeSeason();
    void StartMatchDay();

    // The match day (GameViewMatchDay.cpp).
    void RunMatchDay();
    void ShowUserMatch(CMatch& match);
    bool IsAnyMatchRunning() const;
    void MatchTick();
    // Ends a phase when it is due; the panels are redrawn after it unless
    // the tick held them back or the change says no.
    void ChangeMatchPhase(bool redrawPanels);
    bool TakeBreak();
    bool ConfirmIncompleteLineup();
    // The overview before the user's match, unless option bit 29 skips it.
    bool ConfirmOverview();
    void WaitForUserMatch();
    void ShowMatchDayResults();
    // Bits 30-31 of the option word: what a day without the user's match shows.
    uint32_t OtherDaysMode() const;
    void RunTrainingOfTheDay();
    void SellAdvanceTickets();
    void SellSeasonTickets();
    // A step that may open a box runs with the day timer stopped, so that
    // no tick arrives while the box is open.
    template <typename Step>
    void Paused(Step step) {
        KillTimer(kDayTimer);
        step();
        SetTimer(kDayTimer, kDayTickMs);
    }

    // Owned apart, so that a loaded game can take the place of the running one whole.
    std::unique_ptr<CWorld> world_ = std::make_unique<CWorld>();
    StateBlock state_;
    PaintedMessages messages_;
    PaintedSkillDialogs skillDialogs_;
    PaintedJobOffers jobOffers_;
    PaintedSeasonHonours seasonHonours_;
    PaintedNationInfo nationInfo_;
    PaintedSeasonCalculation seasonCalculation_;
    GameMusic music_{state_.music, *this};
    CStartPictureDlg startPicture_;
    WindowSkinBitmaps skin_;
    std::string worldFolder_;
    std::string worldFileName_ = kWorldFileName;
    bool variantWorldExists_ = false;

    int screenId_ = kStartScreen;
    bool running_ = false;
    CTeam* userTeam_;
    ControlRects controlRects_{};
    GameSurfaceLayout surface_;
    NavAvailability screenAvailable_{};
    ToolTips toolTips_;
    std::unique_ptr<SurfaceTrace> trace_ = SurfaceTrace::FromEnvironment();
    Rect layoutRect_;
    std::vector<std::string> statusLines_;
    int dayTick_ = 0;  // ticks since the current day began, 0 .. 2 x TicksPerDay() - 1
    DayWork dayWork_{[this](const DayWork::Step& step) { Paused([&step] { step(); }); }};
    DayWork::Clock::duration dayTickBudget_ = DayWork::kTickBudget;

    // The match day, run by the day step: today's competitions and matches,
    // whether the user's team plays and whether its live match is paused.
    CompetitionMask competitionMask_ = 0;
    // The matches belong to their competitions; the list only points.
    std::vector<CMatch*> todaysMatches_;
    uint64_t matchesPlayed_ = 0;
    CMatch* shownMatch_ = nullptr;
    // A copy of the user's match taken before the day is completed, which
    // empties the per-player figures of the match and may retire it; the
    // report page reads them until the user goes on.
    std::unique_ptr<CMatch> reportMatch_;
    MatchDayClock matchClock_;
    bool userPlaysToday_ = false;
    bool figuresAfterUserMatch_ = false;  // the day's figures follow the user's match
    CourtReport court_;
    MatchScreenLayout matchLayout_;
    Bitmap matchPictures_;  // the court and the assistant's switch
    bool matchPaused_ = false;
    ShownCompetition shownCompetition_;
    FigureLists figureLists_;
    int resultsTop_ = 0;
    int tableTop_ = 0;
    int tableLines_ = 0;

    Rect calendarRect_;  // of the last status panel
    // The status panel as the game stands: a new day's is painted in it
    // and revealed from it over the first half of the day.
    StatusPanelPicture statusPanel_;
    // The date whose step painted the panel last, and the next match as it
    // showed it, before the day's sale.
    Date steppedDate_;
    NextMatchContents steppedNextMatch_;
    bool nextPanelPainted_ = false;
    Rect calendarRepainted_;  // what the new day's paint changed of the calendar
    Rect revealed_;  // the strip of the new day's calendar the window shows
};

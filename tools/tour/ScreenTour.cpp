#include "tools/tour/ScreenTour.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/GameView.h"
#include "app/Navigation.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "screens/career/ClubScreen.h"
#include "screens/career/CoachingSkillsScreen.h"
#include "screens/squad/LineupScreen.h"
#include "screens/career/NationalTeamScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/statistics/StatisticsSelection.h"
#include "screens/squad/YearPlanScreen.h"
#include "tools/tour/market/ContractOfferShots.h"
#include "tools/tour/money/DepartmentShots.h"
#include "tools/tour/squad/DevelopmentShots.h"
#include "tools/tour/squad/EventBoxShots.h"
#include "tools/tour/shell/FileBrowserShots.h"
#include "tools/tour/shell/OptionShots.h"
#include "tools/tour/money/FinanceShots.h"
#include "tools/tour/FrameCheck.h"
#include "tools/tour/squad/HospitalShots.h"
#include "tools/tour/career/JobOfferShots.h"
#include "tools/tour/career/CareerShots.h"
#include "tools/tour/statistics/NationInfoShots.h"
#include "tools/tour/editor/CupEditorShots.h"
#include "tools/tour/editor/EditorShots.h"
#include "tools/tour/editor/PersonEditorShots.h"
#include "tools/tour/statistics/SeasonHonoursShots.h"
#include "tools/tour/career/PropertyShots.h"
#include "tools/tour/market/LendPlayerShots.h"
#include "tools/tour/money/LoanShots.h"
#include "tools/tour/career/CalendarShots.h"
#include "tools/tour/career/CoachingSkillShots.h"
#include "tools/tour/career/ManagerCardShots.h"
#include "tools/tour/market/MarketSearchShots.h"
#include "tools/tour/match/MatchPageShots.h"
#include "career/NationalCoachJob.h"
#include "tools/tour/career/PersonalScreenShots.h"
#include "tools/tour/PictureWriter.h"
#include "tools/tour/squad/ResponsibilitiesShots.h"
#include "tools/tour/ScreenContents.h"
#include "tools/tour/editor/PlayerCacheShots.h"
#include "tools/tour/squad/PlayerCardShots.h"
#include "tools/tour/squad/SkillSelectionShots.h"
#include "tools/tour/shell/SoundOptionShots.h"
#include "tools/tour/editor/WorldEditorShots.h"
#include "tools/tour/editor/ContinentEditorShots.h"
#include "tools/tour/editor/WorldCheckShots.h"
#include "tools/tour/market/TransferNegotiationShots.h"
#include "tools/tour/squad/SpecialLineupShots.h"
#include "tools/tour/squad/SquadEvaluationShots.h"
#include "tools/tour/money/StadiumShots.h"
#include "tools/tour/statistics/StatisticsShots.h"
#include "tools/tour/editor/TeamEditorShots.h"
#include "tools/tour/editor/NationEditorShots.h"
#include "tools/tour/editor/LeagueEditorShots.h"
#include "tools/tour/market/TransferMarketShots.h"
#include "tools/tour/squad/TrainingPlanShots.h"
#include "tools/tour/shell/WizardPages.h"
#include "tools/tour/statistics/WorldOverviewShots.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// Navigation button 18 leads to the status panel: "start training week".
constexpr int kStartTrainingWeekButton = kTourStatusPanel - 1;

std::string PictureFile(Size size, int screenId, int button) {
    std::string file = Format("%dx%d/screen%02d", size.width, size.height, screenId);
    if (button >= 0)
        file += Format("-press%02d", button);
    return file + ".png";
}

const std::array<uint32_t, kSubButtonCount>& SubButtonRowOf(int screenId) {
    return g_subButtonTable.at(static_cast<size_t>(g_navGroupOfScreen.at(static_cast<size_t>(screenId))));
}

// The positions of the sub-buttons of the screen's group that select the
// screen (navigation) or else press one of its buttons.
std::vector<int> SubButtonsOf(int screenId, bool navigation) {
    const auto& row = SubButtonRowOf(screenId);
    std::vector<int> positions;
    for (int p = 0; p < kSubButtonCount; ++p) {
        const uint32_t entry = row.at(static_cast<size_t>(p));
        const SubButton button = DecodeSubButton(entry);
        if (entry != 0 && button.screen == screenId && (navigation ? button.navigation : button.action))
            positions.push_back(p);
    }
    return positions;
}

// The cut texts as the tour names them, each once, in code page 1252.
std::vector<std::string> CutTextLines(const std::vector<CutText>& cuts) {
    std::vector<std::string> lines;
    for (const CutText& cut : cuts) {
        std::string line = Utf8ToCp1252(DescribeCutText(cut));
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(std::move(line));
    }
    return lines;
}

// The tour over one window. It clicks as the user would, through the window
// system, which paints the window afterwards when a handler asked for it.
class Tour {
public:
    explicit Tour(const TourSettings& settings)
        : settings_(settings), game_(settings.window), writer_(settings.outFolder) {}

    TourResult Run();

private:
    void TakePictures();
    CGameView& View() { return game_.View(); }
    void Resize(Size size);
    void Click(Point p);
    void ClickNav(int button) { Click(View().SurfaceLayout().navRects.at(static_cast<size_t>(button)).Center()); }
    void ClickSub(int position) {
        Click(View().SurfaceLayout().subButtonRects.at(static_cast<size_t>(position)).Center());
    }
    bool Reach(int screenId);
    void ShowScreen(Size size, int screenId);
    void ShowNationalTeam(Size size);
    void ShowAutoLineup(Size size);
    void ShowPlayerValues(Size size);
    void ShowYearPlan(Size size);
    void ShowClubGraphs(Size size);
    void ShowCoachingSkillRows(Size size);
    void ShowStatusPanel(Size size);
    bool RunToUserScreens();
    bool ListWithoutClub(std::initializer_list<int> tourIds);
    bool RunToLiveMatch(bool userPlays);
    bool RunToMatchReport();
    bool RunToCupFigures();
    bool ShowLeagueDay();
    void ShowMatchScreen(int tourId);
    void ShowMatchDetails();
    void ShowWizard(Size size);
    void ShowDialogs(Size size);
    TourShot& Shoot(Size size, int screenId, int button = -1);
    bool WaitOutStartPicture();
    void AppendBoxes(std::vector<std::string>& boxes, const char* answer);
    void Stop(const char* why);

    const TourSettings& settings_;
    // Hears every text the window and its dialogs cut, from the start.
    TextCutWatch cutWatch_;
    HeadlessGameWindow game_;
    TourResult result_;
    PictureWriter writer_;
};

// The shots are kept when the tour stops early.
TourResult Tour::Run() {
    TakePictures();
    for (const size_t id : writer_.Finish()) {
        TourShot& shot = result_.shots.at(id);
        shot.failure = "cannot write " + (settings_.outFolder / shot.file).string();
    }
    return result_;
}

void Tour::TakePictures() {
    if (!game_.Error().empty()) {
        result_.error = game_.Error();
        return;
    }
    result_.club = HeadlessGameWindow::ClubToManage(View().World(), settings_.club);
    if (result_.club.empty()) {
        result_.error = "no club of the world is called '" + settings_.club + "'";
        return;
    }
    game_.System().ShowMainWindow(View());
    if (!WaitOutStartPicture())
        return Stop("the start picture did not go");
    for (Size size : settings_.sizes) {
        Resize(size);
        Shoot(size, kTourStartScreen);
        ShowWizard(size);
    }
    if (!game_.StartNewGame(result_.club, settings_.seed)) {
        result_.error = game_.Error();
        return;
    }
    for (int day = 0; day < settings_.days; ++day)
        if (!game_.RunDay())
            return Stop("a day did not end");
    if (!RunToUserScreens())
        return Stop("the game did not stop for the user");
    TakeLoanAndInvestment(game_);
    for (Size size : settings_.sizes) {
        Resize(size);
        for (int screenId = kFirstScreenId; screenId < kScreenNationalTeam; ++screenId)
            ShowScreen(size, screenId);
        ShowNationalTeam(size);
        ShowDialogs(size);
    }
    // Each size's status panel after the game stopped again, since the
    // running game takes no click on the navigation.
    for (Size size : settings_.sizes) {
        if (!RunToUserScreens())
            return Stop("the game did not stop for the user");
        Resize(size);
        ShowStatusPanel(size);
    }
    for (const bool userPlays : {true, false}) {
        if (!RunToLiveMatch(userPlays)) {
            if (userPlays && ListWithoutClub({kTourLiveMatch, kTourLiveDetails, kTourHalfTime, kTourMatchReport, kTourMatchFigures}))
                continue;
            return Stop(userPlays ? "the user's match did not come" : "no day of other matches came");
        }
        ShowMatchScreen(userPlays ? kTourLiveMatch : kTourOtherResults);
        if (userPlays)
            ShowMatchDetails();
        if (userPlays && !RunToMatchReport())
            return Stop("the user's match left no report");
        if (userPlays) {
            ShowMatchScreen(kTourMatchReport);
            game_.GoOnFromMatchDay();
            if (!View().ShowsMatchDayFigures())
                return Stop("the match day's figures did not show");
            ShowMatchScreen(kTourMatchFigures);
            game_.GoOnFromMatchDay();
        }
    }
    if (!RunToCupFigures())
        return Stop("no cup's day showed its figures");
    ShowMatchScreen(kTourCupFigures);
    game_.GoOnFromMatchDay();
    if (!ShowLeagueDay() && !ListWithoutClub({kTourLiveLeague, kTourLeagueFigures}))
        return Stop("no league match of the user's came");
}

// A manager dismissed on the way has no match of his own to show: its
// pages are listed as not available, which fails nothing.
bool Tour::ListWithoutClub(std::initializer_list<int> tourIds) {
    if (g_manager.HasClub())
        return false;
    for (const int tourId : tourIds)
        for (Size size : settings_.sizes) {
            TourShot shot;
            shot.size = size;
            shot.screenId = tourId;
            shot.warning = "the manager has no club, so no match of his";
            result_.shots.push_back(std::move(shot));
        }
    return true;
}

// Time runs until the game stops with the user's screens; a match day's
// report or figures page on the way, which waits for a click as well, is
// left by its continue control, as the player goes on from it.
bool Tour::RunToUserScreens() {
    constexpr int kStops = 200;
    for (int stop = 0; stop < kStops; ++stop) {
        if (!game_.RunUntilStopped())
            return false;
        if (!View().Running())
            return true;
        game_.GoOnFromMatchDay();
    }
    return false;
}

// The user's matches are played until one of his league's is live; its
// table of the day is shown, and the day's figures after the match.
bool Tour::ShowLeagueDay() {
    constexpr int kUserMatches = 12;
    CGameView& view = View();
    for (int match = 0; match < kUserMatches; ++match) {
        if (!RunToLiveMatch(true))
            return false;
        const bool league = view.CompetitionOnScreen().league != nullptr;
        if (league)
            ShowMatchScreen(kTourLiveLeague);
        for (int tick = 0; tick < HeadlessGameWindow::kTickLimit && view.Running() &&
                           view.ScreenId() <= CGameView::kMatchScreen;
             ++tick) {
            if (view.WaitsForUserMatch())
                view.StartUserMatch();
            game_.System().AdvanceTime(CGameView::kMatchTickMs);
        }
        if (view.ShowsMatchReport())
            game_.GoOnFromMatchDay();
        if (league && view.ShowsMatchDayFigures()) {
            ShowMatchScreen(kTourLeagueFigures);
            game_.GoOnFromMatchDay();
            return true;
        }
    }
    return false;
}

// Every day of matches shows its figures until one shows a cup's; the
// options are the user's again afterwards.
bool Tour::RunToCupFigures() {
    constexpr int kStops = 200;
    CGameView& view = View();
    const uint32_t options = view.State().options;
    view.State().options = (options & ~(kOtherDaysMask << kOtherDaysShift)) | kOtherDaysResults << kOtherDaysShift;
    bool found = false;
    for (int stop = 0; stop < kStops && !found; ++stop) {
        if (!game_.RunUntilStopped())
            break;
        found = view.ShowsMatchDayFigures() && view.CompetitionOnScreen().IsCup();
        if (!found && !game_.RunDay())
            break;
    }
    view.State().options = options;
    return found;
}

// The user's live match is played to its end, started again after each
// break, until its report page waits for a click; the first break is shown.
bool Tour::RunToMatchReport() {
    CGameView& view = View();
    bool halfTimeShown = false;
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit && !view.ShowsMatchReport(); ++tick) {
        if (view.WaitsForUserMatch() && !halfTimeShown) {
            ShowMatchScreen(kTourHalfTime);
            halfTimeShown = true;
        }
        if (view.WaitsForUserMatch())
            view.StartUserMatch();
        game_.System().AdvanceTime(CGameView::kMatchTickMs);
    }
    return view.ShowsMatchReport();
}

// Days run on until a match day is shown live, the user's own or one of
// other matches; the user's match is started with the assistant's lineup
// and played into the first half, the other day a little way. A manager
// without a club waits for his match no longer.
bool Tour::RunToLiveMatch(bool userPlays) {
    constexpr int kLiveMatchUnits = 1200;
    constexpr int kOtherDayUnits = 300;
    HeadlessWindowSystem& system = game_.System();
    CGameView& view = View();
    const auto startUserMatch = [&] {
        g_manager.club->AutoLineup(true);
        view.StartUserMatch();
    };
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit; ++tick) {
        const bool otherDayLive = view.Running() && view.ScreenId() == CGameView::kMatchScreen && !view.ShownMatch();
        if (userPlays ? view.WaitsForUserMatch() || !g_manager.HasClub() : otherDayLive)
            break;
        if (view.WaitsForUserMatch())
            startUserMatch();
        else if (view.ShowsMatchReport() || view.ShowsMatchDayFigures())
            game_.GoOnFromMatchDay();
        else if (!view.Running())
            view.LetTimeRun();
        system.AdvanceTime(CGameView::kDayTickMs);
    }
    if (userPlays) {
        if (!view.WaitsForUserMatch())
            return false;
        startUserMatch();
    }
    const int units = userPlays ? kLiveMatchUnits : kOtherDayUnits;
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit && view.MatchClock().Time() < units; ++tick)
        system.AdvanceTime(CGameView::kMatchTickMs);
    return view.ScreenId() == CGameView::kMatchScreen;
}

void Tour::ShowMatchScreen(int tourId) {
    for (Size size : settings_.sizes) {
        Resize(size);
        Shoot(size, tourId);
    }
}

// "show details" is clicked on the live match, which plays on a little
// so that the court shows the players of an action; the user's options
// are his again afterwards.
void Tour::ShowMatchDetails() {
    constexpr int kDetailTicks = 40;
    CGameView& view = View();
    const uint32_t options = view.State().options;
    Click(view.MatchLayout().controls[kMatchShowDetails].Center());
    for (int tick = 0; tick < kDetailTicks && view.ScreenId() == CGameView::kMatchScreen; ++tick)
        game_.System().AdvanceTime(CGameView::kMatchTickMs);
    ShowMatchScreen(kTourLiveDetails);
    view.State().options = options;
}

void Tour::Stop(const char* why) {
    result_.error = Format("%s (game date %02d.%02d.%d)", why, g_gameDate.Day(), g_gameDate.Month(), g_gameDate.Year());
}

// The start picture goes by itself after a few seconds, as the user waits.
bool Tour::WaitOutStartPicture() {
    for (int tick = 0; tick <= CStartPictureDlg::kLastTick + 1 && View().StartPicture().IsVisible(); ++tick)
        game_.System().AdvanceTime(CStartPictureDlg::kTickMs);
    return !View().StartPicture().IsVisible();
}

void Tour::Resize(Size size) {
    View().MoveWindow(Rect{0, 0, size.width, size.height});
    game_.System().Refresh();
}

// A picture holds the texts cut since the last click before it: what was
// painted earlier was shown by a picture before, or is painted over.
void Tour::Click(Point p) {
    cutWatch_.Take();
    const Point at = View().ClientToScreen(p);
    game_.System().Deliver(InputEvent::Down(at));
    game_.System().Deliver(InputEvent::Up(at));
    game_.System().Refresh();
}

// The bar button of the screen's group first, then a sub-button of the
// group that selects the screen, then one that presses its buttons (the
// pool of players is shown by its first page's button).
bool Tour::Reach(int screenId) {
    const int group = g_navGroupOfScreen.at(static_cast<size_t>(screenId));
    ClickNav(g_navGroupButton.at(static_cast<size_t>(group)));
    if (View().ScreenId() == screenId)
        return true;
    if (g_navGroupOfScreen.at(static_cast<size_t>(View().ScreenId())) != group)
        return false;
    for (const bool navigation : {true, false}) {
        for (const int p : SubButtonsOf(screenId, navigation)) {
            ClickSub(p);
            if (View().ScreenId() == screenId)
                return true;
        }
    }
    return false;
}

// The screen, then each page its sub-buttons press, each from the screen
// as it is reached.
void Tour::ShowScreen(Size size, int screenId) {
    game_.Boxes().ClearRecords();
    if (!Reach(screenId)) {
        TourShot shot;
        shot.size = size;
        shot.screenId = screenId;
        if (View().ScreenAvailable().at(static_cast<size_t>(screenId - 1)))
            shot.failure = "the screen is available, but no click leads to it";
        AppendBoxes(shot.boxes, "OK");
        result_.shots.push_back(std::move(shot));
        return;
    }
    AppendBoxes(Shoot(size, screenId).boxes, "OK");
    const auto& row = SubButtonRowOf(screenId);
    for (const int p : SubButtonsOf(screenId, false)) {
        const SubButton button = DecodeSubButton(row.at(static_cast<size_t>(p)));
        game_.Boxes().ClearRecords();
        const bool reached = Reach(screenId);
        // He does not resign from the national team lent to him.
        const bool declined = screenId == kScreenNationalTeam && button.button == kResignButton;
        if (declined)
            game_.Boxes().Script(ModalAnswer::Cancel());
        ClickSub(p);
        TourShot& shot = Shoot(size, screenId, button.button);
        shot.label = g_navLabels.at(static_cast<size_t>(button.label));
        AppendBoxes(shot.boxes, declined ? "Cancel" : "OK");
        if (!reached)
            shot.failure = "the screen could not be reached again before its button";
    }
    if (screenId == kScreenLineup)
        ShowAutoLineup(size);
    if (screenId == kScreenStatistics)
        ShowPlayerValues(size);
    if (screenId == kScreenYearPlanning)
        ShowYearPlan(size);
    if (screenId == kScreenClub)
        ShowClubGraphs(size);
    if (screenId == kScreenSkills)
        ShowCoachingSkillRows(size);
}

// The new game's manager coaches no national team: his nation's is lent to
// him for its screen, at the salary of his level, and taken back after.
// Its squad is the world's choice, which "select best players
// automatically" makes again. A manager without a nation has no team to
// lend: the screen is listed as not available.
void Tour::ShowNationalTeam(Size size) {
    if (!g_manager.nation) {
        TourShot shot;
        shot.size = size;
        shot.screenId = kScreenNationalTeam;
        shot.warning = "the manager has no nation, so no national team to lend him";
        result_.shots.push_back(std::move(shot));
        return;
    }
    CTeam* const before = g_manager.nationalTeam;
    const int32_t salaryBefore = g_manager.nationalCoachSalary;
    g_manager.nationalTeam = &g_manager.nation->nationalTeam;
    g_manager.nationalCoachSalary = static_cast<int32_t>(NationalCoachSalary(g_manager.coachingLevel));
    View().Relayout();
    ShowScreen(size, kScreenNationalTeam);
    g_manager.nationalTeam = before;
    g_manager.nationalCoachSalary = salaryBefore;
    View().Relayout();
    Reach(kScreenGameMenu);
}

// A new game's lineup may be empty: "auto" fills it, so that the lineup
// and tactics screens show the squad on the court.
void Tour::ShowAutoLineup(Size size) {
    if (!Reach(kScreenLineup))
        return;
    const Rect& autoButton = g_screenButtonRects.at(kAutoLineupButton);
    if (autoButton.IsEmpty())
        return;
    Click(autoButton.Center());
    Shoot(size, kScreenLineup, kAutoLineupButton).label = "auto";
}

// A new game's players have no matches yet: the teams page's table is shown
// once more on its page of the players' values, the fourth entry of the
// third list, clicked in the middle of its row.
void Tour::ShowPlayerValues(Size size) {
    constexpr int kValuesPage = 3;
    constexpr int kListRows = 8;  // the heading and seven entries
    constexpr int kMarginDivisor = 20;
    const auto& row = SubButtonRowOf(kScreenStatistics);
    const auto teams = std::find_if(row.begin(), row.end(), [](uint32_t entry) {
        return entry != 0 && DecodeSubButton(entry).button == kFirstStatisticsPageButton + kStatisticsTeamsPage;
    });
    if (teams == row.end() || !Reach(kScreenStatistics))
        return;
    ClickSub(static_cast<int>(teams - row.begin()));
    const Rect box = g_screenButtonRects.at(kFirstSelectionList + 2);
    const int margin = box.Width() / kMarginDivisor;
    const int rowHeight = (box.Height() - 2 * margin) / kListRows;
    const int shownRow = kValuesPage - g_statisticsSelections.at(2).first + 1;
    Click({box.Center().x, box.top + margin + shownRow * rowHeight + rowHeight / 2});
    Shoot(size, kScreenStatistics, kFirstSelectionList + 2).label = g_playerStatPageNames[kValuesPage];
}

// A new game's plan is empty: the current week is selected and given the
// first plan, and the assistant coach, when the club has one, fills the
// rest of the season.
void Tour::ShowYearPlan(Size size) {
    constexpr int kFirstPlan = 1;
    if (!Reach(kScreenYearPlanning))
        return;
    const Rect& table = g_screenListRect;
    const int row = (std::max(GetCurrentSeasonWeek(), 1) - 1) % kWeeksPerPlanPage;
    Click({table.Center().x, table.top + table.Height() * (2 * row + 1) / (2 * kWeeksPerPlanPage)});
    Click(g_screenButtonRects.at(kFirstPlan).Center());
    std::string label = WeekPlanName(kFirstPlan);
    if (!g_planAssistantButtonRect.IsEmpty()) {
        Click(g_planAssistantButtonRect.Center());
        label += ", assistant coach";
    }
    Shoot(size, kScreenYearPlanning, kFirstPlan).label = label;
}

// The club screen's last three charts, scrolled to by a click at the right
// end of the scroll bar's track; a click at its left end scrolls back, so
// the next size starts with the first charts again.
void Tour::ShowClubGraphs(Size size) {
    if (!Reach(kScreenClub))
        return;
    const Rect track = g_screenButtonRects.at(kClubGraphsTrack);
    if (track.IsEmpty())
        return;
    Click({track.right - 1, track.Center().y});
    Shoot(size, kScreenClub, kClubGraphsTrack).label = Format("charts from %d on", g_clubGraphScroll);
    Click({track.left, track.Center().y});
}

// A new game's manager holds no coaching skill: the skills screen is taken
// with one, three and five of the cards' panel (`screen11-pressNN.png`,
// NN the count), the five scrolled by one, with a group at rest and
// progress in the others; the manager is put back afterwards.
void Tour::ShowCoachingSkillRows(Size size) {
    constexpr int kScrolledCount = 5;
    if (!Reach(kScreenSkills))
        return;
    CManager& m = g_manager;
    auto own = std::move(m.coachingSkills);
    const int scroll = m.skillScroll;
    const auto targets = m.skillGroupLevel;
    const auto progress = m.skillGroupProgress;
    m.skillGroupLevel[2] = 0;
    m.skillGroupProgress = {1, 3, 2, 2, 4, 1};
    for (const int count : {1, 3, kScrolledCount}) {
        m.coachingSkills = ShownCoachingSkills(static_cast<size_t>(count));
        m.skillScroll = count == kScrolledCount ? 1 : 0;
        View().Invalidate();
        game_.System().Refresh();
        Shoot(size, kScreenSkills, count).label = Format("%d coaching skills", count);
    }
    m.coachingSkills = std::move(own);
    m.skillScroll = scroll;
    m.skillGroupLevel = targets;
    m.skillGroupProgress = progress;
    View().Invalidate();
    game_.System().Refresh();
}

// The new-game wizard's pages over the start screen, before the tour's own
// game starts.
void Tour::ShowWizard(Size size) {
    WizardPictures pictures = TakeWizardPages(View());
    // The pages are painted in one go: the first holds what they cut.
    std::vector<std::string> cutTexts = CutTextLines(cutWatch_.Take());
    for (int page = 0; page < CNewGameDlg::kPageCount; ++page) {
        TourShot shot;
        shot.size = size;
        shot.cutTexts = std::exchange(cutTexts, {});
        shot.screenId = kTourStartScreen;
        shot.dialog = Format("new game, page %d: %s", page, CNewGameDlg::PageTitle(page));
        if (pictures[page].IsEmpty()) {
            shot.failure = "the wizard did not show the page";
        } else {
            shot.file = Format("%dx%d/screen00-newgame%d.png", size.width, size.height, page);
            writer_.Write(std::move(pictures[page]), shot.file, result_.shots.size());
        }
        result_.shots.push_back(std::move(shot));
    }
}

// "start training week": a question about an empty training week is
// answered Cancel, so that time runs.
void Tour::ShowStatusPanel(Size size) {
    std::vector<std::string> boxes;
    game_.Boxes().ClearRecords();
    game_.Boxes().SetDefaultAnswer(ModalAnswer::Cancel());
    ClickNav(kStartTrainingWeekButton);
    game_.Boxes().SetDefaultAnswer(ModalAnswer::Ok());
    AppendBoxes(boxes, "Cancel");
    // The status panel is taken in the last tick of the new day's reveal,
    // before the day's weekly report can stop the game again.
    game_.System().AdvanceTime(static_cast<uint64_t>(View().TicksPerDay() - 1) * CGameView::kDayTickMs);
    game_.System().Refresh();
    AppendBoxes(boxes, "OK");
    TourShot& shot = Shoot(size, kTourStatusPanel);
    shot.boxes = std::move(boxes);
    if (shot.failure.empty() && (!View().Running() || View().ScreenId() != kTourStatusPanel))
        shot.failure = "starting the training week did not let time run";
}

// The dialogs over the screen the window shows last. Each set of dialogs
// is painted in one go: its first picture holds what the set cut.
void Tour::ShowDialogs(Size size) {
    HeadlessGameWindow& g = game_;
    const std::filesystem::path& shipped = settings_.window.pictureFolder;
    const std::vector<std::function<std::vector<DialogPicture>()>> sets = {
        [&] { return ShowFileBrowser(g); },         [&] { return ShowSpecialLineup(g); },
        [&] { return ShowResponsibilities(g); },    [&] { return ShowHospital(g); },
        [&] { return ShowPlayerCards(g); },         [&] { return ShowSkillSelections(g); },
        [&] { return ShowTrainingPlan(g); },        [&] { return ShowSquadEvaluation(g); },
        [&] { return ShowTransferMarket(g); },      [&] { return ShowMarketSearches(g); },
        [&] { return ShowLendPlayer(g); },          [&] { return ShowPlayerDevelopment(g); },
        [&] { return ShowMatchPages(g); },          [&] { return ShowFinanceDialogs(g); },
        [&] { return ShowStadiumPlans(g); },        [&] { return ShowPersonalScreen(g); },
        [&] { return ShowCalendarDays(g); },        [&] { return ShowStatisticsPages(g); },
        [&] { return ShowWorldOverviews(g); },      [&] { return ShowDepartmentDialogs(g); },
        [&] { return ShowEventBoxes(g); },          [&] { return ShowLoans(g); },
        [&] { return ShowTransferNegotiation(g); }, [&] { return ShowContractOffers(g); },
        [&] { return ShowManagerCards(g); },        [&] { return ShowCoachingSkills(g); },
        [&] { return ShowJobOffers(g); },           [&] { return ShowSeasonHonours(g); },
        [&] { return ShowNationInfo(g); },          [&] { return ShowPropertyDialog(g); },
        [&] { return ShowCareer(g); },              [&] { return ShowOptionDialogs(g); },
        [&] { return ShowSoundOptions(g, shipped); }, [&] { return ShowPlayerCache(g); },
        [&] { return ShowWorldEditor(g); },         [&] { return ShowContinentEditor(g); },
        [&] { return ShowWorldCheck(g); },          [&] { return ShowTeamEditor(g); },
        [&] { return ShowLeagueEditor(g); },        [&] { return ShowNationEditor(g); },
        [&] { return ShowEditorDialogs(g); },       [&] { return ShowPersonEditor(g); },
        [&] { return ShowCupEditors(g); },
    };
    for (const auto& show : sets) {
        std::vector<DialogPicture> dialogs = show();
        if (dialogs.empty())
            continue;
        std::vector<std::string> cutTexts = CutTextLines(cutWatch_.Take());
        for (DialogPicture& dialog : dialogs) {
            TourShot shot;
            shot.size = size;
            shot.screenId = View().ScreenId();
            shot.dialog = dialog.name;
            shot.file = Format("%dx%d/dialog-%s.png", size.width, size.height, dialog.file.c_str());
            shot.cutTexts = std::exchange(cutTexts, {});
            writer_.Write(std::move(dialog.picture), shot.file, result_.shots.size());
            result_.shots.push_back(std::move(shot));
        }
    }
}

TourShot& Tour::Shoot(Size size, int screenId, int button) {
    TourShot shot;
    shot.size = size;
    shot.screenId = screenId;
    shot.button = button;
    shot.file = PictureFile(size, screenId, button);
    const int shown = View().ScreenId();
    if (shown != screenId)
        shot.shownScreen = shown;
    writer_.Write(View().Surface(), shot.file, result_.shots.size());
    shot.cutTexts = CutTextLines(cutWatch_.Take());
    if (!View().Running() && shown >= kFirstScreenId && shown <= kLastScreenId) {
        shot.onlyFrame = ShowsOnlyItsFrame(View().Surface(), View().SurfaceLayout().screenArea, shown);
        if (shot.onlyFrame && ScreenHasContents(shown))
            shot.failure = "the screen paints nothing but its frame";
        if (!shot.onlyFrame && !ScreenHasContents(shown))
            shot.warning = "not its frame, though the screen has no contents of its own (a stale picture, or a "
                           "screen missing from the table of screens with contents)";
    }
    result_.shots.push_back(std::move(shot));
    return result_.shots.back();
}

void Tour::AppendBoxes(std::vector<std::string>& boxes, const char* answer) {
    for (const ModalRecord& box : game_.Boxes().Records())
        boxes.push_back(box.kind + " \"" + box.title + "\": " + answer);
    game_.Boxes().ClearRecords();
}

}  // namespace

bool TourResult::Failed() const {
    if (!error.empty())
        return true;
    for (const TourShot& shot : shots)
        if (!shot.failure.empty() || !shot.cutTexts.empty())
            return true;
    return false;
}

TourResult RunScreenTour(const TourSettings& settings) { return Tour(settings).Run(); }

std::string TourScreenName(int screenId) {
    if (screenId == kTourStartScreen)
        return "start screen";
    if (screenId >= kFirstScreenId && screenId <= kLastScreenId)
        return g_navLabels.at(static_cast<size_t>(screenId - 1));
    if (screenId == kTourStatusPanel)
        return g_navTooltips.at(static_cast<size_t>(kTourStatusPanel - 1));
    if (screenId == kTourLiveMatch)
        return "live match";
    if (screenId == kTourOtherResults)
        return "other matches of the day";
    if (screenId == kTourMatchReport)
        return "report of the user's match";
    if (screenId == kTourMatchFigures)
        return "match day figures";
    if (screenId == kTourHalfTime)
        return "half-time break";
    if (screenId == kTourCupFigures)
        return "match day figures of a cup";
    if (screenId == kTourLiveLeague)
        return "live match of the league";
    if (screenId == kTourLeagueFigures)
        return "match day figures of a league";
    if (screenId == kTourLiveDetails)
        return "live match with details";
    return {};
}

#include "app/GameGlobals.h"
#include "app/GameView.h"
#include "app/WorldFileBoxes.h"
#include "career/ManagerStart.h"
#include "platform/BinaryFile.h"
#include "screens/career/CalendarScreen.h"
#include "screens/shell/NewGameDlg.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/Training.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

bool CGameView::AssignManagerTeams(WorldRef club, WorldRef nationalTeam) {
    return ::AssignManagerTeams(*world_, club, nationalTeam);
}

bool CGameView::PlaceManagerAtClub(const std::string& clubName) {
    WorldRef club = kRefNotFound;
    if (!clubName.empty()) {
        VisitClubs(*world_, [&](CNation&, CLeague&, CTeam& team) {
            if (team.name == clubName && club == kRefNotFound)
                club = world_->GetTeamRef(&team);
        });
        if (club == kRefNotFound)
            return false;
    }
    ClearGame();
    SetDateBeforeTheGame();
    StartManagerCareer(*world_, club, 0);
    return true;
}

// The game before may have left its manager, its calendar, its week plans,
// its rates and the places of its screens behind, and pointers into a world
// that is gone; a new game would play on from them. The fresh manager is
// this window's again.
void CGameView::ClearGame() {
    ResetGameGlobals();
    dayWork_.Clear();
    running_ = false;
    userTeam_ = &g_noClubTeam;
    statusLines_.clear();
    competitionMask_ = 0;
    todaysMatches_.clear();
    shownMatch_ = nullptr;
    reportMatch_.reset();
    userPlaysToday_ = false;
    shownCompetition_ = {};
    steppedDate_ = Date{};
    PublishMembers();
}

void CGameView::BeginNewGame() {
    userTeam_ = g_manager.club ? g_manager.club : &g_noClubTeam;
    world_->PrepareNewGame();
    g_manager.LoadClubLogo();
    layoutRect_ = Rect{};
    screenId_ = userTeam_ == &g_noClubTeam ? kNoClubScreen : kTeamScreen;
    world_->StartNewSeason();
    // The game begins on its season's first Monday, whose week the day step
    // records only on the move onto it: its first week is recorded here.
    g_manager.RecordWeek(GetCurrentSeasonWeek());
    g_shownMonth = g_gameDate.Month();
    userTeam_ = world_->FindNextUserMatch();
    music_.Play(GameMusic::kFolderList, false, true);
    g_statisticsPage = 0;
    Invalidate();
}

// A world file that is gone, cannot be read or holds no club gives no game.
void CGameView::StartNewGame() {
    ClearGame();
    world_->Clear();
    std::unique_ptr<DiskFile> file = DiskFile::OpenRead(WorldFilePath(), CWorld::kLongestFile);
    if (!file || !world_->Read(*file, 0) || !HasAnyClub(*world_)) {
        TellWorldUnreadable(worldFileName_);
        world_->Clear();
        return;
    }
    SetDateBeforeTheGame();
    CNewGameDlg wizard;
    if (wizard.Open(*world_))
        BeginNewGame();
    Invalidate();
}

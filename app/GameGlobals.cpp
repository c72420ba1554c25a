/*
 * Puts every global of a game back to its state before a first game by calling each module's reset
 * in turn, then gives the no-club team its defence system and clears the match-day flag directly.
 */
#include "app/GameGlobals.h"

#include <cstdint>

#include "editor/EditContext.h"
#include "engine/MatchContext.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "engine/SeasonCalendar.h"
#include "finance/InterestRates.h"
#include "screens/squad/PlayerCardDlg.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/LineupSlots.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "world/Continent.h"
#include "world/DummyPlayer.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

// Wherever the no-club team stands in for a team, it defends in the first
// system.
constexpr uint8_t kNoClubDefenceSystem = 1;

}  // namespace

void ResetGameGlobals() {
    ResetGameDate();
    ResetNoClubTeam();
    // Set after ResetNoClubTeam, so this is the value the team keeps.
    g_noClubTeam.defenceSystem = kNoClubDefenceSystem;
    ResetDummyPlayer();
    ResetNationRankOrder();
    ResetStandingsOrder();
    ResetManager();

    ResetDayCodes();
    ResetMatchContext();
    ClearMatchReport();
    // The match-day flag has no reset of its own and is cleared here.
    g_matchDayStarted = false;
    ResetMatchSheet();
    ResetTrainingWeek();
    ResetFreeWeekPlans();
    ResetWeekPlanNames();
    ResetInterestRates();
    ResetEditContext();

    ResetScreenState();
    ResetPlayerCardMode();
    ResetStatisticsSelections();
}

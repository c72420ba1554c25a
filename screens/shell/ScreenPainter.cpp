/*
 * Routes CTeam's screen painting and mouse input to the per-screen functions by screen id.
 * DrawScreen paints the frame on a full paint and then the screen's contents. Clicks, wheel rows,
 * moves and button-ups go to the screen that handles them. Player drags happen only on the three
 * court screens: a click there may start a drag, a move moves its picture, and a button-up ends it
 * before the screen takes the drop. The handlers rely on the rectangles and lists that the last
 * paint left in ScreenState.
 */
#include "platform/DeviceContext.h"
#include "screens/career/CalendarScreen.h"
#include "screens/career/ClubScreen.h"
#include "screens/career/CoachingSkillsScreen.h"
#include "screens/squad/DefenceTacticsScreen.h"
#include "screens/squad/DragPicture.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/squad/IndividualSkillsScreen.h"
#include "screens/squad/LineupScreen.h"
#include "screens/money/LoansScreen.h"
#include "screens/career/NationalTeamScreen.h"
#include "screens/squad/OffenceTacticsScreen.h"
#include "screens/career/PersonalScreen.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/money/StadiumScreen.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/career/WeekOverviewScreen.h"
#include "screens/squad/WeekPlanningScreen.h"
#include "screens/money/YearOverviewScreen.h"
#include "screens/squad/YearPlanScreen.h"
#include "world/Team.h"

namespace {

// True for 1-18, the ids that have a frame and a case below.
bool IsScreen(int screenId) { return screenId >= kFirstScreenId && screenId <= kLastScreenId; }

// The screens on which players are dragged.
bool IsCourtScreen(int screenId) { return screenId >= kScreenLineup && screenId <= kScreenOffenceTactics; }

}  // namespace

// Every screen stands on its frame; the screens' own contents are painted
// over it by their cases as they come.
void CTeam::DrawScreen(const Rect& rect, int screenId, DeviceContext& dc, bool full) {
    // An unknown id paints nothing, not even the frame.
    if (!IsScreen(screenId))
        return;
    // The whole paint runs inside one saved state, so a screen's pen, font or clip settings end
    // here.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    // A partial paint (full false) draws over the frame the last full paint left; each screen
    // decides what it repaints in that case.
    if (full)
        DrawScreenFrame(dc, rect, screenId);
    switch (screenId) {
    case kScreenLineup:
        DrawLineupScreen(*this, dc, rect, full);
        break;
    case kScreenDefenceTactics:
        DrawDefenceTacticsScreen(*this, dc, rect, full);
        break;
    case kScreenOffenceTactics:
        DrawOffenceTacticsScreen(*this, dc, rect, full);
        break;
    case kScreenYearPlanning:
        DrawYearPlanScreen(*this, dc, rect, full);
        break;
    case kScreenWeekPlanning:
        DrawWeekPlanningScreen(*this, dc, rect, full);
        break;
    case kScreenIndividual:
        DrawIndividualSkillsScreen(*this, dc, rect, full);
        break;
    case kScreenYearOverview:
        DrawYearOverviewScreen(*this, dc, rect, full);
        break;
    case kScreenSituation:
        DrawLoansScreen(*this, dc, rect, full);
        break;
    case kScreenContracts:
        DrawPlayerPoolScreen(*this, dc, rect, full);
        break;
    case kScreenStadium:
        DrawStadiumScreen(*this, dc, rect, full);
        break;
    case kScreenSkills:
        // The coaching skills screen gets no team.
        DrawCoachingSkillsScreen(dc, rect, full);
        break;
    case kScreenClub:
        DrawClubScreen(*this, dc, rect, full);
        break;
    case kScreenPersonal:
        DrawPersonalScreen(*this, dc, rect, full);
        break;
    case kScreenCalendar:
        DrawCalendarScreen(*this, dc, rect, full);
        break;
    case kScreenWeekOverview:
        DrawWeekOverviewScreen(dc, rect, full);
        break;
    case kScreenStatistics:
        DrawStatisticsScreen(*this, dc, rect, full);
        break;
    case kScreenGameMenu:
        DrawGameMenu(dc, rect, full);
        break;
    case kScreenNationalTeam:
        DrawNationalTeamScreen(dc, rect, full);
        break;
    default:
        break;
    }
    dc.Restore(saved);
}

// A click that no screen takes changes nothing, and a repaint after it
// would be a full one.
bool CTeam::OnScreenLButtonDown(Point p, int screenId, bool* redrawBackground) {
    // Each case returns whether its screen took the click and sets *redrawBackground itself. The
    // week overview (15) has no case and falls to the default.
    switch (screenId) {
    case kScreenLineup:
        return OnLineupClick(*this, p, redrawBackground);
    case kScreenDefenceTactics:
        return OnDefenceTacticsClick(*this, p, redrawBackground);
    case kScreenOffenceTactics:
        return OnOffenceTacticsClick(*this, p, redrawBackground);
    case kScreenYearPlanning:
        return OnYearPlanClick(*this, p, redrawBackground);
    case kScreenWeekPlanning:
        return OnWeekPlanningClick(*this, p, redrawBackground);
    case kScreenIndividual:
        return OnIndividualSkillsClick(*this, p, redrawBackground);
    case kScreenYearOverview:
        return OnYearOverviewClick(*this, p, redrawBackground);
    case kScreenSituation:
        return OnLoansScreenClick(*this, p, redrawBackground);
    case kScreenContracts:
        return OnPlayerPoolClick(*this, p, redrawBackground);
    case kScreenStadium:
        return OnStadiumScreenClick(*this, p, redrawBackground);
    case kScreenSkills:
        return OnCoachingSkillsScreenClick(*this, p, redrawBackground);
    case kScreenClub:
        return OnClubScreenClick(*this, p, redrawBackground);
    case kScreenPersonal:
        return OnPersonalScreenClick(p, redrawBackground);
    case kScreenCalendar:
        return OnCalendarClick(p, redrawBackground);
    case kScreenStatistics:
        return OnStatisticsClick(p, redrawBackground);
    case kScreenGameMenu:
        return OnGameMenuClick(p, redrawBackground);
    case kScreenNationalTeam:
        return OnNationalTeamClick(p, redrawBackground);
    default:
        *redrawBackground = true;
        return false;
    }
}

bool CTeam::OnScreenMouseWheel(Point p, int rows, int screenId) {
    // Only the screens listed here scroll; every other id ignores the wheel and returns false.
    switch (screenId) {
    case kScreenLineup:
        return OnLineupWheel(*this, p, rows);
    case kScreenIndividual:
        return OnIndividualSkillsWheel(*this, rows);
    case kScreenSituation:
        return OnLoansScreenWheel(*this, p, rows);
    case kScreenContracts:
        return OnPlayerPoolWheel(*this, p, rows);
    case kScreenSkills:
        return OnCoachingSkillsScreenWheel(p, rows);
    case kScreenClub:
        return OnClubScreenWheel(p, rows);
    case kScreenCalendar:
        return OnCalendarWheel(p, rows);
    case kScreenStatistics:
        return OnStatisticsWheel(p, rows);
    case kScreenNationalTeam:
        return OnNationalTeamWheel(p, rows);
    default:
        return false;
    }
}

void CTeam::OnScreenMouseMove(Point p, DeviceContext& dc, int screenId) {
    // Court screens move the dragged player's picture; the calendar has its own move handling;
    // other screens ignore moves.
    if (IsCourtScreen(screenId))
        MovePlayerDrag(*this, p, dc);
    else if (screenId == kScreenCalendar)
        OnCalendarMove(p, dc);
}

// A button-up ends the drag first, so the screen stands as it was under the
// card; a button-up without a drag drops nobody.
bool CTeam::OnScreenLButtonUp(Point p, DeviceContext& dc, int screenId, bool* redrawBackground) {
    *redrawBackground = false;
    // The calendar handles its own drops and never takes part in the player drag.
    if (screenId == kScreenCalendar)
        return OnCalendarDrop(p, dc);
    // EndPlayerDrag returns false when no drag was running, so a button-up after a plain click
    // drops no one.
    if (!IsCourtScreen(screenId) || !EndPlayerDrag(*this, dc))
        return false;
    // Only ids 1-3 reach here, so the default is the offence tactics screen. Only the defence
    // tactics drop may set *redrawBackground.
    switch (screenId) {
    case kScreenLineup:
        return OnLineupDrop(*this, p);
    case kScreenDefenceTactics:
        return OnDefenceTacticsDrop(*this, p, redrawBackground);
    default:
        return OnOffenceTacticsDrop(*this, p);
    }
}

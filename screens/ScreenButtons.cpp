#include "screens/ScreenButtons.h"

#include "screens/LineupScreen.h"
#include "screens/PersonalScreen.h"
#include "screens/ScreenIds.h"

bool HasScreenButton(int screenId, int button) {
    switch (screenId) {
    case kScreenLineup:
        return button != kHospitalButton;
    case kScreenPersonal:
        return button == kNewClubSearchButton;
    case kScreenSkills:
    case kScreenClub:
    case kScreenCalendar:
    case kScreenWeekOverview:
    case kScreenNationalTeam:
        return false;
    default:
        return true;
    }
}

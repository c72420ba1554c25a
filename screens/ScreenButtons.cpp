/*
 * Decides per screen whether the button a sub-button presses exists: the club screen has only its
 * contract button, three frame-only screens have none, and unlisted screens have all.
 */
#include "screens/ScreenButtons.h"

#include "screens/ClubScreen.h"
#include "screens/PersonalScreen.h"
#include "screens/ScreenIds.h"

bool HasScreenButton(int screenId, int button) {
    switch (screenId) {
    case kScreenClub:
        return button == kClubContractButton;
    case kScreenPersonal:
        return button == kNewClubSearchButton || button == kPropertyAction;
    case kScreenSkills:
    case kScreenCalendar:
    case kScreenWeekOverview:
        return false;
    default:
        return true;
    }
}

/*
 * Defines the shared screen state that painting writes and the click, move and right-click
 * handlers read. ResetScreenState returns each entry to its starting value and also resets the
 * player drag and the calendar screen. It leaves the club graph scroll, which has its own reset,
 * and the layout rectangle pointer, which the main window sets and clears.
 */
#include "screens/shell/ScreenState.h"

#include "screens/career/CalendarScreen.h"
#include "screens/squad/DragPicture.h"

std::array<Rect, kLineupSlotCount> g_lineupCardRects;
std::array<Rect, kScreenButtonSingles + kScreenButtonRowLength> g_screenButtonRects;
std::vector<uint8_t> g_screenListA;
std::vector<uint8_t> g_screenListB;
bool g_showMarkingGuide = false;
Rect g_assistantButtonRect;
Rect g_screenListRect;
int g_screenListTop = 0;
Rect* g_pLayoutRect = nullptr;
int g_skillListTopRow = 0;
// Starts at one row, matching what an empty squad paints.
int g_skillListRows = 1;
int g_planWeek = 0;
int g_planPage = 0;
Rect g_resetTrainingButtonRect;
Rect g_planAssistantButtonRect;
int g_squadPoolPage = 0;
std::array<int, kPositionCount> g_planningFirstRows{};
int g_financeListTop = 0;
int g_clubGraphScroll = 0;
int g_squadPoolAction = kExtendContract;
// The game menu opens on its options page, with no item chosen.
int g_gameMenuPage = kOptionsPage;
int g_gameMenuChoice = kNoMenuChoice;
int g_nationalSquadRow = 0;

void ResetClubGraphScroll() { g_clubGraphScroll = 0; }

// Neither g_clubGraphScroll nor g_pLayoutRect is touched here; call ResetClubGraphScroll
// separately to move the charts back.
void ResetScreenState() {
    g_lineupCardRects = {};
    g_screenButtonRects = {};
    g_screenListA.clear();
    g_screenListB.clear();
    g_showMarkingGuide = false;
    g_assistantButtonRect = {};
    ResetPlayerDrag();
    ResetCalendarScreen();
    g_screenListRect = {};
    g_screenListTop = 0;
    g_skillListTopRow = 0;
    g_skillListRows = 1;
    g_planWeek = 0;
    g_planPage = 0;
    g_resetTrainingButtonRect = {};
    g_planAssistantButtonRect = {};
    g_squadPoolPage = 0;
    g_planningFirstRows = {};
    g_financeListTop = 0;
    g_squadPoolAction = kExtendContract;
    g_gameMenuPage = kOptionsPage;
    g_gameMenuChoice = kNoMenuChoice;
    g_nationalSquadRow = 0;
}

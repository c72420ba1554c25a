#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "squad/Tactics.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// What the screen that painted last leaves for the click, move and
// right-click handlers, which test it as it stands; each screen rewrites the
// entries it uses when it paints.

// Where the card of lineup slot k was last drawn: its place, which a click
// on the card hits.
extern std::array<Rect, kLineupSlotCount> g_lineupCardRects;
// The part of a card's place that the card covers. The formations' points
// stand closer than a place is wide or high, so a card leaves a margin of
// its place free and the cards of neighbouring places stand apart.
Rect CardFace(const Rect& place);

// Six single click areas, then a row of eighteen; each screen gives them its
// own meaning.
constexpr int kScreenButtonSingles = 6;
constexpr int kScreenButtonRowLength = 18;
extern std::array<Rect, kScreenButtonSingles + kScreenButtonRowLength> g_screenButtonRects;
// The screen's click area of that entry.
inline Rect& ScreenButton(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

// The tactics screens: the defence-system buttons are entries 0-5, then
// the buttons of values 0-4 of each of the three settings.
constexpr int TacticsOptionButton(int setting, int value) {
    return kScreenButtonSingles + (kTacticsLevelMax + 1) * setting + value;
}

// The list indices of the shown list's rows (squad indices on the squad
// lists), and on the lineup screen each row's mark (LineupList.h).
extern std::vector<uint8_t> g_screenListA;
extern std::vector<uint8_t> g_screenListB;

// The defence tactics screen shows which defenders may mark whom.
extern bool g_showMarkingGuide;
// The assistant coach's button of the offence tactics screen.
extern Rect g_assistantButtonRect;

// The screen's list or table area, and the first row it shows (on the
// contracts screen's pool the squad index of its first player column).
extern Rect g_screenListRect;
extern int g_screenListTop;

// The individual skills screen shows its grid of squad players, three in a
// row, from this row on; the grid's rows as it was last painted (one for an
// empty squad).
extern int g_skillListTopRow;
extern int g_skillListRows;

// The yearly training plan: the week selected for the next plan button
// (1-52, 0 for none; the weekly report selects the new week and the game
// saves it), the half season shown (page 0 weeks 1-26, page 1 the rest) and
// its two single buttons.
extern int g_planWeek;
extern int g_planPage;
extern Rect g_resetTrainingButtonRect;
extern Rect g_planAssistantButtonRect;

// The contracts screen shows the pool of players side by side (page 0) or
// the planning table, a box of three lines for each position (page 1),
// with the first line each box shows.
enum SquadPoolPage : int { kPoolPage = 0, kPlanningPage = 1 };
extern int g_squadPoolPage;
extern std::array<int, kPositionCount> g_planningFirstRows;
// What a click on one of its players does.
enum SquadPoolAction : int { kExtendContract = 0, kPutOnTransferList = 1, kLendPlayer = 2 };
extern int g_squadPoolAction;

// The first of the three weekly charts the club screen shows (0-5); it
// keeps its place for the whole run, whatever game is played.
extern int g_clubGraphScroll;
void ResetClubGraphScroll();

// The first transaction the finance screen's list shows.
extern int g_financeListTop;

// The page shown on the game menu (17); the sub-buttons that select a page
// read it, as they read the pool's and the statistics' (StatisticsSelection.h).
enum GameMenuPage : int { kOptionsPage = 0, kHighscorePage = 1 };
extern int g_gameMenuPage;

// The item of the game menu's options page the last click chose, for the
// main window to carry out; 0 for none.
enum GameMenuChoice : int {
    kNoMenuChoice = 0,
    kChoiceNewGame = 1,
    kChoiceGameOptions = 2,
    kChoiceSoundOptions = 3,
    kChoiceSaveGame = 4,
    kChoiceLoadGame = 5,
    kChoiceQuitGame = 6,
};
extern int g_gameMenuChoice;

// The row selected in the national team's squad list (0-15); it stays
// where it was when the squad changes.
extern int g_nationalSquadRow;

// The main window's layout rectangle, which a screen empties so that the
// next paint lays the surface out anew (after the user's club changed);
// set and cleared by the window, null without one.
extern Rect* g_pLayoutRect;

// Back to the empty rectangles, lists and first pages the program starts
// with; the club screen's charts stay where they are.
void ResetScreenState();

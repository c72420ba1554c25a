#pragma once

#include "platform/DeviceContext.h"

class CPlayer;
class CTeam;

// The player pool and planning screen, screen 9. Page 0 shows six squad
// players side by side with their contract data in rows; page 1 the squad
// grouped by the seven positions, three lines a box, with bars and icons
// for benefit, contract value, development and costs. Below both stand the
// three player actions (what a click on a player does: a contract talk,
// the transfer list or a lending) and the five transfer dialogs. The
// navigation's sub-buttons press the page buttons and some dialogs.

// The screen's entries of g_screenButtonRects.
enum PlayerPoolButton : int {
    kPoolHeaderRow = 0,  // page 0: arrows at both ends, the thumb between
    kFirstActionButton = 1,  // "extend contract", "to transfer list", "lend"
    kActionButtonCount = 3,
    kPlayersEvaluationButton = 4,
    kTransferListButton = 5,
    kPlayerSearchButton = 6,
    kTransferPlanButton = 7,
    kClubSearchButton = 8,
    kFirstPoolPageButton = 9,  // pages 0 and 1, pressed by the navigation alone
    kPlanningHeaderRow = 11,
    kFirstPositionRow = 12,  // page 1: one box per position
};
constexpr int kPoolPlayerColumns = 6;
constexpr int kPlanningLinesShown = 3;

void DrawPlayerPoolScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// A scroll or a player's action repaints the list over what stands; an
// action button or a page button the whole screen; a dialog nothing.
bool OnPlayerPoolClick(CTeam& team, Point p, bool* redrawBackground);
bool OnPlayerPoolWheel(const CTeam& team, Point p, int rows);

// The player action chosen with g_squadPoolAction, on a player of the
// user's club; true when the screen should be repainted.
bool RunPlayerPoolAction(CPlayer& player);

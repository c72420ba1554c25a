#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The individual skills screen, screen 6: the club's squad as a grid of
// player panels, three in a row and three rows at a time, each showing what
// special skill the player trains and how far he has come. A click on a
// panel lets the user choose the skill; the bars at both sides scroll the
// grid by rows.

// The screen's entries of g_screenButtonRects.
enum IndividualSkillsButton : int {
    kFirstSkillPanel = 0,  // the nine panels, left to right, top down
    kSkillPanelCount = 9,
    kLeftSkillBar = 9,
    kRightSkillBar = 10,
    kLeftSkillBarUp = 11,
    kLeftSkillBarDown = 12,
    kRightSkillBarUp = 13,
    kRightSkillBarDown = 14,
};
constexpr int kSkillPanelsPerRow = 3;
constexpr int kSkillRowsShown = 3;

void DrawIndividualSkillsScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// A panel's skill choice asks for a repaint of the changing parts, a scroll
// for a whole one.
bool OnIndividualSkillsClick(CTeam& team, Point p, bool* redrawBackground);
bool OnIndividualSkillsWheel(const CTeam& team, int rows);

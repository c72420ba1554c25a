#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The finance screen, screen 8: the season's budget and costs as upright
// columns of bank notes, the club's fortune and account balance as flat
// panels, the bank's rates, and the list of the club's running loans and
// investments with the two buttons that open the loans dialog.

// The screen's entries of g_screenButtonRects.
constexpr int kFinanceScrollBar = 0;
constexpr int kInvestButton = 1;
constexpr int kLoanButton = 2;

void DrawLoansScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// A dialog that booked something repaints the whole screen; scrolling the
// list repaints it over itself.
bool OnLoansScreenClick(CTeam& team, Point p, bool* redrawBackground);
bool OnLoansScreenWheel(const CTeam& team, Point p, int rows);

#pragma once

#include "platform/DeviceContext.h"

class CTeam;

// The year overview, screen 7: the club's booked balance week by week as a
// chart mirrored about its zero line, and over it the table of the
// season's revenues and expenses by category with the gain or loss. A
// click on a category's label opens the finance detail dialog on its page;
// entry 13, the gain or loss, opens the season calculation, but only until
// the next full paint empties it again, so the navigation's "Calculation"
// reaches it by pressing it.

constexpr int kYearOverviewRows = 14;
constexpr int kYearOverviewResultRow = 13;

void DrawYearOverviewScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
bool OnYearOverviewClick(CTeam& team, Point p, bool* redrawBackground);

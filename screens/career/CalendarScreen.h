#pragma once

#include <cstdint>

#include "platform/Date.h"
#include "platform/DeviceContext.h"

class CTeam;

// The calendar screen, screen 14: the days of one month of the season as a
// list of rows with their matches and appointments, the twelve month
// buttons beside it, and the panel of the club's commitments, two cards at
// a time, from which the user drags a card onto a day to book it.

// The month the list shows, 1-12; the game keeps it and the weekly report
// sets it to the game date's month.
extern int g_shownMonth;
// A stored month as the list may show it: a month outside 1-12, which would
// name no month, is July.
int ShownMonthOf(uint32_t stored);

// The commitments' panel: three groups of four, shown two side by side
// from the page's one on.
constexpr int kCommitmentGroups = 3;
constexpr int kCommitmentsPerGroup = 4;
constexpr int kCommitmentPages = 3;
struct CalendarSelection {
    int group = 0;  // 0 "PR", 1 "team", 2 "training"
    int page = 0;   // 0-2
};
extern CalendarSelection g_calendarSelection;

// The screen's entries of g_screenButtonRects.
constexpr int kFirstMonthButton = 0;  // July to December, then January to June
constexpr int kMonthButtons = 12;
constexpr int kFirstGroupTab = 12;
constexpr int kPageLeftArrow = 15;
constexpr int kPageRightArrow = 16;
constexpr int kPageTrack = 17;
constexpr int kFirstCommitmentCard = 18;
constexpr int kCommitmentCards = 2;
constexpr int kFirstVariantButton = 20;

// The month the list shows: the season's first year for July to December,
// its second for January to June.
struct CalendarMonth {
    int year = 0;
    int month = 0;
    int days = 0;
};
CalendarMonth ShownCalendarMonth();
// The commitment (0-11, diary kind 15 on) that a card of the panel shows.
int CommitmentOnCard(int card);

void DrawCalendarScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// A row per day of the shown month over the list as the screen's last
// paint laid it out.
void DrawCalendarDayRows(DeviceContext& dc);
bool OnCalendarClick(Point p, bool* redrawBackground);
bool OnCalendarWheel(Point p, int rows);
// The dragged card follows the pointer.
void OnCalendarMove(Point p, DeviceContext& dc);
// A card dragged onto a day of the shown month from today on books its
// commitment for the manager's club, or tells why it cannot be booked.
// The drag is over first; false when nothing was dragged or booked.
bool OnCalendarDrop(Point p, DeviceContext& dc);
// Back to July, the first group and page, and no drag.
void ResetCalendarScreen();

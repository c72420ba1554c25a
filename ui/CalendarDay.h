#pragma once

#include <string>

#include "platform/Date.h"
#include "platform/DeviceContext.h"

// What the calendar holds for a day: its label and colour.
struct CalendarDayEntry {
    std::string label;
    Colour colour = kBlack;
};

// One day of the calendar screens: a grey header band, a shaded body in the
// day's colour (skin colour 73 without an entry), and the month and year,
// the day, the weekday and the label, written smaller where its lines would
// not fit. A rectangle too small for its bands draws nothing.
void DrawCalendarDay(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry);

// The two layers of the day for a painter that keeps the sheet: the band
// and the body in the day's colour (skin colour 73 without an entry), then
// the words written on it. The words take the body inside its rings
// (CalendarDayInside); both draw nothing where the day draws nothing.
void DrawCalendarDaySheet(DeviceContext& dc, const Rect& r, const CalendarDayEntry* entry);
void DrawCalendarDayWords(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry);
Rect CalendarDayInside(const Rect& r);
// Where the words stand within the inside: the lines of the month, the day
// and the weekday, and below them the entry's label where there is one.
Rect CalendarDayWordsRect(const Rect& r, const CalendarDayEntry* entry);

#pragma once

#include <string>

#include "platform/Date.h"
#include "platform/DeviceContext.h"
#include "ui/FittedText.h"

// What the calendar holds for a day: its label and colour.
struct CalendarDayEntry {
    std::string label;
    Colour colour = kBlack;
    bool operator==(const CalendarDayEntry&) const = default;
};

// One day of the calendar screens: a grey header band, a shaded body in the
// day's colour (skin colour 73 without an entry), and the month and year,
// the day, the weekday and the label, written smaller where its lines would
// not fit. A rectangle too small for its bands draws nothing.
void DrawCalendarDay(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry);

// The two layers of the day for a painter that keeps the sheet while its
// colour stays: the band and the body in the day's colour, then the words
// written on it, whose label's size is measured again only for other
// words or another place. Both draw nothing where the day draws nothing.
void DrawCalendarDaySheet(DeviceContext& dc, const Rect& r, const CalendarDayEntry* entry);
void DrawCalendarDayWords(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry,
                          FittedText& label);
// The colour of the day's body: the entry's, or skin colour 73.
Colour CalendarDaySheetColour(const CalendarDayEntry* entry);
// The rows the day's words stand in, across the whole day: from the top of
// the body's inside down past the weekday, with a label down to the
// inside's bottom. Empty where the day draws nothing.
Rect CalendarDayWordsRows(const Rect& r, bool label);

/*
 * Paints a calendar day in two layers. The sheet is a grey header band over the top fifth and a
 * body shaded in rings toward the day's colour. The words are laid out in tenths of the height of
 * the body's inside. The sheet, the words and CalendarDayWordsRows all take their geometry from
 * the same helpers, so their sizes agree. HasRoom stops each of them where a shading step would
 * divide by zero.
 */
#include "ui/CalendarDay.h"

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"

namespace {

constexpr int kHeaderGrey = 192;
constexpr int kNoEntryColour = 73;
constexpr int kSundayTextColour = 74;
constexpr int kUnitsPerInside = 10;
constexpr int kDateUnits = 6;  // the month's, the day's and the weekday's lines

void DrawHeaderBand(DeviceContext& dc, Rect band) {
    // The rim is darkened by about 128 out of 192 whatever the height. Example: for a height of 20
    // the step is 128, and the outer ring is 192 - (10*128)/10 = 64. Rings then lighten toward 192
    // in the middle.
    const int step = (1280 / band.Height()) * 2;
    for (; band.Height() >= 0; band.Inflate(-1, -1)) {
        const int grey = kHeaderGrey - ((band.Height() / 2) * step) / 10;
        dc.FrameRect(band, Brush::Solid(Rgb(grey, grey, grey)));
    }
}

Rect BandOf(const Rect& r) { return {r.left, r.top, r.right, r.top + r.Height() / 5}; }
Rect BodyOf(const Rect& r) { return {r.left, BandOf(r).bottom, r.right, r.bottom}; }
int BodyRings(const Rect& body) { return body.Width() / 10; }
// Without a band or a ring the shading steps would divide by zero.
bool HasRoom(const Rect& r) { return BandOf(r).Height() > 0 && BodyRings(BodyOf(r)) > 0; }

// Rings on the left, right and bottom only, darkest outside, around a fill.
void DrawBody(DeviceContext& dc, Rect body, Colour c) {
    const int w = BodyRings(body);
    // The outer ring darkens by about 64, and each ring inward by one step less. Example: for a
    // width of 100 there are 10 rings with a step of 64. The top edge never moves, so the body
    // stays joined to the band.
    const int step = 640 / w;
    for (int i = w; i >= 0; --i) {
        dc.FrameRect(body, Brush::Solid(Darken(c, (step * i) / 10)));
        body.left += 1, body.right -= 1, body.bottom -= 1;
    }
    dc.FillRect(body, c);
}

void DrawLine(DeviceContext& dc, const std::string& text, const Rect& r, int tenths, unsigned format) {
    dc.SelectFont(Font::Point(g_fontFaceName, tenths));
    dc.DrawText(text, r, format);
}

// The body loses a ring's pixel on the left, right and bottom for each of
// its rings and one more.
Rect CalendarDayInside(const Rect& r) {
    if (!HasRoom(r))
        return {};
    const Rect body = BodyOf(r);
    // DrawBody's loop runs for every ring and one more (i from w down to 0), so it moves each side
    // in by rings + 1.
    const int lost = BodyRings(body) + 1;
    return {body.left + lost, body.top, body.right - lost, body.bottom - lost};
}

}  // namespace

// A new FittedText on each call means the label is measured afresh every time.
void DrawCalendarDay(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry) {
    FittedText label;
    DrawCalendarDaySheet(dc, r, entry);
    DrawCalendarDayWords(dc, r, date, entry, label);
}

void DrawCalendarDayWords(DeviceContext& dc, const Rect& r, const Date& date, const CalendarDayEntry* entry,
                          FittedText& label) {
    if (!HasRoom(r))
        return;
    const Rect inside = CalendarDayInside(r);
    KeepTools keep(dc);
    dc.SetTextColour(g_skinColours[date.DayOfWeek() == Weekday::kSunday ? kSundayTextColour : kDarkTextColour]);
    const int unit = inside.Height() / kUnitsPerInside;
    constexpr unsigned kLine = TextCentred | TextNoClip;
    Rect line{inside.left, inside.top, inside.right, inside.top + unit};
    // Month() counts from 1. The year shows its last two digits, zero-padded, so 5 becomes '05.
    DrawLine(dc, g_monthNames[date.Month() - 1] + Format(" '%02d", date.Year() % 100), line, unit * 6, kLine);
    line = {line.left, line.bottom, line.right, line.bottom + 3 * unit};
    DrawLine(dc, Format("%d", date.Day()), line, 3 * unit * 6, kLine);
    line = {line.left, line.bottom, line.right, line.bottom + 2 * unit};
    // DayOfWeek() counts from 1, like Month().
    DrawLine(dc, g_weekdayShortNames[date.DayOfWeek() - 1], line, 2 * unit * 6, kLine);
    if (entry) {
        line = {line.left, line.bottom + unit, line.right, inside.bottom};
        dc.SelectFont(Font::Point(g_fontFaceName, unit * 5));
        // The FittedText passed in keeps the label's fitted size between calls.
        label.Draw(dc, entry->label, line, TextCenter | TextWordBreak);
    }
}

void DrawCalendarDaySheet(DeviceContext& dc, const Rect& r, const CalendarDayEntry* entry) {
    if (!HasRoom(r))
        return;
    KeepTools keep(dc);
    DrawHeaderBand(dc, BandOf(r));
    DrawBody(dc, BodyOf(r), CalendarDaySheetColour(entry));
}

Colour CalendarDaySheetColour(const CalendarDayEntry* entry) {
    return entry ? entry->colour : g_skinColours[kNoEntryColour];
}

Rect CalendarDayWordsRows(const Rect& r, bool label) {
    const Rect inside = CalendarDayInside(r);
    if (inside.IsEmpty())
        return {};
    // Without a label the rows end after the 1 + 3 + 2 units of the date lines.
    const int bottom = label ? inside.bottom : inside.top + kDateUnits * (inside.Height() / kUnitsPerInside);
    return {r.left, inside.top, r.right, bottom};
}

/*
 * Draws the calendar screen and handles its clicks, wheel and card drags. Each paint lays out the
 * day list, the month buttons, the group tabs, the page bar and the cards in g_screenButtonRects
 * and g_screenListRect, and every handler hit-tests those rectangles, so input follows the layout
 * of the last paint. g_shownMonth picks the month the list shows, and g_calendarSelection's group
 * and page pick the two commitments on the cards. A drag begun on a card ends in OnCalendarDrop,
 * which turns the drop height into a day of the shown month and books the card's commitment there.
 */
#include "screens/career/CalendarScreen.h"

#include "engine/ScreenWords.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/career/CommitmentDrag.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/CalendarDayRow.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

int g_shownMonth = kSeasonStartMonth;
CalendarSelection g_calendarSelection;

namespace {

constexpr int kCalendarPanelColour = 3;
constexpr int kCalendarButtonColour = 1;
constexpr int kCalendarTitleUnits = 4;  // the title font, in tenths of a point per unit
constexpr int kPanelHeadTenths = 5;     // the panel's heading, per pixel of its strip
constexpr int kMonthsPerColumn = 6;
constexpr int kCalendarMonths = 12;
constexpr int kListTwelfths = 12;  // the panel's unit: a twelfth of the list
// The page bar's cells of the scroll bar picture.
constexpr Point kPageLeftCell{80, 160};
constexpr Point kPageRightCell{120, 160};
constexpr Point kPageThumbCell{120, 120};
constexpr const char* kCommitmentGroupNames[kCommitmentGroups] = {"PR", "team", "training"};
constexpr const char* kNoAppointmentTitle = "no appointment possible";
constexpr const char* kNoTimeText = "It isn't enough time for that appointment.";
constexpr const char* kNoneLeftText = "That appointment isn't possible anymore this year.";
constexpr uint32_t kBookingRefusalFlags = MSG_MESSAGE | MSG_OK | MSG_YELLOW;
constexpr int kBookingRefusalIcon = 4;

// Returns a reference into the shared rectangle array, so the layout functions write through it
// and the click handlers read what they wrote.
Rect& CalendarRect(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

int CalendarUnit(const Rect& rect) { return rect.Height() / kScreenUnitsPerHeight; }
int CommitmentPanelUnit() { return g_screenListRect.Height() / kListTwelfths; }

// The list's month button: July first.
int MonthOfButton(int button) { return (button + kSeasonStartMonth - 1) % kCalendarMonths + 1; }
int ButtonOfMonth(int month) { return (month - kSeasonStartMonth + kCalendarMonths) % kCalendarMonths; }

Date CalendarDayOf(const Date& date) { return Date(date.Year(), date.Month(), date.Day()); }

void DrawCalendarTitles(DeviceContext& dc, const Rect& rect, int u) {
    const int season = SeasonYearOf(g_gameDate);
    dc.SelectFont(Font::Point(g_fontFaceName, kCalendarTitleUnits * u));
    const unsigned format = TextLeft | TextTop | TextSingleLine;
    dc.DrawText(Format("calendar %d/%d", season, season + 1), {rect.left, rect.top, rect.right, rect.top + u}, format);
    dc.DrawText(g_monthNames[ShownCalendarMonth().month - 1],
                {rect.left, rect.top + 4 * u / 3, rect.right, rect.top + u + 4 * u / 3}, format);
}

// The band above the list; the list below it reaches the screen's bottom
// and leaves the right part of the screen to the months and the panel.
void LayOutDayList(const Rect& rect, int u) {
    // The list ends a fifth of the way back from the left two thirds' right edge. For a rect from
    // 0 to 1200, x = 800 and right = 800 - 160 = 640.
    const int right = (rect.right - rect.Width() / 3) - ((rect.right - rect.Width() / 3) - rect.left) / 5;
    // The list starts below the title line, the month line and the band, and reaches the screen's
    // bottom.
    g_screenListRect = {rect.left, rect.top + u + u / 3 + 4 * u / 3, right, rect.bottom};
}

void DrawDayListBand(DeviceContext& dc, const Rect& rect, int u) {
    const Rect& list = g_screenListRect;
    // The band runs from below the month line down to the list's top, about a third of a unit
    // high.
    CTeam::FillTubeBand(Skin(kCalendarPanelColour), {rect.left, rect.top + u + 4 * u / 3, list.right, list.top}, dc);
}

// Two columns of six beside the list's upper half, July to December on
// the left.
void LayOutMonthButtons(const Rect& rect, int u) {
    const Rect& list = g_screenListRect;
    // The area starts a unit above the list and ends a unit above its middle, from the list's
    // right edge to the screen's right.
    const Rect area{list.right, list.top - u, rect.right, list.top + list.Height() / 2 - u};
    const int column = area.Width() / 2, row = area.Height() / kMonthsPerColumn;
    for (int k = 0; k < kMonthButtons; ++k) {
        // k / 6 picks the column and k % 6 the row. Each button is inset by 2 pixels and shrunk by
        // 6 so that neighbours keep a gap.
        const int left = area.left + 2 + (k / kMonthsPerColumn) * column;
        const int top = area.top + 2 + (k % kMonthsPerColumn) * row;
        CalendarRect(kFirstMonthButton + k) = {left, top, left + column - 6, top + row - 6};
    }
}

void DrawMonthButtons(DeviceContext& dc) {
    for (int k = 0; k < kMonthButtons; ++k)
        DrawBevelButton(CalendarRect(kFirstMonthButton + k), g_monthNames[MonthOfButton(k) - 1],
                        Skin(kCalendarButtonColour), dc, kShadeLimit);
    // Inverting the shown month's button marks it as selected.
    dc.InvertRect(CalendarRect(kFirstMonthButton + ButtonOfMonth(g_shownMonth)));
}

void StretchPageBarCell(DeviceContext& dc, const Rect& r, Point cell) {
    dc.StretchBlt(r, g_bmpScrollBar, {cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

// The heading, the group tabs and the page bar, strips of half a panel
// unit one below the other.
Rect DrawCommitmentPanelHead(DeviceContext& dc, const Rect& rect, int v) {
    // The panel begins half a unit below the last month button, so LayOutMonthButtons must run
    // first in the same paint.
    const Rect panel{g_screenListRect.right + v / 4 + 1,
                     CalendarRect(kFirstMonthButton + kMonthButtons - 1).bottom + v / 2, rect.right - v / 4,
                     rect.bottom - v / 4};
    const int strip = v / 2;
    const Rect head{panel.left, panel.top, panel.right, panel.top + strip};
    FillGradientRect(head, Skin(kCalendarPanelColour), true, kShadeLimit, dc);
    DrawShadowFrame(panel, v / 4, Skin(kCalendarPanelColour), kShadeLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kPanelHeadTenths * strip));
    dc.DrawText("appointment", head, TextCentred);

    const Rect tabs{panel.left, head.bottom, panel.right, head.bottom + strip};
    const int third = tabs.Width() / kCommitmentGroups;
    for (int g = 0; g < kCommitmentGroups; ++g) {
        Rect& tab = CalendarRect(kFirstGroupTab + g);
        // The last tab reaches tabs.right, so it takes up the pixels that the division into thirds
        // leaves over.
        tab = {tabs.left + g * third, tabs.top, g + 1 == kCommitmentGroups ? tabs.right : tabs.left + (g + 1) * third,
               tabs.bottom};
        DrawBevelButton(tab, kCommitmentGroupNames[g], Skin(kCalendarButtonColour), dc, kShadeLimit);
    }
    dc.InvertRect(CalendarRect(kFirstGroupTab + g_calendarSelection.group));

    const Rect bar{panel.left, tabs.bottom, panel.right, tabs.bottom + strip};
    FillGradientRect(bar, Skin(kCalendarPanelColour), true, kShadeLimit, dc);
    CalendarRect(kPageLeftArrow) = {bar.left, bar.top, bar.left + strip, bar.bottom};
    CalendarRect(kPageRightArrow) = {bar.right - strip, bar.top, bar.right, bar.bottom};
    CalendarRect(kPageTrack) = {bar.left + strip, bar.top, bar.right - strip, bar.bottom};
    const Rect& track = CalendarRect(kPageTrack);
    StretchPageBarCell(dc, CalendarRect(kPageLeftArrow), kPageLeftCell);
    StretchPageBarCell(dc, CalendarRect(kPageRightArrow), kPageRightCell);
    // The thumb slides over the track less its own width. Page 0 sits at the left end, page 1 in
    // the middle, and page 2 (page / 2 = 1) at the right end.
    const int thumb = track.left + (track.Width() - strip) * g_calendarSelection.page / (kCommitmentPages - 1);
    StretchPageBarCell(dc, {thumb, bar.top, thumb + strip, bar.bottom}, kPageThumbCell);
    return panel;
}

// The two cards below the list's middle, side by side.
void DrawCommitmentCards(const CManager& manager, DeviceContext& dc, const Rect& rect, int v) {
    const Rect& list = g_screenListRect;
    const int x0 = list.right + v / 2, x1 = rect.right - v / 2;
    // width is the larger half of the span. The first card's right edge sits the smaller half
    // short of x1, and each later card is stepped right by width + 2.
    const int width = (x1 - x0) - (x1 - x0) / 2;
    Rect card{x0, list.top + list.Height() / 2 + v, x1 - (x1 - x0) / 2, rect.bottom - v / 2};
    for (int c = 0; c < kCommitmentCards; ++c) {
        CalendarRect(kFirstCommitmentCard + c) = card;
        // Each card's variant button rectangle is passed along to be filled in for the click
        // handler.
        manager.DrawCommitmentOptions(CommitmentOnCard(c), card, CalendarRect(kFirstVariantButton + c), dc);
        card.Offset(width + 2, 0);
    }
}

int& ShownPage() { return g_calendarSelection.page; }

// A page within 0-2 is taken.
bool TurnToPage(int page) {
    // An out-of-range page is refused and the page stays as it was, so the arrows and the wheel
    // stop at the ends without wrapping.
    if (page < 0 || page >= kCommitmentPages)
        return false;
    ShownPage() = page;
    return true;
}

// The first control of the panel under the point acts; only a card may
// start a drag, while none runs.
bool OnCommitmentPanelClick(Point p) {
    if (CalendarRect(kPageLeftArrow).Contains(p))
        return TurnToPage(ShownPage() - 1);
    if (CalendarRect(kPageRightArrow).Contains(p))
        return TurnToPage(ShownPage() + 1);
    const Rect& track = CalendarRect(kPageTrack);
    if (track.Contains(p))
        return TurnToPage((p.x - track.left) * kCommitmentPages / track.Width());
    // Variant buttons are tested ahead of the cards, so a hit on a variant button cycles that
    // commitment's variant (wrapping to 0 after the last) and starts no drag.
    for (int c = 0; c < kCommitmentCards; ++c)
        if (CalendarRect(kFirstVariantButton + c).Contains(p)) {
            int32_t& variant = g_manager.commitmentVariant[static_cast<size_t>(CommitmentOnCard(c))];
            variant = (variant + 1) % kCommitmentVariants;
            return true;
        }
    for (int c = 0; c < kCommitmentCards; ++c)
        if (CalendarRect(kFirstCommitmentCard + c).Contains(p) && !g_commitmentDrag.active) {
            StartCommitmentDrag(c);
            return false;
        }
    return false;
}

// The kind is refused as the season's bookings allow: a day taken, or
// none left.
void TellBookingRefusal(int kind) {
    // While the season still has bookings of this kind left, the refusal can only be for lack of
    // time on that day; otherwise the kind is used up.
    const bool left = g_manager.remainingCount[static_cast<size_t>(kind)] > 0;
    TellPlayer({kNoAppointmentTitle, left ? kNoTimeText : kNoneLeftText, kBookingRefusalFlags, kBookingRefusalIcon});
}

}  // namespace

int ShownMonthOf(uint32_t stored) {
    return stored >= 1 && stored <= kCalendarMonths ? static_cast<int>(stored) : kSeasonStartMonth;
}

CalendarMonth ShownCalendarMonth() {
    const int season = SeasonYearOf(g_gameDate);
    // Months before the season's start month lie in the season's second year. With season year S,
    // March resolves to S + 1, while October resolves to S.
    const int year = g_shownMonth < kSeasonStartMonth ? season + 1 : season;
    return {year, g_shownMonth, Date::DaysInMonth(year, g_shownMonth)};
}

int CommitmentOnCard(int card) {
    // Each group holds four commitments, and the page shifts the pair shown within it. For
    // example, group 1, page 2, card 1 gives 4 + 2 + 1 = 7.
    return kCommitmentsPerGroup * g_calendarSelection.group + g_calendarSelection.page + card;
}

// The rows' tops in tenths of a pixel, so that the month fills the list.
void DrawCalendarDayRows(DeviceContext& dc) {
    const Rect& list = g_screenListRect;
    const CalendarMonth shown = ShownCalendarMonth();
    // Tenths keep the rounding error from piling up. A height of 600 with 31 days gives 193
    // tenths: row 30 starts at 579 and is 19 high, so the rows end at 598 instead of leaving an
    // 11-pixel gap at the bottom.
    const int rowTenths = list.Height() * 10 / shown.days;
    for (int i = 0; i < shown.days; ++i) {
        const int top = list.top + i * rowTenths / 10;
        DrawCalendarDayRow(dc, {list.left + 1, top, list.right - 1, top + rowTenths / 10},
                           Date(shown.year, shown.month, i + 1));
    }
}

void DrawCalendarScreen(const CTeam&, DeviceContext& dc, const Rect& rect, bool full) {
    const int u = CalendarUnit(rect);
    // The device context's state is saved here and restored at the end, so the mode and colours
    // set for this screen do not leak to later painting.
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    // The list and the month buttons are laid out even on a partial paint, because the day rows,
    // the panel and the click handlers read these rectangles.
    LayOutDayList(rect, u);
    if (full) {
        DrawDayListBand(dc, rect, u);
        DrawCalendarTitles(dc, rect, u);
    }
    DrawCalendarDayRows(dc);
    LayOutMonthButtons(rect, u);
    if (full)
        DrawMonthButtons(dc);
    const int v = CommitmentPanelUnit();
    dc.SetTextColour(Skin(kTextColour));
    DrawCommitmentPanelHead(dc, rect, v);
    DrawCommitmentCards(g_manager, dc, rect, v);
    dc.Restore(saved);
}

bool OnCalendarClick(Point p, bool* redrawBackground) {
    *redrawBackground = true;
    for (int k = 0; k < kMonthButtons; ++k)
        if (CalendarRect(kFirstMonthButton + k).Contains(p)) {
            g_shownMonth = MonthOfButton(k);
            return true;
        }
    for (int g = 0; g < kCommitmentGroups; ++g)
        if (CalendarRect(kFirstGroupTab + g).Contains(p)) {
            // A new group keeps the current page, so the same pair position is shown within the
            // new group.
            g_calendarSelection.group = g;
            return true;
        }
    return OnCommitmentPanelClick(p);
}

bool OnCalendarWheel(Point p, int rows) {
    for (int c = 0; c < kCommitmentCards; ++c)
        if (CalendarRect(kFirstCommitmentCard + c).Contains(p))
            return TurnToPage(ShownPage() + rows);
    return false;
}

void OnCalendarMove(Point p, DeviceContext& dc) {
    if (g_commitmentDrag.active)
        MoveCommitmentDrag(p, CalendarRect(kFirstCommitmentCard + g_commitmentDrag.card), dc);
}

bool OnCalendarDrop(Point p, DeviceContext& dc) {
    // The card is read before the drag is ended, so it names the card that was being dragged.
    const int card = g_commitmentDrag.card;
    if (!EndCommitmentDrag(dc))
        return false;
    const Rect& list = g_screenListRect;
    // A drop outside the list, on a list of no height (which would divide by zero below), or with
    // no club to book for does nothing.
    if (!list.Contains(p) || list.Height() <= 0 || !g_manager.HasClub())
        return false;
    const CalendarMonth shown = ShownCalendarMonth();
    // The drop height picks the day proportionally. With a height of 600 and 30 days, a drop 300
    // pixels down gives 1 + 15 = 16.
    const Date day(shown.year, shown.month, 1 + (p.y - list.top) * shown.days / list.Height());
    // Days before today are refused. CalendarDayOf drops the time of day from the game date, so
    // today itself is still allowed.
    if (day < CalendarDayOf(g_gameDate))
        return false;
    // Commitment indices map onto the diary kinds that follow kFirstCommitment.
    const int kind = DiaryKind::kFirstCommitment + CommitmentOnCard(card);
    if (g_manager.BookAppointment(kind, GetSeasonDayIndex(day)))
        return true;
    TellBookingRefusal(kind);
    return false;
}

void ResetCalendarScreen() {
    g_shownMonth = kSeasonStartMonth;
    g_calendarSelection = {};
    ResetCommitmentDrag();
}

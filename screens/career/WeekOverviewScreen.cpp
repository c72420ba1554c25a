#include "screens/career/WeekOverviewScreen.h"

#include <algorithm>
#include <string>

#include "career/CalendarDayEntry.h"
#include "screens/shell/ScreenState.h"
#include "ui/CalendarDay.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/Team.h"

namespace {

constexpr int kFirstRowDays = 4;
// The largest step across, in 24ths of the screen's height: the rows then
// end a ninth of the height above its bottom.
constexpr int kMostStepTwentyFourths = 7;

void DrawWeekDay(DeviceContext& dc, const Rect& r, const Date& date) {
    CalendarDayEntry entry;
    const bool found = GetCalendarDayEntry(entry.label, GetSeasonDayIndex(date), entry.colour, g_skinColours);
    DrawCalendarDay(dc, r, date, found ? &entry : nullptr);
}

}  // namespace

// Each cell is three quarters of its step wide and high, the step down one
// and a half times the step across; the second row stands half a step to
// the right, between the cells of the first. Four steps fill the width,
// unless the rows would then reach below the screen: a screen wider than
// 4 : 3 has its week narrower and in the middle.
void DrawWeekOverviewScreen(DeviceContext& dc, const Rect& rect, bool full) {
    if (!full)
        return;
    const int k = std::min(rect.Width() / 4, rect.Height() * kMostStepTwentyFourths / 24);
    const int m = k * 3 / 2;
    const int left = rect.left + (rect.Width() - 4 * k) / 2 + k / 8;
    const int top = rect.top + rect.Height() / 8;
    const Rect first{left, top, left + 3 * k / 4, top + 3 * m / 4};
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    Rect cell = first;
    for (int i = 0; i < kWeekOverviewDays; ++i) {
        DrawWeekDay(dc, cell, g_gameDate.AddDays(i));
        g_screenButtonRects[static_cast<size_t>(i)] = cell;
        if (i + 1 == kFirstRowDays) {
            cell = first;
            cell.Offset(k / 2, m);
        } else {
            cell.Offset(k, 0);
        }
    }
    dc.Restore(saved);
}

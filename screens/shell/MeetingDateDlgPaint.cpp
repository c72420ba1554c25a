/*
 * Paints the meeting date dialog: the title band, the background below it, the five day cards and
 * the close picture. The layout is worked out again on every paint, so the rectangles
 * OnLButtonDown tests are those on screen. The device context's settings are saved first and
 * restored at the end, so the changes to stretch mode, background mode and text colour stay inside
 * this paint.
 */
#include <string>

#include "career/CalendarDayEntry.h"
#include "screens/shell/MeetingDateDlg.h"
#include "ui/CalendarDay.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/GameDate.h"

namespace {


}  // namespace

// Each card shows its day as the calendar does, with the matches and the
// appointment the day holds.
void CMeetingDateDlg::OnPaint(DeviceContext& dc) {
    // The client rectangle may have changed size since OnInitDialog.
    layout_ = LayOutMeetingDate(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, "fix meeting");
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    for (int card = 0; card < MeetingDateLayout::kDays; ++card) {
        CalendarDayEntry entry;
        // A day without an entry is drawn with a null entry, as a bare date.
        const bool found = GetCalendarDayEntry(entry.label, MeetingDayIndex(card + 1), entry.colour, g_skinColours);
        const Rect& r = layout_.days[static_cast<size_t>(card)];
        DrawCalendarDay(dc, r, g_gameDate.AddDays(card), found ? &entry : nullptr);
    }
    const Rect& close = layout_.close;
    // The cancel picture's cell in the skin's button bitmap is copied at the close rectangle's
    // size.
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
    dc.Restore(saved);
}

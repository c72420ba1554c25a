/*
 * Paints the running-time status panel and reports what it shows for the trace. The contents come
 * from CurrentStatusPanelContents and are handed to statusPanel_ to paint, and its picture is
 * copied to the window. The calendar's rectangle is kept in window coordinates. The trace words
 * read back what the panel last showed for each of its parts.
 */
#include <algorithm>
#include <sstream>

#include "app/GameView.h"
#include "app/StatusPanelContents.h"
#include "world/GameDate.h"
#include "world/Manager.h"

void CGameView::DrawStatusPanel(const Rect& r, DeviceContext& dc) {
    statusPanel_.Paint({r.Width(), r.Height()},
                       std::make_shared<const StatusPanelContents>(CurrentStatusPanelContents()));
    const Bitmap& picture = statusPanel_.Picture();
    dc.BitBlt(r.left, r.top, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::Copy);
    calendarRect_ = statusPanel_.Layout().calendar;
    // The layout gives the calendar relative to the picture, so offsetting it by the panel's
    // corner puts it in window coordinates.
    calendarRect_.Offset(r.left, r.top);
}

std::string CGameView::StatusPanelTraceWords() const {
    const StatusPanelContents* days = statusPanel_.Shown(StatusPanelPart::kDaysToNextMatch);
    const StatusPanelContents* sales = statusPanel_.Shown(StatusPanelPart::kAdvanceSales);
    const StatusPanelContents* calendar = statusPanel_.Shown(StatusPanelPart::kCalendar);
    std::string label = calendar && calendar->dayEntry ? calendar->dayEntry->label : "";
    // Spaces become dashes so that the label stays one word of the trace line, and a missing label
    // becomes a single dash.
    std::replace(label.begin(), label.end(), ' ', '-');
    if (label.empty())
        label = "-";
    // If either count is missing, all three fields are written as dashes, even when a calendar
    // label exists.
    if (!days || !sales)
        return "panel - - -";
    std::ostringstream out;
    out << "panel " << days->nextMatch.days << ' ' << sales->nextMatch.sales << ' ' << label;
    return out.str();
}

StatusPanelContents CGameView::CurrentStatusPanelContents() const {
    // On the stepped date, the stepped next-match record is shown as it stands.
    if (steppedDate_ == g_gameDate) {
        StatusPanelContents c = ReadStatusPanelContents(*userTeam_, statusLines_, steppedNextMatch_.days);
        c.nextMatch = steppedNextMatch_;
        return c;
    }
    // Otherwise the held count is shown one higher, so 3 gives 4, and any negative count becomes
    // -1.
    const int held = g_manager.daysToNextMatch;
    return ReadStatusPanelContents(*userTeam_, statusLines_, held < 0 ? -1 : held + 1);
}

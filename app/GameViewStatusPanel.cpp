#include <algorithm>
#include <sstream>

#include "app/GameView.h"
#include "app/StatusPanelContents.h"
#include "world/GameDate.h"
#include "world/Manager.h"

void CGameView::DrawStatusPanel(const Rect& r, DeviceContext& dc) {
    statusPanel_.Paint({r.Width(), r.Height()}, std::make_shared<const StatusPanelContents>(ReadStatusPanelContents(
                                                    *userTeam_, statusLines_, DaysToNextMatchFromToday())));
    const Bitmap& picture = statusPanel_.Picture();
    dc.BitBlt(r.left, r.top, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::Copy);
    calendarRect_ = statusPanel_.Layout().calendar;
    calendarRect_.Offset(r.left, r.top);
}

std::string CGameView::StatusPanelTraceWords() const {
    const StatusPanelContents* days = statusPanel_.Shown(StatusPanelPart::kDaysToNextMatch);
    const StatusPanelContents* match = statusPanel_.Shown(StatusPanelPart::kNextMatch);
    const StatusPanelContents* calendar = statusPanel_.Shown(StatusPanelPart::kCalendar);
    std::string label = calendar && calendar->dayEntry ? calendar->dayEntry->label : "";
    std::replace(label.begin(), label.end(), ' ', '-');
    if (label.empty())
        label = "-";
    std::ostringstream out;
    out << "panel " << (days ? days->nextMatch.days : -1) << ' ' << (match ? match->nextMatch.sales : 0) << ' '
        << label;
    return out.str();
}

int CGameView::DaysToNextMatchFromToday() const {
    if (steppedDate_ == g_gameDate)
        return steppedDaysToNextMatch_;
    return g_manager.daysToNextMatch < 0 ? -1 : g_manager.daysToNextMatch + 1;
}

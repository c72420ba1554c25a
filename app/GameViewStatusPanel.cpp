#include "app/GameView.h"
#include "app/StatusPanelContents.h"

void CGameView::DrawStatusPanel(const Rect& r, DeviceContext& dc) {
    statusPanel_.Paint({r.Width(), r.Height()},
                       std::make_shared<const StatusPanelContents>(ReadStatusPanelContents(*userTeam_, statusLines_)));
    const Bitmap& picture = statusPanel_.Picture();
    dc.BitBlt(r.left, r.top, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::Copy);
    calendarRect_ = statusPanel_.Layout().calendar;
    calendarRect_.Offset(r.left, r.top);
}

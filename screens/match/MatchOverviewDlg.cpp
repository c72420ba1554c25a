#include "screens/match/MatchOverviewDlg.h"

#include <algorithm>

#include "platform/DeviceContext.h"
#include "platform/Random.h"
#include "ui/DialogUnits.h"
#include "world/Match.h"
#include "world/Team.h"

namespace {

constexpr int kLeastTravelSteps = 2;

bool IsSet(Point p) { return p.x != 0 || p.y != 0; }

}  // namespace

bool CMatch::ShowOverview() {
    CMatchOverviewDlg dlg;
    return dlg.Open(*this);
}

bool CMatchOverviewDlg::Open(CMatch& match) {
    match_ = &match;
    strengthPage_ = true;
    return CurrentModalRunner().Run(*this);
}

ModalRecord CMatchOverviewDlg::Describe() const {
    ModalRecord r;
    r.kind = "match overview";
    r.title = "match overview";
    if (match_ && match_->home.team && match_->away.team)
        r.text = match_->home.team->name + " - " + match_->away.team->name;
    return r;
}

void CMatchOverviewDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutMatchOverview(ClientRect(), strengthPage_);
}

void CMatchOverviewDlg::OnPaint(DeviceContext& dc) { Draw(ClientRect(), dc); }

void CMatchOverviewDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return OnOK();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    if (layout_.page.Contains(p))
        TurnPage();
}

// The new page is drawn at once over the whole picture; drawing the club
// page finds the towns on the maps and starts the travel line when both lie
// on one.
void CMatchOverviewDlg::TurnPage() {
    strengthPage_ = !strengthPage_;
    KillTimer(kTravelTimer);
    travelStep_ = 0;
    travelPoint_ = {};
    DeviceContext dc(&Surface());
    Draw(ClientRect(), dc);
    if (!strengthPage_ && IsSet(homeTown_)) {
        const int dx = homeTown_.x - awayTown_.x, dy = homeTown_.y - awayTown_.y;
        travelSteps_ = std::max(IntRoot(dx * dx + dy * dy, 2), kLeastTravelSteps);
        SetTimer(kTravelTimer, kTravelTickMs);
    }
}

// Each tick draws the line one step further from the away club's town
// towards the home club's, straight onto the dialog's picture: a repaint
// does not draw it again.
void CMatchOverviewDlg::OnTimer(unsigned id) {
    if (id != kTravelTimer)
        return;
    if (travelStep_ < 0 || travelStep_ >= travelSteps_ || travelSteps_ <= 1) {
        KillTimer(kTravelTimer);
        return;
    }
    if (!IsSet(travelPoint_))
        travelPoint_ = awayTown_;
    const Point next{awayTown_.x + (homeTown_.x - awayTown_.x) * travelStep_ / (travelSteps_ - 1),
                     awayTown_.y + (homeTown_.y - awayTown_.y) * travelStep_ / (travelSteps_ - 1)};
    DeviceContext dc(&Surface());
    DrawTravelLine(dc, travelPoint_, next);
    ++travelStep_;
    travelPoint_ = next;
}

#include "screens/squad/ResponsibilitiesDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "squad/SquadVocabulary.h"
#include "ui/DialogUnits.h"
#include "world/Player.h"
#include "world/Team.h"

void CResponsibilitiesDlg::RunForTeam(CTeam& team) {
    team_ = &team;
    role_ = kCaptainRole;
    firstRow_.fill(0);
    selection_.fill(-1);
    CompleteResponsibilityLists(team);
    CurrentModalRunner().Run(*this);
}

const std::vector<uint8_t>& CResponsibilitiesDlg::List() const { return ResponsibilityList(*team_, role_); }

ModalRecord CResponsibilitiesDlg::Describe() const {
    ModalRecord r;
    r.kind = "responsibilities";
    r.title = "responsibilities";
    r.text = team_ ? team_->name : "";
    r.extra = role_;
    r.choiceLabels.assign(g_responsibilityNames, g_responsibilityNames + kResponsibilityRoleCount);
    return r;
}

// The lists were completed before the dialog opened and nothing else is
// decided at its end.
void CResponsibilitiesDlg::Accept(const ModalAnswer&) {}

void CResponsibilitiesDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutResponsibilities(ClientRect());
}

int CResponsibilitiesDlg::EntryAt(Point p) const {
    if (!layout_.list.Contains(p) || layout_.RowHeight() <= 0)
        return -1;
    const int entry = (p.y - layout_.list.top) / layout_.RowHeight() + firstRow_[static_cast<size_t>(role_)];
    return entry < EntryCount() ? entry : -1;
}

CPlayer* CResponsibilitiesDlg::PlayerAt(Point p) const {
    const int entry = EntryAt(p);
    if (entry < 0)
        return nullptr;
    const size_t squadIndex = List()[static_cast<size_t>(entry)];
    return squadIndex < team_->squad.size() ? team_->squad[squadIndex].get() : nullptr;
}

void CResponsibilitiesDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return EndModal(true);
    for (int role = 0; role < kResponsibilityRoleCount; ++role)
        if (layout_.tabs[static_cast<size_t>(role)].Contains(p) && role != role_) {
            role_ = role;
            return Invalidate();  // the whole dialog: the list's rows stand on the background
        }
    // The whole dialog: the list's rows stand on the background, so painted alone they would write over the old ones.
    if (OnListClick(p) || OnMoveClick(p))
        Invalidate();
}

bool CResponsibilitiesDlg::OnListClick(Point p) {
    const int first = First();
    const int selected = Selected();
    if (layout_.down.Contains(p)) {
        if (First() < LastFirstRow())
            ++First();
    } else if (layout_.up.Contains(p)) {
        First() = std::max(0, First() - 1);
    } else if (layout_.track.Contains(p)) {
        const int row = (p.y - layout_.track.top) * (EntryCount() - (kRows - 1)) / layout_.track.Height();
        if (row >= 0 && row <= LastFirstRow())
            First() = row;
    } else if (const int entry = EntryAt(p); entry >= 0) {
        Selected() = entry;
    }
    return First() != first || Selected() != selected;
}

// The selection follows its entry, and the list scrolls to keep it shown.
bool CResponsibilitiesDlg::OnMoveClick(Point p) {
    if (layout_.moveUp.Contains(p) && MoveRankUp(*team_, role_, Selected())) {
        First() = std::min(First(), --Selected());
        return true;
    }
    if (layout_.moveDown.Contains(p) && MoveRankDown(*team_, role_, Selected())) {
        First() = std::max(First(), ++Selected() - (kRows - 1));
        return true;
    }
    return false;
}

// The first click of the double click has selected the row already. Off
// the rows the second press counts as a click, so quick presses of a
// button or an arrow each take effect.
void CResponsibilitiesDlg::OnLButtonDblClk(unsigned flags, Point p) {
    if (EntryAt(p) < 0)
        return OnLButtonDown(flags, p);
    if (MoveToFirstRank(*team_, role_, EntryAt(p))) {
        Selected() = 0;
        First() = 0;
        Invalidate();  // the whole dialog: the list's rows stand on the background
    }
}

// The card shows the club's own player with his skill values; the lists
// stay as they are.
void CResponsibilitiesDlg::OnRButtonDown(unsigned, Point p) {
    if (CPlayer* player = PlayerAt(p))
        player->ShowCard(CPlayer::kOwnPlayerCard);
}

void CResponsibilitiesDlg::OnMouseWheel(unsigned, int delta, Point) {
    const int row = First() - delta / kWheelDelta;
    if (row >= 0 && row <= LastFirstRow() && row != First()) {
        First() = row;
        Invalidate();  // the whole dialog: the list's rows stand on the background
    }
}

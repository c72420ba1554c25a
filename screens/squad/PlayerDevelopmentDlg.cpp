/*
 * Drives the development report's input and its animation. CollectPlayers resets the per-row steps
 * and runs the dialog modally, and showing the window starts a half-second timer. Each tick
 * advances the animated row by one step and repaints that row alone. Clicks and the wheel go
 * through ScrollTo, which clamps the first row and repaints the table only on a change. OK during
 * the animation completes every row, and OK afterwards closes the dialog.
 */
#include "screens/squad/PlayerDevelopmentDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DialogUnits.h"
#include "world/Team.h"

void CPlayerDevelopmentDlg::CollectPlayers(const SquadDevelopment& squad) {
    squad_ = squad;
    steps_.assign(squad_.players.size(), 0);
    animRow_ = 0;
    firstRow_ = 0;
    CurrentModalRunner().Run(*this);
}

ModalRecord CPlayerDevelopmentDlg::Describe() const {
    ModalRecord r;
    r.kind = "player development";
    r.title = "player's development";
    r.text = squad_.team ? squad_.team->name : "";
    r.extra = RowCount();
    return r;
}

void CPlayerDevelopmentDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutPlayerDevelopment(ClientRect());
}

void CPlayerDevelopmentDlg::OnShowWindow(bool show) {
    if (show)
        SetTimer(kTimerId, kTickMs);
}

void CPlayerDevelopmentDlg::ScrollTo(int row) {
    // The first row ranges from 0 to RowCount minus kRows, never below zero: 20 players give 0 to
    // 3, and 10 players keep it at 0.
    const int first = std::clamp(row, 0, std::max(0, RowCount() - kRows));
    if (first != firstRow_) {
        firstRow_ = first;
        RepaintTable();
    }
}

// The animated row is scrolled into sight and grows by one picture; after
// its last picture it waits one tick, then shows its new class and the
// next row begins.
void CPlayerDevelopmentDlg::OnTimer(unsigned id) {
    if (id != kTimerId)
        return;
    // Also ends the animation after CompleteAllRows, which puts animRow_ at RowCount.
    if (animRow_ < 0 || animRow_ >= RowCount())
        return KillTimer(kTimerId);
    if (animRow_ < firstRow_ || animRow_ >= firstRow_ + kRows)
        ScrollTo(animRow_ - (kRows - 1));
    const int row = animRow_;
    int& steps = steps_[static_cast<size_t>(row)];
    ++steps;
    // For a row with 3 pictures, ticks 1 to 3 add a picture each, tick 4 jumps steps to 9 and adds
    // none, and tick 5 reaches 10, which shows the new class and moves on.
    if (steps > kLastPictureStep)
        ++animRow_;
    else if (steps > squad_.players[static_cast<size_t>(row)].Pictures())
        steps = kLastPictureStep;
    RepaintRow(row);
}

void CPlayerDevelopmentDlg::CompleteAllRows() {
    std::fill(steps_.begin(), steps_.end(), kLastPictureStep + 1);
    animRow_ = RowCount();
    RepaintTable();
}

void CPlayerDevelopmentDlg::OnLButtonDown(unsigned, Point p) {
    const PlayerDevelopmentLayout& l = layout_;
    if (l.ok.Contains(p))
        return IsAnimating() ? CompleteAllRows() : EndModal(true);
    if (l.arrows[0].Contains(p))
        return ScrollTo(firstRow_ - 1);
    if (l.arrows[1].Contains(p))
        return ScrollTo(firstRow_ + 1);
    if (l.scrollColumn.Contains(p) && l.scrollColumn.Height() > 0)
        ScrollTo((RowCount() - (kRows - 1)) * (p.y - l.scrollColumn.top) / l.scrollColumn.Height());
}

void CPlayerDevelopmentDlg::OnMouseWheel(unsigned, int delta, Point) { ScrollTo(firstRow_ - delta / kWheelDelta); }

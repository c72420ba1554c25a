/*
 * Lets the user pick one free coach or goalkeeper coach from a nation's pool, each listed with the
 * salary and years he asks. BuildCandidateList draws the demands and runs the dialog through the
 * current modal runner. The runner either shows the window, whose clicks, double-clicks and wheel
 * set selected_ and scrollPos_, or answers through Describe and Accept. A salary of 0 marks a
 * refusal: MarkRefused sets it, and ChoiceAt and Accept keep such a candidate from being chosen.
 */
#include "screens/money/StaffSearchDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DialogUnits.h"
#include "world/Nation.h"

int CStaffSearchDlg::BuildCandidateList(CNation& nation, const CLeague& league, bool keeperCoach) {
    nation_ = &nation;
    league_ = &league;
    keeperCoach_ = keeperCoach;
    // Only the first run draws, so later runs of the same object keep the same demands and every
    // refusal marked since.
    if (demands_.empty())
        demands_ = DrawStaffDemands(nation, league, keeperCoach);
    return CurrentModalRunner().Run(*this) ? selected_ : -1;
}

void CStaffSearchDlg::MarkRefused(int candidate) {
    // No other field records the refusal; RowTexts shows this zero salary as "refused".
    demands_[static_cast<size_t>(candidate)].salary = 0;
    selected_ = -1;
}

int CStaffSearchDlg::PoolSize() const { return static_cast<int>(demands_.size()); }

ModalRecord CStaffSearchDlg::Describe() const {
    ModalRecord r;
    r.kind = "staff search";
    r.title = keeperCoach_ ? "search for goalkeeper coach" : "search for a assistant coach";
    r.extra = selected_;
    for (int i = 0; i < PoolSize(); ++i)
        r.choiceLabels.push_back(StaffCandidateName(*nation_, keeperCoach_, static_cast<size_t>(i)));
    return r;
}

// A chosen candidate who refused stays unchosen, as a click on his row.
void CStaffSearchDlg::Accept(const ModalAnswer& answer) {
    if (!answer.choice)
        return;
    const int i = *answer.choice;
    // A choice outside the pool or on a refused candidate leaves nothing selected, so the run's
    // result is -1 even when it ended with OK.
    selected_ = i >= 0 && i < PoolSize() && demands_[static_cast<size_t>(i)].salary != 0 ? i : -1;
}

void CStaffSearchDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
}

int CStaffSearchDlg::ChoiceAt(Point p) const {
    for (int row = 0; row < kRows; ++row) {
        if (!rowRects_[static_cast<size_t>(row)].Contains(p))
            continue;
        const int i = row + scrollPos_;
        return i < PoolSize() && demands_[static_cast<size_t>(i)].salary != 0 ? i : -1;
    }
    // Returns -2 only for a point on no row, which the click handlers ignore, while -1 deselects.
    return -2;
}

void CStaffSearchDlg::OnLButtonDown(unsigned, Point p) {
    if (okRect_.Contains(p))
        return EndModal(true);
    if (cancelRect_.Contains(p))
        return EndModal(false);
    if (scrollBarRect_.Contains(p)) {
        // A short pool would give a place before the first candidate.
        scrollPos_ = std::max((p.y - scrollBarRect_.top) * (PoolSize() - (kRows - 1)) / scrollBarRect_.Height(), 0);
        return RepaintList();
    }
    const int choice = ChoiceAt(p);
    if (choice == -2)
        return;
    selected_ = choice;
    RepaintList();
}

void CStaffSearchDlg::OnLButtonDblClk(unsigned, Point p) {
    const int choice = ChoiceAt(p);
    if (choice == -2)
        return;
    selected_ = choice;
    if (selected_ >= 0)
        return EndModal(true);
    RepaintList();
}

// The wheel never takes the list beyond either end.
void CStaffSearchDlg::OnMouseWheel(unsigned, int delta, Point) {
    // Each kWheelDelta of delta moves the list one row, and a positive delta moves it back towards
    // the first candidate.
    const int pos = scrollPos_ - delta / kWheelDelta;
    if (pos >= 0 && pos <= PoolSize() - kRows)
        scrollPos_ = pos;
    RepaintList();
}

/*
 * Handles the coaching skill dialog's input and its modal-runner interface. Open stores the skill,
 * mode and caption, then hands the dialog to the current modal runner; a runner may also drive it
 * through Describe and Accept. In the use mode, clicks and the wheel are tested against the layout
 * to scroll the candidate list, select a row, show a player's card or start the use. Once the use
 * has started, clicks no longer reach ClickInUse. The close box ends the modal with false; the
 * finishing box answers only after the last step and ends it with true.
 */
#include "screens/career/CoachingSkillDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DialogUnits.h"
#include "world/CoachingSkill.h"
#include "world/Player.h"

void CCoachingSkillDlg::Open(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) {
    skill_ = &skill;
    // The announcement is kept as an int in the same field that the use mode's kUseMode is written
    // to.
    mode_ = static_cast<int>(mode);
    caption_ = caption;
    CurrentModalRunner().Run(*this);
}

ModalRecord CCoachingSkillDlg::Describe() const {
    ModalRecord r;
    r.kind = "coaching skill";
    r.title = caption_;
    r.extra = mode_;
    const std::string name = skill_ ? skill_->GetName() + "\n" : std::string();
    if (!IsUseMode()) {
        r.text = name + SkillAnnouncementText(static_cast<SkillAnnouncement>(mode_));
        return r;
    }
    // A use that is not possible puts its reason on the line after the notice.
    r.text = name + (usePossible_ ? "use skill" : "use not possible\n" + reason_);
    // The labels follow the order of candidates_, so a runner's choice is an index into
    // candidates_.
    for (const CPlayer* p : candidates_)
        r.choiceLabels.push_back(p->GetDisplayName(false));
    return r;
}

void CCoachingSkillDlg::Accept(const ModalAnswer& answer) {
    if (!IsUseMode() || !answer.ok || !usePossible_ || started_)
        return;
    // An answer without a choice means the first candidate, index 0.
    selected_ = answer.choice.value_or(0);
    // A choice outside candidates_ starts nothing for a skill the user must aim, but a skill that
    // picks at random or acts on the club starts whatever the choice.
    if (PicksItsPlayer() || !ActsOnOnePlayer() || IsCandidate(selected_))
        StartUse();
}

void CCoachingSkillDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(IsUseMode() ? kUseSizeInDialogUnits : kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Laid out here so that clicks before the first paint hit the right rectangles; OnPaint lays
    // it out again.
    layout_ = IsUseMode() ? LayOutSkillUse(ClientRect()) : LayOutCoachingSkill(ClientRect());
}

void CCoachingSkillDlg::OnLButtonDown(unsigned, Point p) {
    // The finishing box covers the close box, so it is tested first: after the last step, a click
    // there counts as done rather than closed.
    if (finished_ && layout_.finish.Contains(p)) {
        result_ = true;
        return EndModal(true);
    }
    if (layout_.close.Contains(p))
        return EndModal(false);
    if (IsUseMode() && !started_)
        ClickInUse(p);
}

void CCoachingSkillDlg::ClickInUse(Point p) {
    const CoachingSkillLayout& l = layout_;
    if (ActsOnOnePlayer() && !candidates_.empty()) {
        if (CandidateCount() > kRows && l.scrollBar.Contains(p)) {
            // The bar is cut into CandidateCount() - kRows + 1 equal bands, one for each first
            // row. For example, with 7 candidates and a bar 100 high, each band is 25; a click 60
            // down gives 60 * 4 / 100 = 2.
            const int row = (p.y - l.scrollBar.top) * (CandidateCount() - (kRows - 1)) / l.scrollBar.Height();
            if (row >= 0 && row <= CandidateCount() - kRows)
                ScrollTo(row);
            return;
        }
        if (!PicksItsPlayer() && l.listArea.Contains(p)) {
            // The list area is kRows + 1 equal parts and the first is the heading, hence the - 1.
            // With a height of 100, a click 45 down gives 45 * 5 / 100 - 1 = 1, plus firstRow_.
            const int index = firstRow_ + (p.y - l.listArea.top) * (kRows + 1) / l.listArea.Height() - 1;
            // A row past the list selects no one, and "use skill" then waits for a player.
            if (index >= 0) {
                selected_ = index;
                RepaintList();
            }
            return;
        }
        // An empty row's information button takes the click but shows nothing.
        for (int r = 0; r < kRows; ++r)
            if (l.information[static_cast<size_t>(r)].Contains(p)) {
                if (IsCandidate(firstRow_ + r))
                    candidates_[static_cast<size_t>(firstRow_ + r)]->ShowCard(CPlayer::kOwnPlayerCard);
                return;
            }
    }
    // A skill for the club has no candidate to choose: the button alone starts it.
    if (l.use.Contains(p) && usePossible_ && (!ActsOnOnePlayer() || PicksItsPlayer() || IsCandidate(selected_)))
        StartUse();
}

void CCoachingSkillDlg::ScrollTo(int row) {
    // Keeps a full page of rows shown; max(0, ...) stops the upper bound going negative when there
    // are fewer candidates than rows.
    const int first = std::clamp(row, 0, std::max(0, CandidateCount() - kRows));
    if (first != firstRow_) {
        firstRow_ = first;
        RepaintList();
    }
}

void CCoachingSkillDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (IsUseMode() && layout_.CandidateBlock().Contains(ScreenToClient(screenPoint)))
        ScrollTo(firstRow_ - delta / kWheelDelta);
}

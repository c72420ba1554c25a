// Playing a coaching skill in its dialog: the players it may act on, the
// start of the use and its steps, one effect slot each.
#include <algorithm>

#include "platform/Random.h"
#include "screens/career/CoachingSkillDlg.h"
#include "world/CoachingSkill.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr uint8_t kRandomPlayerRule = 1;

}  // namespace

// Returns true once the use has started, even if the dialog is closed mid-use.
bool CCoachingSkill::RunUseDialog(CTeam& club) const {
    CCoachingSkillDlg dlg;
    return dlg.Open(*this, club, GetName() + " use");
}

bool CCoachingSkillDlg::Open(const CCoachingSkill& skill, CTeam& club, const std::string& caption) {
    skill_ = &skill;
    mode_ = kUseMode;
    caption_ = caption;
    club_ = &club;
    PrepareUse();
    CurrentModalRunner().Run(*this);
    // Killed after the modal ends so that no step fires later; steps not yet run are then applied
    // without being shown.
    KillTimer(kTimerId);
    if (started_)
        FinishStepsLeft();
    return result_;
}

bool CCoachingSkillDlg::ActsOnOnePlayer() const { return skill_ && skill_->isOnePlayer; }

bool CCoachingSkillDlg::PicksItsPlayer() const { return ActsOnOnePlayer() && skill_->selectionRule == kRandomPlayerRule; }

// Every field of a use is reset, so the dialog starts clean on each Open.
void CCoachingSkillDlg::PrepareUse() {
    candidates_.clear();
    firstRow_ = 0;
    selected_ = -1;
    reason_.clear();
    started_ = finished_ = result_ = false;
    step_ = stepCount_ = resultBox_ = 0;
    target_ = nullptr;
    results_.fill(Outcome::kNone);
    log_.clear();
    if (!ActsOnOnePlayer()) {
        // A club skill's refusal reason goes straight into reason_, shown beside "use not
        // possible".
        usePossible_ = skill_->CanApplyTo(*club_, nullptr, reason_);
        return;
    }
    // Only players the skill can apply to are listed; their individual refusal reasons are
    // dropped.
    for (const auto& player : club_->squad) {
        std::string ignored;
        if (skill_->CanApplyTo(*club_, player.get(), ignored))
            candidates_.push_back(player.get());
    }
    usePossible_ = !candidates_.empty();
    if (!usePossible_)
        reason_ = "No player available for that skill.";
}

void CCoachingSkillDlg::StartUse() {
    if (started_)
        return;
    if (PicksItsPlayer()) {
        // Callers reach StartUse only when usePossible_ is true, so candidates_ is non-empty and
        // RandBelow has a positive bound.
        target_ = candidates_[static_cast<size_t>(RandBelow(CandidateCount()))];
        log_ = target_->GetDisplayName(false) + " selected.\n";
    } else if (ActsOnOnePlayer()) {
        target_ = candidates_[static_cast<size_t>(selected_)];
    }
    const auto& kinds = skill_->kinds;
    // The number of steps runs to the last filled slot among the first three. Kinds {5, 0, 7} give
    // 3 steps, and the empty middle slot is skipped in RunStep.
    stepCount_ = kinds[2] != 0 ? 3 : kinds[1] != 0 ? 2 : 1;
    started_ = true;
    result_ = true;
    resultBox_ = 0;
    PaintUseButtonPressed();
    SetTimer(kTimerId, kStepMs);
}

void CCoachingSkillDlg::OnTimer(unsigned id) {
    if (id != kTimerId || !started_ || finished_)
        return;
    // The timer is re-armed for each step, so a step never fires twice.
    KillTimer(kTimerId);
    RunStep(true);
    // Advances past an empty slot too, which still takes its two seconds with no log line.
    ++step_;
    if (step_ < stepCount_) {
        SetTimer(kTimerId, kStepMs);
    } else {
        finished_ = true;
        PaintFinish();
    }
}

void CCoachingSkillDlg::RunStep(bool shown) {
    // The result box index only moves for a filled slot, so the boxes fill left to right without
    // gaps.
    if (step_ >= stepCount_ || skill_->kinds[static_cast<size_t>(step_)] == 0)
        return;
    std::string message;
    const bool good = skill_->ApplyEffect(step_, *club_, target_, message);
    // Unshown steps still apply their effect, but they add no log line, result or paint.
    if (!shown)
        return;
    AppendToLog(message);
    results_[static_cast<size_t>(resultBox_++)] = good ? Outcome::kSuccess : Outcome::kFailure;
    PaintStep();
}

void CCoachingSkillDlg::FinishStepsLeft() {
    for (; step_ < stepCount_; ++step_)
        RunStep(false);
}

// A one-player skill's log keeps only its last two lines, counting the
// line that names a player chosen at random.
void CCoachingSkillDlg::AppendToLog(const std::string& line) {
    log_ += line + "\n";
    if (!ActsOnOnePlayer())
        return;
    // Drops lines from the front until at most two newlines remain; for example, "A
    // selected.\nX\nY\n" loses "A selected.".
    while (std::count(log_.begin(), log_.end(), '\n') > kPlayerLogLines)
        log_.erase(0, log_.find('\n') + 1);
}

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/CoachingSkillDialogs.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/career/CoachingSkillLayout.h"

class CCoachingSkill;
class CPlayer;
class CTeam;

// The dialog of one coaching skill. Announcing a skill the manager has just
// gained, from an engagement, his work or a title, it shows its card under
// the caption with the line that says why; its box, Return or Escape close
// it.
//
// Playing a skill (the use mode), it lists the skill's effects and, for a
// one-player skill, the club's players it may act on. "use skill" starts
// the use: on the chosen player (a random one for a skill that picks its
// player itself) or on the club, one effect every two seconds, each written
// into the log with its outcome in a result box; then "skill used" ends it.
// Closed while the use runs, the steps left are carried out at once.
//
//     CCoachingSkillDlg dlg;
//     const bool used = dlg.Open(skill, club, skill.GetName() + " use");
class CCoachingSkillDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{320, 200};
    static constexpr Size kUseSizeInDialogUnits{420, 280};
    static constexpr int kUseMode = 4;
    static constexpr unsigned kTimerId = 105;
    static constexpr unsigned kStepMs = 2000;
    static constexpr int kRows = CoachingSkillLayout::kCandidateRows;
    static constexpr int kResultBoxes = CoachingSkillLayout::kResultBoxes;
    // The lines a one-player skill's log keeps.
    static constexpr int kPlayerLogLines = 2;

    // The outcome shown in a result box.
    enum class Outcome { kNone, kSuccess, kFailure };

    // Runs the dialog for the skill under the caption.
    void Open(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption);
    // Runs the use mode on the club and its players; true when the use
    // started.
    bool Open(const CCoachingSkill& skill, CTeam& club, const std::string& caption);

    ModalRecord Describe() const override;
    // A runner's OK in the use mode uses the skill: on the candidate its
    // choice names, else on the first (a skill that picks its player takes
    // its own).
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnTimer(unsigned id) override;

    const CoachingSkillLayout& PaintedLayout() const { return layout_; }
    // The skill on the card; null before Open.
    const CCoachingSkill* Skill() const { return skill_; }
    bool IsUseMode() const { return mode_ == kUseMode; }
    const std::vector<CPlayer*>& Candidates() const { return candidates_; }
    int FirstRow() const { return firstRow_; }
    int Selected() const { return selected_; }
    bool UsePossible() const { return usePossible_; }
    const std::string& Reason() const { return reason_; }
    bool UseStarted() const { return started_; }
    bool UseFinished() const { return finished_; }
    // The player the use acts on; null for the club.
    const CPlayer* Target() const { return target_; }
    const std::string& Log() const { return log_; }
    // The steps carried out, shown or at the close, of the steps the use has.
    int StepsDone() const { return step_; }
    int StepCount() const { return stepCount_; }
    const std::array<Outcome, kResultBoxes>& Results() const { return results_; }
    int FilledResults() const { return resultBox_; }

private:
    bool ActsOnOnePlayer() const;
    bool PicksItsPlayer() const;
    int CandidateCount() const { return static_cast<int>(candidates_.size()); }
    bool IsCandidate(int index) const { return index >= 0 && index < CandidateCount(); }
    void PrepareUse();
    void StartUse();
    // Carries out the effect of the current step, when its slot holds one.
    void RunStep(bool shown);
    void FinishStepsLeft();
    void AppendToLog(const std::string& line);
    void ScrollTo(int row);
    void ClickInUse(Point p);

    void PaintAnnouncement(DeviceContext& dc) const;
    void PaintUse(DeviceContext& dc) const;
    void DrawEffects(DeviceContext& dc) const;
    void DrawCandidateList(DeviceContext& dc) const;
    void DrawUseButton(DeviceContext& dc) const;
    void DrawLog(DeviceContext& dc) const;
    void DrawResults(DeviceContext& dc) const;
    void DrawSkillUsed(DeviceContext& dc) const;
    // Onto the dialog's picture alone: the candidate list, the use button
    // pressed, a step's log and result box, or the finishing box.
    void RepaintList();
    void PaintUseButtonPressed();
    void PaintStep();
    void PaintFinish();
    void PaintBackgroundUnder(DeviceContext& dc, const Rect& area) const;
    void PaintNow(const std::function<void(DeviceContext&)>& paint);
    void SelectPaintTools(DeviceContext& dc) const;

    const CCoachingSkill* skill_ = nullptr;
    int mode_ = static_cast<int>(SkillAnnouncement::kWork);
    std::string caption_;
    CoachingSkillLayout layout_;

    CTeam* club_ = nullptr;
    std::vector<CPlayer*> candidates_;
    int firstRow_ = 0;
    int selected_ = -1;
    bool usePossible_ = false;
    std::string reason_;
    bool started_ = false;
    bool finished_ = false;
    bool result_ = false;
    int stepCount_ = 0;
    int step_ = 0;
    CPlayer* target_ = nullptr;
    int resultBox_ = 0;
    std::array<Outcome, kResultBoxes> results_{};
    std::string log_;
};

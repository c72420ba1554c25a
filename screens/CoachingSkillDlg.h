#pragma once

#include <string>

#include "career/CoachingSkillDialogs.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"

class CCoachingSkill;

// Where the coaching skill dialog's parts lie in its client rectangle: the
// title band, the skill's card in the middle, the line under it and the
// box that closes it in the bottom right corner.
struct CoachingSkillLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;

    Rect titleBand;
    Rect card;
    Rect line;
    Rect close;
};

CoachingSkillLayout LayOutCoachingSkill(const Rect& client);

// The dialog that announces a coaching skill the manager has just gained,
// from an engagement, his work or a title: its card under the caption with
// the line that says why. Its box, Return or Escape close it. (Playing a
// skill, the dialog's other mode, comes with the skills' effects.)
class CCoachingSkillDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{320, 200};

    // Runs the dialog for the skill under the caption.
    void Open(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    const CoachingSkillLayout& PaintedLayout() const { return layout_; }
    // The skill on the card; null before Open.
    const CCoachingSkill* Skill() const { return skill_; }

private:
    const CCoachingSkill* skill_ = nullptr;
    SkillAnnouncement mode_ = SkillAnnouncement::kWork;
    std::string caption_;
    CoachingSkillLayout layout_;
};

#pragma once

#include <array>
#include <string>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "world/Manager.h"

// Where the skill levels dialog's parts lie in its client rectangle: the
// title band, its rows, the OK and cancel boxes in the bottom right corner,
// and the option buttons: in the distribution the plus (2 g) and minus
// (2 g + 1) of group g in the group's row, in the level mode the options
// 0-10 in two rows under the progress bar.
struct SkillLevelsLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 9;
    static constexpr int kOptions = 12;
    // The columns of a row: a name, a value, then plus, minus and the
    // pips, in per cent of the row's width.
    static constexpr int kNameShare = 35;
    static constexpr int kValueShare = 7;

    Rect titleBand;
    std::array<Rect, kRows> rows;
    Rect ok;
    Rect cancel;
    std::array<Rect, kOptions> options;
};

SkillLevelsLayout LayOutSkillLevels(const Rect& client, bool levelMode);

// The manager's six skill groups. The distribution ("distribut skills"),
// after his coaching level has moved, spreads the group points, which
// should sum to six times his level: each plus and minus moves a point
// within 1-15, the count of points left may fall below 0, and OK stores the
// points. Whatever the player did, the points are then brought to six
// times the level. The level mode ("adjust level") chooses the level of
// skill he works for in one group, or "inactive"; OK or a double click
// stores it.
class CSkillLevelsDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{300, 220};
    static constexpr int kLeastPoints = 1;
    static constexpr int kMostPoints = 15;

    // True when it ended with OK.
    bool Open(bool levelMode, int group);

    ModalRecord Describe() const override;
    // A runner's OK stores what stands; a choice picks that option first.
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;

    const SkillLevelsLayout& PaintedLayout() const { return layout_; }
    bool LevelMode() const { return levelMode_; }
    int PointsLeft() const { return pointsLeft_; }
    // The distribution's line under the groups, before the points left.
    std::string PointsLeftLabel() const;
    const std::array<int, CManager::kSkillGroups>& Values() const { return values_; }

private:
    // The option a click hits: 0-11, or -1.
    int OptionAt(Point p) const;
    bool IsShownOption(int option) const;
    void Press(int option);
    void PaintDistribution(DeviceContext& dc) const;
    void PaintLevel(DeviceContext& dc) const;

    bool levelMode_ = false;
    int group_ = 0;
    int chosen_ = 0;
    std::array<int, CManager::kSkillGroups> values_{};
    int pointsLeft_ = 0;
    bool levelRaised_ = false;
    SkillLevelsLayout layout_;
};

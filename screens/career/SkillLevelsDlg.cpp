/*
 * Lays out and runs the skill levels dialog in one of two modes over g_manager's skill data. Open
 * copies the manager's values in, runs the dialog through the current modal runner and writes them
 * back only on OK. Clicks go through OptionAt, which hit-tests the layout built in OnInitDialog,
 * and then through Press, which changes chosen_, or values_ and pointsLeft_. Describe and Accept
 * let a runner show and answer the same dialog.
 */
#include "screens/career/SkillLevelsDlg.h"

#include <algorithm>
#include <numeric>

#include "career/CoachingSkillTables.h"
#include "ui/DialogUnits.h"

namespace {

constexpr int kLevelsMargin = 5;
// One point per group for each coaching level, so the target sum is the group count times the
// level.
constexpr int kPointsPerLevel = CManager::kSkillGroups;
constexpr int kLevelOptions = 11;  // "inactive" and levels 1-10
constexpr int kOptionsPerRow = 6;

}  // namespace

SkillLevelsLayout LayOutSkillLevels(const Rect& client, bool levelMode) {
    SkillLevelsLayout l;
    const int button = SkillLevelsLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + SkillLevelsLayout::kTitleHeight};
    l.ok = {client.right - kLevelsMargin - button, client.bottom - kLevelsMargin - button, client.right - kLevelsMargin,
            client.bottom - kLevelsMargin};
    l.cancel = {l.ok.left - kLevelsMargin - button, l.ok.top, l.ok.left - kLevelsMargin, l.ok.bottom};
    const int top = l.titleBand.bottom + kLevelsMargin;
    // Integer division leaves any remainder unused above the buttons: 275 pixels of room give nine
    // rows of 30.
    const int h = (l.ok.top - kLevelsMargin - top) / SkillLevelsLayout::kRows;
    for (int i = 0; i < SkillLevelsLayout::kRows; ++i)
        l.rows[static_cast<size_t>(i)] = {client.left + 2 * kLevelsMargin, top + i * h, client.right - 2 * kLevelsMargin,
                                          top + (i + 1) * h};
    // Distribution: group g sits in row g + 2, and its square plus and minus start where the name
    // and value columns end, 42 per cent across, two pixels below the row's top.
    if (!levelMode) {
        for (int g = 0; g < CManager::kSkillGroups; ++g) {
            const Rect& row = l.rows[static_cast<size_t>(g + 2)];
            const int side = row.Height() - 4;
            const int plusLeft = row.left + row.Width() * (SkillLevelsLayout::kNameShare + SkillLevelsLayout::kValueShare) / 100;
            const int y = row.top + 2;
            l.options[static_cast<size_t>(2 * g)] = {plusLeft, y, plusLeft + side, y + side};
            l.options[static_cast<size_t>(2 * g + 1)] = {plusLeft + side + kLevelsMargin, y, plusLeft + 2 * side + kLevelsMargin,
                                                         y + side};
        }
        return l;
    }
    // Level mode: six equal columns, so options 0-5 fill row 4 and options 6-10 fill row 6; option
    // 7 lands in row 6, column 1.
    const int width = l.rows[0].Width() / kOptionsPerRow;
    for (int option = 0; option < kLevelOptions; ++option) {
        const Rect& row = l.rows[static_cast<size_t>(4 + 2 * (option / kOptionsPerRow))];
        const int left = row.left + (option % kOptionsPerRow) * width;
        l.options[static_cast<size_t>(option)] = {left + 2, row.top + 2, left + width - 2, row.bottom - 2};
    }
    return l;
}

bool CSkillLevelsDlg::Open(bool levelMode, int group) {
    CManager& m = g_manager;
    levelMode_ = levelMode;
    // An out-of-range group is clamped to the first or last group rather than rejected.
    group_ = std::clamp(group, 0, CManager::kSkillGroups - 1);
    if (levelMode_) {
        chosen_ = m.skillGroupLevel[static_cast<size_t>(group_)];
    } else {
        std::copy(m.skillGroupPoints.begin(), m.skillGroupPoints.end(), values_.begin());
        // With level 4 and points summing to 22, the target is 24, so the level counts as raised
        // and two points are left. A sum equal to the target counts as worsened, and a sum above
        // it gives a negative count.
        const int sum = std::accumulate(values_.begin(), values_.end(), 0);
        levelRaised_ = sum < kPointsPerLevel * m.coachingLevel;
        pointsLeft_ = kPointsPerLevel * m.coachingLevel - sum;
    }
    const bool ok = CurrentModalRunner().Run(*this);
    if (levelMode_) {
        if (ok)
            m.skillGroupLevel[static_cast<size_t>(group_)] = static_cast<uint8_t>(chosen_);
        return ok;
    }
    if (ok)
        for (size_t g = 0; g < values_.size(); ++g)
            m.skillGroupPoints[g] = static_cast<uint8_t>(values_[g]);
    m.RebalanceSkillPoints();
    return ok;
}

// Only the label is returned; the painter appends the count.
std::string CSkillLevelsDlg::PointsLeftLabel() const {
    return pointsLeft_ >= 0 ? "points still for distribution" : "too many skills points distributed";
}

// A runner sees the same choices as the painted level buttons: "inactive" and one label per level
// up to the coaching level, at most ten. The distribution offers no choices.
ModalRecord CSkillLevelsDlg::Describe() const {
    ModalRecord r;
    r.kind = "skill levels";
    if (levelMode_) {
        r.title = "adjust level";
        r.text = g_coachingSkillNames[group_];
        r.choiceLabels.push_back("inactive");
        for (int option = 1; option <= g_manager.coachingLevel && option < kLevelOptions; ++option)
            r.choiceLabels.push_back("Lvl " + std::to_string(option));
    } else {
        r.title = "distribut skills";
        r.text = levelRaised_ ? "improved by 1 level" : "worsened by 1 level";
    }
    return r;
}

// A choice that is not shown, or any choice in the distribution, is ignored, so OK then keeps the
// current values.
void CSkillLevelsDlg::Accept(const ModalAnswer& answer) {
    if (answer.ok && answer.choice && levelMode_ && IsShownOption(*answer.choice))
        chosen_ = *answer.choice;
}

void CSkillLevelsDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // The layout needs the final client size, so it is built only after the window is sized.
    layout_ = LayOutSkillLevels(ClientRect(), levelMode_);
}

// In level mode only the options up to the coaching level exist; level 3 shows options 0-3.
bool CSkillLevelsDlg::IsShownOption(int option) const {
    return levelMode_ ? option >= 0 && option <= g_manager.coachingLevel && option < kLevelOptions
                      : option >= 0 && option < SkillLevelsLayout::kOptions;
}

int CSkillLevelsDlg::OptionAt(Point p) const {
    for (int option = 0; option < SkillLevelsLayout::kOptions; ++option)
        if (IsShownOption(option) && layout_.options[static_cast<size_t>(option)].Contains(p))
            return option;
    return -1;
}

// In the distribution, option / 2 is the group and the option's parity is the direction, so option
// 5 is the minus of group 2. A press at a bound (1 or 15) changes nothing, not even the count
// left.
void CSkillLevelsDlg::Press(int option) {
    if (levelMode_) {
        chosen_ = option;
        return;
    }
    int& value = values_[static_cast<size_t>(option / 2)];
    if (option % 2 == 0 && value < kMostPoints) {
        ++value;
        --pointsLeft_;
    } else if (option % 2 == 1 && value > kLeastPoints) {
        --value;
        ++pointsLeft_;
    }
}

void CSkillLevelsDlg::OnLButtonDown(unsigned, Point p) {
    // OK and cancel are tested before the options.
    if (layout_.ok.Contains(p))
        return OnOK();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    const int option = OptionAt(p);
    if (option < 0)
        return;
    Press(option);
    Invalidate();
}

// Only a level option has a double click of its own; elsewhere the second
// press counts as a press, so two quick clicks on "+" give two points.
void CSkillLevelsDlg::OnLButtonDblClk(unsigned flags, Point p) {
    const int option = OptionAt(p);
    if (!levelMode_ || option < 0)
        return OnLButtonDown(flags, p);
    chosen_ = option;
    OnOK();
}

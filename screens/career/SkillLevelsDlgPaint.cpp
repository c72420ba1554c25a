/*
 * Paints the skill levels dialog from its current state. OnPaint rebuilds the layout from the
 * client rectangle, draws the frame, then hands the body to PaintDistribution or PaintLevel by
 * mode and draws OK and cancel last. Both painters read g_manager for the coaching level and the
 * group data, together with the dialog's own values_, chosen_ and pointsLeft_. Text is fitted to
 * the height of its rectangle, and point counts appear as rows of pips.
 */
#include <algorithm>

#include "career/CoachingSkillTables.h"
#include "platform/Text.h"
#include "screens/career/SkillLevelsDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"

namespace {

constexpr int kSkillLevelsButtonColour = 3;
constexpr int kChosenColour = 9;
constexpr int kButtonShading = 16;
constexpr int kPipColumns = 15;  // the most points a group may hold
// The pips of a value: lighter up to 5, middle up to 10, full above.
constexpr Point kPipMask{120, 0};

IconCells Pip(int value) {
    // The band picks a cell in the icon sheet: 1-5 the third cell, 6-10 the second, above 10 the
    // first.
    const int x = value <= 5 ? 2 * kIconCell : value <= 10 ? kIconCell : 0;
    return {kPipMask, {x, 0}};
}

void Write(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format) {
    // The font is three fifths of the box's height, so a 30-pixel row gets 18-pixel text.
    dc.SelectFont(FontForHeight(r.Height() * 3 / 5));
    dc.DrawText(text, r, format);
}

// count pips of the value's band in a row from the left of r.
void DrawPips(DeviceContext& dc, const Rect& r, int count, int value) {
    // Each pip is square and no wider than a fifteenth of the box, so a full group of 15 pips
    // still fits; each pip is centred vertically.
    const int side = std::min(r.Height(), r.Width() / kPipColumns);
    for (int i = 0; i < count; ++i) {
        const int left = r.left + i * side;
        DrawMaskedIcon(dc, {left, r.top + (r.Height() - side) / 2, left + side, r.top + (r.Height() + side) / 2},
                       Pip(value));
    }
}

}  // namespace

void CSkillLevelsDlg::OnPaint(DeviceContext& dc) {
    // Built again on every paint so it matches the current client size.
    layout_ = LayOutSkillLevels(ClientRect(), levelMode_);
    // The mode and colour changes below are undone by the restore at the end.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, levelMode_ ? "adjust level" : "distribut skills");
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    dc.SetTextColour(Skin(kTextColour));
    if (levelMode_)
        PaintLevel(dc);
    else
        PaintDistribution(dc);
    // Drawn after the body so nothing painted there covers them.
    DrawButtonPicture(dc, layout_.ok, kOkPicture);
    DrawButtonPicture(dc, layout_.cancel, kCancelPicture);
    dc.Restore(saved);
}

void CSkillLevelsDlg::PaintDistribution(DeviceContext& dc) const {
    const auto& rows = layout_.rows;
    Write(dc, levelRaised_ ? "improved by 1 level" : "worsened by 1 level", rows[0], TextCentred);
    const Rect& level = rows[1];
    // The name and value columns are taken from row 1 and serve every row, since all rows share
    // one width.
    const int nameRight = level.left + level.Width() * SkillLevelsLayout::kNameShare / 100;
    const int valueRight = level.left + level.Width() * (SkillLevelsLayout::kNameShare + SkillLevelsLayout::kValueShare) / 100;
    Write(dc, Format("%d", g_manager.coachingLevel), {nameRight, level.top, valueRight, level.bottom}, TextCentred);
    // The level's pips start five pixels right of the first group's minus button, in line with the
    // groups' pips below.
    DrawPips(dc, {layout_.options[1].right + 5, level.top, level.right, level.bottom}, g_manager.coachingLevel,
             g_manager.coachingLevel);
    for (int g = 0; g < CManager::kSkillGroups; ++g) {
        const Rect& row = rows[static_cast<size_t>(g + 2)];
        const int value = values_[static_cast<size_t>(g)];
        Write(dc, g_coachingSkillNames[g], {row.left, row.top, nameRight, row.bottom},
              TextLeft | TextVCenter | TextSingleLine);
        Write(dc, Format("%d", value), {nameRight, row.top, valueRight, row.bottom}, TextCentred);
        const Rect& plus = layout_.options[static_cast<size_t>(2 * g)];
        const Rect& minus = layout_.options[static_cast<size_t>(2 * g + 1)];
        DrawBevelButton(plus, "+", Skin(kSkillLevelsButtonColour), dc, kButtonShading);
        DrawBevelButton(minus, "-", Skin(kSkillLevelsButtonColour), dc, kButtonShading);
        // A group at 7 shows seven pips of the middle band.
        DrawPips(dc, {minus.right + 5, row.top, row.right, row.bottom}, value, value);
    }
    const Rect& bottom = rows[8];
    // Gives e.g. "points still for distribution 3", or the other label followed by a negative
    // count.
    Write(dc, PointsLeftLabel() + Format(" %d", pointsLeft_), bottom, TextLeft | TextVCenter | TextSingleLine);
}

void CSkillLevelsDlg::PaintLevel(DeviceContext& dc) const {
    const CManager& m = g_manager;
    const auto& rows = layout_.rows;
    const auto g = static_cast<size_t>(group_);
    const int points = m.skillGroupPoints[g];
    const Rect& head = rows[0];
    const int nameRight = head.left + head.Width() * SkillLevelsLayout::kNameShare / 100;
    Write(dc, g_coachingSkillNames[g], {head.left, head.top, nameRight, head.bottom},
          TextLeft | TextVCenter | TextSingleLine);
    Write(dc, Format("%d", points), {nameRight, head.top, nameRight + head.Width() / 10, head.bottom}, TextCentred);
    // The bar runs from one tenth past the name column to the row's end, with a quarter of the
    // height cut off above and below. Its fill is points / 15 of the bar, so 9 points fill three
    // fifths.
    const Rect bar{nameRight + head.Width() / 10, head.top + head.Height() / 4, head.right, head.bottom - head.Height() / 4};
    FillGradientRect({bar.left, bar.top, bar.left + bar.Width() * points / kMostPoints, bar.bottom},
                     Skin(kSkillLevelsButtonColour), true, kButtonShading, dc);
    Write(dc, chosen_ == 0 ? std::string("inactive") : Format("work for skill level %d", chosen_), rows[1],
          TextLeft | TextVCenter | TextSingleLine);
    if (chosen_ > 0) {
        // The threshold is raised to at least 1 so the division below is never by zero, and
        // progress is clamped so the fill never leaves the frame.
        const int need = std::max(g_skillProgressThresholds[static_cast<size_t>(chosen_)], 1);
        const int done = std::clamp(m.skillGroupProgress[g], 0, need);
        const Rect& row = rows[2];
        const Rect progress{row.left, row.top + row.Height() / 4, row.right, row.bottom - row.Height() / 4};
        dc.FrameRect(progress, Brush::Solid(Skin(kTextColour)));
        FillGradientRect({progress.left, progress.top, progress.left + progress.Width() * done / need, progress.bottom},
                         Skin(kChosenColour), true, kButtonShading, dc);
    }
    // The bound kOptions - 1 is 11, the same limit the layout uses for level options, so levels
    // above 10 get no button; the chosen option is drawn in the chosen colour.
    for (int option = 0; option <= m.coachingLevel && option < SkillLevelsLayout::kOptions - 1; ++option) {
        const Rect& r = layout_.options[static_cast<size_t>(option)];
        const std::string label = option == 0 ? std::string("inactive") : Format("Lvl %d", option);
        DrawBevelButton(r, label, Skin(option == chosen_ ? kChosenColour : kSkillLevelsButtonColour), dc,
                        kButtonShading);
    }
}

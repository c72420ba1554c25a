#include "screens/career/CoachingSkillsScreen.h"

#include <algorithm>

#include "career/CoachingSkillTables.h"
#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/money/FinancePageParts.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Diary.h"
#include "world/Manager.h"

namespace {

constexpr int kSkillsPanelColour = 3;
constexpr int kChangeButtonColour = 1;
constexpr int kSpentEngagementColour = 9;
// The rounded panels darken further than the bars.
constexpr int kRoundPanelLimit = 32;
constexpr int kEngagementsPerLine = 3;
constexpr int kGroupsPerLine = 2;
constexpr int kGroupLines = CManager::kSkillGroups / kGroupsPerLine;
constexpr int kLevelTenthsPerUnit = 3;  // the level panel's font: 3h tenths
// The groups' font: 3h/2 tenths.
constexpr int kGroupTenthsPerUnit = 3;
constexpr int kGroupTenthsDivisor = 2;

// The level icons of g_bmpPics: the picture moves left a cell as the level
// grows past each threshold; one mask for all.
constexpr Point kLevelIconMask{120, 0};
constexpr int kLowLevelIconX = 80;
constexpr int kMiddleLevelIconX = 40;
constexpr int kCoachingLevelMiddle = 4;  // the coaching level's thresholds
constexpr int kCoachingLevelHigh = 7;
constexpr int kGroupPointsMiddle = 6;  // a group's points' thresholds
constexpr int kGroupPointsHigh = 11;
// The progress icons turn from the first picture leftward after each third
// of the points a level needs.
constexpr Point kProgressMask{280, 80};
constexpr Point kFirstProgressPicture{240, 80};
constexpr int kProgressThirds = 3;
// Fixed-point steps between the progress icons.
constexpr int kProgressStepScale = 16;

Rect& SkillButton(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

IconCells LevelIcon(int count, int middle, int high) {
    const int x = count < middle ? kLowLevelIconX : count < high ? kMiddleLevelIconX : 0;
    return {kLevelIconMask, {x, 0}};
}

// Three engagements on each half of the box, each in its colour while it
// has bookings left.
void DrawEngagements(const Rect& box, int h, DeviceContext& dc) {
    DrawShadowFrame(box, h / 3, Skin(kSkillsPanelColour), kShadeLimit, dc);
    const int width = box.Width() / kEngagementsPerLine;
    const int half = box.Height() / 2;
    for (int i = 0; i < CCoachingSkill::kEngagements; ++i) {
        const int column = i % kEngagementsPerLine;
        const int top = box.top + i / kEngagementsPerLine * half;
        Rect& button = SkillButton(kFirstEngagementButton + i);
        button = {box.left + column * width, top, box.left + (column + 1) * width,
                  i < kEngagementsPerLine ? top + half : box.bottom};
        const int colour = IsEngagementBookable(i) ? kSkillsPanelColour : kSpentEngagementColour;
        DrawBevelButton(button, g_managerActivityNames[i], Skin(colour), dc, kShadeLimit);
    }
}

// His coaching level as a number and as icons before it, right to left.
void DrawLevelPanel(const Rect& panel, int h, DeviceContext& dc) {
    const int ring = panel.Height() / 10;
    DrawShadedRoundRect(panel, Skin(kSkillsPanelColour), ring, kRoundPanelLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kLevelTenthsPerUnit * h));
    Rect inner{panel.left + ring, panel.top, panel.right - ring, panel.bottom};
    const int level = g_manager.coachingLevel;
    dc.DrawText("coaching level", inner, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(Format("%d", level), inner, TextRight | TextVCenter | TextSingleLine);
    inner.right -= inner.Width() / 5;
    const int side = panel.Height() / 2;
    const int top = panel.top + panel.Height() / 4;
    const IconCells icon = LevelIcon(level, kCoachingLevelMiddle, kCoachingLevelHigh);
    for (int j = 0; j < level; ++j)
        DrawMaskedIcon(dc, {inner.right - (j + 1) * side, top, inner.right - j * side, top + side}, icon);
}

// Icons for the points gathered toward the level the group works for,
// spread over the bar by the points that level needs.
void DrawProgress(const Rect& bar, int progress, int target, DeviceContext& dc) {
    if (progress <= 0 || target <= 0)
        return;
    // Past the top level the table closes with 0, which the step would divide by.
    const int need = g_skillProgressThresholds[static_cast<size_t>(std::min<int>(target, CCoachingSkill::kTopLevel))];
    const int icons = std::min(progress, need);
    const int step = bar.Width() * kProgressStepScale / need;
    for (int j = 0; j < icons; ++j) {
        const int left = bar.left + step * j / kProgressStepScale;
        const Point picture{kFirstProgressPicture.x - kIconCell * (j / (need / kProgressThirds + 1)),
                            kFirstProgressPicture.y};
        DrawMaskedIcon(dc, {left, bar.top, left + bar.Height(), bar.bottom}, {kProgressMask, picture});
    }
}

// A group's row: its name over its points as icons, the status column with
// its "change" button on the right, and the progress bar below.
void DrawGroup(int group, const Rect& row, int h, DeviceContext& dc) {
    const auto g = static_cast<size_t>(group);
    DrawShadedRoundRect(row, Skin(kSkillsPanelColour), h / 20, kRoundPanelLimit, dc);
    const Rect name{row.left + h / 15, row.top, row.right - row.Width() / 4, row.top + row.Height() / 2};
    dc.DrawText(g_coachingSkillNames[group], name, TextLeft | TextVCenter | TextSingleLine);
    if (const int points = g_manager.skillGroupPoints[g]; points > 0) {
        const int side = 2 * name.Height() / 3;
        const int step = std::min(name.Width() / 2 / points, side);
        const IconCells icon = LevelIcon(points, kGroupPointsMiddle, kGroupPointsHigh);
        for (int j = 0; j < points; ++j) {
            const int left = name.right - side - step * j;
            DrawMaskedIcon(dc, {left, name.top + side / 4, left + side, name.top + side / 4 + side}, icon);
        }
    }
    const int q = name.Height() / 2;
    const int left = name.right + q;
    const int right = row.right - 2 * q;
    const int top = row.top + q / 2;
    DrawCushionButton({left, top, right, top + q}, GroupStateText(group), Skin(kSkillsPanelColour), dc,
                      kShadeLimit);
    DrawCushionButton({left, top + q, right, top + 2 * q}, GroupTargetText(group), Skin(kSkillsPanelColour), dc,
                      kShadeLimit);
    Rect& change = SkillButton(kFirstGroupChangeButton + group);
    change = {left, top + 2 * q, right, top + 3 * q};
    DrawBevelButton(change, "change", Skin(kChangeButtonColour), dc, kShadeLimit);

    const Rect lower{row.left, name.bottom, name.right, row.bottom};
    const int r = lower.Height() / 4;
    Rect bar{lower.left + 2 * r, lower.top, lower.right - r, lower.bottom - r};
    FillGradientRect(bar, Skin(kSkillsPanelColour), true, kShadeLimit, dc);
    const int inset = bar.Height() / 8;
    bar.Inflate(-inset, -inset);
    DrawProgress(bar, g_manager.skillGroupProgress[g], g_manager.skillGroupLevel[g], dc);
}

// The header above the cards with its arrows at both ends.
void DrawRowHeader(const Rect& header, int h, DeviceContext& dc) {
    FillGradientRect(header, Skin(kSkillsPanelColour), true, kShadeLimit, dc);
    const int arrow = h / 2;
    SkillButton(kSkillRowLeftArrow) = {header.left, header.top, header.left + arrow, header.bottom};
    SkillButton(kSkillRowRightArrow) = {header.right - arrow, header.top, header.right, header.bottom};
    SkillButton(kSkillRowBand) = {header.left + arrow, header.top, header.right - arrow, header.bottom};
    DrawScrollBarCell(dc, SkillButton(kSkillRowLeftArrow), kScrollLeftCell);
    DrawScrollBarCell(dc, SkillButton(kSkillRowRightArrow), kScrollRightCell);
}

// The band, which the header's count stands on, holds the thumb while more
// skills are held than the row shows; the cards from the first shown. The
// band is filled on every paint before the count is written, so that it
// never covers the count.
void DrawSkillRow(DeviceContext& dc) {
    const Rect& list = g_screenListRect;
    const Rect& band = SkillButton(kSkillRowBand);
    const int count = static_cast<int>(g_manager.coachingSkills.size());
    const int first = FirstShownSkill();
    FillGradientRect(band, Skin(kSkillsPanelColour), true, kShadeLimit, dc);
    if (count > kSkillCardsShown) {
        const int side = band.Height();
        const int thumb = band.left + (band.Width() - side) * first / (count - kSkillCardsShown);
        DrawScrollBarCell(dc, {thumb, band.top, thumb + side, band.bottom}, kScrollAcrossThumbCell);
    }
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * band.Height()));
    dc.DrawText(Format("usable skills (%d/%d)", count, static_cast<int>(g_manager.UsableSkillCount())),
                {list.left, band.top, list.left + list.Width() / kSkillCardsShown, band.bottom}, TextCentred);

    FillGradientRect(list, Skin(kSkillsPanelColour), true, kShadeLimit, dc);
    const int width = list.Width() / kSkillCardsShown;
    for (int k = 0; k < kSkillCardsShown && first + k < count; ++k)
        g_manager.coachingSkills[static_cast<size_t>(first + k)]->DrawCard(
            {list.left + k * width, list.top, list.left + (k + 1) * width, list.bottom}, dc);
}

}  // namespace

int FirstShownSkill() {
    const int count = static_cast<int>(g_manager.coachingSkills.size());
    // The saved first card may be stale once cards are used, or damaged in a loaded file.
    return std::clamp(g_manager.skillScroll, 0, std::max(count - kSkillCardsShown, 0));
}

bool IsEngagementBookable(int engagement) {
    return g_manager.remainingCount[static_cast<size_t>(DiaryKind::kFirstWorkEngagement + engagement)] > 0;
}

std::string GroupStateText(int group) {
    return g_manager.skillGroupLevel[static_cast<size_t>(group)] == 0 ? "inactive" : "active";
}

std::string GroupTargetText(int group) {
    const int target = g_manager.skillGroupLevel[static_cast<size_t>(group)];
    return target == 0 ? "--" : Format("for lvl. %d", target);
}

void DrawCoachingSkillsScreen(DeviceContext& dc, const Rect& rect, bool full) {
    const int h = rect.Height() / kScreenUnitsPerHeight;
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    if (full) {
        const Rect engagements{rect.left + h / 2, rect.top + 3 * h / 2, rect.right - h / 2,
                               rect.top + 3 * h / 2 + h + h / 8};
        DrawEngagements(engagements, h, dc);
        const int eighth = rect.Width() / 8;
        const Rect level{rect.left + eighth, engagements.bottom + h / 2, rect.right - eighth,
                         engagements.bottom + h / 2 + h};
        DrawLevelPanel(level, h, dc);
        dc.SelectFont(Font::Point(g_fontFaceName, kGroupTenthsPerUnit * h / kGroupTenthsDivisor));
        const int half = rect.Width() / 2;
        for (int group = 0; group < CManager::kSkillGroups; ++group) {
            const int left = rect.left + group % kGroupsPerLine * half;
            const int top = level.bottom + group / kGroupsPerLine * h;
            DrawGroup(group, {left, top, left + half, top + h}, h, dc);
        }
        g_screenListRect = {rect.left, level.bottom + kGroupLines * h + h, rect.right, rect.bottom};
        DrawRowHeader({rect.left, g_screenListRect.top - h / 2, rect.right, g_screenListRect.top - 1}, h, dc);
    }
    DrawSkillRow(dc);
    dc.Restore(saved);
}

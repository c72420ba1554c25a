// A coaching skill on its card: the name, a row for each effect with its
// picture, the rule of a one-player skill, and a footer with group and
// level.
#include <cstdlib>

#include "career/CoachingSkillTables.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "ui/CoachingSkillCard.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/CoachingSkill.h"

namespace {

constexpr int kUnitsPerCard = 12;
constexpr int kBrightSpotColour = 26;
constexpr int kEngagementColour = 4;
constexpr int kSkillColour = 3;
constexpr int kCornerShare = 30;
constexpr int kCardShading = 32;
constexpr int kBarGrey = 128;
constexpr int kTitleFontUnits = 5;  // tenths of a point per unit of height
constexpr int kTextFontUnits = 4;

// The pictures of the skill groups: picture and mask cells of g_bmpPics.
constexpr IconCells kGroupIcons[CManager::kSkillGroups] = {
    {{120, 0}, {0, 0}},    {{280, 40}, {160, 40}}, {{480, 0}, {320, 0}},
    {{120, 80}, {0, 80}},  {{440, 40}, {320, 40}}, {{120, 40}, {0, 40}},
};

// A lighter shade of the group's picture: a cell or two to the right.
IconCells Shaded(const IconCells& cells, int shade) {
    return {cells.mask, {cells.picture.x + shade * kIconCell, cells.picture.y}};
}

// The shade of a benefit by its amount against the kind's largest: full
// beyond two thirds, one lighter beyond a third, else two.
int AmountShade(int kind, int amount) {
    const int most = SkillEffectMaxAmount(kind);
    if (3 * amount > 2 * most)
        return 0;
    return 3 * amount > most ? 1 : 2;
}

// The level icons: full from level 7, lighter below it and below 4.
int LevelShade(int level) { return level < 4 ? 2 : level < 7 ? 1 : 0; }

std::string FooterText(const CCoachingSkill& s) {
    if (s.isBrightSpot)
        return "bright spot";
    if (s.fromEngagement)
        return "commitment";
    return std::string(g_coachingSkillNames[s.group % CManager::kSkillGroups]) + Format(" lvl. %d", s.level);
}

void SelectCardFont(DeviceContext& dc, int u, int units) {
    dc.SelectFont(Font::Point(g_fontFaceName, u * units));
}

}  // namespace

std::string SkillEffectText(int kind, int amount) {
    const bool women = IsWomensGame();
    const char* text = kind > 0 ? g_skillBenefitTexts[kind + (women ? kBenefitKinds : 0)]
                                : g_skillDownsideTexts[-kind + (women ? kDownsideKinds : 0)];
    return Format(text, amount);
}

std::string SkillRuleText(const CCoachingSkill& skill, const char* withoutRule) {
    if (skill.selectionRule == 0)
        return withoutRule;
    const int offset = IsWomensGame() ? CCoachingSkill::kMaxSelectionRule + 1 : 0;
    return Format(g_playerSelectionNames[skill.selectionRule + offset], skill.ruleParam);
}

int SkillEffectMaxAmount(int kind) {
    if (kind < 0)
        return -kind <= CCoachingSkill::kMaxDownsideKind ? g_skillDownsideMaxAmounts[static_cast<size_t>(-kind)] : 0;
    return kind <= CCoachingSkill::kMaxDownsideKind ? g_skillBenefitMaxAmounts[static_cast<size_t>(kind)] : 0;
}

IconCells SkillGroupIcon(const CCoachingSkill& skill) { return kGroupIcons[skill.group % CManager::kSkillGroups]; }

void CCoachingSkill::DrawCard(const Rect& r, DeviceContext& dc) const {
    const int u = r.Height() / kUnitsPerCard;
    if (u <= 0)
        return;
    KeepTools keep(dc);
    const Colour background = Skin(isBrightSpot ? kBrightSpotColour : fromEngagement ? kEngagementColour : kSkillColour);
    DrawShadedRoundRect(r, background, r.Width() / kCornerShare, kCardShading, dc);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));

    SelectCardFont(dc, u, kTitleFontUnits);
    dc.DrawText(GetName(), {r.left, r.top + u, r.right, r.top + 2 * u}, TextCentred);
    DrawShadowedGradientRect({r.left + u, r.top + 2 * u, r.right - u, r.top + 2 * u + u / 6}, Skin(kTextColour),
                             kBarGrey, false, false, false, dc);

    SelectCardFont(dc, u, kTextFontUnits);
    const IconCells groupIcon = SkillGroupIcon(*this);
    int y = r.top + 3 * u;
    for (size_t slot = 0; slot < kEffectSlots; ++slot) {
        const int kind = kinds[slot];
        if (kind == 0)
            continue;
        const IconCells icon = kind > 0 ? Shaded(groupIcon, isBrightSpot ? 0 : AmountShade(kind, amounts[slot]))
                                        : kSkillDownsideIcon;
        DrawMaskedIcon(dc, {r.left + u, y, r.left + 2 * u, y + u}, icon);
        // The card's unit follows its height; a card made narrow for it by a
        // tall window writes a long effect smaller rather than cut its end.
        DrawFittingText(dc, SkillEffectText(kind, amounts[slot]), {r.left + 2 * u, y, r.right - u, y + 2 * u},
                        TextLeft | TextWordBreak);
        y += 2 * u;
    }
    if (isOnePlayer) {
        const int ruleTop = r.bottom - 3 * u;
        DrawMaskedIcon(dc, {r.left + u, ruleTop, r.left + 2 * u, ruleTop + u},
                       selectionRule != 0 ? kSkillRuleIcon : kSkillNoRuleIcon);
        DrawFittingText(dc, SkillRuleText(*this, "Effects one player"),
                        {r.left + 2 * u, ruleTop, r.right - u, r.bottom - 2 * u}, TextLeft | TextWordBreak);
    }
    const int footerTop = r.bottom - 2 * u;
    dc.DrawText(FooterText(*this), {r.left + u, footerTop, r.right - u, r.bottom - u}, TextCentred);
    const IconCells levelIcon = Shaded(groupIcon, LevelShade(level));
    DrawMaskedIcon(dc, {r.left + u, footerTop, r.left + 2 * u, footerTop + u}, levelIcon);
    DrawMaskedIcon(dc, {r.right - 2 * u, footerTop, r.right - u, footerTop + u}, levelIcon);
}

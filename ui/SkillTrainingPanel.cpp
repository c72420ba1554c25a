#include <algorithm>

#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkillLevelColours.h"
#include "world/Player.h"

namespace {

constexpr Colour kProgressColour = Rgb(240, 240, 240);
constexpr int kProgressShade = 48;
constexpr int kMarginDivisor = 20;  // of the panel's width

// The badge is a square beside the card, as high as the card allows; the
// progress fills its inner part, a sixth in from every side, from below.
void DrawTrainingBadge(const CPlayer& p, DeviceContext& dc, const Rect& badge) {
    const int level = std::clamp(p.GetSkillTrainingLevel(), 0, kShownSkillLevels - 1);
    DrawShadedOctagon(g_skillLevelColours[static_cast<size_t>(level)], badge, dc);
    const int inset = badge.Width() / 6;
    const Rect inner{badge.left + inset, badge.top + inset, badge.right - inset, badge.bottom - inset};
    if (inner.IsEmpty())
        return;
    const int filled = std::min(p.skillProgress * inner.Height() / CPlayer::kMaxSkillProgress + 1, inner.Height());
    FillGradientRect({inner.left, inner.bottom - filled, inner.right, inner.bottom}, kProgressColour, false,
                     kProgressShade, dc);
    dc.FrameRect(inner, Brush::Solid(kBlack));
}

}  // namespace

void CPlayer::DrawSkillTrainingPanel(const Rect& r, DeviceContext& dc, Colour colour) {
    const int m = r.Width() / kMarginDivisor;
    const Rect card{r.left, r.top, r.right - r.Width() / 4, r.top + r.Height() / 2};
    DrawCard(card, dc, false, colour, false);
    const int side = std::min(r.right - card.right - 2 * m, card.Height());
    if (side > 0) {
        const int left = card.right + m;
        DrawTrainingBadge(*this, dc, {left, card.top, left + side, card.top + side});
    }
    // Under the card the name of the skill he trains; nothing in general training.
    const std::string skill = GetSkillInTrainingName();
    if (skill.empty())
        return;
    KeepTools keep(dc);
    const Rect line{r.left, card.bottom + m, r.right, card.bottom + m + card.Height() / 3};
    dc.SelectFont(Font::Point(g_fontFaceName, line.Height() * kTenthsPerPixelOfHeight));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    dc.DrawText(skill, line, TextLeft | TextVCenter | TextSingleLine);
}

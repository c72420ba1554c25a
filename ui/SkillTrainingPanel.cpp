#include <algorithm>

#include "ui/KeepTools.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkillLevelColours.h"
#include "world/Player.h"

namespace {

constexpr Colour kProgressColour = Rgb(240, 240, 240);
constexpr int kProgressPen = 2;
constexpr int kMarginDivisor = 20;  // of the panel's width

// The badge is a square beside the card, as high as the card allows. Its
// inner part, a sixth in from every side, holds the progress dial: an
// ellipse filled from below to the progress, the filled part's rim drawn
// again as a thicker arc.
void DrawTrainingBadge(const CPlayer& p, DeviceContext& dc, const Rect& badge) {
    const int level = std::clamp(p.GetSkillTrainingLevel(), 0, kShownSkillLevels - 1);
    DrawShadedOctagon(g_skillLevelColours[static_cast<size_t>(level)], badge, dc);
    const int inset = badge.Width() / 6;
    const Rect inner{badge.left + inset, badge.top + inset, badge.right - inset, badge.bottom - inset};
    if (inner.IsEmpty())
        return;
    const int filled = std::min(p.skillProgress * inner.Height() / CPlayer::kMaxSkillProgress + 1, inner.Height());
    const int levelY = inner.bottom - filled;
    KeepTools keep(dc);
    const int saved = dc.Save();
    dc.SetClipRect({inner.left, levelY, inner.right, inner.bottom});
    dc.SelectPen(Pen::Null());
    dc.SelectBrush(Brush::Solid(kProgressColour));
    dc.Ellipse(inner);
    dc.Restore(saved);
    dc.SelectPen(Pen::Solid(1, kBlack));
    dc.SelectBrush(Brush::Hollow());
    dc.Ellipse(inner);
    dc.SelectPen(Pen::Solid(kProgressPen, kBlack));
    dc.Arc(inner, {inner.left, levelY}, {inner.right, levelY});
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
}

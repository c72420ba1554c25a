// The page that founds the manager's own club: its four sections, each a
// label row over a value row, the nation map with the chosen point, the
// pool of names and the investments' bars.
#include <algorithm>
#include <string>

#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "screens/career/CareerDlg.h"
#include "screens/career/CareerDlgPaintParts.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerRowTexts.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/League.h"
#include "world/Manager.h"

namespace {

using PageParts = OwnClubPageLayout;

// The mark's box runs from four pixels before the point to five past it, nine pixels centred on
// the chosen point.
constexpr int kMarkRadius = 4;
constexpr Colour kMapMarkColour = Rgb(200, 0, 0);
constexpr IconCells kShareKnob{{120, 0}, {0, 0}};
constexpr const char* kPageHeadings[PageParts::kSections] = {"general", "location", "pool of names", "investments"};
constexpr const char* kGeneralLabels[PageParts::kGeneralItems] = {"name of club", "associated prefix (the)",
                                                                  "nick name of the fans", "name of the arena"};
constexpr const char* kLocationLabels[PageParts::kLocationItems] = {"chosen city (automatic)", "city name",
                                                                   "logo file"};
// In the order of plan_.shares and of the layout's share rectangles.
constexpr const char* kShareLabels[OwnClubPlan::kShares] = {"starting capital", "financial environment",
                                                            "match place", "win fans", "youth/amateuer"};

// The first article is none, the others "The".
std::string ArticleText(uint32_t article) { return article == 0 ? std::string() : std::string("The"); }

void DrawValue(DeviceContext& dc, const std::string& text, const Rect& cell) {
    FillGradientRect(cell, Skin(kMarketEvenRowColour), true, kShadeLimit, dc);
    DrawCellLeft(dc, text, cell);
}

// The chosen league's row has an empty button rectangle and so gets no button.
void DrawChange(DeviceContext& dc, const Rect& button) {
    if (!button.IsEmpty())
        DrawBevelButton(button, "change", Skin(kMarketPanelColour), dc, kShadeLimit);
}

}  // namespace

// The headings are drawn before the font is picked; the font is sized to one general label row and
// stays selected for the four parts that follow.
void CCareerDlg::PaintPage(DeviceContext& dc) const {
    const PageParts& l = pageLayout_;
    for (int s = 0; s < PageParts::kSections; ++s)
        DrawCareerHeading(dc, l.headings[static_cast<size_t>(s)], kPageHeadings[s]);
    dc.SelectFont(FontForHeight(l.generalLabels[0].Height()));
    PaintGeneral(dc);
    PaintLocation(dc);
    PaintPool(dc);
    PaintInvestments(dc);
}

void CCareerDlg::PaintGeneral(DeviceContext& dc) const {
    const PageParts& l = pageLayout_;
    // In the order of kGeneralLabels and of the layout's general rectangles.
    const std::string values[PageParts::kGeneralItems] = {plan_.clubName, ArticleText(plan_.article),
                                                          plan_.fansNickname, plan_.arenaName};
    for (size_t i = 0; i < PageParts::kGeneralItems; ++i) {
        DrawCellLeft(dc, kGeneralLabels[i], l.generalLabels[i]);
        DrawValue(dc, values[i], l.generalValues[i]);
        DrawChange(dc, l.generalChange[i]);
    }
}

void CCareerDlg::PaintLocation(DeviceContext& dc) const {
    const PageParts& l = pageLayout_;
    const std::string league = plan_.league ? plan_.league->name : std::string();
    // The league's name with the division in brackets; without a league only the bracketed
    // division shows.
    const std::string values[PageParts::kLocationItems] = {league + Format(" (%d)", plan_.division), plan_.city,
                                                   plan_.logoFile};
    for (size_t i = 0; i < PageParts::kLocationItems; ++i) {
        DrawCellLeft(dc, kLocationLabels[i], l.locationLabels[i]);
        DrawValue(dc, values[i], l.locationValues[i]);
        DrawChange(dc, l.locationChange[i]);
    }
    // The nation map is stretched to the square the layout gave, whatever the bitmap's own size.
    dc.StretchBlt(l.map, map_, {0, 0, map_.Width(), map_.Height()}, RasterOp::Copy);
    dc.FrameRect(l.map, Brush::Solid(kBlack));
    // ClickLocation stores the point relative to the map's corner, so adding the corner back puts
    // the mark where the click was.
    const Point mark{l.map.left + plan_.mapPoint.x, l.map.top + plan_.mapPoint.y};
    // Saving and restoring keeps the black pen and the red brush from staying selected for later
    // drawing.
    const int saved = dc.Save();
    dc.SelectPen(Pen::Solid(1, kBlack));
    dc.SelectBrush(Brush::Solid(kMapMarkColour));
    dc.Ellipse({mark.x - kMarkRadius, mark.y - kMarkRadius, mark.x + kMarkRadius + 1, mark.y + kMarkRadius + 1});
    dc.Restore(saved);
}

void CCareerDlg::PaintPool(DeviceContext& dc) const {
    const PageParts& l = pageLayout_;
    FillGradientRect(l.poolList, Skin(kMarketEvenRowColour), true, kShadeLimit, dc);
    // Stops at the pool's end, so with fewer names than rows the lower rows stay empty.
    for (int row = 0; row < kPoolRows && poolScroll_ + row < PoolCount(); ++row) {
        const int index = poolScroll_ + row;
        const Rect line = l.PoolRow(row);
        DrawCellLeft(dc, plan_.namePool[static_cast<size_t>(index)], line);
        // A selected name scrolled out of the three shown rows gets no marking.
        if (index == selectedPoolName_)
            dc.InvertRect(line);
    }
    DrawScrollArrows(dc, l.poolUp, l.poolDown);
    DrawListScrollBar(dc, l.poolBar, poolScroll_, PoolCount(), kPoolRows);
    DrawBevelButton(l.addName, "add name", Skin(kMarketPanelColour), dc, kShadeLimit);
    DrawBevelButton(l.deleteName, "delete name", Skin(kMarketPanelColour), dc, kShadeLimit);
}

// Each share's bar with its knob as far along as the share's permille,
// and the money it comes to.
void CCareerDlg::PaintInvestments(DeviceContext& dc) const {
    const PageParts& l = pageLayout_;
    for (size_t k = 0; k < OwnClubPlan::kShares; ++k) {
        DrawCellLeft(dc, kShareLabels[k], l.shareLabels[k]);
        const Rect& bar = l.shareBars[k];
        FillGradientRect(bar, Skin(kMarketBarColour), true, kShadeLimit, dc);
        // Clamped to the total so the knob stays inside its bar. The knob is a square of the bar's
        // height and travels the bar's width less its own: a bar 200 wide and 20 high with half
        // the total puts it 90 pixels from the left. The product is taken in 64 bits so a wide bar
        // times a large share cannot overflow.
        const uint32_t share = std::min(plan_.shares[k], OwnClubPlan::kShareTotal);
        const int knob = bar.left + static_cast<int>((bar.Width() - bar.Height()) * static_cast<int64_t>(share) /
                                                     OwnClubPlan::kShareTotal);
        DrawMaskedIcon(dc, {knob, bar.top, knob + bar.Height(), bar.bottom}, kShareKnob);
        // The amount is taken from the unclamped share of the starting capital.
        DrawCellLeft(dc, FormatMoney(InvestmentAmount(plan_.startingCapital, plan_.shares[k])), l.shareAmounts[k]);
    }
    DrawCellLeft(dc, "investment (max.)", l.investmentLabel);
    // The manager's balance shows in brackets as it stands, not clamped as the value dialog's
    // maximum is.
    DrawValue(dc, FormatMoney(plan_.startingCapital) + " (" + FormatMoney(g_manager.balance) + ")",
              l.investmentValue);
    DrawBevelButton(l.changeAmount, "change amount", Skin(kMarketPanelColour), dc, kShadeLimit);
}

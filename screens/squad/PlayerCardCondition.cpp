// The middle band of the player card: his condition as four thermometers
// and his ten skill values as balls that grow with the value.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "screens/squad/PlayerCardDlg.h"
#include "screens/squad/PlayerCardSection.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Player.h"
#include "world/PlayerNames.h"

namespace {

struct GaugeKind {
    const char* label;
    int (*value)(const CPlayer&);
    int maximum;
    int redBelow;
    int yellowBelow;
};
constexpr GaugeKind kGauges[PlayerCardLayout::kGaugeCount] = {
    {"fitness", [](const CPlayer& p) -> int { return p.fitness; }, 100, 30, 60},
    {"freshness", [](const CPlayer& p) -> int { return p.freshness; }, 100, 30, 60},
    {"motivation", [](const CPlayer& p) -> int { return p.motivation; }, 120, 70, 90},
    {"form", [](const CPlayer& p) { return p.GetForm(); }, 20, 7, 13},
};
constexpr Colour kLow = Rgb(255, 128, 128);
constexpr Colour kMiddle = Rgb(255, 255, 128);
constexpr Colour kHigh = Rgb(128, 255, 128);
constexpr Colour kGlass = Rgb(184, 184, 255);
constexpr int kPlayerCardConditionValueColour = 8;
// The thermometer in tenths of its height: the label's strip at the foot,
// the bulb from 6 to 9, the stem's top at 1.
constexpr int kLabelTenths = 1;
constexpr int kBulbTopTenths = 6;
constexpr int kBulbBottomTenths = 9;
constexpr int kStemTopTenths = 1;
constexpr int kGlassTwentieths = 20;  // the glass's edge: a twentieth of the width
constexpr int kStemThirds = 3;       // the stem is a third of the bulb wide

// The skill values: balls in skin colours 16, 15 and 14 from weak to
// strong, above the name in the cell's lowest fifth.
constexpr int kMaxSkillValue = 15;
constexpr int kWeakBelow = 5;
constexpr int kFairBelow = 10;
constexpr int kWeakColour = 16;
constexpr int kFairColour = 15;
constexpr int kStrongColour = 14;
constexpr int kNameFifths = 5;
// Point sizes in tenths per pixel of the cell's height: the names at 0.4
// of it, another club's "?" at 0.5; smaller only where they would be cut.
constexpr int kNameTenthsPerCellPixel = 4;
constexpr int kUnknownTenthsPerCellPixel = 5;

Colour GaugeColour(const GaugeKind& g, int value) {
    return value < g.redBelow ? kLow : value < g.yellowBelow ? kMiddle : kHigh;
}

Rect Tenths(const Rect& r, int from, int to) {
    return {r.left, r.top + r.Height() * from / 10, r.right, r.top + r.Height() * to / 10};
}

// A text centred in its strip, as large as the strip and the width allow.
void DrawFitted(DeviceContext& dc, const std::string& text, const Rect& strip) {
    dc.SelectFont(CardFont(FittingTenths(dc, {text}, strip.Width(), kTenthsPerPixelOfHeight * strip.Height())));
    dc.DrawText(text, strip, TextCentred);
}

// One font for the names under the row of gauges: the largest at which
// each fits its cell's width and the strip's height.
int NamesTenths(DeviceContext& dc, const std::vector<std::string>& names, int width, int stripHeight) {
    return FittingTenths(dc, names, width, kTenthsPerPixelOfHeight * stripHeight);
}

Rect LabelStrip(const Rect& gauge) { return Tenths(gauge, 10 - kLabelTenths, 10); }
Rect NameStrip(const Rect& cell) {
    return {cell.left, cell.bottom - cell.Height() / kNameFifths, cell.right, cell.bottom};
}

// The glass stem, down into the bulb, and the column in it: above the
// bulb it rises the value's share of the stem's length.
void DrawStem(DeviceContext& dc, const Rect& stem, int bulbTop, int edge, int value, int maximum, Colour colour) {
    dc.SelectPen(Pen::Solid(edge, kGlass));
    dc.SelectBrush(Brush::Solid(kGlass));
    dc.Rectangle(stem);
    const Rect inside{stem.left + edge, stem.top + edge, stem.right - edge, stem.bottom};
    // A value past the gauge's maximum (a damaged save) would draw the stem above the gauge.
    const int top = bulbTop - (bulbTop - inside.top) * std::clamp(value, 0, maximum) / maximum;
    const int x = inside.Center().x;
    DrawShadedLine(colour, {x, inside.bottom}, {x, top}, inside.Width(), true, dc);
}

void DrawThermometer(DeviceContext& dc, const Rect& r, const GaugeKind& g, int value, int labelTenths) {
    KeepTools keep(dc);
    const Colour colour = GaugeColour(g, value);
    dc.SelectFont(CardFont(labelTenths));
    dc.DrawText(g.label, LabelStrip(r), TextCentred);
    const Rect band = Tenths(r, kBulbTopTenths, kBulbBottomTenths);
    const int side = std::min(band.Height(), r.Width());
    const int cx = r.Center().x, cy = band.Center().y;
    const Rect bulb{cx - side / 2, cy - side / 2, cx - side / 2 + side, cy - side / 2 + side};
    const int edge = std::max(1, r.Width() / kGlassTwentieths);
    const int stemHalf = side / kStemThirds / 2;
    DrawStem(dc, {cx - stemHalf, r.top + r.Height() * kStemTopTenths / 10, cx + stemHalf, cy}, bulb.top, edge, value,
             g.maximum, colour);
    dc.SelectPen(Pen::Solid(edge, kGlass));
    dc.SelectBrush(Brush::Solid(kGlass));
    dc.Ellipse(bulb);
    Rect liquid = bulb;
    liquid.Inflate(-edge, -edge);
    DrawShadedDot(liquid, colour, dc);
    const Colour text = dc.SetTextColour(g_skinColours[kPlayerCardConditionValueColour]);
    DrawFitted(dc, Format("%d", value), {bulb.left, cy - side / 4, bulb.right, cy + side / 4});
    dc.SetTextColour(text);
}

Colour BallColour(int value) {
    const int skin = value < kWeakBelow ? kWeakColour : value < kFairBelow ? kFairColour : kStrongColour;
    return g_skinColours[static_cast<size_t>(skin)];
}

// Over the name, a ball whose height grows from a quarter of the room
// above the name at 0 to all of it at 15; another club's player shows "?"
// in the middle of the cell. Each name is sized on its own, so a long one
// does not shrink the short ones.
void DrawSkillValue(DeviceContext& dc, const Rect& cell, const std::string& name, int value, bool shown) {
    KeepTools keep(dc);
    const Rect strip = NameStrip(cell);
    dc.SelectFont(CardFont(FittingTenthsInBox(dc, {name}, {strip.Width(), strip.Height()},
                                              kNameTenthsPerCellPixel * cell.Height())));
    dc.DrawText(name, strip, TextCentred);
    const Rect room{cell.left, cell.top, cell.right, strip.top};
    if (!shown) {
        dc.SelectFont(CardFont(FittingTenthsInBox(dc, {"?"}, {cell.Width(), cell.Height()},
                                                  kUnknownTenthsPerCellPixel * cell.Height())));
        dc.DrawText("?", cell, TextCentred);
        return;
    }
    const int k = room.Height();
    const double d = k - k / 4;
    const int inset = static_cast<int>((kMaxSkillValue - value) * (d / kMaxSkillValue) / 2);
    // In a cell narrower than its room the ball would spread over the next column.
    const int height = std::min(k - 2 * inset, cell.Width());
    const int cx = cell.Center().x, cy = room.Center().y;
    const Rect ball{cx - height / 2, cy - height / 2, cx - height / 2 + height, cy - height / 2 + height};
    DrawShadedEllipse(dc, ball, BallColour(value), true, true);
}

}  // namespace

void CPlayerCardDlg::PaintConditionGauges(DeviceContext& dc) const {
    KeepTools keep(dc);
    std::vector<std::string> labels;
    for (const GaugeKind& g : kGauges)
        labels.emplace_back(g.label);
    const Rect& first = layout_.gauges[0];
    const int tenths = NamesTenths(dc, labels, first.Width(), LabelStrip(first).Height());
    for (int kind = 0; kind < PlayerCardLayout::kGaugeCount; ++kind)
        DrawThermometer(dc, layout_.gauges[kind], kGauges[kind], kGauges[kind].value(*player_), tenths);
}

// A goalkeeper has five skill values, named as his.
void CPlayerCardDlg::PaintSkillValues(DeviceContext& dc) const {
    KeepTools keep(dc);
    const CPlayer& p = *player_;
    const bool keeper = p.IsGoalkeeper();
    const int count = keeper ? kKeeperAttributeCount : kAttributeCount;
    const bool shown = g_playerCardMode != CPlayer::kOtherPlayerCard;
    for (int i = 0; i < count; ++i)
        DrawSkillValue(dc, layout_.skillValues[i], g_skillNames[i + (keeper ? kKeeperSkillNameOffset : 0)],
                       p.GetAttribute(i), shown);
}

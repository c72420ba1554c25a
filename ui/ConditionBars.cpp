#include "ui/ConditionBars.h"

#include <algorithm>
#include <optional>

#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "world/Team.h"

namespace {

constexpr Colour kBoxEdge = Rgb(184, 184, 255);
constexpr int kLabelColour = 7;
constexpr int kBlue = 64;

// A bar for value out of range: it loses (range - value) / (2 range) of its
// height at each end; a row's colour depends on its place in the whole bar.
void DrawBar(DeviceContext& dc, const Rect& bar, int value, int range) {
    const int step = 2040 / bar.Height();
    // World and save files may hold a spirit above 200, whose bar would run past its box.
    const int lost = (range - std::clamp(value, 0, range)) * bar.Height() / (2 * range);
    for (int y = bar.top + lost; y < bar.bottom - lost; ++y) {
        const int k = ((bar.bottom - 1 - y) * step) >> 3;
        dc.FillRect(Rect{bar.left, y, bar.right, y + 1}, Rgb(255 - k, k, kBlue));
    }
    dc.DrawText(Format("%d", value), bar, TextCentred);
}

// Where the four bars stand: two above the box's middle and two below,
// an eighth of the box's width in from each half's sides.
struct BarPlaces {
    Rect freshness, fitness, fightingSpirit, teamSpirit;
};

std::optional<BarPlaces> BarPlacesOf(const Rect& r) {
    const int w = r.Width(), h = r.Height();
    const int middleX = r.left + w / 2, middleY = r.top + h / 2;
    const int upperTop = r.top + h / 16, upperBottom = middleY - h / 16;
    const int lowerTop = middleY + h / 16, lowerBottom = r.bottom - h / 16;
    // A bar of no height would divide the colour step by zero.
    if (upperBottom <= upperTop || lowerBottom <= lowerTop)
        return std::nullopt;
    auto barOf = [&](int left, int right, int top, int bottom) {
        return Rect{left + w / 8, top, right - w / 8, bottom};
    };
    return BarPlaces{barOf(r.left, middleX, upperTop, upperBottom), barOf(middleX, r.right, upperTop, upperBottom),
                     barOf(r.left, middleX, lowerTop, lowerBottom), barOf(middleX, r.right, lowerTop, lowerBottom)};
}

// Names and values share the box's font and colour.
void SelectLabelTools(DeviceContext& dc, const Rect& r) {
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kLabelColour]);
    dc.SelectFont(Font::Point(g_fontFaceName, r.Height() / 5));
}

}  // namespace

ConditionValues ConditionOf(const CTeam& team) {
    return {team.GetAverageFreshness(), team.GetAverageFitness(), team.fightingSpirit, team.teamSpirit};
}

void DrawConditionBox(DeviceContext& dc, const Rect& r) {
    if (!BarPlacesOf(r))
        return;
    KeepTools keep(dc);
    DrawTexturedBox(r, kBoxEdge, dc);
    SelectLabelTools(dc, r);
    const int middleX = r.left + r.Width() / 2, middleY = r.top + r.Height() / 2;
    constexpr unsigned kLabel = TextCenter | TextTop | TextSingleLine;
    // The font follows the box's height, which a tall window makes large
    // for the box's width: a name too long for its half is written smaller.
    DrawFittingText(dc, "freshness", Rect{r.left, r.top, middleX, middleY}, kLabel);
    DrawFittingText(dc, "fitness", Rect{middleX, r.top, r.right, middleY}, kLabel);
    DrawFittingText(dc, "fighting spirit", Rect{r.left, middleY, middleX, r.bottom}, kLabel);
    DrawFittingText(dc, "team spirit", Rect{middleX, middleY, r.right, r.bottom}, kLabel);
}

void DrawConditionValues(DeviceContext& dc, const Rect& r, const ConditionValues& values) {
    const std::optional<BarPlaces> bars = BarPlacesOf(r);
    if (!bars)
        return;
    KeepTools keep(dc);
    SelectLabelTools(dc, r);
    constexpr int kSquadRange = 100, kSpiritRange = 200;
    DrawBar(dc, bars->freshness, values.freshness, kSquadRange);
    DrawBar(dc, bars->fitness, values.fitness, kSquadRange);
    DrawBar(dc, bars->fightingSpirit, values.fightingSpirit, kSpiritRange);
    DrawBar(dc, bars->teamSpirit, values.teamSpirit, kSpiritRange);
}

Rect ConditionValuesRect(const Rect& r) {
    const std::optional<BarPlaces> bars = BarPlacesOf(r);
    if (!bars)
        return {};
    return {bars->freshness.left, bars->freshness.top, bars->teamSpirit.right, bars->teamSpirit.bottom};
}

void DrawConditionBars(DeviceContext& dc, const Rect& r, const ConditionValues& values) {
    DrawConditionBox(dc, r);
    DrawConditionValues(dc, r, values);
}

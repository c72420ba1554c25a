#pragma once

#include <cstdint>
#include <string>

#include "platform/DeviceContext.h"
#include "ui/WorldOverviewCounts.h"

// The charts by item, as the category "world" of the ranking lists names them.
constexpr int kWorldOverviewCount = 8;

// The skin colour of the heading cells, and how far the arrows darken.
constexpr int kOverviewHeadingColour = 9;
constexpr int kOverviewArrowShade = 96;

// The painters of the world's overview charts, each from its counts into
// the area the overview already filled. Each selects its own font (the
// caller keeps the device context's tools) and writes in the text colour.

void DrawFinanceChart(const FinanceOverview& finances, const Rect& r, DeviceContext& dc);
void DrawTalentClassChart(const TalentClassCounts& counts, const Rect& r, DeviceContext& dc);
void DrawTeamMapChart(const TeamMap& map, const Rect& r, DeviceContext& dc);
void DrawNationalityChart(const NationalityTop& top, const Rect& r, DeviceContext& dc);
void DrawAgeChart(const AgeStructure& ages, const Rect& r, DeviceContext& dc);
void DrawLevelClassChart(const LevelClassCounts& counts, const Rect& r, DeviceContext& dc);
void DrawStrengthSharesChart(const StrengthShares& shares, const Rect& r, DeviceContext& dc);

// A finance box's thousands of euros: as money below two billion euros,
// above it in billions with two digits cut, not rounded.
std::string FormatOverviewThousands(int64_t thousands);
// Per mille as a per cent with one decimal after a comma: "12,5%".
std::string FormatOverviewPermille(int permille);
// The font of the charts for a row of that height, in pixels.
void SelectChartFont(DeviceContext& dc, int rowHeight);
// "%d. Division" of the level groups, the last one ">3. Division".
std::string LevelGroupName(int group);

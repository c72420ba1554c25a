#include <string>
#include <vector>

#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/SkinColourRoles.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"

// The continent's nations ranked by their coefficient on the statistics
// screen's "recent" view.

namespace {

constexpr int kOwnNationText = 17;
constexpr int kRankingShade = 16;
constexpr int kJuly = 7;
constexpr int kSeasonColumns = CNation::kSeasonHistory;
// Units of the sixteen: place, nation, one pair per season, the coefficient.
constexpr int kNationFrom = 1;
constexpr int kSeasonsFrom = 6;
constexpr int kSeasonUnits = 2;
constexpr int kAverageFrom = kSeasonsFrom + kSeasonColumns * kSeasonUnits;

// The season that began in July of this year.
int CurrentSeasonYear() { return g_gameDate.Year() - (g_gameDate.Month() < kJuly ? 1 : 0); }

Rect SeasonCell(const Rect& row, int season) {
    const int from = kSeasonsFrom + season * kSeasonUnits;
    return RankingCell(row, from, from + kSeasonUnits);
}

void DrawNationRankingHeading(DeviceContext& dc, const Rect& row) {
    const Colour c = Skin(kRankingHeadingColour);
    DrawCushionButton(RankingCell(row, 0, kNationFrom), "pos.", c, dc, kRankingShade);
    DrawCushionButton(RankingCell(row, kNationFrom, kSeasonsFrom), "nation", c, dc, kRankingShade);
    const int year = CurrentSeasonYear();
    for (int s = 0; s < kSeasonColumns; ++s)
        DrawCushionButton(SeasonCell(row, s), Format("%d", year - s), c, dc, kRankingShade);
    DrawCushionButton(RankingCell(row, kAverageFrom, kRankingUnits), "Av", c, dc, kRankingShade);
}

// A season's points per club; "0" for a season without clubs.
std::string PointsPerClub(const CNation& nation, int season) {
    const auto s = static_cast<size_t>(season);
    if (nation.clubCounts[s] == 0)
        return "0";
    return Format("%.1f", static_cast<double>(nation.seasonPoints[s]) / nation.clubCounts[s]);
}

void DrawNationRankingRow(DeviceContext& dc, const Rect& row, const CNation& nation, int place) {
    if (&nation == g_manager.nation)
        dc.SetTextColour(Skin(kOwnNationText));
    DrawRankingText(dc, Format("%d.", place + 1), RankingCell(row, 0, kNationFrom), TextCenter);
    // A number past the name table comes only from a damaged or edited file.
    const std::string name = nation.nationNumber < kNationCount ? g_nationNames[nation.nationNumber] : "--";
    DrawRankingText(dc, name, RankingCell(row, kNationFrom, kSeasonsFrom), TextLeft);
    for (int s = 0; s < kSeasonColumns; ++s)
        DrawRankingText(dc, PointsPerClub(nation, s), SeasonCell(row, s), TextCenter);
    DrawRankingText(dc, Format("%.1f", static_cast<double>(nation.GetCoefficient())),
                    RankingCell(row, kAverageFrom, kRankingUnits), TextCenter);
}

}  // namespace

void CContinent::DrawNationRanking(int visibleRows, int& firstRow, int& totalRows, std::string& title, const Rect& r,
                                   DeviceContext& dc) const {
    title = name + "-ranking";
    RankNationsByCoefficient();
    const std::vector<uint8_t> order = g_nationRankOrder;
    DrawRankingRows(
        dc, r, visibleRows, static_cast<int>(order.size()), firstRow, totalRows, RankingRowStyle{},
        [&dc](const Rect& row) { DrawNationRankingHeading(dc, row); },
        [&](const Rect& row, int place) {
            DrawNationRankingRow(dc, row, *nations[order[static_cast<size_t>(place)]], place);
        });
    // The page hands back its rows, the heading with every nation, not a
    // scroll range: the content strips show their thumbs however few the
    // nations.
    totalRows = static_cast<int>(order.size()) + 1;
}

/*
 * Paints one overview chart of the world on the ranking page. DrawWorldOverview fills the area in
 * skin colour 3 and keeps the device context's tools while a painter changes them. It sets
 * transparent text in the skin's text colour, then counts the world afresh with the matching Count
 * function and hands the result to that chart's painter. The helpers format the finance amounts
 * and shares, select the charts' font and name the level groups for those painters.
 */
#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/WorldOverviewCharts.h"
#include "world/World.h"

// The eight overview charts of the whole world on the ranking page, each
// counted afresh on every paint.

namespace {

constexpr int kAreaColour = 3;
constexpr int kMillionThousands = 1000000;
constexpr int kBillionFormatFrom = 2 * kMillionThousands;
constexpr int kEurosPerThousand = 1000;

enum OverviewItem : int {
    kFinancialWorld,
    kYouthOverview,
    kWorldOverviewTeamOverview,
    kWorldOverviewNationalities,
    kAgeStructure,
    kPlayersOverview,
    kLeagueDistribution,
    kStrengthShares,
};

}  // namespace

std::string FormatOverviewThousands(int64_t thousands) {
    if (thousands < kBillionFormatFrom)
        return FormatMoney(thousands * kEurosPerThousand);
    // Two digits after the point are cut, not rounded: 2345678 thousands gives 2, then 3 from
    // 345678 / 100000, then 4 from 45678 / 10000, so 2.34 before the suffix.
    return Format("%d.%d%d bil. \x80", static_cast<int>(thousands / kMillionThousands),
                  static_cast<int>(thousands % kMillionThousands / (kMillionThousands / 10)),
                  static_cast<int>(thousands % (kMillionThousands / 10) / (kMillionThousands / 100)));
}

std::string FormatOverviewPermille(int permille) { return Format("%d,%d%%", permille / 10, permille % 10); }

void SelectChartFont(DeviceContext& dc, int rowHeight) {
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
}

std::string LevelGroupName(int group) {
    return group < kLevelGroups - 1 ? Format("%d. Division", group + 1) : Format(">%d. Division", group);
}

void CWorld::DrawWorldOverview(int item, const Rect& r, DeviceContext& dc) const {
    dc.FillRect(r, Skin(kAreaColour));
    KeepTools keep(dc);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    // The cases follow the enum's order, and any other item leaves only the filled area; both
    // talent charts share one counter, told apart by its youth flag.
    switch (item) {
    case kFinancialWorld: DrawFinanceChart(CountFinances(*this), r, dc); break;
    case kYouthOverview: DrawTalentClassChart(CountTalentClasses(*this, true), r, dc); break;
    case kWorldOverviewTeamOverview: DrawTeamMapChart(CountTeamMap(*this), r, dc); break;
    case kWorldOverviewNationalities: DrawNationalityChart(CountNationalities(*this), r, dc); break;
    case kAgeStructure: DrawAgeChart(CountAges(*this), r, dc); break;
    case kPlayersOverview: DrawTalentClassChart(CountTalentClasses(*this, false), r, dc); break;
    case kLeagueDistribution: DrawLevelClassChart(CountLevelClasses(*this), r, dc); break;
    case kStrengthShares: DrawStrengthSharesChart(CountStrengthShares(*this), r, dc); break;
    default: break;
    }
}

#include <algorithm>

#include "engine/ScreenWords.h"
#include "platform/GameOptions.h"
#include "ui/RankingListKeys.h"
#include "ui/RankingListTable.h"
#include "world/World.h"

// The ranking page: the top 20 of the world by one measure, or one of the
// world's overview charts.

namespace {

constexpr int kTicketFeeChoices = 2;  // "most expensive tickets": bench or seat

std::string RankingListTitle(int category, int list) {
    const int half = IsWomensGame() ? kPlayerRecordNameCount / 2 : 0;
    return g_playerRecordNames[half + g_rankingListStarts[static_cast<size_t>(category)] + list];
}

}  // namespace

void CWorld::DrawRankingLists(int category, int list, int visibleRows, int& firstRow, int& sortChoice,
                              int& totalRows, std::string& title, const Rect& r, DeviceContext& dc) {
    dc.SetStretchMode(StretchMode::Nearest);
    title = RankingListTitle(category, list);
    if (category == kRankWorld) {
        DrawWorldOverview(list, r, dc);
        totalRows = 0;
        return;
    }
    if (category == kRankTeams && list == kRankTicketPrices)
        sortChoice = std::clamp(sortChoice, 0, kTicketFeeChoices - 1);
    const Ranking ranking = GatherRanking(*this, category, list, sortChoice);
    DrawRankingTable(dc, r, category, list, ranking, sortChoice, visibleRows, firstRow, totalRows);
}

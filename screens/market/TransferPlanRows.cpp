/*
 * Builds the rows of the transfer planning and orders them for display. FillTransferPlan reads the
 * agreed transfers either from the nation or from the club's squad plus the manager's list of
 * arrivals, naming each player's current club through the manager's references. SortTransferPlan
 * returns row indexes, so the rows themselves stay in fill order.
 */
#include "screens/market/TransferPlanRows.h"

#include <algorithm>

#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

uint8_t g_transferPlanShowsNation = 0;

void ResetTransferPlanChoice() { g_transferPlanShowsNation = 0; }

namespace {

constexpr int kPositionBase = 8;
constexpr int kTransferPlanRowsAgeBase = 150;

std::string CurrentClubName(const CPlayer* player, const CNation& nation) {
    uint8_t squadIndex = 0;
    return g_manager.ResolveTeam(g_manager.GetPlayerRef(player, squadIndex, &nation))->name;
}

// Keys are inverted where small values should come first: position 2 gives 6 and position 5 gives
// 3, and age 20 gives 130 while age 30 gives 120. Strength and any unknown column use the default.
int TransferPlanRowsSortKey(const CPlayer& p, int column) {
    switch (column) {
    case kPlanByPosition: return kPositionBase - p.GetPosition();
    case kPlanByTalent: return p.GetTalent();
    case kPlanByAge: return kTransferPlanRowsAgeBase - p.GetAge();
    default: return p.GetStrengthClass();
    }
}

}  // namespace

std::vector<TransferPlanRow> FillTransferPlan(const CTeam& club, const CNation& nation, bool nationList) {
    std::vector<TransferPlanRow> rows;
    if (nationList) {
        for (const TransferPair& deal : nation.agreedTransfers)
            rows.push_back({deal.player, CurrentClubName(deal.player, nation), deal.club ? deal.club->name : ""});
        return rows;
    }
    for (const auto& player : club.squad) {
        CTeam* destination = nullptr;
        if (nation.GetAgreedTransferTeam(player.get(), destination) && destination)
            rows.push_back({player.get(), club.name, destination->name});
    }
    std::vector<CPlayer*> arriving;
    g_manager.GetAgreedTransfersToTeam(&club, arriving);
    for (CPlayer* player : arriving)
        rows.push_back({player, CurrentClubName(player, nation), club.name});
    return rows;
}

// Each row goes before the first placed row of a lower key, else to the end.
std::vector<uint16_t> SortTransferPlan(const std::vector<TransferPlanRow>& rows, int sortColumn) {
    std::vector<uint16_t> order;
    std::vector<int> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int key = TransferPlanRowsSortKey(*rows[i].player, sortColumn);
        // The test is strictly lower, so with keys 5 and 3 placed, a new 5 lands between them,
        // after the earlier 5.
        const auto at = std::find_if(keys.begin(), keys.end(), [key](int placed) { return placed < key; });
        // The order is inserted before the keys because inserting into keys would invalidate at.
        order.insert(order.begin() + (at - keys.begin()), static_cast<uint16_t>(i));
        keys.insert(at, key);
    }
    return order;
}

/*
 * Turns a nation's transfer market into display rows and orders them. FillTransferList reads each
 * listed player with his transfer entry (league, contract, price, talk day, kind and club). It
 * then appends the free players with only a name, an age and their kind. SortTransferList keeps
 * the rows of at least the minimum strength and orders them by one column's key, largest first.
 */
#include "screens/market/TransferListRows.h"

#include <utility>

#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

int g_transferListMinimumStrength = 1;

void ResetTransferListMinimum() { g_transferListMinimumStrength = 1; }

namespace {

// Age and contract year are subtracted from these bases so that the descending sort shows the
// youngest players and the earliest contract ends first. A contract year of 0 gives the largest
// key and goes first.
constexpr int kAgeBase = 1000;
constexpr int kYearBase = 10000;
constexpr int kPriceScale = 8;

std::string TransferListRowsFullName(const CPlayer& p) { return p.firstName + " " + p.lastName; }

TransferListRow TransferListRowsRowOf(CPlayer& p) {
    TransferListRow row;
    row.player = &p;
    row.name = TransferListRowsFullName(p);
    row.age = p.GetAge();
    return row;
}

// A contract runs out on 30 June: in the spring the current year is the
// first of the years left.
int ContractEndYear(const CPlayer& p) {
    if (!p.IsProfessional())
        return 0;
    // In year Y with 2 contract years left, a month up to kSeasonEndMonth gives Y + 1 and a later
    // month gives Y + 2.
    return g_gameDate.Year() + p.contractYears - (g_gameDate.Month() <= kSeasonEndMonth ? 1 : 0);
}

// The own-player mark takes precedence, then a free transfer, then a loan. A priced entry without
// those is kPriced; price 0 gives kNormal.
TransferListRow::Mark MarkOf(const TransferListRow& row, const TransferEntry& entry, const CTeam* team) {
    size_t index = 0;
    if (team->FindPlayer(row.player, index))
        return TransferListRow::Mark::kOwnPlayer;
    if (entry.free)
        return TransferListRow::Mark::kFreeTransfer;
    if (entry.loan)
        return TransferListRow::Mark::kLoan;
    return entry.price != 0 ? TransferListRow::Mark::kPriced : TransferListRow::Mark::kNormal;
}

TransferListRow ListedRow(const CNation& nation, size_t index, const CTeam* team) {
    TransferListRow row = TransferListRowsRowOf(*nation.listedPlayers[index]);
    TransferEntry entry;
    nation.GetTransferEntry(index, entry);
    // A league byte outside the nation's leagues leaves the level at 0, which the list shows as a
    // dash.
    if (entry.leagueByte < nation.leagues.size())
        row.leagueLevel = nation.leagues[entry.leagueByte]->division;
    row.contractEndYear = ContractEndYear(*row.player);
    row.price = entry.price;
    // The talks' offset goes into the low bits beside the kind bits, which TalkDay and the
    // condition text read back.
    row.flags = static_cast<uint8_t>(entry.talksOffset | (entry.loan ? TransferListRow::kLoan : 0) |
                                     (entry.free ? TransferListRow::kFreeTransfer : 0));
    row.mark = MarkOf(row, entry, team);
    uint8_t squadIndex = 0;
    row.clubName = g_manager.ResolveTeam(g_manager.GetPlayerRef(row.player, squadIndex, &nation))->name;
    return row;
}

}  // namespace

int TransferListSortKey(const TransferListRow& row, int column) {
    const CPlayer& p = *row.player;
    switch (column) {
    case 1: return p.GetPosition();
    case 2: return p.GetStrengthClass();
    case 3: return p.GetTalent();
    case 4: return kAgeBase - row.age;
    case 5: return row.leagueLevel;
    case 6: return kYearBase - row.contractEndYear;
    // Column 7, and any column not listed, sorts by the price scaled up with the kind bits added.
    default: return static_cast<int>(row.price) * kPriceScale + (row.flags & TransferListRow::kKindMask);
    }
}

std::vector<TransferListRow> FillTransferList(const CNation& nation, const CTeam* team) {
    std::vector<TransferListRow> rows;
    for (size_t i = 0; i < nation.listedPlayers.size(); ++i)
        rows.push_back(ListedRow(nation, i, team));
    for (const auto& p : nation.freePlayers) {
        TransferListRow row = TransferListRowsRowOf(*p);
        row.flags = TransferListRow::kFreePlayer;
        row.clubName = "--";
        row.mark = TransferListRow::Mark::kFreePlayer;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Each row goes before the first one of a smaller key, so equal keys keep
// the order of the rows.
std::vector<uint16_t> SortTransferList(const std::vector<TransferListRow>& rows, int column, int minimumStrength) {
    std::vector<uint16_t> order;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].player->GetStrengthClass() < minimumStrength)
            continue;
        const int key = TransferListSortKey(rows[r], column);
        auto at = order.begin();
        // The >= walks past every row of an equal or larger key, so a new row lands after its
        // equals and row order is kept. Each insertion scans the order, so the work grows with the
        // square of the row count.
        while (at != order.end() && TransferListSortKey(rows[*at], column) >= key)
            ++at;
        order.insert(at, static_cast<uint16_t>(r));
    }
    return order;
}

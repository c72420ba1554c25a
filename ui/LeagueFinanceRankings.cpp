/*
 * Draws one page of a league's finance rankings and tells which share heading a point hits.
 * DrawFinanceRankings maps the page to a FinanceKind through kPageKinds, hides the pages a passive
 * league does not book, and has Rank turn every club, or every squad player on the earnings page,
 * into one unsigned value sorted largest first. DrawRankingRows then calls back for the heading
 * row and for each visible entry, and both callbacks place their text with Cells.
 * FinanceRankingSortColumnAt uses the same Cells split, so a click lands on the share heading that
 * was drawn. Signed net assets and the four shares are encoded into that single value so that one
 * descending sort serves every page.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/ScreenWords.h"
#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/LeagueRankingTables.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

// The league's nine finance rankings: its clubs by their money, or its
// players by their earnings.

namespace {

// How a page ranks and draws; the pages name them in another order.
enum FinanceKind : int {
    // The first six kinds double as indices into the heading list of the default case, so their
    // order must match it.
    kBudget,
    kRevenue,
    kProfitForecast,
    kHealth,
    kTeamValue,
    kNetAssets,
    kRevenueShares,
    kEarnings,
    kCostShares,
};
// Both arrays are indexed by page, not by kind: page 6 ranks cost shares, 7 revenue shares and 8
// earnings, and pages 1, 3, 6, 7 and 8 are blanked for a passive league.
constexpr std::array<FinanceKind, 9> kPageKinds = {kBudget,    kRevenue,   kProfitForecast, kHealth,   kTeamValue,
                                                   kNetAssets, kCostShares, kRevenueShares,  kEarnings};
// A passive league books no money of its own: these pages stay empty.
constexpr std::array<bool, 9> kShownWhenPassive = {true, false, true, false, true, true, false, false, false};

constexpr int kShareCount = 4;
constexpr Colour kOtherShareDarkening = 0x30;
constexpr int kUserTextColour = 77;
constexpr int kGainColour = 11;
constexpr int kLossColour = 13;
constexpr int kBoxColour = 3;
constexpr int kHealthNeutral = 100;  // per cent
// XOR with the top bit maps signed order onto unsigned order: -1 becomes 0x7FFFFFFF and 0 becomes
// 0x80000000, so a descending unsigned sort ranks by the signed amount.
constexpr uint32_t kSignFlip = 0x80000000u;
constexpr uint32_t kShareMax = 0xFF;
// A figure times ten over a tenth of the total gives per cent: 3000 of 12345 gives 30000 / 1234 =
// 24.
constexpr int kPercentTenths = 10;

// Per share kind the categories summed and the heading.
struct Share {
    const char* heading;
    // Unused slots stay 0, and TeamShares skips them when summing.
    std::array<int, 3> words;  // figure words; 0 ends the list
};
constexpr std::array<Share, kShareCount> kRevenueShareOf = {{{"spons.", {kIncomeSponsors}},
                                                             {"spect.", {kIncomeSpectators}},
                                                             {"merchd.", {kIncomeMerchandise}},
                                                             {"trans.", {kIncomeTransfer}}}};
constexpr std::array<Share, kShareCount> kCostShareOf = {{{"player", {kCostPlayer, kCostYouthTeam, kCostAmateurTeam}},
                                                          {"empl.", {kCostEmployees}},
                                                          {"stadium", {kCostStadium}},
                                                          {"trans.", {kCostTransfer}}}};

bool IsShareKind(FinanceKind kind) { return kind == kRevenueShares || kind == kCostShares; }
const std::array<Share, kShareCount>& SharesOf(FinanceKind kind) {
    return kind == kRevenueShares ? kRevenueShareOf : kCostShareOf;
}

// Each share in per cent of the total (of a tenth of it, at least 1).
std::array<uint32_t, kShareCount> TeamShares(const CFinance& account, FinanceKind kind) {
    const uint32_t total = kind == kRevenueShares ? account.GetTotalIncome() : account.GetTotalCosts();
    // A zero total would divide by zero, so the divisor is at least 1, and each share is then the
    // figure times ten.
    const uint32_t tenth = std::max(total / kPercentTenths, 1u);
    std::array<uint32_t, kShareCount> shares{};
    for (int k = 0; k < kShareCount; ++k) {
        uint32_t figure = 0;
        for (const int word : SharesOf(kind)[static_cast<size_t>(k)].words)
            if (word != 0)
                figure += account.GetFigure(static_cast<uint32_t>(word));
        shares[static_cast<size_t>(k)] = figure * kPercentTenths / tenth;
    }
    return shares;
}

// The shares packed a byte each, the sorted one highest, then the ones
// after it round the four; a share above 255 per cent counts as 255.
uint32_t PackedShares(const std::array<uint32_t, kShareCount>& shares, int sortColumn) {
    uint32_t packed = 0;
    for (int k = 0; k < kShareCount; ++k) {
        // The sorted column goes in the top byte and the next columns in the lower bytes, wrapping
        // round. With sortColumn 2, share 2 takes byte 3, share 3 byte 2, share 0 byte 1 and share
        // 1 byte 0, so ties on the sorted share are settled by the shares after it.
        const int byte = 3 - ((k - sortColumn + kShareCount) % kShareCount);
        packed |= std::min(shares[static_cast<size_t>(k)], kShareMax) << (8 * byte);
    }
    return packed;
}

struct Entry {
    uint32_t value;
    int club;
    int squadPlace;  // the earnings page's player; -1 on the clubs' pages
};

// Returns the key Rank sorts by, which is the figure itself except on the net-assets and share
// pages.
uint32_t ClubValue(const CLeague& league, const CTeam& team, FinanceKind kind, int sortColumn) {
    const CFinance& account = team.account;
    switch (kind) {
    case kBudget: return account.CalcSeasonIncome(league, team, g_interestRates.investmentBase);
    case kRevenue: return account.GetTotalIncome();
    case kProfitForecast: return account.CalcHealthForecast(league, team);
    case kHealth: return account.GetHealth();
    case kTeamValue: return team.GetTotalTransferValue(g_manager.GetInflationPermille());
    case kNetAssets: {
        // Held at 32 bits' ends: beyond them the sign flip would rank a fortune
        // as a debt and a debt as a fortune.
        const int64_t assets = std::clamp<int64_t>(account.GetNetAssets(team.capital), INT32_MIN, INT32_MAX);
        return static_cast<uint32_t>(static_cast<int32_t>(assets)) ^ kSignFlip;
    }
    // Only the two share kinds reach this case, because Rank handles earnings itself.
    default: return PackedShares(TeamShares(account, kind), sortColumn);
    }
}

// Descending; equal values keep the list's order.
std::vector<Entry> Rank(const CLeague& league, FinanceKind kind, int sortColumn) {
    std::vector<Entry> entries;
    // Earnings count the salary plus the bonus once for each of these match days.
    const uint32_t days = static_cast<uint32_t>(league.GetMatchDayCount(true, true, true));
    for (int club = 0; club < static_cast<int>(league.clubs.size()); ++club) {
        const CTeam& team = *league.clubs[static_cast<size_t>(club)];
        if (kind != kEarnings) {
            entries.push_back({ClubValue(league, team, kind, sortColumn), club, -1});
            continue;
        }
        for (int place = 0; place < static_cast<int>(team.squad.size()); ++place) {
            const CPlayer& player = *team.squad[static_cast<size_t>(place)];
            entries.push_back({player.GetSalary() + player.GetBonus() * days, club, place});
        }
    }
    // The stable sort keeps ties in club order and, within a club, in squad order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    return entries;
}

// The cells of a row by kind, from its left edge.
std::vector<Rect> Cells(const Rect& row, FinanceKind kind) {
    const auto cell = [&row](int from, int to) { return RankingCell(row, from, to); };
    const int width = row.Width();
    switch (kind) {
    case kProfitForecast:
    // The bar and the percentage share a heading that spans cells 2 and 3.
    case kHealth: return {cell(0, 1), cell(1, 7), cell(7, 14), cell(14, kRankingUnits)};
    case kRevenueShares:
    case kCostShares: {
        // The four share columns start at unit 8 and are each an eighth of the row wide. The last
        // one reaches the row's right edge, so the rounding remainder goes to it.
        std::vector<Rect> cells = {cell(0, 1), cell(1, 8)};
        const int left = cell(8, kRankingUnits).left;
        const int share = width / 8;
        for (int k = 0; k < kShareCount; ++k) {
            const int right = k == kShareCount - 1 ? row.right : left + (k + 1) * share;
            cells.push_back({left + k * share, row.top, right, row.bottom});
        }
        return cells;
    }
    case kEarnings: {
        const int left = cell(6, kRankingUnits).left;
        // The player's team takes an eighth of the row, the basic salary a quarter, and the match
        // bonus what remains.
        return {cell(0, 1), cell(1, 6), {left, row.top, left + width / 8, row.bottom},
                {left + width / 8, row.top, left + width / 8 + width / 4, row.bottom},
                {left + width / 8 + width / 4, row.top, row.right, row.bottom}};
    }
    default: return {cell(0, 1), cell(1, 9), cell(9, kRankingUnits)};
    }
}

void DrawLeagueFinanceRankingsHeadings(DeviceContext& dc, const Rect& row, FinanceKind kind, int sortColumn) {
    const std::vector<Rect> cells = Cells(row, kind);
    const Colour colour = Skin(kRankingHeadingColour);
    const auto heading = [&](const Rect& r, const char* text, Colour c) {
        DrawCushionButton(r, text, c, dc, kShadeLimit);
    };
    // These cell indices must match the ones DrawEntry writes to for the same kind.
    heading(cells[0], "pos.", colour);
    heading(cells[1], kind == kEarnings ? "player" : "team", colour);
    switch (kind) {
    case kProfitForecast:
    case kHealth:
        heading({cells[2].left, row.top, cells[3].right, row.bottom},
                kind == kProfitForecast ? "estimated profit" : "act. Profit", colour);
        break;
    case kRevenueShares:
    case kCostShares:
        for (int k = 0; k < kShareCount; ++k)
            heading(cells[static_cast<size_t>(2 + k)], SharesOf(kind)[static_cast<size_t>(k)].heading,
                    k == sortColumn ? colour : colour - kOtherShareDarkening);
        break;
    case kEarnings:
        heading(cells[2], "team", colour);
        heading(cells[3], "basic salary", colour);
        heading(cells[4], "match bonus", colour);
        break;
    default: {
        static constexpr std::array<const char*, 6> kHeadings = {"budget", "revenue", "", "", "team value", "fortune"};
        // Only budget, revenue, team value and net assets reach this case, so the two empty
        // entries are never used.
        heading(cells[2], kHeadings[static_cast<size_t>(kind)], colour);
        break;
    }
    }
}

// The health against the neutral 100 per cent as a bar from the cell's
// middle, a full half of the cell at twice the neutral health.
void DrawHealth(DeviceContext& dc, const std::vector<Rect>& cells, uint32_t health) {
    // Health is capped at twice neutral, so p runs from -100 to 100. Health 250 gives 100, and 40
    // gives -60.
    const int p = static_cast<int>(std::min<uint32_t>(health, 2 * kHealthNeutral)) - kHealthNeutral;
    DrawRankingText(dc, Format("%d %%", p), cells[3], TextRight);
    const Rect& bar = cells[2];
    const int middle = (bar.left + bar.right) / 2;
    // With an 80-pixel cell and p of -60, length is 40 * -60 / 100 = -24, a red bar 24 pixels left
    // of the middle.
    const int length = bar.Width() / 2 * p / kHealthNeutral;
    if (length > 0)
        FillTubeRect(Skin(kGainColour), {middle, bar.top, middle + length, bar.bottom}, dc, kShadeLimit);
    else if (length < 0)
        FillTubeRect(Skin(kLossColour), {middle + length, bar.top, middle, bar.bottom}, dc, kShadeLimit);
}

void DrawEntry(DeviceContext& dc, const Rect& row, const CLeague& league, FinanceKind kind, const Entry& e,
               int place) {
    const CTeam& team = *league.clubs[static_cast<size_t>(e.club)];
    // The user's club gets its colour before any text of its row is drawn.
    if (IsUserTeam(&team))
        dc.SetTextColour(Skin(kUserTextColour));
    const std::vector<Rect> cells = Cells(row, kind);
    // Places are counted from 0, so the first row reads "1.".
    const std::string position = Format("%d.", place + 1);
    if (kind == kEarnings) {
        const CPlayer& player = *team.squad[static_cast<size_t>(e.squadPlace)];
        DrawRankingText(dc, position, cells[0], TextLeft);
        DrawRankingText(dc, player.GetDisplayName(false), cells[1], TextLeft);
        DrawRankingText(dc, team.shorthand, cells[2], TextCenter);
        DrawRankingText(dc, FormatMoney(player.GetSalary()), cells[3], TextCenter);
        DrawRankingText(dc, FormatMoney(player.GetBonus()), cells[4], TextCenter);
        return;
    }
    DrawRankingText(dc, position, cells[0], TextCenter);
    DrawRankingText(dc, team.name, cells[1], TextLeft);
    switch (kind) {
    case kProfitForecast:
    case kHealth: DrawHealth(dc, cells, e.value); break;
    case kRevenueShares:
    case kCostShares: {
        // The shown percentages are computed again from the account, because the entry holds only
        // the capped and reordered packed bytes.
        const std::array<uint32_t, kShareCount> shares = TeamShares(team.account, kind);
        for (int k = 0; k < kShareCount; ++k)
            DrawRankingText(dc, Format("%u %%", shares[static_cast<size_t>(k)]), cells[static_cast<size_t>(2 + k)],
                            TextCenter);
        break;
    }
    case kNetAssets:
        // XOR with the same bit undoes the flip made in ClubValue, giving back the signed amount.
        DrawRankingText(dc, FormatSignedMoney(static_cast<int32_t>(e.value ^ kSignFlip)), cells[2], TextRight);
        break;
    default: DrawRankingText(dc, FormatMoney(e.value), cells[2], TextRight); break;
    }
}

}  // namespace

void CLeague::DrawFinanceRankings(int page, int visibleRows, int& firstRow, int& sortColumn, int& totalRows,
                                  std::string& title, const Rect& r, DeviceContext& dc) const {
    // A page out of range draws nothing and leaves title and the row counters as they were.
    if (page < 0 || page >= kLeagueFinancePageCount)
        return;
    title = g_leagueFinancePageNames[page];
    if (IsPassive() && !kShownWhenPassive[static_cast<size_t>(page)]) {
        // A blanked page only fills the area; no ranking is built for it.
        dc.FillRect(r, Skin(kBoxColour));
        return;
    }
    const FinanceKind kind = kPageKinds[static_cast<size_t>(page)];
    // A share page clamps the caller's sort column to 0 to 3, and the clamped value is written
    // back through the reference.
    if (IsShareKind(kind))
        sortColumn = std::clamp(sortColumn, 0, kShareCount - 1);
    const std::vector<Entry> entries = Rank(*this, kind, sortColumn);
    DrawRankingRows(
        dc, r, visibleRows, static_cast<int>(entries.size()), firstRow, totalRows, RankingRowStyle{},
        [&](const Rect& row) { DrawLeagueFinanceRankingsHeadings(dc, row, kind, sortColumn); },
        [&](const Rect& row, int place) {
            // Entries are indexed by their place in the ranking, which DrawRankingRows passes in.
            DrawEntry(dc, row, *this, kind, entries[static_cast<size_t>(place)], place);
        });
}

int FinanceRankingSortColumnAt(int page, const Rect& area, int visibleRows, Point p) {
    // A zero row count is rejected before the area's height is divided by it.
    if (page < 0 || page >= kLeagueFinancePageCount || visibleRows <= 0)
        return -1;
    const FinanceKind kind = kPageKinds[static_cast<size_t>(page)];
    if (!IsShareKind(kind))
        return -1;
    // The heading is taken as the first of visibleRows equal rows of the area.
    const Rect heading{area.left, area.top, area.right, area.top + area.Height() / visibleRows};
    const std::vector<Rect> cells = Cells(heading, kind);
    // Returns the share index 0 to 3 under the point, or -1 when the point falls in the position
    // or team cell.
    for (int k = 0; k < kShareCount; ++k)
        if (cells[static_cast<size_t>(2 + k)].Contains(p))
            return k;
    return -1;
}

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ScreenWords.h"
#include "finance/FormatMoney.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/RankingTableRows.h"
#include "world/History.h"
#include "world/Vocabulary.h"

// The history's 21 pages on the statistics screen: the eleven record lists
// and the ten rolls of honour, each a heading row of columns over sixteen
// units of the width and one row per place or per season's entry.

namespace {

enum HistoryGroup : int { kPlayerGroup, kTeamGroup, kNationGroup, kContinentGroup, kWorldGroup };

// The tables by their entry of g_recordNames: the record lists by their
// number (CHistory::List), then the rolls of honour.
enum HistoryTable : int {
    kChampions = CHistory::kLists,
    kCupWinners,
    kNationPlayersOfYear,
    kSuperCupWinners,
    kGoalGetters,
    kContinentalChampions,
    kContinentalCupWinners,
    kContinentPlayersOfYear,
    kOlympicChampions,
    kWorldChampions,
};
static_assert(kWorldChampions + 1 == kHistoryPageCount);

constexpr int kHistoryHeadingColour = 9;
constexpr int kHistoryShade = 16;
constexpr int kMaxColumns = 8;
// Bonus and salary of a contract place are kept in tens and hundreds.
constexpr int64_t kBonusUnit = 10;
constexpr int64_t kSalaryUnit = 100;
// The olympic tournament every fourth season, the world cup every second;
// each block of the continental champions spans two seasons.
constexpr int64_t kOlympicCycle = 4;
constexpr int64_t kWorldCupCycle = 2;
constexpr int64_t kChampionshipCycle = 2;
// A flag is one and a half rows wide.
constexpr int kFlagWidthHalves = 3;
// An edited save's counts cannot make the scroll range overflow.
constexpr int64_t kMostRows = INT_MAX / 2;

struct HistoryColumn {
    const char* heading = nullptr;
    int width = 0;
};
using HistoryColumns = std::array<HistoryColumn, kMaxColumns>;

constexpr std::array<HistoryColumns, kHistoryPageCount> kColumns = {{
    {{{"pos.", 1}, {"player", 7}, {"CL", 1}, {"WC", 1}, {"CC", 1}, {"CC", 1}, {"champion", 2}, {"cup", 2}}},
    {{{"pos.", 1}, {"player", 6}, {"club", 5}, {"year", 2}, {"matches", 2}}},
    {{{"pos.", 1}, {"player", 6}, {"club", 5}, {"year", 2}, {"points", 2}}},
    {{{"pos.", 1}, {"player", 5}, {"club", 3}, {"year", 2}, {"bonus", 2}, {"salary", 3}}},
    {{{"pos.", 1}, {"player", 5}, {"to club", 5}, {"year", 2}, {"payment", 3}}},
    {{{"pos.", 1}, {"player", 6}, {"club", 5}, {"year", 2}, {"goals", 2}}},
    {{{"pos.", 1}, {"player", 6}, {"nation", 5}, {"year", 2}, {"matches", 2}}},
    {{{"pos.", 1}, {"team", 7}, {"CSC", 2}, {"EC", 1}, {"CC", 1}, {"champion", 2}, {"cup", 2}}},
    {{{"pos.", 1}, {"nation", 9}, {"CC", 2}, {"WC", 2}, {"olympia", 2}}},
    {{{"pos.", 1}, {"team", 9}, {"year", 2}, {"budget", 4}}},
    {{{"pos.", 1}, {"team", 9}, {"year", 2}, {"strength", 4}}},
    {{{"nation", 7}, {"team", 7}, {"year", 2}}},
    {{{"nation", 7}, {"team", 7}, {"year", 2}}},
    {{{"nation", 7}, {"player", 7}, {"year", 2}}},
    {{{"nation", 7}, {"team", 7}, {"year", 2}}},
    {{{"league", 6}, {"player", 6}, {"goals", 2}, {"year", 2}}},
    {{{"continent", 7}, {"nation", 7}, {"year", 2}}},
    {{{"cup", 7}, {"team", 7}, {"year", 2}}},
    {{{"continent", 7}, {"player", 7}, {"year", 2}}},
    {{{"year", 2}, {"nation", 14}}},
    {{{"year", 2}, {"nation", 14}}},
}};

// One row's texts by column, and the nation whose flag ends the first cell.
struct HistoryRow {
    std::array<std::string, kMaxColumns> cells;
    int flagNation = -1;
};

// The history's arrays read with indexes that an edited world may have
// carried past their ends: what lies outside reads as nothing.
template <typename T>
const T* At(const std::vector<T>& v, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}
std::string TextAt(const std::vector<std::string>& v, int64_t i) {
    const std::string* s = At(v, i);
    return s ? *s : std::string();
}
template <typename T>
std::string NumberAt(const std::vector<T>& v, int64_t i) {
    const T* n = At(v, i);
    return n ? Format("%d", static_cast<int>(*n)) : std::string();
}
// A damaged save's nation number past the nation table names no nation and shows no flag.
std::string NationNameOf(const uint16_t* nation) {
    return nation && *nation < kNationCount ? g_nationNames[*nation] : std::string();
}
int FlagOf(const uint16_t* nation) { return nation && *nation < kNationCount ? *nation : -1; }

std::string Number(int64_t n) { return Format("%lld", static_cast<long long>(n)); }

// The history's counts and the length of one season's row of the roll.
class RollShape {
public:
    explicit RollShape(const CHistory& h)
        : years_(static_cast<int64_t>(h.years.size())),
          rowLength_(years_ > 0 ? static_cast<int64_t>(h.yearRows.size()) / years_ : 0),
          nations_(h.nationCount),
          leagues_(h.leagueCount),
          continents_(h.continentCount),
          cups_(h.cupCount) {}

    int64_t Years() const { return years_; }
    int64_t RowLength() const { return rowLength_; }
    int64_t Nations() const { return nations_; }
    int64_t Leagues() const { return leagues_; }
    int64_t Continents() const { return continents_; }

    // Entries of one season's block on the page; 0 on pages without blocks.
    int64_t Block(int table) const {
        switch (table) {
        case kChampions:
        case kCupWinners:
        case kNationPlayersOfYear:
        case kSuperCupWinners: return nations_;
        case kGoalGetters: return leagues_;
        case kContinentalChampions:
        case kContinentPlayersOfYear: return continents_;
        case kContinentalCupWinners: return cups_;
        default: return 0;
        }
    }
    // The rows of the page, its heading included.
    int64_t Rows(int table) const {
        if (table < kChampions)
            return CHistory::kPlaces + 1;
        if (table == kContinentalChampions)
            return (years_ / kChampionshipCycle + 1) * continents_ + 1;
        if (table == kOlympicChampions)
            return years_ / kOlympicCycle + 2;
        if (table == kWorldChampions)
            return years_ / kWorldCupCycle + 2;
        return years_ * Block(table) + 1;
    }

private:
    int64_t years_;
    int64_t rowLength_;
    int64_t nations_;
    int64_t leagues_;
    int64_t continents_;
    int64_t cups_;
};

// The first name the roll holds from x on, a season apart each step.
int64_t FirstNamedFrom(const CHistory& h, int64_t x, int64_t step) {
    // A damaged save may hold fewer roll strings than years: a step of 0 would never move on.
    if (step <= 0)
        return -1;
    while (x >= 0 && x < static_cast<int64_t>(h.yearRows.size()) && h.yearRows[static_cast<size_t>(x)].empty())
        x += step;
    return x >= 0 && x < static_cast<int64_t>(h.yearRows.size()) ? x : -1;
}

HistoryRow RecordRow(const CHistory& h, int table, int place) {
    HistoryRow row;
    auto& c = row.cells;
    c[0] = Format("%d.", place + 1);
    const int64_t i = static_cast<int64_t>(table) * CHistory::kPlaces + place;
    const std::string name = TextAt(h.recordNames, i), text = TextAt(h.recordTexts, i);
    const uint16_t* wordAt = At(h.recordWords, i);
    const uint32_t* valueAt = At(h.recordValues, i);
    const uint32_t word = wordAt ? *wordAt : 0, value = valueAt ? *valueAt : 0;
    const auto byte = [](uint32_t v, int shift) { return Number((v >> shift) & 0xFF); };
    c[1] = name;
    switch (table) {
    case CHistory::kMostSuccessfulPlayer:
        c[2] = byte(word, 8);
        c[3] = byte(word, 0);
        c[4] = byte(value, 24);
        c[5] = byte(value, 16);
        c[6] = byte(value, 8);
        c[7] = byte(value, 0);
        break;
    case CHistory::kBestContracts:
        c[2] = text;
        c[3] = Number(word);
        c[4] = FormatMoney((value & 0xFFFF) * kBonusUnit);
        c[5] = FormatMoney((value >> 16) * kSalaryUnit);
        break;
    case CHistory::kTransferFees:
        c[2] = text;
        c[3] = Number(word);
        c[4] = FormatMoney(value);
        break;
    case CHistory::kMostSuccessfulTeam:
        c[2] = Number(word);
        c[3] = byte(value, 24);
        c[4] = byte(value, 16);
        c[5] = byte(value, 8);
        c[6] = byte(value, 0);
        break;
    case CHistory::kMostSuccessfulNationalTeam:
        c[2] = Number(word);
        c[3] = Number(value >> 16);
        c[4] = Number(value & 0xFFFF);
        break;
    case CHistory::kHighestBudget:
        c[2] = Number(word);
        c[3] = FormatMoney(value);
        break;
    case CHistory::kStrongestTeam:
        // The year stands under its own heading, the strength under "strength".
        c[2] = Number(word);
        c[3] = Format("%u,%u", value / 10, value % 10);
        break;
    default:
        c[2] = text;
        c[3] = Number(word);
        c[4] = Number(value);
        break;
    }
    return row;
}

// Entry r of a nation page: nation j of season y.
HistoryRow NationRow(const CHistory& h, const RollShape& s, int table, int64_t r) {
    HistoryRow row;
    auto& c = row.cells;
    const int64_t b = s.Block(table), y = r / b, j = r % b, R = s.RowLength(), N = s.Nations();
    const std::string year = NumberAt(h.years, y);
    if (table == kGoalGetters) {
        c[0] = TextAt(h.leagueNames, j);
        row.flagNation = FlagOf(At(h.leagueNations, j));
        c[1] = TextAt(h.yearRows, y * R + 3 * N + j);
        c[2] = NumberAt(h.scorerGoals, r);
        c[3] = year;
        return row;
    }
    const uint16_t* nation = At(h.nationNumbers, j);
    c[0] = NationNameOf(nation);
    row.flagNation = FlagOf(nation);
    if (table == kNationPlayersOfYear) {
        if (r < static_cast<int64_t>(h.nationPlayersOfYear.size())) {
            c[1] = TextAt(h.nationPlayersOfYear, r);
            c[2] = year;
        }
        return row;
    }
    const int64_t column = table == kChampions ? j : table == kCupWinners ? N + j : 2 * N + j;
    c[1] = TextAt(h.yearRows, y * R + column);
    c[2] = year;
    return row;
}

// Entry r of a continent page: continent (or cup) j of season y.
HistoryRow ContinentRow(const CHistory& h, const RollShape& s, int table, int64_t r) {
    HistoryRow row;
    auto& c = row.cells;
    const int64_t b = s.Block(table), y = r / b, j = r % b, R = s.RowLength();
    const int64_t continentColumns = 3 * s.Nations() + s.Leagues();
    if (table == kContinentalChampions) {
        // Each block covers two seasons: each continent's first champion from
        // the block's first season on.
        const int64_t x = FirstNamedFrom(h, kChampionshipCycle * y * R + continentColumns + j, R);
        if (x >= 0) {
            c[0] = TextAt(h.continentNames, j);
            c[1] = h.yearRows[static_cast<size_t>(x)];
            c[2] = NumberAt(h.years, x / R);
        }
    } else if (table == kContinentalCupWinners) {
        c[0] = TextAt(h.cupNames, j);
        c[1] = TextAt(h.yearRows, y * R + continentColumns + s.Continents() + j);
        c[2] = NumberAt(h.years, y);
    } else if (r < static_cast<int64_t>(h.continentPlayersOfYear.size())) {
        c[0] = TextAt(h.continentNames, j);
        c[1] = TextAt(h.continentPlayersOfYear, r);
        c[2] = NumberAt(h.years, y);
    }
    return row;
}

// Entry r of a world page: the first winner from season 4r (olympia, the
// row's last name) or 2r (world cup, its second-last) on.
HistoryRow WorldRow(const CHistory& h, const RollShape& s, int table, int64_t r) {
    HistoryRow row;
    const int64_t R = s.RowLength();
    const int64_t start = table == kOlympicChampions ? (kOlympicCycle * r + 1) * R - 1
                                                     : (kWorldCupCycle * r + 1) * R - 2;
    const int64_t x = FirstNamedFrom(h, start, R);
    if (x >= 0) {
        row.cells[0] = NumberAt(h.years, x / R);
        row.cells[1] = h.yearRows[static_cast<size_t>(x)];
    }
    return row;
}

HistoryRow RowOf(const CHistory& h, const RollShape& s, int group, int table, int64_t entry) {
    if (group <= kTeamGroup)
        return RecordRow(h, table, static_cast<int>(entry));
    if (s.Years() == 0)
        return {};
    if (group == kNationGroup)
        return NationRow(h, s, table, entry);
    if (group == kContinentGroup)
        return ContinentRow(h, s, table, entry);
    return WorldRow(h, s, table, entry);
}

void DrawHeadings(DeviceContext& dc, const Rect& row, const HistoryColumns& columns) {
    int from = 0;
    for (const HistoryColumn& column : columns) {
        if (column.width == 0)
            break;
        DrawCushionButton(RankingGridCell(row, from, from + column.width), column.heading,
                          Skin(kHistoryHeadingColour), dc, kHistoryShade);
        from += column.width;
    }
}

// The first column of a nation page stands left in the whole cell, its flag
// drawn over the cell's right end.
void DrawCells(DeviceContext& dc, const Rect& line, const HistoryColumns& columns, const HistoryRow& row,
               bool nationPage) {
    int from = 0;
    for (size_t k = 0; k < columns.size() && columns[k].width > 0; ++k) {
        const Rect cell = RankingGridCell(line, from, from + columns[k].width);
        from += columns[k].width;
        const bool nation = k == 0 && nationPage;
        if (!row.cells[k].empty())
            DrawRankingText(dc, row.cells[k], cell, nation ? TextLeft : TextCenter);
        if (nation && row.flagNation >= 0)
            DrawNationFlag(dc, {cell.right - line.Height() * kFlagWidthHalves / 2, cell.top, cell.right, cell.bottom},
                           row.flagNation);
    }
}

}  // namespace

void CHistory::DrawTables(int category, int page, int visibleRows, int& firstRow, int& totalRows, std::string& title,
                          const Rect& r, DeviceContext& dc) const {
    // A group or page past the tables would read past the page starts; without rows there is no height to share.
    if (category < 0 || category >= kHistoryGroupCount || page < 0 ||
        page >= g_historyPageStarts[static_cast<size_t>(category) + 1] -
                    g_historyPageStarts[static_cast<size_t>(category)] ||
        visibleRows <= 0)
        return;
    const int table = g_historyPageStarts[static_cast<size_t>(category)] + page;
    title = g_recordNames[(IsWomensGame() ? kHistoryPageCount : 0) + table];
    const RollShape shape(*this);
    const int rows = static_cast<int>(std::min(shape.Rows(table), kMostRows));
    RankingRowStyle style;
    style.medals = category <= kTeamGroup;
    style.headingBand = false;
    if (category == kNationGroup || category == kContinentGroup)
        style.block = static_cast<int>(std::min(shape.Block(table), kMostRows));
    const HistoryColumns& columns = kColumns[static_cast<size_t>(table)];
    DrawRankingRows(
        dc, r, visibleRows, rows - 1, firstRow, totalRows, style,
        [&](const Rect& row) { DrawHeadings(dc, row, columns); },
        [&](const Rect& row, int entry) {
            DrawCells(dc, row, columns, RowOf(*this, shape, category, table, entry), category == kNationGroup);
        });
}

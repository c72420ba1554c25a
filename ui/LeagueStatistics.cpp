/*
 * Ranks the league's clubs, or on three pages its players, by one value, and paints them through
 * DrawRankingRows using a heading painter and a row painter. DrawStatistics clamps the sort column
 * to the page, builds a ranking of entries with parallel values, and hands both callbacks to
 * DrawRankingRows. Player entries pack the club in the high byte and the squad place in the low
 * byte, while club entries are plain club indices. LeagueStatisticsSortColumnAt turns a click on
 * the heading row into a sort column, using the same spans the headings are drawn in, and the
 * caller feeds that column back into DrawStatistics.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/LeagueRankingTables.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// The league's twelve statistics pages: its clubs, or on three pages its
// players, ranked by one value.

namespace {

// These values are the page numbers DrawStatistics receives, and each page's title comes from
// g_leagueStatPageNames at the same index.
enum LeagueStatPage : int {
    kTeamOverview,
    kLeagueStatisticsGoalGetters,
    kSevenMeterShooters,
    kFairness,
    kAverageValues,
    kNationalities,
    kBestLeaguePlayer,
    kOwnGoals,
    kHomeTable,
    kAwayTable,
    kArenaSize,
    kTeamPerspectives,
};

// A skin colour for the sortable heads that are not currently sorted; the sorted head and the
// heads of single-value pages use kSortColour.
constexpr int kOtherSortColour = 10;
constexpr Colour kSortColour = Rgb(128, 196, 128);
// Set before a row's cells are drawn, so every cell of the user's club is written in it.
constexpr Colour kUserClubText = Rgb(255, 255, 0);
constexpr int kLeagueStatisticsGainColour = 14;
constexpr int kLeagueStatisticsLossColour = 16;
// Offsets a trend so that negative trends fit an unsigned value: a value of 750 stands for a trend
// of -250, shown as -0.25.
constexpr int kTrendBase = 1000;
// A trend of kTrendBase draws a bar of this many units out from the middle.
constexpr int kTrendBarUnits = 3;
// Rankings run from high to low, so the age is subtracted from this base to put the youngest
// first: 24.5 years gives 1000 - 245 = 755.
constexpr int kAgeBase = 1000;
// Values of a tenth or a hundredth of the mean.
constexpr float kTenths = 10.0f;
constexpr float kHundredths = 100.0f;
// Cells starting before this unit are left-aligned, the others centred.
constexpr int kCentredFrom = 8;

// A heading or cell from unit `from` to unit `to` (kRankingUnits: the edge).
struct Span {
    int from;
    int to;
};
constexpr Span kPosCell{0, 1};
constexpr Span kTeamCell{1, 9};
constexpr Span kPlayerCell{1, 7};
constexpr Span kPlayerTeamCell{7, 13};

// The three sortable columns of the fairness, average-values and goals pages.
constexpr std::array<Span, 3> kThreeColumns = {Span{9, 11}, Span{11, 14}, Span{14, kRankingUnits}};
// Spans for the total, home and away goals.
constexpr std::array<Span, 3> kGoalColumns = {Span{9, 12}, Span{12, 14}, Span{14, kRankingUnits}};

// Only these pages rank players, whose entries are packed as the club shifted left by 8, plus the
// squad place.
bool IsPlayerPage(int page) {
    return page == kLeagueStatisticsGoalGetters || page == kSevenMeterShooters || page == kBestLeaguePlayer;
}

// Pages with three sortable columns allow columns 0 to 2; every other page allows only 0.
int HighestSortColumn(int page) {
    return page == kFairness || page == kAverageValues || page == kOwnGoals ? 2 : 0;
}

// Returns null for pages without sortable columns, and both the headings and the click mapping
// rely on that null.
const std::array<Span, 3>* SortableColumns(int page) {
    if (page == kFairness || page == kAverageValues)
        return &kThreeColumns;
    return page == kOwnGoals ? &kGoalColumns : nullptr;
}

// The club's goals by the goal page's columns: all, at home, away.
int ClubGoals(const CLeague& league, int club, int column) {
    // Column 1 passes false and column 2 passes true as the home-or-away flag.
    return column == 0 ? league.GetGoalsScored(club) : league.GetGoalsScoredHomeOrAway(club, column == 2);
}

// Fractional values are scaled to whole numbers so that the ranking keeps their decimals: a
// strength of 7.36 becomes 73 (tenths), and talent is kept in hundredths. Player pages and unknown
// pages return 0.
uint16_t LeagueStatisticsClubValue(const CLeague& league, int club, int page, int sortColumn) {
    const CTeam& team = *league.clubs[static_cast<size_t>(club)];
    switch (page) {
    case kTeamOverview: return static_cast<uint16_t>(team.GetStrength() * kTenths);
    case kFairness:
        // Only the card count of the sorted column is summed.
        return static_cast<uint16_t>(team.SumPlayerCardCounts(sortColumn == 0, sortColumn == 1, sortColumn == 2));
    case kAverageValues:
        if (sortColumn == 1)
            return static_cast<uint16_t>(kAgeBase - static_cast<int>(team.GetAverageAge() * kTenths));
        if (sortColumn == 2)
            return static_cast<uint16_t>(team.GetAverageTalent() * kHundredths);
        return static_cast<uint16_t>(team.GetAverageStrength() * kTenths);
    case kNationalities: return static_cast<uint16_t>(team.CountNationalities());
    case kOwnGoals: return static_cast<uint16_t>(ClubGoals(league, club, sortColumn));
    case kHomeTable:
    // The record comes packed, wins in the high byte and draws in the low byte, which DrawClubRow
    // unpacks.
    case kAwayTable: return league.GetHomeAwayRecord(club, page == kAwayTable);
    case kArenaSize: return static_cast<uint16_t>(team.arena.GetCapacity());
    case kTeamPerspectives: return static_cast<uint16_t>(team.GetAverageTrend() + kTrendBase);
    default: return 0;
    }
}

// Entries and values are parallel: the value at each index belongs to the entry at the same index.
struct LeagueStatisticsRanking {
    std::vector<uint16_t> entries;
    std::vector<uint16_t> values;
};

// Descending; of equal values the club later in the list stands first.
LeagueStatisticsRanking RankClubs(const CLeague& league, int page, int sortColumn) {
    LeagueStatisticsRanking ranking;
    for (int club = 0; club < static_cast<int>(league.clubs.size()); ++club) {
        const uint16_t value = LeagueStatisticsClubValue(league, club, page, sortColumn);
        // Each new value goes in before the first value that is not greater. With 5, 3 already
        // ranked, a new 3 lands at index 1.
        const auto at = std::find_if(ranking.values.begin(), ranking.values.end(),
                                     [value](uint16_t v) { return v <= value; });
        const auto index = at - ranking.values.begin();
        ranking.values.insert(at, value);
        // Inserting at the same index keeps the entries in step with their values.
        ranking.entries.insert(ranking.entries.begin() + index, static_cast<uint16_t>(club));
    }
    return ranking;
}

void Heading(DeviceContext& dc, const Rect& row, Span span, const char* text, Colour colour) {
    DrawCushionButton(RankingCell(row, span.from, span.to), text, colour, dc, kShadeLimit);
}

// The players' pages head their own columns of the player and his team;
// the best players' page its position too.
void DrawLeagueStatisticsHeadings(DeviceContext& dc, const Rect& row, int page, int sortColumn) {
    const Colour plain = Skin(kRankingHeadingColour);
    if (page != kBestLeaguePlayer)
        Heading(dc, row, kPosCell, "pos.", plain);
    if (!IsPlayerPage(page))
        Heading(dc, row, kTeamCell, "team", plain);
    if (const std::array<Span, 3>* columns = SortableColumns(page)) {
        static constexpr std::array<std::array<const char*, 3>, 3> kTexts = {
            {{"red", "Susp.", "exc"}, {"strength", "age", "talent"}, {"total goals", "homeG", "awayG"}}};
        // Fairness uses row 0 and average values row 1; the only other sortable page, own goals,
        // uses row 2.
        const auto& texts = kTexts[page == kFairness ? 0 : page == kAverageValues ? 1 : 2];
        for (int c = 0; c < 3; ++c)
            Heading(dc, row, (*columns)[static_cast<size_t>(c)], texts[static_cast<size_t>(c)],
                    c == sortColumn ? kSortColour : Skin(kOtherSortColour));
        return;
    }
    switch (page) {
    // Single-value pages show their value head in the sort colour even though no click maps to it.
    case kTeamOverview: Heading(dc, row, {9, kRankingUnits}, "team strength", kSortColour); break;
    case kLeagueStatisticsGoalGetters:
    case kSevenMeterShooters:
        Heading(dc, row, kPlayerCell, "player", plain);
        Heading(dc, row, kPlayerTeamCell, "team", plain);
        Heading(dc, row, {13, kRankingUnits}, page == kLeagueStatisticsGoalGetters ? "goals" : "7m", plain);
        break;
    case kNationalities: Heading(dc, row, {9, kRankingUnits}, "nationalities", kSortColour); break;
    case kBestLeaguePlayer:
        Heading(dc, row, kPosCell, "pos", plain);
        Heading(dc, row, kPlayerCell, "player", plain);
        Heading(dc, row, kPlayerTeamCell, "team", plain);
        Heading(dc, row, {13, 15}, "strength", plain);
        Heading(dc, row, {15, kRankingUnits}, "age", plain);
        break;
    case kHomeTable:
    case kAwayTable:
        Heading(dc, row, {9, 11}, "wins", kSortColour);
        Heading(dc, row, {11, 13}, "dr", kSortColour);
        Heading(dc, row, {13, kRankingUnits}, "points", kSortColour);
        break;
    case kArenaSize: Heading(dc, row, {9, kRankingUnits}, "places", kSortColour); break;
    case kTeamPerspectives:
        Heading(dc, row, {9, 14}, "trend", kSortColour);
        Heading(dc, row, {14, kRankingUnits}, "value", kSortColour);
        break;
    default: break;
    }
}

void Cell(DeviceContext& dc, const Rect& row, Span span, const std::string& text) {
    // Alignment follows the span's start: cells that begin before kCentredFrom are left-aligned,
    // so names read from their start.
    DrawRankingText(dc, text, RankingGridCell(row, span.from, span.to),
                    span.from < kCentredFrom ? TextLeft : TextCenter);
}

// Uses a comma as the decimal mark: 73 becomes "7,3".
std::string Tenths(int value) { return Format("%d,%d", value / 10, value % 10); }

void DrawPlayerRow(DeviceContext& dc, const Rect& row, const CLeague& league, int page, int place, uint16_t entry,
                   uint16_t value) {
    // Unpacks the entry: 0x0305 gives club 3 and squad place 5.
    const size_t club = entry >> 8, squadPlace = entry & 0xFF;
    if (page == kBestLeaguePlayer)
        Cell(dc, row, kPosCell, std::string(&g_positionCodes[2 * (place % kPositionCount)], 2));
    else
        Cell(dc, row, kPosCell, Format("%d.", place + 1));
    // A position nobody in the league plays shows no player.
    if (club >= league.clubs.size() || squadPlace >= league.clubs[club]->squad.size() || value == 0)
        return;
    const CTeam& team = *league.clubs[club];
    const CPlayer& player = *team.squad[squadPlace];
    // A player's nickname, when present, replaces his display name.
    Cell(dc, row, kPlayerCell, player.nickname.empty() ? player.GetDisplayName(false) : player.nickname);
    Cell(dc, row, kPlayerTeamCell, team.name);
    if (page == kLeagueStatisticsGoalGetters) {
        // Shows all league goals followed by the 7m goals, for example "12/3".
        Cell(dc, row, {13, kRankingUnits}, Format("%d/%d", player.leagueGoals, player.league7mGoals));
    } else if (page == kSevenMeterShooters) {
        Cell(dc, row, {13, kRankingUnits}, Format("%d", player.league7mGoals));
    } else {
        // The value is in hundredths: 734 shows "7,3".
        Cell(dc, row, {13, 15}, Format("%d,%d", value / 100, value % 100 / 10));
        Cell(dc, row, {15, kRankingUnits}, Format("%d", player.GetAge()));
    }
}

void DrawTrendBar(DeviceContext& dc, const Rect& row, int trend) {
    const int unit = row.Width() / kRankingUnits;
    // The bar is kTrendBarUnits units long at a trend of kTrendBase: with 20-pixel units, a trend
    // of -250 gives 250 * 3 * 20 / 1000 = 15 pixels to the left of the middle.
    const int length = std::abs(trend) * kTrendBarUnits * unit / kTrendBase;
    // The bar grows from unit 11, leftward for a loss and rightward for a gain.
    const int middle = row.left + 11 * unit;
    if (length == 0)
        return;
    if (trend < 0)
        FillTubeRect(Skin(kLeagueStatisticsLossColour), {middle - length, row.top, middle, row.bottom}, dc,
                     kShadeLimit);
    else
        FillTubeRect(Skin(kLeagueStatisticsGainColour), {middle, row.top, middle + length, row.bottom}, dc,
                     kShadeLimit);
}

void DrawClubRow(DeviceContext& dc, const Rect& row, const CLeague& league, int page, int place, int club,
                 uint16_t value) {
    const CTeam& team = *league.clubs[static_cast<size_t>(club)];
    Cell(dc, row, kPosCell, Format("%d.", place + 1));
    // On the trend page the name ends at unit 8, which is as far left as the longest negative bar
    // reaches (11 - 3).
    Cell(dc, row, page == kTeamPerspectives ? Span{1, 8} : kTeamCell, team.name);
    switch (page) {
    case kTeamOverview: Cell(dc, row, {9, kRankingUnits}, Tenths(value)); break;
    case kFairness:
        for (int c = 0; c < 3; ++c)
            Cell(dc, row, kThreeColumns[static_cast<size_t>(c)],
                 Format("%d", static_cast<int>(team.SumPlayerCardCounts(c == 0, c == 1, c == 2))));
        break;
    case kAverageValues: {
        Cell(dc, row, kThreeColumns[0], Format("%.1f", static_cast<double>(team.GetAverageStrength())));
        Cell(dc, row, kThreeColumns[1], Format("%.1f", team.GetAverageAge()));
        // A talent past the five colours comes only from a damaged file.
        const int grade = std::clamp(static_cast<int>(team.GetAverageTalent() + 0.5f), 0,
                                     static_cast<int>(g_talentColours.size()) - 1);
        DrawShadedOctagon(g_talentColours[static_cast<size_t>(grade)], RankingGridCell(row, 14, kRankingUnits), dc);
        break;
    }
    case kNationalities:
    case kArenaSize: Cell(dc, row, {9, kRankingUnits}, Format("%d", value)); break;
    case kOwnGoals:
        for (int c = 0; c < 3; ++c)
            Cell(dc, row, kGoalColumns[static_cast<size_t>(c)],
                 Format("%d", ClubGoals(league, club, c)));
        break;
    case kHomeTable:
    case kAwayTable:
        // Unpacks the record: 0x0703 shows 7 wins, 3 draws and 2 * 7 + 3 = 17 points.
        Cell(dc, row, {9, 11}, Format("%d", value >> 8));
        Cell(dc, row, {11, 13}, Format("%d", value & 0xFF));
        Cell(dc, row, {13, kRankingUnits}, Format("%d", 2 * (value >> 8) + (value & 0xFF)));
        break;
    case kTeamPerspectives: {
        const int trend = static_cast<int>(value) - kTrendBase;
        DrawTrendBar(dc, row, trend);
        Cell(dc, row, {14, kRankingUnits}, Format("%.2f", trend / static_cast<double>(kTrendBase)));
        break;
    }
    default: break;
    }
}

}  // namespace

void CLeague::DrawStatistics(int page, int visibleRows, int& firstRow, int& sortColumn, int& totalRows,
                             std::string& title, const Rect& r, DeviceContext& dc) {
    // For a page out of range, nothing is drawn and the title and scroll values are left as they
    // are.
    if (page < 0 || page >= kLeagueStatPageCount)
        return;
    title = g_leagueStatPageNames[page];
    // Leaving a three-column page on column 2 for a single-value page resets the sort column to 0.
    sortColumn = std::clamp(sortColumn, 0, HighestSortColumn(page));
    // The user's club stays -1 when the manager's club is not found in this league, so no row is
    // highlighted.
    int userClub = -1;
    if (!FindTeam(g_manager.club, userClub))
        userClub = -1;
    LeagueStatisticsRanking ranking;
    if (IsPlayerPage(page))
        CollectTopPlayers(page == kLeagueStatisticsGoalGetters ? TopPlayerKind::Goals
                          : page == kSevenMeterShooters ? TopPlayerKind::SevenMeterGoals
                                                        : TopPlayerKind::BestOfPosition,
                          ranking.entries, ranking.values);
    else
        ranking = RankClubs(*this, page, sortColumn);
    const bool players = IsPlayerPage(page);
    const RankingRowStyle style{page == kBestLeaguePlayer, page != kBestLeaguePlayer};
    DrawRankingRows(
        dc, r, visibleRows, static_cast<int>(ranking.entries.size()), firstRow, totalRows, style,
        [&](const Rect& row) { DrawLeagueStatisticsHeadings(dc, row, page, sortColumn); },
        [&](const Rect& row, int place) {
            const uint16_t entry = ranking.entries[static_cast<size_t>(place)];
            const uint16_t value = ranking.values[static_cast<size_t>(place)];
            // On player pages the club sits in the entry's high byte; on club pages the entry is
            // the club itself.
            const int club = players ? entry >> 8 : entry;
            // Set before the row's cells are drawn, so they all take the highlight.
            if (club == userClub)
                dc.SetTextColour(kUserClubText);
            if (players)
                DrawPlayerRow(dc, row, *this, page, place, entry, value);
            else
                DrawClubRow(dc, row, *this, page, place, club, value);
        });
}

int LeagueStatisticsSortColumnAt(int page, const Rect& area, int visibleRows, Point p) {
    const std::array<Span, 3>* columns = SortableColumns(page);
    // A page without sortable columns maps no click, and a row count of zero is turned away before
    // it can divide below.
    if (!columns || visibleRows <= 0)
        return -1;
    // The heading is the area's top row: an area 300 pixels high with 15 rows gives the top 20
    // pixels.
    const Rect heading{area.left, area.top, area.right, area.top + area.Height() / visibleRows};
    for (int c = 0; c < 3; ++c) {
        const Span span = (*columns)[static_cast<size_t>(c)];
        // Uses the same cell as Heading, so the clickable areas match the drawn buttons.
        if (RankingCell(heading, span.from, span.to).Contains(p))
            return c;
    }
    return -1;
}

#include <algorithm>
#include <array>

#include "platform/Text.h"
#include "ui/CupPageRows.h"
#include "ui/LeagueRows.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Team.h"

// The league's two pages, built of the cup pages' rows (ui/CupPageRows.h).

namespace {

// The latest table's columns: start and end in whole units of a 32nd of
// the width; what the units leave of the width stays empty at the right.
enum LeagueTableColumn : int {
    kLeaguePos,
    kClub,
    kLeagueMatches,
    kLeagueWins,
    kLeagueDraws,
    kLeagueLosses,
    kLeagueGoals,
    kDifference,
    kLeaguePoints,
    kColumnCount
};
constexpr std::array<std::pair<int, int>, kColumnCount> kLeagueColumns = {
    {{0, 2}, {2, 15}, {15, 17}, {17, 19}, {19, 21}, {21, 23}, {23, 25}, {26, 28}, {29, 33}}};
constexpr int kUnits = 32;
const std::vector<std::string> kHeads = {"pos.", "club", "M", "W", "D", "L", "goals", "GS", "points"};

Rect Column(int column, const Rect& row) {
    const auto [start, end] = kLeagueColumns[static_cast<size_t>(column)];
    const int unit = row.Width() / kUnits;
    // The points' fourth unit lies past a width of whole units: the cell
    // stops at the row's edge, so that its figures stay in the table.
    return {row.left + start * unit, row.top, std::min(row.left + end * unit, row.right), row.bottom};
}

// A damaged save may hold fewer counters than clubs: a missing one reads as 0.
int Counter(const std::vector<uint8_t>& values, int club) {
    return club < static_cast<int>(values.size()) ? values[static_cast<size_t>(club)] : 0;
}

// The stripes keep to the screen's rows, the lighter on the odd ones, so
// that scrolling moves the clubs under them.
CupPageBlock TableRow(const CLeague& league, int place, int club, bool oddRow) {
    return {1, [&league, place, club, oddRow](DeviceContext& dc, const Rect& r, int rowHeight) {
                const CTeam* team = league.clubs[static_cast<size_t>(club)].get();
                BeginLeagueRow(dc, r, rowHeight, oddRow, IsUserTeam(team));
                DrawTableMark(league, place, Column(kLeaguePos, r), dc);
                const int wins = Counter(league.wins, club), draws = Counter(league.draws, club);
                const int losses = Counter(league.losses, club);
                const int goals = league.GetGoalsScored(club);
                // A damaged save may hold fewer counters than clubs: a missing one reads as 0.
                const int difference = club < static_cast<int>(league.goalDifference.size())
                                           ? league.goalDifference[static_cast<size_t>(club)]
                                           : 0;
                // A figure too wide for its cell is written smaller: cut, it would read as another number.
                const auto cell = [&](int column, const std::string& text) { DrawCupCell(dc, text, Column(column, r)); };
                cell(kLeaguePos, Format("%d.", place));
                cell(kClub, team->name);
                cell(kLeagueMatches, Format("%d", wins + draws + losses));
                cell(kLeagueWins, Format("%d", wins));
                cell(kLeagueDraws, Format("%d", draws));
                cell(kLeagueLosses, Format("%d", losses));
                cell(kLeagueGoals, goals == 0 ? std::string() : Format("%d", goals));
                cell(kDifference, Format("%d", difference));
                cell(kLeaguePoints, Format("%d : %d", 2 * wins + draws, 2 * losses + draws));
            }};
}

// The row that stands for the clubs a passive league does not hold.
CupPageBlock MoreClubsRow() {
    return {1, [](DeviceContext& dc, const Rect& r, int rowHeight) {
                BeginLeagueRow(dc, r, rowHeight, false, false);
                dc.DrawText("...", r, TextCentred);
            }};
}

// A heading, an empty row, a row per pairing (a club without opponent
// makes one), an empty row.
int LeagueMatchDayBlockRows(const CLeague& league) { return (static_cast<int>(league.clubs.size()) + 1) / 2 + 3; }

std::string ResultText(const CLeague& league, int day, int home, int away) {
    const auto goals = [&league, day](int club) {
        const std::vector<uint8_t>& days = league.matchDayResults[static_cast<size_t>(club)];
        // A result list shorter than the match days comes only from a damaged save.
        return day - 1 < static_cast<int>(days.size()) ? days[static_cast<size_t>(day - 1)] : 0;
    };
    // A damaged save may hold fewer result lists than clubs.
    if (home >= static_cast<int>(league.matchDayResults.size()) ||
        away >= static_cast<int>(league.matchDayResults.size()))
        return "-";
    const int homeGoals = goals(home), awayGoals = goals(away);
    // A day not yet played reads 0 : 0.
    return homeGoals == 0 && awayGoals == 0 ? "-" : Format("%d : %d", homeGoals, awayGoals);
}

// A pairing of the day, the home side on the left; a club without
// opponent has "no match".
CupPageBlock PairingRow(const CLeague& league, int day, int home, int away, bool even) {
    return {1, [&league, day, home, away, even](DeviceContext& dc, const Rect& r, int rowHeight) {
                const CTeam* homeTeam = league.clubs[static_cast<size_t>(home)].get();
                const CTeam* awayTeam = away >= 0 ? league.clubs[static_cast<size_t>(away)].get() : nullptr;
                BeginLeagueRow(dc, r, rowHeight, even, IsUserTeam(homeTeam) || IsUserTeam(awayTeam));
                dc.DrawText(homeTeam->name, r, TextLeft | TextVCenter | TextSingleLine);
                dc.DrawText(awayTeam ? ResultText(league, day, home, away) : std::string("no match"), r, TextCentred);
                if (awayTeam)
                    dc.DrawText(awayTeam->name, r, TextRight | TextVCenter | TextSingleLine);
            }};
}

// A match day's block: its heading, an empty row, a row per pairing, and
// empty rows to the block's end, each row in the colour of its place.
void AddMatchDay(const CLeague& league, int day, std::vector<CupPageBlock>& blocks) {
    const int clubs = static_cast<int>(league.clubs.size());
    blocks.push_back(LeagueHeading(Format("%d. match day", day), TextLeft | TextVCenter | TextSingleLine));
    int place = 1;
    blocks.push_back(LeagueEmptyRow(true));
    for (int club = 0; club < clubs; ++club) {
        bool away = false;
        const int opponent = league.GetOpponentIndex(day, club, away);
        if (opponent >= 0 && away)
            continue;
        blocks.push_back(PairingRow(league, day, club, opponent, ++place % 2 == 1));
    }
    while (++place < LeagueMatchDayBlockRows(league))
        blocks.push_back(LeagueEmptyRow(place % 2 == 1));
}

// Draws the play-off cup's round that the page names and appends the cup's
// name to the title the round gave it; false when the page names none.
// Each cup adds a page per round drawn so far.
template <typename Draw>
bool DrawPlayoffPage(const CLeague& league, int page, std::string& title, Draw draw) {
    int before = 0;
    for (const auto& cup : league.playoffCups) {
        const int rounds = static_cast<int>(cup->drawnRounds.size());
        if (page > before && page <= before + rounds) {
            draw(*cup, page - before);
            title += " - " + cup->name;
            return true;
        }
        before += rounds;
    }
    return false;
}

}  // namespace

void CLeague::DrawLatestTable(int visibleRows, int& firstRow, int& scrollRange, int& page, std::string& title,
                              const Rect& r, DeviceContext& dc) const {
    if (page > 0 && DrawPlayoffPage(*this, page, title, [&](const CCup& cup, int round) {
            cup.DrawGroupTables(visibleRows, firstRow, scrollRange, round, title, r, dc);
        }))
        return;
    page = 0;
    title = "latest table";
    std::vector<int> order;
    // Standings past the clubs come only from a damaged save.
    for (uint8_t club : g_standingsOrder)
        if (club < clubs.size())
            order.push_back(club);
    const bool moreClubs = IsPassive() && storedClubCount > clubs.size();
    const int total = static_cast<int>(order.size()) + 1 + (moreClubs ? 1 : 0);
    firstRow = std::max(0, std::min(firstRow, total - visibleRows));
    // The heading stays on the top row; the positions scroll beneath it.
    std::vector<CupPageBlock> blocks;
    blocks.push_back(LeagueColumnHeads(kHeads, Column));
    // With clubs the league does not hold, the last row drawn is the "..." row.
    const int rowsDrawn = std::min(visibleRows, total - firstRow);
    const int lastPlace = moreClubs ? firstRow + rowsDrawn - 2 : static_cast<int>(order.size());
    for (int place = firstRow + 1; place <= lastPlace; ++place)
        blocks.push_back(TableRow(*this, place, order[static_cast<size_t>(place - 1)], (place - firstRow) % 2 == 1));
    if (moreClubs)
        blocks.push_back(MoreClubsRow());
    DrawCupRows(blocks, visibleRows, 0, r, dc);
    scrollRange = PageScrollRange(total, visibleRows);
}

void CLeague::DrawMatchDays(int visibleRows, int& firstRow, int& scrollRange, int& page, std::string& title,
                            const Rect& r, DeviceContext& dc) const {
    std::vector<CupPageBlock> blocks;
    // A passive league's results are drawn at random: its page is the empty
    // ground, and the scroll values stay as they are.
    if (IsPassive())
        return DrawCupRows(blocks, visibleRows, 0, r, dc);
    if (page > 0 && DrawPlayoffPage(*this, page, title, [&](const CCup& cup, int round) {
            cup.DrawMatchDays(visibleRows, firstRow, scrollRange, round, r, dc);
        }))
        return;
    page = 0;
    title = "match days";
    // The last match day may stand at the top, and rows the days do not
    // fill go on with match day 1.
    const int days = GetRegularMatchDayCount();
    const int block = LeagueMatchDayBlockRows(*this);
    const int total = days * block;
    firstRow = std::max(0, std::min(firstRow, total - visibleRows));
    firstRow = std::min(firstRow, std::max(0, (days - 1) * block));
    // A league of fewer than two clubs has no match day to show, nor one to wrap to.
    for (int shown = 0; days > 0 && shown < firstRow + visibleRows; shown += block)
        AddMatchDay(*this, shown / block % days + 1, blocks);
    DrawCupRows(blocks, visibleRows, firstRow, r, dc);
    scrollRange = PageScrollRange(total, visibleRows);
}

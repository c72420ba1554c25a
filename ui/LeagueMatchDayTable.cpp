#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "ui/CupPageRows.h"
#include "ui/LeagueRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Match.h"
#include "world/Team.h"

// The live table of a match day: the table as it would stand if the
// day's matches ended now.

namespace {

constexpr int kTitleColour = 3;          // skin colours
constexpr int kHeadsBackColour = 9;
constexpr int kHeadsTextColour = 8;
constexpr uint32_t kPointUnit = 65536;   // the key's high part is the points,
constexpr uint32_t kDifferenceZero = 32768;  // its low part the difference from here

// The columns' shares of the width: the place an eighth, the team a half,
// the difference a quarter, the points the rest.
constexpr int kPlaceEnd = 1, kTeamEnd = 5, kDifferenceEnd = 7, kEighths = 8;

struct LiveEntry {
    int club;
    uint32_t key;
    int Points() const { return static_cast<int>(key / kPointUnit); }
    int Difference() const { return static_cast<int>(key % kPointUnit) - static_cast<int>(kDifferenceZero); }
};

// A damaged save may hold fewer counters than clubs: a missing one reads as 0.
uint8_t CounterOf(const std::vector<uint8_t>& values, int club) {
    return club < static_cast<int>(values.size()) ? values[static_cast<size_t>(club)] : 0;
}

// The counters with the day's goals as they stand; equal keys keep the
// clubs' order in the league.
std::vector<LiveEntry> LiveOrder(const CLeague& league) {
    const int clubs = static_cast<int>(league.clubs.size());
    std::vector<uint32_t> keys(static_cast<size_t>(clubs));
    for (int c = 0; c < clubs; ++c) {
        // A damaged save may hold fewer counters than clubs: a missing one reads as 0.
        const int difference = c < static_cast<int>(league.goalDifference.size())
                                   ? league.goalDifference[static_cast<size_t>(c)]
                                   : 0;
        keys[static_cast<size_t>(c)] = (2u * CounterOf(league.wins, c) + CounterOf(league.draws, c)) * kPointUnit +
                                       static_cast<uint32_t>(difference + kDifferenceZero) % kPointUnit;
    }
    for (const auto& match : league.matches) {
        const MatchSide* sides[] = {&match->home, &match->away};
        for (int s = 0; s < 2; ++s) {
            int club;
            if (!league.FindTeam(sides[s]->team, club))
                continue;
            const int own = sides[s]->goals, other = sides[1 - s]->goals;
            uint32_t& key = keys[static_cast<size_t>(club)];
            key += own > other ? 2 * kPointUnit : own == other ? kPointUnit : 0;
            key += static_cast<uint32_t>(own - other);
        }
    }
    std::vector<LiveEntry> order;
    for (int c = 0; c < clubs; ++c) {
        const LiveEntry entry{c, keys[static_cast<size_t>(c)]};
        const auto at = std::find_if(order.begin(), order.end(), [&](const LiveEntry& e) { return e.key < entry.key; });
        order.insert(at, entry);
    }
    return order;
}

Rect Eighths(const Rect& row, int from, int to) {
    return {row.left + row.Width() * from / kEighths, row.top, row.left + row.Width() * to / kEighths, row.bottom};
}

void DrawHeads(const Rect& row, int rowHeight, DeviceContext& dc) {
    FillGradientRect(row, Skin(kHeadsBackColour), false, kShadeLimit, dc);
    dc.SelectFont(LeagueRowFont(rowHeight));
    dc.SetTextColour(Skin(kHeadsTextColour));
    dc.DrawText("pos.", Eighths(row, 0, kPlaceEnd), TextCentred);
    dc.DrawText("team", Eighths(row, kPlaceEnd, kTeamEnd), TextCentred);
    dc.DrawText("GS", Eighths(row, kTeamEnd, kDifferenceEnd), TextCentred);
    dc.DrawText("pts.", Eighths(row, kDifferenceEnd, kEighths), TextCentred);
}

void DrawPlace(const CLeague& league, const LiveEntry& entry, int place, const Rect& row, int rowHeight,
               DeviceContext& dc) {
    const CTeam& team = *league.clubs[static_cast<size_t>(entry.club)];
    BeginLeagueRow(dc, row, rowHeight, place % 2 == 0, IsUserTeam(&team));
    DrawTableMark(league, place, Eighths(row, 0, kPlaceEnd), dc);
    dc.DrawText(Format("%d.", place), Eighths(row, 0, kPlaceEnd), TextCentred);
    dc.DrawText(team.name, Eighths(row, kPlaceEnd, kTeamEnd), TextCentred);
    dc.DrawText(Format("%d", entry.Difference()), Eighths(row, kTeamEnd, kDifferenceEnd), TextCentred);
    dc.DrawText(Format("%d", entry.Points()), Eighths(row, kDifferenceEnd, kEighths), TextCentred);
}

// After the regular season: one play-off cup takes the area, two share it,
// the first the upper half.
void DrawPlayoffPhase(const CLeague& league, int visibleRows, int& firstRow, int& scrollRange, const Rect& r,
                      DeviceContext& dc) {
    // No bar over the empty page: the previous page's range would stay.
    scrollRange = 0;
    if (league.playoffCups.empty())
        return;
    if (league.playoffCups.size() == 1) {
        const CCup& cup = *league.playoffCups.front();
        cup.DrawGroupPhase(visibleRows, firstRow, scrollRange, cup.currentMatchDay, r, dc);
        return;
    }
    const CCup& upper = *league.playoffCups[0];
    const CCup& lower = *league.playoffCups[1];
    const Rect top{r.left, r.top, r.right, r.bottom - r.Height() / 2};
    // Each cup clamps its own copy of the shared first row, so that the
    // shorter cup does not pull the longer one back to the top; the shared
    // bar and row follow the longer cup.
    int upperRow = firstRow, lowerRow = firstRow, lowerRange = 0;
    upper.DrawGroupPhase((visibleRows + 1) / 2, upperRow, scrollRange, upper.currentMatchDay, top, dc);
    lower.DrawGroupPhase(visibleRows / 2, lowerRow, lowerRange, lower.currentMatchDay,
                         {r.left, top.bottom, r.right, r.bottom}, dc);
    firstRow = lowerRange > scrollRange ? lowerRow : upperRow;
    scrollRange = std::max(scrollRange, lowerRange);
}

}  // namespace

void CLeague::DrawMatchDayTable(int visibleRows, int& firstRow, int& scrollRange, const Rect& r,
                                DeviceContext& dc) const {
    if (currentMatchDay > GetRegularMatchDayCount()) {
        DrawPlayoffPhase(*this, visibleRows, firstRow, scrollRange, r, dc);
        return;
    }
    scrollRange = 0;
    // Without a row there is no height to divide the area by.
    if (visibleRows < 1)
        return;
    const std::vector<LiveEntry> order = LiveOrder(*this);
    // The heads stay on the first line below the title; the clubs scroll below them.
    const int totalRows = static_cast<int>(order.size()) + 1;
    firstRow = std::max(0, std::min(firstRow, totalRows - visibleRows + 1));
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    const int h = r.Height() / visibleRows;
    const auto row = [&](int k) { return Rect{r.left, r.top + k * h, r.right, r.top + (k + 1) * h}; };
    FillTubeRect(Skin(kTitleColour), row(0), dc, kShadeLimit);
    dc.SelectFont(LeagueRowFont(h));
    dc.SetTextColour(Skin(kCupTextColour));
    dc.DrawText(name + Format(" , %d. match day", currentMatchDay), row(0), TextCentred);
    const int last = std::min(firstRow + visibleRows - 1, totalRows);
    int k = 1;
    for (int i = firstRow; i < last; ++i, ++k) {
        if (i == firstRow)
            DrawHeads(row(k), h, dc);
        else
            DrawPlace(*this, order[static_cast<size_t>(i - 1)], i, row(k), h, dc);
    }
    dc.FillRect({r.left, r.top + k * h, r.right, r.bottom}, Skin(kTitleColour));
    dc.Restore(saved);
    scrollRange = totalRows - (visibleRows - 2);
}

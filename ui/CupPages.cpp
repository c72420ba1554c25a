/*
 * Builds the cup's three pages as lists of row blocks and hands each list to DrawCupPage. The
 * three pages are the round page (group tables or knock-out pairings), the match-day list of a
 * round, and the group phase of a single day. The blocks capture the cup by reference and
 * everything else by value; each list is built and drawn within one call. Group records sit in the
 * cup's tables at a participant's position in the round's drawn list, and a second group stage's
 * records lie SecondStageSlotOffset slots further. MatchDayRow repeats the match-day page's
 * sizing, so a row it returns lands on the heading of that day.
 */
#include <algorithm>
#include <array>

#include "platform/Text.h"
#include "ui/CupPageRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Cup.h"

// The cup's three pages, built as blocks of rows (ui/CupPageRows.h).

namespace {

// The amount the user's pairing boxes are darkened by, so they stand out among the winner and
// loser colours.
constexpr int kUserBoxShade = 0x30;
constexpr int kGapRows = 1;

// A group table's row in grid units of a twentieth of the width.
enum TableColumn : int { kPos, kTeam, kMatches, kWins, kDraws, kLosses, kGoals, kPoints, kTableColumnCount };
// Column c spans grid[c] to grid[c+1] twentieths of the row: the team column takes 2 to 11, and
// the points column the last three.
constexpr std::array<int, kTableColumnCount + 1> kTableGrid = {0, 2, 11, 12, 13, 14, 15, 17, 20};
const std::vector<std::string> kTableHeads = {"pos.", "team", "M", "W", "D", "L", "GS", "points"};

// The group-phase page: the table on the left half, the day's results on the right.
enum PhaseColumn : int { kPhasePos, kPhaseTeam, kPhaseGoals, kPhasePoints, kPhaseColumnCount };
// The same scheme in tenths, on the table's three fifths of the group-phase block: the team column
// takes 1 to 7.
constexpr std::array<int, kPhaseColumnCount + 1> kPhaseGrid = {0, 1, 7, 8, 10};
const std::vector<std::string> kPhaseHeads = {"pos.", "team", "GS", "pts."};

template <size_t N>
Rect GridCell(const std::array<int, N>& grid, int column, const Rect& row) {
    // Each cell starts 2 pixels in from its grid line. For a 400-pixel row, kTableGrid's team
    // column runs from 40 + 2 to 220.
    const int units = grid.back();
    return {row.left + row.Width() * grid[static_cast<size_t>(column)] / units + 2, row.top,
            row.left + row.Width() * grid[static_cast<size_t>(column) + 1] / units, row.bottom};
}

// One group's table rows: where its tables are kept and who stands where.
struct GroupStanding {
    // Stays -1 when the position is outside the round's list, so the row draws no team.
    int participant = -1;
    int wins = 0, draws = 0, losses = 0, goalDifference = 0;
    int Matches() const { return wins + draws + losses; }
    // Two points a win and one a draw; PointsAgainst mirrors that from the losses, so 3 wins, 1
    // draw and 2 losses show 7 : 5.
    int PointsFor() const { return 2 * wins + draws; }
    int PointsAgainst() const { return 2 * losses + draws; }
};

GroupStanding StandingOf(const CCup& cup, int round, int firstStagePosition, bool secondStage) {
    GroupStanding s;
    const std::vector<uint16_t>& list = cup.drawnRounds[static_cast<size_t>(round - 1)];
    // Group places past the round's list or the tables come only from a damaged save.
    if (firstStagePosition < 0 || firstStagePosition >= static_cast<int>(list.size()))
        return s;
    s.participant = list[static_cast<size_t>(firstStagePosition)];
    const size_t slot = static_cast<size_t>(firstStagePosition + (secondStage ? cup.SecondStageSlotOffset() : 0));
    // A slot past the end of a table reads as 0, so a short table gives zeros instead of reading
    // out of range.
    const auto at = [slot](const auto& values) { return slot < values.size() ? static_cast<int>(values[slot]) : 0; };
    s.wins = at(cup.groupWins);
    s.draws = at(cup.groupDraws);
    s.losses = at(cup.groupLosses);
    s.goalDifference = at(cup.groupGoalDifference);
    return s;
}

int StageGroups(const CCup& cup, bool secondStage) {
    return secondStage ? cup.stageSettings[kStageGroups] : cup.groups;
}
int StageTeamsPerGroup(const CCup& cup, bool secondStage) {
    return secondStage ? cup.stageSettings[kStageTeamsPerGroup] : cup.teamsPerGroup;
}
// Whether the round's list holds the second stage's groups yet.
bool SecondStageDrawn(const CCup& cup, int round) {
    // The second stage counts as drawn once the round's list has grown past the first stage's
    // slots.
    return cup.HasSecondGroupStage() &&
           static_cast<int>(cup.drawnRounds[static_cast<size_t>(round - 1)].size()) > cup.SecondStageSlotOffset();
}

void AddGroupTable(const CCup& cup, int round, int group, bool secondStage, std::vector<CupPageBlock>& blocks) {
    std::vector<int> order;
    // RankGroup fills order with the first-stage positions of the group's teams in table order,
    // and each row's record is read now and kept by value.
    cup.RankGroup(round, group, secondStage, order);
    blocks.push_back(CupHeading(CupGroupName(group, secondStage)));
    blocks.push_back(CupColumnHeads(kTableHeads, [](int c, const Rect& r) { return GridCell(kTableGrid, c, r); }));
    for (size_t i = 0; i < order.size(); ++i) {
        const GroupStanding s = StandingOf(cup, round, order[i], secondStage);
        const int place = static_cast<int>(i) + 1;
        blocks.push_back({1, [&cup, s, place](DeviceContext& dc, const Rect& r, int rowHeight) {
                              // The row's place decides its parity, so row colours alternate down
                              // the table starting from place 1.
                              BeginCupRow(dc, r, rowHeight, place % 2 == 0, IsUserParticipant(cup, s.participant));
                              const auto cell = [&r](int c) { return GridCell(kTableGrid, c, r); };
                              DrawCupCell(dc, Format("%d.", place), cell(kPos));
                              DrawCupTeamCell(cup, s.participant, cell(kTeam), dc);
                              DrawCupCell(dc, Format("%d", s.Matches()), cell(kMatches));
                              DrawCupCell(dc, Format("%d", s.wins), cell(kWins));
                              DrawCupCell(dc, Format("%d", s.draws), cell(kDraws));
                              DrawCupCell(dc, Format("%d", s.losses), cell(kLosses));
                              DrawCupCell(dc, Format("%d", s.goalDifference), cell(kGoals));
                              DrawCupCell(dc, Format("%d : %d", s.PointsFor(), s.PointsAgainst()), cell(kPoints));
                          }});
    }
    // The gap gives every group the same height: heading, column heads, one row per team and one
    // gap row. A group of 4 fully ranked gets max(1, 7-2-4) = 1 gap row, 7 rows in all; one that
    // ranks only 2 gets 3 gap rows, again 7.
    const int rows = StageTeamsPerGroup(cup, secondStage) + 3;
    blocks.push_back(CupGap(std::max(kGapRows, rows - 2 - static_cast<int>(order.size()))));
}

// The pairing's outcome: the side that went on, or none while it is open.
int PairingWinner(const CCup& cup, int round, int home, int away) {
    int position;
    // While a later round has been drawn, the side listed in that next round is the one that went
    // on; a pairing with neither side found is still open.
    if (round < static_cast<int>(cup.drawnRounds.size())) {
        if (cup.FindInRound(round + 1, home, position))
            return home;
        if (cup.FindInRound(round + 1, away, position))
            return away;
        return -1;
    }
    // In the last round the winner is the ranking's first team, once the cup has finished.
    if (round == cup.roundCount && cup.HasFinished() && !cup.ranking.empty()) {
        const CTeam* champion = cup.ranking.front();
        if (champion == CupParticipant(cup, home))
            return home;
        if (champion == CupParticipant(cup, away))
            return away;
    }
    return -1;
}

Colour OutcomeColour(int goals, int otherGoals) {
    return Skin(goals > otherGoals ? kCupWinnerColour : goals < otherGoals ? kCupLoserColour : kCupNeutralColour);
}

// One side's goals of a match in a box coloured by the match's outcome.
void DrawGoalBox(int goals, int otherGoals, const Rect& box, DeviceContext& dc) {
    FillRaisedRect(box, OutcomeColour(goals, otherGoals), false, kShadeLimit, dc);
    dc.DrawText(Format("%d", goals), box, TextCentred);
}

void DrawPairing(const CCup& cup, int round, int home, int away, const Rect& r, int rowHeight, DeviceContext& dc) {
    const int winner = PairingWinner(cup, round, home, away);
    const int legWidth = rowHeight * 2;
    // The team boxes leave room on the right for one leg box and a 4-pixel gap per leg. With
    // 20-pixel rows and 2 legs, each leg box is 40 wide and the team boxes end 2 × 44 + 4 = 92
    // pixels before r.right.
    const int boxRight = r.right - cup.legs * (legWidth + 4) - 4;
    const int boxHeight = rowHeight * 7 / 4;
    // Home lies above away, each box 7/4 rows high and half a row in from its edge: in a 100-pixel
    // block with 20-pixel rows they span 10 to 45 and 55 to 90.
    const std::array<Rect, 2> boxes = {Rect{r.left + 4, r.top + rowHeight / 2, boxRight, r.top + rowHeight / 2 + boxHeight},
                                       Rect{r.left + 4, r.bottom - rowHeight / 2 - boxHeight, boxRight,
                                            r.bottom - rowHeight / 2}};
    const std::array<int, 2> sides = {home, away};
    dc.SelectFont(CupRowFont(rowHeight));
    for (size_t s = 0; s < 2; ++s) {
        // Both boxes stay neutral while the pairing is open; afterwards they show the winner and
        // loser colours.
        Colour fill = Skin(winner < 0 ? kCupNeutralColour : winner == sides[s] ? kCupWinnerColour : kCupLoserColour);
        if (IsUserParticipant(cup, sides[s]))
            fill = Darken(fill, kUserBoxShade);
        FillRaisedRect(boxes[s], fill, false, kShadeLimit, dc);
        dc.SetTextColour(kBlack);
        Rect cell = boxes[s];
        // The cell shrinks to one row height centred in the box: a 35-pixel box with 20-pixel rows
        // loses 7 pixels top and bottom.
        cell.Inflate(-4, -(boxHeight - rowHeight) / 2);
        DrawCupTeamCell(cup, sides[s], cell, dc);
    }
    // One pair of boxes per leg played so far.
    const int firstDay = cup.GetMatchDaysUpToRound(round - 1);
    for (int leg = 0; leg < cup.legs; ++leg) {
        int opponent, goals, otherGoals;
        // An unplayed leg leaves its place empty; the goals are read from the home side's view and
        // drawn for both sides.
        if (!cup.GetMatchDayGoals(firstDay + leg + 1, home, opponent, goals, otherGoals))
            continue;
        const int left = boxRight + 4 + leg * (legWidth + 4);
        const std::array<int, 2> counts = {goals, otherGoals};
        // Each side's box is coloured by comparing its goals with the other side's.
        for (size_t s = 0; s < 2; ++s)
            DrawGoalBox(counts[s], counts[1 - s], {left, boxes[s].top, left + legWidth, boxes[s].bottom}, dc);
    }
}

// A groupRound of 0 means the cup has no group round.
bool IsGroupRound(const CCup& cup, int round) { return cup.groupRound != 0 && round == cup.groupRound; }

bool HasPages(const CCup& cup) { return cup.TakesPlace() && !cup.drawnRounds.empty(); }

int ClampRound(const CCup& cup, int round) {
    // Callers check HasPages first, which keeps the range 1 to the drawn round count non-empty.
    return std::clamp(round, 1, static_cast<int>(cup.drawnRounds.size()));
}

// The day's fixtures in the round's list order, the home side first.
std::vector<std::pair<int, int>> Fixtures(const CCup& cup, int round, int day) {
    std::vector<std::pair<int, int>> fixtures;
    for (uint16_t participant : cup.drawnRounds[static_cast<size_t>(round - 1)]) {
        bool away = false;
        // Each participant is asked for its opponent of the day. Sides with no match that day and
        // away sides are skipped, so each match is listed once from its home side, and a repeated
        // home entry is dropped.
        const int opponent = cup.GetOpponentIndex(day, participant, away);
        if (opponent < 0 || away)
            continue;
        if (std::none_of(fixtures.begin(), fixtures.end(),
                         [&](const auto& f) { return f.first == participant && f.second == opponent; }))
            fixtures.emplace_back(participant, opponent);
    }
    return fixtures;
}

std::string ScoreText(const CCup& cup, int day, int home) {
    int opponent, goals, otherGoals;
    // An unplayed match shows a dash.
    return cup.GetMatchDayGoals(day, home, opponent, goals, otherGoals) ? Format("%d : %d", goals, otherGoals) : "-";
}

// Rows the round's fixture list of one day takes.
int FixtureRows(const CCup& cup, int round, int dayInRound) {
    if (!IsGroupRound(cup, round))
        return (static_cast<int>(cup.drawnRounds[static_cast<size_t>(round - 1)].size()) + 1) / 2;
    // In the group round, the stage is picked by the day: days past the first stage's match days
    // belong to the second stage. The rows are then groups × teams per group / 2, so 4 groups of 4
    // give 8.
    const bool second = cup.HasSecondGroupStage() && dayInRound > cup.FirstStageMatchDays();
    return StageGroups(cup, second) * StageTeamsPerGroup(cup, second) / 2;
}

CupPageBlock FixtureRow(const CCup& cup, int day, std::pair<int, int> fixture, bool even) {
    return {1, [&cup, day, fixture, even](DeviceContext& dc, const Rect& r, int rowHeight) {
                const bool user = IsUserParticipant(cup, fixture.first) || IsUserParticipant(cup, fixture.second);
                BeginCupRow(dc, r, rowHeight, even, user);
                // The score takes the middle eighth of the row, and the two team cells fill the
                // space on either side of it.
                const int scoreWidth = r.Width() / 8;
                const int mid = r.left + r.Width() / 2;
                const Rect score{mid - scoreWidth / 2, r.top, mid + scoreWidth / 2, r.bottom};
                DrawCupTeamCell(cup, fixture.first, {r.left + 4, r.top, score.left, r.bottom}, dc);
                dc.DrawText(ScoreText(cup, day, fixture.first), score, TextCentred);
                DrawCupTeamCell(cup, fixture.second, {score.right + 4, r.top, r.right, r.bottom}, dc);
            }};
}

// A group match's result of the day: the home and the away goals side by
// side; a match not played yet leaves the row empty.
void DrawGroupResult(const CCup& cup, int day, int home, const Rect& r, int rowHeight, DeviceContext& dc) {
    int opponent, goals, otherGoals;
    if (!cup.GetMatchDayGoals(day, home, opponent, goals, otherGoals))
        return;
    dc.SelectFont(CupRowFont(rowHeight));
    dc.SetTextColour(kBlack);
    // Each goal box is two rows wide, and the away box follows the home box after a 4-pixel gap.
    const int width = rowHeight * 2;
    const std::array<int, 2> counts = {goals, otherGoals};
    for (int s = 0; s < 2; ++s) {
        const int left = r.left + s * (width + 4);
        DrawGoalBox(counts[s], counts[1 - s], {left, r.top + 1, left + width, r.bottom - 1}, dc);
    }
}

// One group of the group-phase page: its table on the left, the day's
// results of its matches on the right.
void DrawPhaseGroup(const CCup& cup, int group, bool second, const std::vector<GroupStanding>& table,
                    const std::vector<std::pair<int, int>>& results, int day, const Rect& box, int h,
                    DeviceContext& dc) {
    // The table takes the left three fifths; the results start 8 pixels to the right of it.
    const Rect left{box.left, box.top, box.left + box.Width() * 3 / 5, box.bottom};
    const Rect right{left.right + 8, box.top, box.right, box.bottom};
    const auto row = [h](const Rect& area, int i) {
        return Rect{area.left, area.top + i * h, area.right, area.top + (i + 1) * h};
    };
    // The heading spans the whole box. The table rows start at row 2, below the heading and the
    // column heads, and the results use those same row numbers.
    CupHeading(CupGroupName(group, second)).draw(dc, row(box, 0), h);
    CupColumnHeads(kPhaseHeads, [](int c, const Rect& cell) { return GridCell(kPhaseGrid, c, cell); })
        .draw(dc, row(left, 1), h);
    for (size_t i = 0; i < table.size(); ++i) {
        const GroupStanding& s = table[i];
        const Rect line = row(left, static_cast<int>(i) + 2);
        // i % 2 == 1 marks the even places (2, 4, …), the same colouring as the round page's
        // tables.
        BeginCupRow(dc, line, h, i % 2 == 1, IsUserParticipant(cup, s.participant));
        const auto cell = [&line](int c) { return GridCell(kPhaseGrid, c, line); };
        DrawCupCell(dc, Format("%d.", static_cast<int>(i) + 1), cell(kPhasePos));
        DrawCupTeamCell(cup, s.participant, cell(kPhaseTeam), dc);
        DrawCupCell(dc, Format("%d", s.goalDifference), cell(kPhaseGoals));
        DrawCupCell(dc, Format("%d", s.PointsFor()), cell(kPhasePoints));
    }
    for (size_t i = 0; i < results.size(); ++i)
        DrawGroupResult(cup, day, results[i].first, row(right, static_cast<int>(i) + 2), h, dc);
}

// A match day's block of the match-day list: its heading, its fixtures and
// the gap that gives every day of the round the rows of a full day.
int MatchDayBlockRows(const CCup& cup, int round, int day, int fixtures) {
    const int rows = FixtureRows(cup, round, day - cup.GetMatchDaysUpToRound(round - 1));
    // Every day of the round gets the same height: a day expecting 8 fixtures that lists 8 takes 1
    // + 8 + 2 = 11 rows, and one listing 7 takes 1 + 7 + 3 = 11.
    return 1 + fixtures + std::max(kGapRows, rows + 2 - fixtures);
}

// The round page's blocks; the round's name goes to the title, which
// stays empty for a cup without pages.
std::vector<CupPageBlock> RoundPageBlocks(const CCup& cup, int round, std::string& title) {
    std::vector<CupPageBlock> blocks;
    title.clear();
    // Without pages, the title stays empty and no blocks are built.
    if (!HasPages(cup))
        return blocks;
    round = ClampRound(cup, round);
    title = cup.GetRoundName(round);
    if (IsGroupRound(cup, round)) {
        // The first stage's tables come first, then the second stage's once it has been drawn.
        for (int g = 1; g <= cup.groups; ++g)
            AddGroupTable(cup, round, g, false, blocks);
        if (SecondStageDrawn(cup, round))
            for (int g = 1; g <= StageGroups(cup, true); ++g)
                AddGroupTable(cup, round, g, true, blocks);
    } else {
        const std::vector<uint16_t>& list = cup.drawnRounds[static_cast<size_t>(round - 1)];
        // A lone entrant of an odd round (losers counted that never came) has no pairing.
        for (size_t k = 0; k + 1 < list.size(); k += 2) {
            const int home = list[k], away = list[k + 1];
            // Each pairing is a block of kCupPairingRows rows, so CupRoundPageRows can fit whole
            // pairings on a page.
            blocks.push_back({kCupPairingRows, [&cup, round, home, away](DeviceContext& d, const Rect& box, int h) {
                                  DrawPairing(cup, round, home, away, box, h, d);
                              }});
        }
    }
    return blocks;
}

}  // namespace

void CCup::DrawGroupTables(int visibleRows, int& firstRow, int& scrollRange, int round, const Rect& r,
                           DeviceContext& dc) const {
    std::string title;
    std::vector<CupPageBlock> blocks = RoundPageBlocks(*this, round, title);
    // Without a caption band of its own the page names its round in its
    // first row.
    if (!title.empty())
        blocks.insert(blocks.begin(), CupHeading(title));
    DrawCupPage(blocks, visibleRows, firstRow, scrollRange, r, dc);
}

// The same page for a caller that shows the round's name in a caption of its own, so the name is
// handed back through title and no heading row is added.
void CCup::DrawGroupTables(int visibleRows, int& firstRow, int& scrollRange, int round, std::string& title,
                           const Rect& r, DeviceContext& dc) const {
    DrawCupPage(RoundPageBlocks(*this, round, title), visibleRows, firstRow, scrollRange, r, dc);
}

void CCup::DrawMatchDays(int visibleRows, int& firstRow, int& scrollRange, int round, const Rect& r,
                         DeviceContext& dc) const {
    std::vector<CupPageBlock> blocks;
    if (HasPages(*this)) {
        round = ClampRound(*this, round);
        // Each day of the round gets its heading, its fixtures and a gap that brings the day up to
        // MatchDayBlockRows, the size MatchDayRow counts with.
        for (int day = GetMatchDaysUpToRound(round - 1) + 1; day <= GetMatchDaysUpToRound(round); ++day) {
            blocks.push_back(CupHeading(Format("%d. match day", day)));
            const std::vector<std::pair<int, int>> fixtures = Fixtures(*this, round, day);
            for (size_t i = 0; i < fixtures.size(); ++i)
                blocks.push_back(FixtureRow(*this, day, fixtures[i], i % 2 == 1));
            const int count = static_cast<int>(fixtures.size());
            // The gap is the block's rows less the heading and the fixtures, and it is always at
            // least one row.
            blocks.push_back(CupGap(MatchDayBlockRows(*this, round, day, count) - 1 - count));
        }
    }
    DrawCupPage(blocks, visibleRows, firstRow, scrollRange, r, dc);
}

// The rows of the days before, each block of the size the match-day page
// lays it out in, so that the row lands on the day's heading also after
// days of another size or a round with a bye.
int CCup::MatchDayRow(int round, int day) const {
    if (!HasPages(*this))
        return 0;
    round = ClampRound(*this, round);
    // A day past the round gives row 0, and so does a day before it, since the loop then never
    // runs.
    if (day > GetMatchDaysUpToRound(round))
        return 0;
    int row = 0;
    for (int d = GetMatchDaysUpToRound(round - 1) + 1; d < day; ++d)
        row += MatchDayBlockRows(*this, round, d, static_cast<int>(Fixtures(*this, round, d).size()));
    return row;
}

void CCup::DrawGroupPhase(int visibleRows, int& firstRow, int& scrollRange, int day, const Rect& r,
                          DeviceContext& dc) const {
    std::vector<CupPageBlock> blocks;
    const int round = groupRound;
    const int dayInRound = day - GetMatchDaysUpToRound(round - 1);
    // Only days that fall within a drawn group round are shown; any other day leaves the page
    // empty.
    if (HasPages(*this) && round != 0 && round <= static_cast<int>(drawnRounds.size()) && dayInRound >= 1 &&
        day <= GetMatchDaysUpToRound(round)) {
        // Before the second stage has been drawn, its days still show the first stage's groups.
        const bool second = HasSecondGroupStage() && dayInRound > FirstStageMatchDays() && SecondStageDrawn(*this, round);
        blocks.push_back(CupHeading(GetRoundName(round) + Format(" , %d. match day", day)));
        std::vector<int> ranking;
        CollectRoundRanking(round, ranking);
        const std::vector<std::pair<int, int>> fixtures = Fixtures(*this, round, day);
        const int size = StageTeamsPerGroup(*this, second);
        const std::vector<uint16_t>& list = drawnRounds[static_cast<size_t>(round - 1)];
        // The second stage's members sit at offset and beyond in the round's list.
        const int offset = second ? SecondStageSlotOffset() : 0;
        for (int g = 1; g <= StageGroups(*this, second); ++g) {
            // The group's members and their first-stage positions, where their tables are kept.
            std::vector<std::pair<int, int>> members;
            // Group g holds size consecutive positions, cut off at the end of the list: groups of
            // 4 put group 2 of the first stage at positions 4 to 7.
            for (int pos = offset + (g - 1) * size; pos < offset + g * size && pos < static_cast<int>(list.size());
                 ++pos) {
                int first = pos;
                // first starts at pos, so a member keeps its own position unless FindInRound
                // writes another one; that position is where its table records are read.
                FindInRound(round, list[static_cast<size_t>(pos)], first);
                members.emplace_back(list[static_cast<size_t>(pos)], first);
            }
            std::vector<GroupStanding> table;
            // The table follows the order of the round's ranking, keeping only this group's
            // members.
            for (int participant : ranking)
                for (const auto& m : members)
                    if (m.first == participant)
                        table.push_back(StandingOf(*this, round, m.second, second));
            std::vector<std::pair<int, int>> results;
            // A fixture belongs to the group when its home side is a member.
            for (const auto& f : fixtures)
                if (std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.first == f.first; }))
                    results.push_back(f);
            // The block is the heading, the column heads and one row per team, and a one-row gap
            // follows each group.
            const int rows = size + 2;
            blocks.push_back({rows, [this, g, second, table, results, day](DeviceContext& d, const Rect& box, int h) {
                                  DrawPhaseGroup(*this, g, second, table, results, day, box, h, d);
                              }});
            blocks.push_back(CupGap(kGapRows));
        }
    }
    DrawCupPage(blocks, visibleRows, firstRow, scrollRange, r, dc);
}

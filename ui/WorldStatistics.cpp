/*
 * Draws one world-wide ranking page. The page number selects the title, the heading cells and the
 * key. GatherWorldStatRanking fills one place per visible row, and DrawRankingRows calls back for
 * the heading and for each place. Each filled place resolves its packed club reference and writes
 * either the player cells or the page's club cells, with the key shown in the page's format.
 */
#include <string>
#include <vector>

#include "engine/ScreenWords.h"
#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/RankingTableRows.h"
#include "ui/WorldStatRanking.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

// The world-wide top-20 pages of the statistics screen's "recent" view:
// a heading row and one row per ranked player or club.

namespace {

constexpr int kWorldHeadingColour = 9;
// Text colour for the rows of a user team.
constexpr int kWorldUserTeamText = 17;
constexpr int kWorldShade = 16;
// The page's title is its entry in the names, after the five rows of the
// other views.
constexpr int kWorldTitleEntryOffset = 6;
// Cells starting before this unit are left-aligned, the others centred.
constexpr int kWorldCentredFrom = 7;

struct WorldCell {
    int from;
    int to;  // kRankingUnits: a heading runs on to the row's right edge, a text ends with the last unit
};
// The place number takes the first unit on every page.
constexpr WorldCell kWorldRankCell{0, 1};

struct WorldHeadingCell {
    WorldCell cell;
    const char* text;
};

// Builds the heading cells fresh on each call; an unknown page gets none. The cells match the
// units the cell painters write into, except the arena's seats, whose text stops at unit 15.
std::vector<WorldHeadingCell> WorldHeadings(int page) {
    switch (page) {
    case kWorldStatNationPage:
    case kWorldStatBestPlayers:
        // The nation page and the best-players page share one layout and differ only in the last
        // heading.
        return {{kWorldRankCell, "pos"},
                {{1, 7}, "player"},
                {{7, 13}, "team"},
                {{13, 14}, "st."},
                {{14, kRankingUnits}, page == kWorldStatNationPage ? "matches" : "points"}};
    case kWorldStatBestTeams:
        return {{kWorldRankCell, "pos"}, {{1, 11}, "team"}, {{11, kRankingUnits}, "team strength"}};
    case kWorldStatMostSuccessful:
        return {{kWorldRankCell, "pos"}, {{1, 7}, "team"}, {{7, 9}, "table"},
                {{9, 11}, "champion"},   {{11, 12}, "cp"},   {{12, 13}, "SC"},
                {{13, 14}, "CC"},        {{14, 15}, "CC"},   {{15, kRankingUnits}, "GC"}};
    case kWorldStatBudget: return {{kWorldRankCell, "pos"}, {{1, 11}, "team"}, {{11, kRankingUnits}, "budget"}};
    case kWorldStatArena:
        return {{kWorldRankCell, "pos"}, {{1, 7}, "team"}, {{7, 13}, "stadium name"}, {{13, kRankingUnits}, "seats"}};
    default: return {};
    }
}

void DrawWorldHeadings(DeviceContext& dc, const Rect& row, int page) {
    for (const WorldHeadingCell& h : WorldHeadings(page))
        DrawCushionButton(RankingCell(row, h.cell.from, h.cell.to), h.text, Skin(kWorldHeadingColour), dc, kWorldShade);
}

void WorldText(DeviceContext& dc, const Rect& row, WorldCell cell, const std::string& text) {
    // An empty string draws nothing. Cells starting before unit 7 are left-aligned, so on the
    // player pages the player's name is left-aligned and the club's name, which starts at unit 7,
    // is centred.
    if (!text.empty())
        DrawRankingText(dc, text, RankingGridCell(row, cell.from, cell.to),
                        cell.from < kWorldCentredFrom ? TextLeft : TextCenter);
}

void DrawWorldPlayerCells(DeviceContext& dc, const Rect& row, const CTeam& club, uint8_t squadPlace, uint32_t key) {
    // A squad place past the current squad yields the placeholder player instead of reading out of
    // range.
    const CPlayer& player = RankedPlayer(club, squadPlace);
    WorldText(dc, row, {1, 7}, player.GetDisplayName(true));
    WorldText(dc, row, {7, 13}, club.name);
    WorldText(dc, row, {13, 14}, Format("%d", player.GetStrengthClass()));
    // The key is shown as international matches on the nation page and as hundreds of wage demand
    // otherwise.
    WorldText(dc, row, {14, kRankingUnits}, Format("%u", key));
}

void DrawWorldClubCells(DeviceContext& dc, const Rect& row, int page, const CTeam& club, uint32_t key) {
    switch (page) {
    case kWorldStatBestTeams:
        WorldText(dc, row, {1, 11}, club.name);
        // The key holds tenths, so 74 prints as 7,4.
        WorldText(dc, row, {11, kRankingUnits}, Format("%u,%u", key / 10, key % 10));
        break;
    case kWorldStatMostSuccessful:
        WorldText(dc, row, {1, 7}, club.name);
        // The low byte of the success key holds the table place.
        WorldText(dc, row, {7, 9}, Format("%u.", key % 256));
        WorldText(dc, row, {9, 11}, Format("%d", TitleCount(club, kTitleChampionships)));
        WorldText(dc, row, {11, 12}, Format("%d", TitleCount(club, kTitleNationalCups)));
        WorldText(dc, row, {12, 13}, Format("%d", TitleCount(club, kTitleSupercups)));
        WorldText(dc, row, {13, 14}, Format("%d", TitleCount(club, kTitleChampionCups)));
        WorldText(dc, row, {14, 15}, Format("%d", TitleCount(club, kTitleEuropeanChampionships)));
        WorldText(dc, row, {15, kRankingUnits}, Format("%d", TitleCount(club, kTitleContinentalSupercups)));
        break;
    case kWorldStatBudget:
        WorldText(dc, row, {1, 11}, club.name);
        WorldText(dc, row, {11, kRankingUnits}, FormatMoney(key));
        break;
    case kWorldStatArena:
        WorldText(dc, row, {1, 7}, club.name);
        WorldText(dc, row, {7, 13}, club.arena.GetName());
        WorldText(dc, row, {13, 15}, Format("%u", key));
        break;
    default: break;
    }
}

}  // namespace

void CWorld::DrawWorldStatistics(int page, int visibleRows, int& firstRow, int& totalRows, std::string& title,
                                 const Rect& r, DeviceContext& dc, uint16_t nationNumber) {
    // A page out of range returns before title, firstRow or totalRows are touched.
    if (page < kWorldStatNationPage || page > kWorldStatArena)
        return;
    // Page -1 reads entry 5 and page 4 reads entry 10.
    title = g_worldStatPageNames[page + kWorldTitleEntryOffset];
    const WorldStatRanking ranking = GatherWorldStatRanking(*this, page, visibleRows, nationNumber);
    const std::vector<WorldStatSlot>& slots = ranking.Slots();
    // Only the medals of filled places are drawn: an empty place is a bare band.
    const RankingRowStyle style{false, false};
    DrawRankingRows(
        dc, r, visibleRows, static_cast<int>(slots.size()), firstRow, totalRows, style,
        [&](const Rect& row) { DrawWorldHeadings(dc, row, page); },
        [&](const Rect& row, int place) {
            const WorldStatSlot& slot = slots[static_cast<size_t>(place)];
            // A place with key 0 was never filled, because a key of 0 never enters the ranking.
            if (slot.key == 0)
                return;
            const CTeam& club = *ResolveTeam(slot.team);
            // The colour is set before any of the row's medal and text is drawn.
            if (IsUserTeam(&club))
                dc.SetTextColour(Skin(kWorldUserTeamText));
            DrawRankingMedal(dc, row, place);
            WorldText(dc, row, kWorldRankCell, Format("%d.", place + 1));
            if (IsWorldStatPlayerPage(page))
                DrawWorldPlayerCells(dc, row, club, slot.squadPlace, slot.key);
            else
                DrawWorldClubCells(dc, row, page, club, slot.key);
        });
    // The heading and every place: the last place scrolls in under a
    // heading that stays.
    totalRows = static_cast<int>(slots.size()) + 1;
}

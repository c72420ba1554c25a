#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "screens/statistics/StatisticsSelection.h"

class CTeam;

// The ten pages of the statistics screen: what their three selection lists
// hold, taken from the world as it stands at each paint, and the table each
// draws for the selected entries into the screen's list area.

// The pages by their place in the navigation.
enum StatisticsPage : int {
    kStatisticsTablesPage = 0,
    kStatisticsCompetitionsPage = 1,
    kStatisticsLeaguesPage = 3,
    kStatisticsRecentPage = 4,
    kStatisticsMatchDaysPage = 5,
    kStatisticsCupMatchDaysPage = 6,
    kStatisticsRecordsPage = 7,
    kStatisticsFinancePage = 8,
    kStatisticsRankingsPage = 9,
};

// The rows of page "recent" in its first list: the two world tournaments,
// then g_worldStatPageNames.
enum RecentRow : int {
    kRecentWorldCup = 0,
    kRecentOlympia = 1,
    kRecentChampionships = 2,
    kRecentQualifications = 3,
    kRecentNationRanking = 4,
    kRecentPlayoffs = 5,
    kRecentNationalTeams = 6,
    kRecentInternationalMatches = 7,
    kRecentBestPlayers = 8,  // then the other world-wide top-20 pages
    kRecentRowCount = 13,
};

// A list entry of the user's own continent, nation, league, club or
// competition stands out; one that does not apply this season (a
// competition not held, a passive league's match days, a nation without
// play-offs) is greyed.
enum class EntryTone { Plain, Own, Inapplicable };
struct StatisticsListEntry {
    std::string caption;
    EntryTone tone = EntryTone::Plain;
};
using StatisticsListEntries = std::vector<StatisticsListEntry>;
using StatisticsPageLists = std::array<StatisticsListEntries, kStatisticsSelectionLists>;

// The lists of g_statisticsPage, each counted into its selection and
// clamped (CTeam::ClampStatisticsSelection) before the next is filled; a
// list below one without entries has none either.
StatisticsPageLists StatisticsPageEntries(CTeam& team);

// The rows of the page's table that the list area shows at once.
int StatisticsVisibleRows(int page);

// Draws the table of the lists' selections into g_screenListRect and gives
// its caption; nothing when the lowest list the page needs is empty. The
// user's club checks its lineup after the pages that look at every
// player's playing strength.
std::string DrawStatisticsPageContent(CTeam& team, DeviceContext& dc);

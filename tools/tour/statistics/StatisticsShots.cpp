/*
 * Draws the statistics screen of the user's club onto the window's picture for a long run of page
 * and list selections, one picture each. Select writes a page and three list indexes into the
 * screen's global selection state. Pictures::Take draws the screen from that state and stores the
 * result under a display name and a file name. KeptSelections holds the global state for the whole
 * run, and SampleHistory fills the history only for the history pages; both restore what they
 * recorded when they go out of scope.
 */
#include "tools/tour/statistics/StatisticsShots.h"

#include <algorithm>
#include <string>

#include "app/GameView.h"
#include "engine/ScreenWords.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "screens/shell/ScreenIds.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/History.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// The screen's selections, put back when the pictures are taken.
class KeptSelections {
public:
    KeptSelections() = default;
    // The members took the globals' values when constructed; the destructor writes all five back,
    // bookmark mode included, although Select never changes it.
    ~KeptSelections() {
        g_statisticsSelections = selections_;
        g_statisticsPage = page_;
        g_statisticsTableTop = top_;
        g_statisticsStep = step_;
        g_statisticsBookmarkMode = bookmarks_;
    }
    KeptSelections(const KeptSelections&) = delete;
    KeptSelections& operator=(const KeptSelections&) = delete;

private:
    decltype(g_statisticsSelections) selections_ = g_statisticsSelections;
    int page_ = g_statisticsPage;
    int top_ = g_statisticsTableTop;
    int step_ = g_statisticsStep;
    bool bookmarks_ = g_statisticsBookmarkMode;
};

// Where a league stands in the world's lists.
struct LeaguePath {
    int continent = -1;
    int nation = -1;
    int league = -1;
    bool Found() const { return league >= 0; }
};

// The user's league, or the first passive league (of his continent first).
LeaguePath FindLeague(const CWorld& world, bool passive) {
    // With passive false it matches the manager's league; with passive true, any passive league. A
    // match in the manager's continent returns at once; otherwise the first match elsewhere is
    // kept. So a passive league found in continent 0 loses to one found later in the manager's
    // continent.
    LeaguePath inOtherContinent;
    for (size_t c = 0; c < world.continents.size(); ++c) {
        const CContinent& continent = *world.continents[c];
        for (size_t n = 0; n < continent.nations.size(); ++n)
            for (size_t l = 0; l < continent.nations[n]->leagues.size(); ++l) {
                const CLeague* league = continent.nations[n]->leagues[l].get();
                if (passive ? !league->IsPassive() : league != g_manager.league)
                    continue;
                const LeaguePath path{static_cast<int>(c), static_cast<int>(n), static_cast<int>(l)};
                if (&continent == g_manager.continent)
                    return path;
                if (!inOtherContinent.Found())
                    inOtherContinent = path;
            }
    }
    return inOtherContinent;
}

void Select(int page, int list0, int list1, int list2) {
    g_statisticsPage = page;
    // Clearing all selections first leaves every other field of each list at its default. The
    // table top and step are reset, so every picture starts unscrolled.
    g_statisticsSelections = {};
    g_statisticsSelections[0].selected = list0;
    g_statisticsSelections[1].selected = list1;
    g_statisticsSelections[2].selected = list2;
    g_statisticsTableTop = 0;
    g_statisticsStep = 0;
}

class Pictures {
public:
    Pictures(HeadlessGameWindow& game, CTeam& club) : game_(game), club_(club) {}

    void Take(const std::string& name, const std::string& file) {
        Bitmap picture = game_.View().Surface();
        DeviceContext dc(&picture);
        // The screen is drawn into the area the view's layout gives it, on the bitmap taken from
        // the view's surface.
        club_.DrawScreen(game_.View().SurfaceLayout().screenArea, kScreenStatistics, dc, true);
        pictures_.push_back({"statistics: " + name, "statistics-" + file, std::move(picture)});
    }
    std::vector<DialogPicture> Done() { return std::move(pictures_); }

private:
    HeadlessGameWindow& game_;
    CTeam& club_;
    std::vector<DialogPicture> pictures_;
};

void TakeLeaguePages(Pictures& pictures, const LeaguePath& at, const std::string& kind) {
    Select(kStatisticsTablesPage, at.continent, at.nation, at.league);
    pictures.Take(kind + " league: latest table", kind + "-table");
    Select(kStatisticsMatchDaysPage, at.continent, at.nation, at.league);
    pictures.Take(kind + " league: match days", kind + "-match-days");
    // League statistics and finance pages are taken only for a league in the manager's continent.
    // They read the nation and league from different list positions than the table pages do.
    if (g_manager.world->continents[static_cast<size_t>(at.continent)].get() != g_manager.continent)
        return;
    for (int page = 0; page < kLeagueStatPageCount; ++page) {
        Select(kStatisticsLeaguesPage, at.nation, at.league, page);
        pictures.Take(kind + " league: " + g_leagueStatPageNames[page],
                      Format("%s-statistics%02d", kind.c_str(), page));
    }
    for (int page = 0; page < kLeagueFinancePageCount; ++page) {
        Select(kStatisticsFinancePage, page, at.nation, at.league);
        pictures.Take(kind + " league: " + g_leagueFinancePageNames[page],
                      Format("%s-finance%02d", kind.c_str(), page));
    }
}

// The history as two season changes of this world leave it, so that its
// pages show names; the game's own history and date come back afterwards.
class SampleHistory {
public:
    // history_ and date_ are initialised before this body runs, so they hold the game's own
    // values. Two season ends, on 30 June of this year and the next, then fill the history.
    explicit SampleHistory(const CWorld& world) {
        for (int season = 0; season < 2; ++season) {
            g_gameDate = Date(date_.Year() + season, 6, 30);
            g_manager.history.UpdateAtSeasonEnd(world);
        }
        g_gameDate = date_;
    }
    ~SampleHistory() {
        g_manager.history = history_;
        g_gameDate = date_;
    }
    SampleHistory(const SampleHistory&) = delete;
    SampleHistory& operator=(const SampleHistory&) = delete;

private:
    CHistory history_ = g_manager.history;
    Date date_ = g_gameDate;
};

void TakeHistoryPages(Pictures& pictures) {
    const SampleHistory sample(*g_manager.world);
    for (int group = 0; group < kHistoryGroupCount; ++group) {
        const size_t g = static_cast<size_t>(group);
        // Group g owns the tables from g_historyPageStarts[g] up to, but not including,
        // g_historyPageStarts[g + 1]. The second list gets the table's offset inside its group:
        // with starts 0 and 5, table 6 of group 1 is selected as 1.
        for (int table = g_historyPageStarts[g]; table < g_historyPageStarts[g + 1]; ++table) {
            Select(kStatisticsRecordsPage, group, table - g_historyPageStarts[g], 0);
            pictures.Take(std::string("history: ") + g_recordScopeNames[group] + ": " + g_recordNames[table],
                          Format("history%02d", table));
        }
    }
}

// A list of each category of the ranking page, those with bars, badges,
// icons and flags among them.
void TakeRankingLists(Pictures& pictures) {
    const struct {
        int category;
        int list;
    } lists[] = {{0, 1}, {1, 1}, {1, 7}, {2, 0}, {2, 3}, {3, 1}};
    for (const auto& l : lists) {
        Select(kStatisticsRankingsPage, l.category, l.list, 0);
        // Ranking tables are numbered across categories as the category's start plus the list.
        // That number also names the file, e.g. ranking07 for table 7.
        const int table = g_rankingListStarts[static_cast<size_t>(l.category)] + l.list;
        pictures.Take(std::string("ranking: ") + g_rankingScopeNames[l.category] + ": " + g_playerRecordNames[table],
                      Format("ranking%02d", table));
    }
}

// The first list scrolled so that its selected row shows.
void ShowSelectedRow() {
    StatisticsSelection& rows = g_statisticsSelections[0];
    // Places the first visible entry so the selected one is the last shown: with ten visible
    // entries, selected 14 gives first 5, and selected 3 gives 0.
    rows.first = std::max(rows.selected - (kVisibleSelectionEntries - 1), 0);
}

// The world-wide top-20 pages; the best players also scrolled to place 20.
void TakeWorldPages(Pictures& pictures) {
    for (int row = kRecentBestPlayers; row < kRecentRowCount; ++row) {
        Select(kStatisticsRecentPage, row, 0, 0);
        ShowSelectedRow();
        // Names are indexed from kRecentChampionships and file numbers from kRecentBestPlayers, so
        // the first of these pages is world00.
        pictures.Take(std::string("recent: ") + g_worldStatPageNames[row - kRecentChampionships],
                      Format("world%02d", row - kRecentBestPlayers));
    }
    Select(kStatisticsRecentPage, kRecentBestPlayers, 0, 0);
    ShowSelectedRow();
    // Select reset the table top to 0; setting it to 1 afterwards scrolls the table one step for
    // this last picture.
    g_statisticsTableTop = 1;
    pictures.Take("recent: the best players down to place 20", "world-places-2-20");
}

}  // namespace

std::vector<DialogPicture> ShowStatisticsPages(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.HasClub() || !g_manager.world)
        return {};
    Pictures pictures(game, *club);
    {
        // Scoped so the selections are restored before the view is repainted below, while the
        // pictures, held outside the scope, survive.
        KeptSelections kept;
        const LeaguePath own = FindLeague(*g_manager.world, false);
        if (own.Found()) {
            TakeLeaguePages(pictures, own, "active");
            Select(kStatisticsCompetitionsPage, own.continent, own.nation, 0);
            pictures.Take("the nation's cup", "cup");
            Select(kStatisticsCupMatchDaysPage, own.continent, own.nation, 0);
            pictures.Take("the nation's cup's match days", "cup-match-days");
            // On the recent page, the first list picks the kind of table and the next two pick the
            // continent and nation.
            Select(kStatisticsRecentPage, kRecentChampionships, own.continent, 0);
            pictures.Take("recent: the continental championship", "championship");
            Select(kStatisticsRecentPage, kRecentQualifications, own.continent, 0);
            pictures.Take("recent: the championship's qualification", "qualification");
            Select(kStatisticsRecentPage, kRecentPlayoffs, own.continent, own.nation);
            pictures.Take("recent: the nation's play-offs", "playoffs");
            Select(kStatisticsRecentPage, kRecentNationalTeams, own.continent, own.nation);
            pictures.Take("recent: the national team", "national-team");
            Select(kStatisticsRecentPage, kRecentNationRanking, own.continent, 0);
            pictures.Take("recent: the continent's nation ranking", "nation-ranking");
            Select(kStatisticsRecentPage, kRecentInternationalMatches, own.continent, own.nation);
            ShowSelectedRow();
            pictures.Take("recent: the nation's most international matches", "international-matches");
        }
        Select(kStatisticsRecentPage, kRecentWorldCup, 0, 0);
        pictures.Take("recent: the world cup", "world-cup");
        TakeWorldPages(pictures);
        // Searched over the whole world, preferring the manager's continent. Only a league in that
        // continent also gets statistics and finance pages.
        const LeaguePath passive = FindLeague(*g_manager.world, true);
        if (passive.Found())
            TakeLeaguePages(pictures, passive, "passive");
        TakeHistoryPages(pictures);
        TakeRankingLists(pictures);
    }
    // With the game's own selections back, the view is marked for repainting and the system
    // refreshed.
    game.View().Invalidate();
    game.System().Refresh();
    return pictures.Done();
}

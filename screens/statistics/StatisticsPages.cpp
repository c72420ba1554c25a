/*
 * Builds the three selection lists of each statistics page from the world data and draws the table
 * that the selections pick. StatisticsPageEntries fills the lists top-down through a ListFiller.
 * Each list's count is set and its selection clamped before the next list is read from that
 * selection, and Done zeroes whatever was left unfilled. DrawStatisticsPageContent walks the same
 * chain of selections back to a league, cup, club, nation or history table and returns that
 * table's caption. Along the way it shares the step, table top, table rows and chosen team globals
 * with the drawing methods. Drawing goes by the counts and selections the last filling left.
 */
#include "screens/statistics/StatisticsPages.h"

#include <algorithm>
#include <memory>

#include "engine/ScreenWords.h"
#include "platform/GameOptions.h"
#include "screens/statistics/PlayerStatisticsTable.h"
#include "screens/shell/ScreenState.h"
#include "ui/WorldStatRanking.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

// The latest table and the match days leave a row for the caption band.
constexpr int kLeagueTableRows = 19;
// A nation's first two competitions are its cup and super cup; the ones
// after them are its play-offs.
constexpr size_t kNationCupsBeforePlayoffs = 2;

// The raw selection, which may lie outside the list; callers range-check it or rely on the clamp
// in ListFiller::Fill.
int Selected(int list) { return g_statisticsSelections[static_cast<size_t>(list)].selected; }

// Null when the selection is negative or past the end. Selecting 3 of three items gives null.
template <typename T>
T* Chosen(const std::vector<std::unique_ptr<T>>& items, int list) {
    const int s = Selected(list);
    return s >= 0 && s < static_cast<int>(items.size()) ? items[static_cast<size_t>(s)].get() : nullptr;
}

// A null team never takes part; the index that FindParticipant finds is not used.
bool TakesPart(const CCup& cup, const CTeam* team) {
    int index = 0;
    return team && cup.FindParticipant(team, index);
}

// A null cup or an unnamed one shows "--". A cup that does not take place is greyed even if the
// user's team plays in it. Otherwise it is the user's own when the national team takes part, or
// the club does and clubTakesPart is set.
StatisticsListEntry CupEntry(const CCup* cup, bool clubTakesPart) {
    if (!cup)
        return {"--"};
    StatisticsListEntry e{cup->name.empty() ? "--" : cup->name};
    if (!cup->TakesPlace())
        e.tone = EntryTone::Inapplicable;
    else if ((clubTakesPart && TakesPart(*cup, g_manager.club)) || TakesPart(*cup, g_manager.nationalTeam))
        e.tone = EntryTone::Own;
    return e;
}

// Empty without a world, so a page filling list 0 from this leaves all three lists empty.
StatisticsListEntries ContinentEntries() {
    StatisticsListEntries entries;
    if (const CWorld* world = g_manager.world)
        for (const auto& c : world->continents)
            entries.push_back({c->name, c.get() == g_manager.continent ? EntryTone::Own : EntryTone::Plain});
    return entries;
}

// A number past the name table has no name to show.
std::string ShownNationName(const CNation& nation) {
    return nation.nationNumber < kNationCount ? g_nationNames[nation.nationNumber] : std::string("--");
}

// With greyWithoutPlayoffs, a nation with no more than its cup and super cup is greyed, even the
// user's own nation.
StatisticsListEntries NationEntries(const CContinent* continent, bool greyWithoutPlayoffs = false) {
    StatisticsListEntries entries;
    if (continent)
        for (const auto& n : continent->nations) {
            StatisticsListEntry e{ShownNationName(*n), n.get() == g_manager.nation ? EntryTone::Own : EntryTone::Plain};
            if (greyWithoutPlayoffs && n->cups.size() <= kNationCupsBeforePlayoffs)
                e.tone = EntryTone::Inapplicable;
            entries.push_back(e);
        }
    return entries;
}

// With greyPassive, passive leagues are greyed, overriding the user's own league.
StatisticsListEntries LeagueEntries(const CNation* nation, bool greyPassive = false) {
    StatisticsListEntries entries;
    if (nation)
        for (const auto& l : nation->leagues) {
            StatisticsListEntry e{l->name, l.get() == g_manager.league ? EntryTone::Own : EntryTone::Plain};
            if (greyPassive && l->IsPassive())
                e.tone = EntryTone::Inapplicable;
            entries.push_back(e);
        }
    return entries;
}

// Takes names begin up to end - 1, clipped to the array. Begin 5 and end 12 over eight names give
// names 5, 6 and 7.
template <size_t N>
StatisticsListEntries NameEntries(const char* const (&names)[N], int begin, int end) {
    StatisticsListEntries entries;
    for (int i = begin; i < end && i < static_cast<int>(N); ++i)
        entries.push_back({names[i]});
    return entries;
}

// The nation's cup and super cup, the continent's super cup and club cup,
// then its further club cups; null where the nation lacks a cup.
std::vector<const CCup*> Competitions(const CNation& nation, const CContinent& continent) {
    // The order matches list 2 of the competition pages, so ChosenCompetition can index this
    // vector with that list's selection. A missing nation cup stays in as a null slot, shown "--",
    // so the continental cups keep their places.
    std::vector<const CCup*> cups;
    for (size_t k = 0; k < kNationCupsBeforePlayoffs; ++k)
        cups.push_back(k < nation.cups.size() ? nation.cups[k].get() : nullptr);
    cups.push_back(&continent.superCup);
    cups.push_back(&continent.clubCup);
    for (const auto& cup : continent.clubCups)
        cups.push_back(cup.get());
    return cups;
}

// Each Chosen helper returns null for a null parent, so a missing link anywhere in the chain
// yields null below it.
CContinent* ChosenContinent(int list) {
    return g_manager.world ? Chosen(g_manager.world->continents, list) : nullptr;
}
CNation* ChosenNation(int list, const CContinent* continent) {
    return continent ? Chosen(continent->nations, list) : nullptr;
}
CLeague* ChosenLeague(int list, const CNation* nation) { return nation ? Chosen(nation->leagues, list) : nullptr; }

// ChosenNation is only non-null under a non-null continent, so the continent can be dereferenced
// once a nation is found.
const CCup* ChosenCompetition() {
    const CContinent* continent = ChosenContinent(0);
    const CNation* nation = ChosenNation(1, continent);
    if (!nation)
        return nullptr;
    const std::vector<const CCup*> cups = Competitions(*nation, *continent);
    const int s = Selected(2);
    return s >= 0 && s < static_cast<int>(cups.size()) ? cups[static_cast<size_t>(s)] : nullptr;
}

// The records and ranking pages name their groups and tables from the
// second half of their tables in the women's game.
int NameHalf(int half) { return IsWomensGame() ? half : 0; }

// Fills the lists one after the other, each counted and clamped before the
// one below it is filled from its selection.
class ListFiller {
public:
    // Keeps the team whose ClampStatisticsSelection is called after each count changes.
    explicit ListFiller(CTeam& team) : team_(team) {}
    // False when the list has no entries, so that the lists below stay empty.
    bool Fill(int list, StatisticsListEntries entries) {
        // The count is set before the clamp, so the clamp sees the new length. Any list filled
        // after this one reads the clamped selection.
        lists_[static_cast<size_t>(list)] = std::move(entries);
        g_statisticsSelections[static_cast<size_t>(list)].count =
            static_cast<int>(lists_[static_cast<size_t>(list)].size());
        team_.ClampStatisticsSelection(list);
        return !lists_[static_cast<size_t>(list)].empty();
    }
    // Lists left unfilled, because a list above them came out empty, get count 0 and a clamp, so
    // counts from the previous page do not linger. The lists are moved out, so Done is called once
    // per filler.
    StatisticsPageLists Done() {
        for (int list = 0; list < kStatisticsSelectionLists; ++list)
            if (lists_[static_cast<size_t>(list)].empty()) {
                g_statisticsSelections[static_cast<size_t>(list)].count = 0;
                team_.ClampStatisticsSelection(list);
            }
        return std::move(lists_);
    }

private:
    CTeam& team_;
    StatisticsPageLists lists_;
};

// Starts from the user's own nation. The chosen league is dereferenced directly, relying on the
// clamp in Fill to keep list 0's selection inside its non-empty list.
void FillTeamsPage(ListFiller& f) {
    const CNation* nation = g_manager.nation;
    if (!f.Fill(0, LeagueEntries(nation)))
        return;
    StatisticsListEntries clubs;
    for (const auto& club : ChosenLeague(0, nation)->clubs)
        clubs.push_back({club->name, club.get() == g_manager.club ? EntryTone::Own : EntryTone::Plain});
    if (f.Fill(1, std::move(clubs)))
        f.Fill(2, NameEntries(g_playerStatPageNames, 0, kPlayerStatPageCount));
}

// Continent, nation and league, in that order. The match days page greys passive leagues.
void FillLeaguePages(ListFiller& f, bool greyPassive) {
    if (!f.Fill(0, ContinentEntries()) || !f.Fill(1, NationEntries(ChosenContinent(0))))
        return;
    f.Fill(2, LeagueEntries(ChosenNation(1, ChosenContinent(0)), greyPassive));
}

// List 2 holds the Competitions of the chosen nation, marked own for either the club or the
// national team.
void FillCompetitionPages(ListFiller& f) {
    if (!f.Fill(0, ContinentEntries()) || !f.Fill(1, NationEntries(ChosenContinent(0))))
        return;
    const CContinent* continent = ChosenContinent(0);
    StatisticsListEntries entries;
    for (const CCup* cup : Competitions(*ChosenNation(1, continent), *continent))
        entries.push_back(CupEntry(cup, true));
    f.Fill(2, std::move(entries));
}

// Stays within the user's continent: nations in list 0, their leagues in list 1 and the league
// statistics pages in list 2, which drawing reads as Selected(2).
void FillLeagueStatisticsPage(ListFiller& f) {
    if (!f.Fill(0, NationEntries(g_manager.continent)) ||
        !f.Fill(1, LeagueEntries(ChosenNation(0, g_manager.continent))))
        return;
    f.Fill(2, NameEntries(g_leagueStatPageNames, 0, kLeagueStatPageCount));
}

// The ranking kind comes first here, so the nation sits in list 1 and the league in list 2,
// matching the finance branch of the drawing.
void FillFinancePage(ListFiller& f) {
    if (!f.Fill(0, NameEntries(g_leagueFinancePageNames, 0, kLeagueFinancePageCount)) ||
        !f.Fill(1, NationEntries(g_manager.continent)))
        return;
    f.Fill(2, LeagueEntries(ChosenNation(1, g_manager.continent)));
}

// List 0 is the world cup, the Olympia and then the world statistics pages, with no entries at all
// when there is no world.
void FillRecentPage(ListFiller& f) {
    StatisticsListEntries rows;
    if (const CWorld* world = g_manager.world) {
        rows.push_back(CupEntry(&world->worldCup, false));
        rows.push_back(CupEntry(&world->olympia, false));
        for (const StatisticsListEntry& e : NameEntries(g_worldStatPageNames, 0, kWorldStatPageNameCount))
            rows.push_back(e);
    }
    if (!f.Fill(0, std::move(rows)))
        return;
    const int row = Selected(0);
    // Rows outside championships to international matches get no lists 1 and 2; Done zeroes their
    // counts.
    if (row < kRecentChampionships || row > kRecentInternationalMatches)
        return;
    StatisticsListEntries continents = ContinentEntries();
    // On the championships row each continent's name gives way to its championship cup, at the
    // same index as the continent.
    if (row == kRecentChampionships)
        for (size_t c = 0; c < continents.size(); ++c)
            continents[c] = CupEntry(&g_manager.world->continents[c]->championship, false);
    if (!f.Fill(1, std::move(continents)))
        return;
    const CContinent* continent = ChosenContinent(1);
    // Qualifications list the continent's extra cups. Play-offs and later rows list its nations,
    // greyed for want of play-offs only on the play-offs row. Rows in between leave list 2 empty.
    if (row == kRecentQualifications) {
        StatisticsListEntries cups;
        for (const CCup& cup : continent->extraCups)
            cups.push_back(CupEntry(&cup, false));
        f.Fill(2, std::move(cups));
    } else if (row >= kRecentPlayoffs) {
        f.Fill(2, NationEntries(continent, row == kRecentPlayoffs));
    }
}

// Groups and their tables of the records and ranking pages.
template <size_t G, size_t T>
void FillGroupPage(ListFiller& f, const char* const (&groups)[G], const char* const (&tables)[T],
                   const std::array<int, 6>& starts) {
    // The group list gets starts.size() - 1 groups. The tables of group g run from starts[g] to
    // starts[g + 1] - 1, both lists shifted by half their name tables in the women's game.
    const int groupHalf = NameHalf(static_cast<int>(G) / 2), tableHalf = NameHalf(static_cast<int>(T) / 2);
    if (!f.Fill(0, NameEntries(groups, groupHalf, groupHalf + static_cast<int>(starts.size()) - 1)))
        return;
    // The clamped selection of the five groups keeps g + 1 within the six starts.
    const size_t g = static_cast<size_t>(Selected(0));
    f.Fill(1, NameEntries(tables, tableHalf + starts[g], tableHalf + starts[g + 1]));
}

// The cup's round that the step names, the step kept within the drawn
// rounds; the round page's caption is the round's name, the match days
// have none.
std::string DrawCupRound(const CCup& cup, bool matchDays, DeviceContext& dc) {
    // The step is kept from 0 to the last drawn round, or 0 when none is drawn, and is passed on
    // 1-based. With four drawn rounds a step of 7 becomes 3 and draws round 4.
    g_statisticsStep = std::clamp(g_statisticsStep, 0, std::max(static_cast<int>(cup.drawnRounds.size()) - 1, 0));
    const int round = g_statisticsStep + 1;
    std::string title;
    if (matchDays)
        cup.DrawMatchDays(kStatisticsTableRows, g_statisticsTableTop, g_statisticsTableRows, round, g_screenListRect,
                          dc);
    else
        cup.DrawGroupTables(kStatisticsTableRows, g_statisticsTableTop, g_statisticsTableRows, round, title,
                            g_screenListRect, dc);
    return title;
}

// A nation's play-offs shown as one run of their drawn rounds: the step
// picks the competition whose rounds hold it and the round within it; a
// step past them all goes back to the first round of the first. The
// round's caption names the competition after it.
std::string DrawNationPlayoffs(const CNation& nation, DeviceContext& dc) {
    // Without play-offs nothing is drawn and the caption stays empty.
    if (nation.cups.size() <= kNationCupsBeforePlayoffs)
        return {};
    const CCup* shown = nation.cups[kNationCupsBeforePlayoffs].get();
    int before = 0, round = 0;
    bool found = false;
    // Rounds are counted across the play-offs in order. With 3 and 2 drawn rounds, step 4 picks
    // the second play-off's round index 1, drawn as round 2. Step 5 finds nothing and falls back
    // to step 0.
    for (size_t k = kNationCupsBeforePlayoffs; k < nation.cups.size() && !found; ++k) {
        const CCup& cup = *nation.cups[k];
        const int rounds = static_cast<int>(cup.drawnRounds.size());
        if (g_statisticsStep >= before && g_statisticsStep < before + rounds) {
            shown = &cup;
            round = g_statisticsStep - before;
            found = true;
        }
        before += rounds;
    }
    if (!found)
        g_statisticsStep = 0;
    std::string title;
    shown->DrawGroupTables(kStatisticsTableRows, g_statisticsTableTop, g_statisticsTableRows, round + 1, title,
                           g_screenListRect, dc);
    return title + " - " + shown->name;
}

// A world-wide top-20 page; page -1 ranks the players of one nation.
std::string DrawWorldStatisticsPage(CWorld& world, int page, uint16_t nationNumber, DeviceContext& dc) {
    std::string title;
    world.DrawWorldStatistics(page, kStatisticsTableRows, g_statisticsTableTop, g_statisticsTableRows, title,
                              g_screenListRect, dc, nationNumber);
    return title;
}

// The checks follow FillRecentPage's rows, so each row reads only the lists that the filling gave
// it.
std::string DrawRecentContent(DeviceContext& dc) {
    CWorld* world = g_manager.world;
    const int row = Selected(0);
    if (!world || g_statisticsSelections[0].count == 0)
        return {};
    if (row == kRecentWorldCup)
        return DrawCupRound(world->worldCup, false, dc);
    if (row == kRecentOlympia)
        return DrawCupRound(world->olympia, false, dc);
    // Rows past international matches are the world statistics pages, numbered from the best
    // players row.
    if (row > kRecentInternationalMatches)
        return DrawWorldStatisticsPage(*world, row - kRecentBestPlayers, 0, dc);
    // The continent is read only when list 1 was filled.
    const CContinent* continent = g_statisticsSelections[1].count > 0 ? ChosenContinent(1) : nullptr;
    if (!continent)
        return {};
    if (row == kRecentChampionships)
        return DrawCupRound(continent->championship, false, dc);
    if (row == kRecentNationRanking) {
        std::string title;
        continent->DrawNationRanking(kStatisticsTableRows, g_statisticsTableTop, g_statisticsTableRows, title,
                                     g_screenListRect, dc);
        return title;
    }
    if (g_statisticsSelections[2].count == 0)
        return {};
    if (row == kRecentQualifications)
        return DrawCupRound(continent->extraCups[static_cast<size_t>(Selected(2))], false, dc);
    const CNation* nation = ChosenNation(2, continent);
    if (!nation)
        return {};
    if (row == kRecentPlayoffs)
        return DrawNationPlayoffs(*nation, dc);
    if (row == kRecentInternationalMatches)
        return DrawWorldStatisticsPage(*world, kWorldStatNationPage, nation->nationNumber, dc);
    // The national teams row draws the squad, which also takes the step.
    if (row != kRecentNationalTeams)
        return {};
    std::string title;
    nation->nationalTeam.DrawSquadTable(&kStatisticsTableRows, &g_statisticsTableTop, &g_statisticsStep,
                                        &g_statisticsTableRows, title, g_screenListRect, dc);
    return title;
}

// Sets the shared chosen team for this page, null when any list is empty, and captions the table
// with the club's name.
std::string DrawTeamsContent(DeviceContext& dc) {
    const CLeague* league = ChosenLeague(0, g_manager.nation);
    g_statisticsTeam = league && g_statisticsSelections[1].count > 0 ? Chosen(league->clubs, 1) : nullptr;
    const StatisticsSelection& page = g_statisticsSelections[2];
    if (!g_statisticsTeam || page.count == 0)
        return {};
    g_statisticsTeam->DrawPlayerStatistics(&page.selected, &kStatisticsTableRows, &g_statisticsTableTop,
                                           &g_statisticsStep, &g_statisticsTableRows, g_screenListRect, dc);
    return g_statisticsTeam->name;
}

// Match days take the step as the match day. The latest table recomputes the standings before
// drawing. Both use the 19 rows that StatisticsVisibleRows gives these pages.
std::string DrawLeagueTable(CLeague& league, bool matchDays, DeviceContext& dc) {
    std::string title;
    if (matchDays) {
        league.DrawMatchDays(kLeagueTableRows, g_statisticsTableTop, g_statisticsTableRows, g_statisticsStep, title,
                             g_screenListRect, dc);
    } else {
        league.ComputeStandings();
        league.DrawLatestTable(kLeagueTableRows, g_statisticsTableTop, g_statisticsTableRows, g_statisticsStep, title,
                               g_screenListRect, dc);
    }
    return title;
}

}  // namespace

// The competitions and cup match days pages share their lists. An unknown page fills nothing, and
// Done then zeroes all three counts.
StatisticsPageLists StatisticsPageEntries(CTeam& team) {
    ListFiller f(team);
    switch (g_statisticsPage) {
    case kStatisticsTablesPage: FillLeaguePages(f, false); break;
    case kStatisticsMatchDaysPage: FillLeaguePages(f, true); break;
    case kStatisticsCompetitionsPage:
    case kStatisticsCupMatchDaysPage: FillCompetitionPages(f); break;
    case kStatisticsTeamsPage: FillTeamsPage(f); break;
    case kStatisticsLeaguesPage: FillLeagueStatisticsPage(f); break;
    case kStatisticsRecentPage: FillRecentPage(f); break;
    case kStatisticsRecordsPage: FillGroupPage(f, g_recordScopeNames, g_recordNames, g_historyPageStarts); break;
    case kStatisticsFinancePage: FillFinancePage(f); break;
    case kStatisticsRankingsPage:
        FillGroupPage(f, g_rankingScopeNames, g_playerRecordNames, g_rankingListStarts);
        break;
    default: break;
    }
    return f.Done();
}

// These rows match what each drawing method is given: 19 for league tables and match days,
// kStatisticsTableRows elsewhere.
int StatisticsVisibleRows(int page) {
    return page == kStatisticsTablesPage || page == kStatisticsMatchDaysPage ? kLeagueTableRows
                                                                             : kStatisticsTableRows;
}

std::string DrawStatisticsPageContent(CTeam& team, DeviceContext& dc) {
    // A page without a table must not keep the last table's rows for its strip.
    g_statisticsTableRows = 0;
    // Only the teams page sets a chosen team, in DrawTeamsContent.
    if (g_statisticsPage != kStatisticsTeamsPage)
        g_statisticsTeam = nullptr;
    // Fill stops at the first empty list, so a non-empty list 2 means all three lists were filled.
    const bool allLists = g_statisticsSelections[2].count > 0;
    switch (g_statisticsPage) {
    case kStatisticsTablesPage:
    case kStatisticsMatchDaysPage:
        if (CLeague* league = allLists ? ChosenLeague(2, ChosenNation(1, ChosenContinent(0))) : nullptr)
            return DrawLeagueTable(*league, g_statisticsPage == kStatisticsMatchDaysPage, dc);
        return {};
    case kStatisticsCompetitionsPage:
    case kStatisticsCupMatchDaysPage:
        if (const CCup* cup = allLists ? ChosenCompetition() : nullptr)
            return DrawCupRound(*cup, g_statisticsPage == kStatisticsCupMatchDaysPage, dc);
        return {};
    case kStatisticsTeamsPage: return DrawTeamsContent(dc);
    case kStatisticsLeaguesPage:
    case kStatisticsFinancePage: {
        const bool finance = g_statisticsPage == kStatisticsFinancePage;
        // Finance puts the nation in list 1 and the league in list 2; the leagues page uses lists
        // 0 and 1. Both are gated on list 2, which also holds the page of statistics to draw.
        CLeague* league = allLists ? ChosenLeague(finance ? 2 : 1, ChosenNation(finance ? 1 : 0, g_manager.continent))
                                   : nullptr;
        if (!league)
            return {};
        std::string title;
        if (finance)
            league->DrawFinanceRankings(Selected(0), kStatisticsTableRows, g_statisticsTableTop,
                                        g_statisticsStep, g_statisticsTableRows, title, g_screenListRect, dc);
        else
            league->DrawStatistics(Selected(2), kStatisticsTableRows, g_statisticsTableTop, g_statisticsStep,
                                   g_statisticsTableRows, title, g_screenListRect, dc);
        team.ValidateLineup();
        return title;
    }
    case kStatisticsRecentPage: return DrawRecentContent(dc);
    case kStatisticsRecordsPage: {
        // The records page needs its table list; the group and table selections both go to the
        // history.
        if (g_statisticsSelections[1].count == 0)
            return {};
        std::string title;
        g_manager.history.DrawTables(Selected(0), Selected(1), kStatisticsTableRows, g_statisticsTableTop,
                                     g_statisticsTableRows, title, g_screenListRect, dc);
        return title;
    }
    case kStatisticsRankingsPage: {
        CWorld* world = g_manager.world;
        if (!world || g_statisticsSelections[1].count == 0)
            return {};
        // The step button's halves pick the admission fee that ranks "most
        // expensive tickets".
        std::string title;
        world->DrawRankingLists(Selected(0), Selected(1), kStatisticsTableRows, g_statisticsTableTop,
                                g_statisticsStep, g_statisticsTableRows, title, g_screenListRect, dc);
        return title;
    }
    default: return {};
    }
}

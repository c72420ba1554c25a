/*
 * Plays a new game and whole seasons by calling CWorld's calendar steps day by day, on the fixture
 * world and on the shipped world file. SeasonRun puts the manager at the first club of the first
 * league of the first nation. RunDay repeats the dated steps in the day step's order, with hooks
 * that let a test inspect the world just before the season change and just after the season end.
 * The steps share g_gameDate, g_dayCodes and g_manager, so each test seeds the random generator
 * and moves only the global date. Checks cover calendar coverage, qualifications feeding
 * tournaments across a save and reload, balanced promotion and relegation, and unchanged league
 * sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/SeasonCalendar.h"
#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "tools/world-builder/WorldBuilder.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace world_season_run_test {

// A new game and whole seasons run by calling the world's calendar steps
// day by day, as the day step does, without a window.

const Date kFirstDay(2003, 7, 7);  // the first Monday of July 2003

std::unique_ptr<CWorld> ReadShippedWorld() {
    // The world file is read from the program directory. Open or read failure yields nullptr,
    // which the tests meet with ASSERT_TRUE.
    const std::filesystem::path path = std::filesystem::path(CORVANTA_PROGRAM_DIR) / "Welt.kwl";
    std::unique_ptr<DiskFile> file = DiskFile::OpenRead(path.string(), CWorld::kLongestFile);
    auto world = std::make_unique<CWorld>();
    if (!file || !world->Read(*file, 0))
        return nullptr;
    return world;
}

// Every cup of the world that takes place in the season beginning in
// seasonYear.
std::vector<const CCup*> CupsTakingPlace(const CWorld& world, int seasonYear) {
    std::vector<const CCup*> cups;
    // VisitCups walks every cup of the world; only those played in the season beginning in
    // seasonYear are kept.
    VisitCups(world, [&](const CCup& cup) {
        if (cup.IsPlayedInSeason(seasonYear))
            cups.push_back(&cup);
    });
    return cups;
}

// With no field, a day counts when its code shares any bit with bits. With a field, the code
// masked by the field must equal bits exactly, so a day holding another value in the same field is
// not counted.
int CountDays(CompetitionMask bits, CompetitionMask field = 0) {
    int days = 0;
    for (CompetitionMask code : g_dayCodes)
        days += field ? (code & field) == bits : (code & bits) != 0;
    return days;
}

class SeasonRun {
public:
    // Points the global manager at the new world's first continent, nation, league and club, with
    // no national team. The world needs at least one of each, and constructing a second SeasonRun
    // moves g_manager to that run's world.
    explicit SeasonRun(std::unique_ptr<CWorld> w) : world(std::move(w)) {
        g_manager.world = world.get();
        CContinent& continent = *world->continents[0];
        CNation& nation = *continent.nations[0];
        g_manager.continent = &continent;
        g_manager.nation = &nation;
        g_manager.league = nation.leagues[0].get();
        g_manager.club = g_manager.league->clubs[0].get();
        g_manager.nationalTeam = &g_noClubTeam;
    }

    // What the new-game set-up runs once the manager has his place.
    void StartNewGame() {
        // PrepareNewGame must come first: it creates the manager's own player, whom StartNewSeason
        // then makes the club's manager. FindNextUserMatch then fills daysToNextMatch from the new
        // calendar.
        world->PrepareNewGame();
        world->StartNewSeason();
        world->FindNextUserMatch();
    }

    // The dated steps of one day in the day step's order, then the date
    // moves on.
    void RunDay() {
        const int month = g_gameDate.Month();
        const int day = g_gameDate.Day();
        // 30 June is the season change. The before hook sees the finished season; the after hook
        // runs between EndSeason and StartNewSeason. FindNextUserMatch follows so the first match
        // of the new calendar is known on the day of the change.
        if (month == 6 && day == 30) {
            if (beforeSeasonChange)
                beforeSeasonChange();
            world->AwardContinentalTitles();
            g_manager.UpdateHistoryRecords();
            world->CarryOutAgreedTransfers();
            world->EndSeason();
            if (afterSeasonEnd)
                afterSeasonEnd();
            world->StartNewSeason();
            world->FindNextUserMatch();
        }
        // The half-year league step runs on 15 June and 15 December.
        if ((month == 6 || month == 12) && day == 15)
            world->DoHalfYearLeagueStep();
        if (month == 1 && day == 15)
            world->UpdateTransferLists();
        // Squads are renominated on the 16th of March, June, September and December.
        if (month % 3 == 0 && day == 16)
            world->NominateNationalSquads(false, false);
        // DayOfWeek 2 is Monday, as ExpectNewGame checks, which is when the weekly step charges
        // living costs.
        if (g_gameDate.DayOfWeek() == 2)
            world->DoWeeklyStep();
        // The code is read before play so CompleteMatchDay gets the day just played; a day without
        // competition collects nothing and skips all three calls.
        const CompetitionMask code = GetTodaysDayCode();
        std::vector<CMatch*> matches;
        if (world->CollectTodaysMatches(matches)) {
            SimulateMatches(matches);
            world->CompleteMatchDay(code);
            world->FindNextUserMatch();
        }
        // The date moves on only after every step, so each calendar day runs exactly once.
        g_gameDate = g_gameDate.AddDays(1);
    }

    void RunUntil(const Date& end) {
        // The end date is exclusive: RunUntil(1 July 2004) still runs 30 June 2004 and its season
        // change.
        while (g_gameDate < end)
            RunDay();
    }

    std::unique_ptr<CWorld> world;
    // Optional hooks; an empty function is simply not called.
    std::function<void()> beforeSeasonChange;
    std::function<void()> afterSeasonEnd;
};

// The calendar holds every competition's match days of the season.
void ExpectCalendarHoldsEveryCompetition(const CWorld& world, int seasonYear) {
    VisitLeagues(world, [](const CNation&, const CLeague& league) {
        // Division 1 leagues use the top-league bit and all others the lower-league bit, and the
        // days with that bit must cover the league's match-day count.
        const CompetitionMask bit = league.division == 1 ? DayCode::kTopLeagues : DayCode::kLowerLeagues;
        EXPECT_GE(CountDays(bit), league.GetMatchDayCount(true, true, true)) << league.name;
    });
    for (const auto& continent : world.continents) {
        for (const auto& nation : continent->nations) {
            // Only a nation's first two cups have calendar codes, NationalCupCode(0) and (1), each
            // matched exactly within the national cup field.
            for (size_t i = 0; i < 2 && i < nation->cups.size(); ++i)
                if (nation->cups[i]->TakesPlace()) {
                    EXPECT_GE(CountDays(NationalCupCode(static_cast<int>(i)), DayCode::kNationalCupField),
                              nation->cups[i]->GetLastMatchDay())
                        << nation->cups[i]->name;
                }
        }
        for (const CCup* cup : {&continent->clubCup, &continent->superCup, &continent->championship}) {
            if (!cup->IsPlayedInSeason(seasonYear))
                continue;
            const CompetitionMask kind = cup == &continent->clubCup    ? DayCode::kContinentalClubCups
                                         : cup == &continent->superCup ? DayCode::kContinentalSuperCup
                                                                       : DayCode::kChampionship;
            // The championship shares the tournament field with other tournaments, so it is
            // counted by exact field value; club cups and the super cup are counted by any bit.
            const int days = kind == DayCode::kChampionship ? CountDays(kind, DayCode::kTournamentField) : CountDays(kind);
            EXPECT_GE(days, cup->GetLastMatchDay()) << cup->name;
        }
    }
    if (world.worldCup.IsPlayedInSeason(seasonYear)) {
        EXPECT_GE(CountDays(DayCode::kWorldCup, DayCode::kTournamentField), world.worldCup.GetLastMatchDay());
    }
    if (world.olympia.IsPlayedInSeason(seasonYear)) {
        EXPECT_GE(CountDays(DayCode::kOlympia, DayCode::kTournamentField), world.olympia.GetLastMatchDay());
    }
}

void ExpectNewGame(SeasonRun& run) {
    // A fixed seed makes the host draws and the rest of the new game repeat from run to run.
    SeedRandom(11);
    run.StartNewGame();
    EXPECT_EQ(g_gameDate, kFirstDay);
    EXPECT_EQ(g_gameDate.DayOfWeek(), 2);  // Monday
    // The new game's first season must already have both hosts drawn.
    EXPECT_NE(run.world->olympicHost, CWorld::kNoHost);
    EXPECT_NE(run.world->worldCupHost, CWorld::kNoHost);
    // 2003/04 is a season of the continental championships.
    EXPECT_EQ(CountDays(DayCode::kWorldCup, DayCode::kTournamentField), 0);
    ExpectCalendarHoldsEveryCompetition(*run.world, 2003);
    EXPECT_GE(g_manager.daysToNextMatch, 0);
}

TEST(WorldSeasonRun, NewGameOnTheFixtureWorld) {
    SeasonRun run(MakeFixtureWorld());
    ExpectNewGame(run);
}

TEST(WorldSeasonRun, NewGameOnTheShippedWorld) {
    auto world = ReadShippedWorld();
    ASSERT_TRUE(world);
    SeasonRun run(std::move(world));
    ExpectNewGame(run);
}

// The teams a finished qualification sends on, best first.
std::vector<CTeam*> Qualifiers(const CCup& qualification) {
    // The number of places sent on is GetQualificationPlaces(0). The slice is capped at the
    // ranking's size, so a short ranking fails the EXPECT above instead of reading past its end.
    const size_t places = static_cast<size_t>(qualification.GetQualificationPlaces(0));
    EXPECT_TRUE(qualification.HasFinished()) << qualification.name;
    EXPECT_GE(qualification.ranking.size(), places) << qualification.name;
    return {qualification.ranking.begin(),
            qualification.ranking.begin() + std::min(places, qualification.ranking.size())};
}

void ExpectPlaying(const CCup& tournament, const std::vector<CTeam*>& teams) {
    EXPECT_TRUE(tournament.TakesPlace()) << tournament.name;
    for (const CTeam* team : teams) {
        // The found index is not needed; FindParticipant only has to succeed.
        int index;
        EXPECT_TRUE(tournament.FindParticipant(team, index)) << team->name << " in " << tournament.name;
    }
}

// A new game plays the qualification of the season before at once, and
// the first season's championship takes its best. The season's own
// qualification for the world cup plays on the calendar's days; a game
// saved between its legs loads, plays on, and the next season's world cup
// takes its best.
TEST(WorldSeasonRun, QualificationsOnTheFixtureWorld) {
    SeasonRun run(MakeFixtureWorld());
    SeedRandom(31);
    run.StartNewGame();
    const CContinent& continent = *run.world->continents[0];
    // The championship qualification was played at once by the new game, so the first season's
    // championship must already hold its best.
    ExpectPlaying(continent.championship,
                  Qualifiers(continent.extraCups[CContinent::kChampionshipQualification]));
    const CCup& qualification = continent.extraCups[CContinent::kWorldCupQualification];
    ASSERT_TRUE(qualification.TakesPlace());
    // The world cup qualification starts at match day 1 and must have enough calendar days for all
    // its match days.
    EXPECT_EQ(qualification.currentMatchDay, 1);
    EXPECT_GE(CountDays(DayCode::kWorldCupQualification, DayCode::kTournamentField),
              qualification.GetLastMatchDay());

    // Days run until its second match day is reached; the 30 June 2004 bound stops the loop if it
    // never is.
    while (qualification.currentMatchDay < 2 && g_gameDate < Date(2004, 6, 30))
        run.RunDay();
    ASSERT_EQ(qualification.currentMatchDay, 2);
    ASSERT_FALSE(qualification.HasFinished());
    MemoryFile saved;
    // Saving between the legs, reloading and saving again must give identical bytes, so the round
    // trip loses no state of the half-played qualification.
    ASSERT_TRUE(run.world->Write(saved, 1));
    saved.Rewind();
    auto loaded = std::make_unique<CWorld>();
    ASSERT_TRUE(loaded->Read(saved, 1));
    MemoryFile again;
    ASSERT_TRUE(loaded->Write(again, 1));
    EXPECT_EQ(again.Bytes(), saved.Bytes());

    // The new run re-points g_manager at the loaded world. From here only the loaded world plays,
    // through the change of 30 June 2004.
    SeasonRun resumed(std::move(loaded));
    const CContinent& loadedContinent = *resumed.world->continents[0];
    resumed.RunUntil(Date(2004, 7, 1));
    ExpectPlaying(resumed.world->worldCup,
                  Qualifiers(loadedContinent.extraCups[CContinent::kWorldCupQualification]));
}

// Which league each club plays in, by nation.
using Membership = std::map<const CTeam*, const CLeague*>;

Membership LeagueOfEveryClub(const CWorld& world) {
    // Maps each club to its league. A club seen twice fails the EXPECT, and the later league
    // overwrites the entry.
    Membership of;
    VisitLeagues(world, [&](const CNation&, const CLeague& league) {
        for (const auto& club : league.clubs) {
            EXPECT_EQ(of.count(club.get()), 0u) << club->name << " plays in two leagues";
            of[club.get()] = &league;
        }
    });
    return of;
}

// Between two divisions of an active nation as many clubs go up as come
// down, and without play-offs exactly the upper leagues' relegated places.
void ExpectPromotionAndRelegation(const CWorld& world, const Membership& before) {
    // Both maps are keyed by the upper division of a pair. A club moving from division 1 to 2 adds
    // to down[{nation, 1}], and one moving from 2 to 1 adds to up[{nation, 1}], so the counts must
    // match. Clubs missing from before, or still in their old league, are skipped.
    std::map<std::pair<const CNation*, int>, int> down, up, configured;
    std::set<std::pair<const CNation*, int>> withPlayoffs;
    VisitLeagues(world, [&](const CNation& nation, const CLeague& league) {
        if (league.IsPassive())
            return;
        // Configured relegated places are summed over all leagues of a division, for comparison
        // when no play-off flag is set.
        configured[{&nation, league.division}] += league.relegatedPlaces;
        if (league.flags & (kLeagueRelegation | kLeagueRelegationPlayoff | kLeagueUpperRelegationPlayoff |
                            kLeagueChampionshipPlayoff))
            withPlayoffs.insert({&nation, league.division});
        for (const auto& club : league.clubs) {
            const auto old = before.find(club.get());
            if (old == before.end() || old->second == &league)
                continue;
            if (old->second->division < league.division)
                ++down[{&nation, old->second->division}];
            else
                ++up[{&nation, league.division}];
        }
    });
    // A season change with no relegation at all would leave nothing to check.
    EXPECT_FALSE(down.empty());
    for (const auto& [key, count] : down) {
        // up[key] reads 0 when no club went up to that division.
        EXPECT_EQ(count, up[key]) << key.first->nationalTeam.name << " division " << key.second;
        // Play-off flags on the upper or the lower division may change the number of moves, so
        // only divisions without them are held to the configured places.
        if (!withPlayoffs.count(key) && !withPlayoffs.count({key.first, key.second + 1})) {
            EXPECT_EQ(count, configured[key]) << key.first->nationalTeam.name << " division " << key.second;
        }
    }
}

TEST(WorldSeasonRun, TwoSeasonsOnTheShippedWorld) {
    auto world = ReadShippedWorld();
    ASSERT_TRUE(world);
    SeasonRun run(std::move(world));
    SeedRandom(23);
    run.StartNewGame();
    // He keeps his club through both seasons: his contract runs on, and
    // his board stands behind him whatever his results.
    g_manager.contractYears = 3;
    // With the contract extended and the job-safety flag set, the manager keeps his club, so
    // g_manager.league stays valid for both seasons.
    g_manager.club->flags |= kTeamJobSafetyCounter;

    Membership before;
    std::map<const CLeague*, size_t> sizes;
    int seasonChanges = 0;
    run.beforeSeasonChange = [&] {
        ++seasonChanges;
        VisitLeagues(*run.world, [&](const CNation&, const CLeague& league) {
            EXPECT_TRUE(league.IsSeasonOver()) << league.name;
            sizes[&league] = league.clubs.size();
        });
        // On 30 June 2004 the ending season is the one that began in 2003, hence Year() − 1. Each
        // of its cups must have finished with a ranking.
        for (const CCup* cup : CupsTakingPlace(*run.world, g_gameDate.Year() - 1)) {
            EXPECT_TRUE(cup->HasFinished()) << cup->name;
            EXPECT_FALSE(cup->ranking.empty()) << cup->name;
        }
        before = LeagueOfEveryClub(*run.world);
    };
    run.afterSeasonEnd = [&] {
        // Called only for its check that no club plays in two leagues after the moves.
        LeagueOfEveryClub(*run.world);
        ExpectPromotionAndRelegation(*run.world, before);
        VisitLeagues(*run.world, [&](const CNation&, const CLeague& league) {
            // Promotion and relegation must leave every league with as many clubs as before the
            // change.
            EXPECT_EQ(league.clubs.size(), sizes[&league]) << league.name;
        });
    };

    // The run stops on 1 July 2004, after exactly one season change.
    run.RunUntil(Date(2004, 7, 1));
    EXPECT_EQ(seasonChanges, 1);
    // The new season's calendar: 2004/05 plays the world cup, and the
    // user's first match of it is known on the day of the change.
    EXPECT_EQ(CountDays(DayCode::kChampionship, DayCode::kTournamentField), 0);
    ExpectCalendarHoldsEveryCompetition(*run.world, 2004);
    EXPECT_GE(g_manager.daysToNextMatch, 0);

    // A second season, through the change of 30 June 2005, checks that the steps repeat on the new
    // season's calendar.
    run.RunUntil(Date(2005, 7, 1));
    EXPECT_EQ(seasonChanges, 2);
}

}  // namespace world_season_run_test

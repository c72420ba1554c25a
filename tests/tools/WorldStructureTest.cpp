/*
 * Plants one structural fault at a time in a CalendarWorld and runs the four world checks: club
 * places, player owners, first-match-day sheets and national coaches. Each row of kFaults states
 * which checks must report. A club or player shared by a second owning list is taken out of that
 * list again by undo, before the world is destroyed. The other tests pin down when a short squad
 * counts for CheckFirstMatchDaySheets and how SummariseWorldCheck groups its remarks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/world/CalendarWorldFixture.h"
#include "tools/simulate/WorldStructure.h"

namespace world_structure_test {

// One fault planted in a small world, and whether each check finds it.
struct PlantedFault {
    const char* name;
    std::function<void(CalendarWorld&)> plant;
    std::function<void(CalendarWorld&)> undo;  // gives the world its owners back
    // Each flag says whether the matching check must return a non-empty list of remarks.
    bool clubFault, playerFault, sheetFault, coachFault;
};

// Returns a raw pointer; the league's unique_ptr stays its owner.
CTeam* Club(CalendarWorld& w, int nation, int club) { return w.League(0, nation).clubs[club].get(); }

// Every list that does not own its entries gives them up before the end.
void Release(std::vector<std::unique_ptr<CTeam>>& list) { list.back().release(), list.pop_back(); }
// release() gives up the last entry without deleting it, so its real owner deletes it only once.
// Each planting adds exactly one entry at the back for undo to drop.
void Release(PlayerList& list) { list.back().release(), list.pop_back(); }

// A club planted twice makes both the club and the player check report, since its players then
// have two owners as well.
const PlantedFault kFaults[] = {
    {"a sound world", [](CalendarWorld&) {}, [](CalendarWorld&) {}, false, false, false, false},
    {"a club in two leagues",
     [](CalendarWorld& w) { w.League(0, 1).clubs.emplace_back(Club(w, 0, 2)); },
     [](CalendarWorld& w) { Release(w.League(0, 1).clubs); }, true, true, false, false},
    {"a league club also outside the leagues",
     [](CalendarWorld& w) { w.Nation(0, 0).extraTeams.emplace_back(Club(w, 0, 1)); },
     [](CalendarWorld& w) { Release(w.Nation(0, 0).extraTeams); }, true, true, false, false},
    {"a player in two squads",
     [](CalendarWorld& w) { Club(w, 1, 3)->squad.emplace_back(Club(w, 0, 0)->squad[4].get()); },
     [](CalendarWorld& w) { Release(Club(w, 1, 3)->squad); }, false, true, false, false},
    {"a player both in a squad and free",
     [](CalendarWorld& w) { w.Nation(0, 1).freePlayers.emplace_back(Club(w, 0, 0)->squad[0].get()); },
     [](CalendarWorld& w) { Release(w.Nation(0, 1).freePlayers); }, false, true, false, false},
    {"a national squad lending a player nobody owns",
     [](CalendarWorld& w) {
         // Static, so the lent player outlives each world built in the loop; undo clears the
         // national squad that points at it.
         static CPlayer nobodys;
         w.Nation(0, 0).nationalTeam.squad.push_back(LendPlayer(&nobodys));
     },
     [](CalendarWorld& w) { w.Nation(0, 0).nationalTeam.squad.clear(); }, false, true, false, false},
    {"a squad too short for the first match day",
     [](CalendarWorld& w) { Club(w, 0, 5)->squad.resize(11); }, [](CalendarWorld&) {}, false, false, true, false},
    {"a nation that plays without a national coach",
     [](CalendarWorld& w) { w.Nation(0, 1).nationalTeam.coachSurname.clear(); }, [](CalendarWorld&) {}, false,
     false, false, true},
    {"a nation that only draws its results without one",
     [](CalendarWorld& w) {
         // The same missing coach as in the row above is no fault once the nation's league is
         // passive.
         w.Nation(0, 1).nationalTeam.coachSurname.clear();
         w.League(0, 1).flags |= kLeaguePassive;
     },
     [](CalendarWorld&) {}, false, false, false, false},
};

TEST(WorldStructure, EachCheckFindsItsFaultAndOnlyItsFault) {
    for (const PlantedFault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        CalendarWorld w;
        // Only nation 0's leagues start their season, and the short squad is planted in that
        // nation's league.
        for (const auto& league : w.Nation(0, 0).leagues)
            league->StartSeason();
        // Both nations get a coach, so only a planted removal can make the coach check report.
        for (int n = 0; n < 2; ++n)
            w.Nation(0, n).nationalTeam.coachSurname = "Coach";
        fault.plant(w);
        EXPECT_EQ(!CheckClubPlaces(w.world).empty(), fault.clubFault);
        EXPECT_EQ(!CheckPlayerOwners(w.world).empty(), fault.playerFault);
        // DayCode::kTopLeagues | 1 asks for the top leagues' first match day, with no club excused
        // as the user's.
        EXPECT_EQ(!CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 1, {}).empty(), fault.sheetFault);
        EXPECT_EQ(!CheckNationalCoaches(w.world).empty(), fault.coachFault);
        fault.undo(w);
    }
}

// Only a league that plays its first match day that day is held to its
// sheets: not on a cup day, not once it has played, not when passive.
TEST(WorldStructure, ShortSquadsCountOnlyOnTheirLeaguesFirstMatchDay) {
    CalendarWorld w({.nations = 1});
    CLeague& league = w.League(0, 0);
    league.StartSeason();
    league.clubs[0]->squad.resize(5);
    // One remark for the one short club of five players.
    EXPECT_EQ(CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 1, {}).size(), 1u);
    EXPECT_TRUE(CheckFirstMatchDaySheets(w.world, DayCode::kLowerLeagues | 1, {}).empty());
    EXPECT_TRUE(CheckFirstMatchDaySheets(w.world, DayCode::kFirstNationalCup | 1, {}).empty());
    // Once the league's current match day is 2, its first match day is past, so the short squad no
    // longer counts.
    league.currentMatchDay = 2;
    EXPECT_TRUE(CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 2, {}).empty());
    league.currentMatchDay = 1;
    league.flags |= kLeaguePassive;
    EXPECT_TRUE(CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 1, {}).empty());
}

// A club the user ran this season keeps the squad he left it; the other
// clubs of its league are still held to their sheets.
TEST(WorldStructure, AShortSquadTheUserRanIsHisOwn) {
    CalendarWorld w({.nations = 1});
    CLeague& league = w.League(0, 0);
    league.StartSeason();
    league.clubs[0]->squad.resize(5);
    // Listing club 0 among the user's clubs excuses its five players.
    EXPECT_TRUE(CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 1, {league.clubs[0].get()}).empty());
    league.clubs[1]->squad.resize(6);
    // Club 1 is not excused, so its six players make one remark.
    EXPECT_EQ(CheckFirstMatchDaySheets(w.world, DayCode::kTopLeagues | 1, {league.clubs[0].get()}).size(), 1u);
}

TEST(WorldStructure, WorldCheckRemarksAreCountedByKind) {
    CalendarWorld w({.nations = 1});
    // Two clubs short by different numbers of players share one kind of remark, counted as 2.
    w.League(0, 0).clubs[0]->squad.resize(9);
    w.League(0, 0).clubs[1]->squad.resize(8);
    EXPECT_NE(SummariseWorldCheck(w.world).find("only # players: 2"), std::string::npos)
        << SummariseWorldCheck(w.world);
}

}  // namespace world_structure_test

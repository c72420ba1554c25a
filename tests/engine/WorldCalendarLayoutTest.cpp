/*
 * Builds the season calendar on small fixture worlds and checks the global day codes it writes.
 * League match days must carry the numbers 1, 2, … in calendar order, and they are renumbered for
 * the user's league. The game date's year decides whether world cup or championship days appear.
 * BuildSeasonCalendar and NumberCalendarMatchDays both write the shared g_dayCodes array, so the
 * fixture fixes the date before each test and clears the array after it.
 */
#include <gtest/gtest.h>

#include "engine/SeasonCalendar.h"
#include "world/GameDate.h"
#include "tests/world/CalendarWorldFixture.h"

namespace world_calendar_layout_test {

// Returns, in ascending order, every calendar day whose code shares at least one bit with bits, so
// element i is the (i+1)-th such day; the result is empty when none match.
std::vector<int> DaysWith(CompetitionMask bits) {
    std::vector<int> days;
    for (int d = 0; d < kSeasonCalendarDays; ++d)
        if (g_dayCodes[d] & bits)
            days.push_back(d);
    return days;
}

class WorldCalendarLayout : public ::testing::Test {
protected:
    void SetUp() override { g_gameDate = Date(2003, 6, 30); }
    // g_dayCodes is global and outlives the test, so clearing it keeps one test's days out of the
    // next.
    void TearDown() override { g_dayCodes.fill(0); }
};

// Leagues of 6 and 8 clubs meeting twice: 10 and 14 match days.
TEST_F(WorldCalendarLayout, EveryLeagueGetsItsMatchDaysNumberedForTheUser) {
    CalendarWorld fixture({.continents = 1, .nations = 2, .leagues = 2, .clubs = 6});
    CLeague& lower = fixture.League(0, 1, 1);
    lower.clubs.push_back(std::make_unique<CTeam>());
    lower.clubs.push_back(std::make_unique<CTeam>());
    fixture.ManageClub(0, 0);

    fixture.world.BuildSeasonCalendar();
    const std::vector<int> top = DaysWith(DayCode::kTopLeagues);
    ASSERT_EQ(top.size(), 10u);
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(MatchDayNumber(g_dayCodes[top[i]]), static_cast<int>(i + 1));
    EXPECT_EQ(DaysWith(DayCode::kLowerLeagues).size(), 14u);

    // Numbering follows the manager's league: once he is in the 8-club league, its 14 days must
    // read 1 to 14.
    g_manager.league = &lower;
    fixture.world.NumberCalendarMatchDays();
    const std::vector<int> lowerDays = DaysWith(DayCode::kLowerLeagues);
    for (size_t i = 0; i < lowerDays.size(); ++i)
        EXPECT_EQ(MatchDayNumber(g_dayCodes[lowerDays[i]]), static_cast<int>(i + 1));
}

// The world cup's days come in seasons that begin in even years, the
// championships' in odd ones; their qualification in the other years.
TEST_F(WorldCalendarLayout, TheYearPicksTheTournament) {
    CalendarWorld fixture;
    CContinent& continent = *fixture.world.continents[0];
    for (CCup* cup : {&fixture.world.worldCup, &continent.championship}) {
        // Two rounds of one leg each should give every played tournament exactly 2 days.
        cup->takesPlace = 1;
        cup->roundCount = 2;
        cup->legs = 1;
    }
    for (int year : {2003, 2004}) {
        g_gameDate = Date(year, 6, 30);
        fixture.world.BuildSeasonCalendar();
        // 2003 % 2 is 1, so 2003 expects championship days and 2004 world cup days.
        const CompetitionMask played = year % 2 ? DayCode::kChampionship : DayCode::kWorldCup;
        const CompetitionMask other = year % 2 ? DayCode::kWorldCup : DayCode::kChampionship;
        int playedDays = 0, otherDays = 0;
        // TournamentOf compares the whole tournament field, so a day counts only when it holds
        // exactly that tournament.
        for (CompetitionMask code : g_dayCodes) {
            playedDays += TournamentOf(code) == played;
            otherDays += TournamentOf(code) == other;
        }
        EXPECT_EQ(playedDays, 2) << year;
        EXPECT_EQ(otherDays, 0) << year;
    }
}

}  // namespace world_calendar_layout_test

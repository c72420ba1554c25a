/*
 * Tests which league or cup the competition view shows on a match day and how its arrows step
 * between competitions. FindCompetitionToShow takes the day's CompetitionMask, the manager and the
 * world, and returns a ShownCompetition holding a league or a cup. FindNextCompetition takes the
 * shown one and steps forward or back. The fixture builds a sample world with three leagues and
 * puts the manager in its first nation. The cup tests set each cup open or closed before every
 * case, because the result depends on which cups are open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/CompetitionShown.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

namespace competition_shown_test {

constexpr CompetitionMask kTop = DayCode::kTopLeagues;
constexpr CompetitionMask kLower = DayCode::kLowerLeagues;
// A match day beyond the season; a league whose currentMatchDay is set to it is skipped.
constexpr uint8_t kPastTheSeason = 250;

// A nation with three divisions, the manager in one of them.
class CompetitionShownTest : public ::testing::Test {
protected:
    void SetUp() override {
        SampleWorldSize size;
        size.leagues = 3;
        // The cup tests also use a second continent and a second nation on the first one, so the
        // sample world must provide them.
        world = MakeSampleWorld(size);
        nation = world->continents[0]->nations[0].get();
        manager.continent = world->continents[0].get();
        manager.nation = nation;
    }
    // Only indexes 0 to 2 are valid, since the world has three leagues.
    CLeague* League(int i) { return nation->leagues[static_cast<size_t>(i)].get(); }

    std::unique_ptr<CWorld> world;
    CNation* nation = nullptr;
    // A local manager, passed explicitly to the functions under test rather than read from a
    // global.
    CManager manager;
};

TEST_F(CompetitionShownTest, TheManagersLeagueWhenItPlaysElseTheFirstOfHisNationThatDoes) {
    struct Case {
        CompetitionMask mask;
        int managersLeague;
        int shown;  // -1: none
    };
    // Tracing {kTop, 1, 0}: the manager's league 1 is not a top league, so the nation's first top
    // league, 0, is shown. {kLower, 0, 1}: league 0 is not lower, so league 1 is shown. An empty
    // mask shows no league and no cup.
    const Case cases[] = {
        {kTop, 0, 0}, {kLower, 2, 2}, {kTop, 1, 0}, {kLower, 0, 1}, {kTop | kLower, 2, 2}, {0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.managersLeague);
        manager.league = League(c.managersLeague);
        const ShownCompetition shown = FindCompetitionToShow(c.mask, manager, *world);
        EXPECT_EQ(shown.league, c.shown < 0 ? nullptr : League(c.shown));
        EXPECT_FALSE(shown.IsCup());
    }
}

TEST_F(CompetitionShownTest, TheArrowsStepThroughTheLeaguesThatPlayAndWrapRound) {
    struct Case {
        CompetitionMask mask;
        int from;
        bool forward;
        int to;
    };
    // {kTop | kLower, 2, true, 0} wraps from the last league to the first. {kLower, 2, true, 1}
    // wraps within the lower leagues only. With kTop only, league 0 steps to itself.
    const Case cases[] = {
        {kTop | kLower, 1, true, 2},  {kTop | kLower, 2, true, 0},  {kTop | kLower, 0, false, 2},
        {kLower, 2, true, 1},         {kLower, 1, false, 2},        {kTop, 0, true, 0},  // none other plays
    };
    manager.league = League(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.from << ' ' << c.forward);
        // The braces build the shown competition as league then cup, with no cup here.
        const ShownCompetition next = FindNextCompetition({League(c.from), nullptr}, c.mask, manager, *world, c.forward);
        EXPECT_EQ(next.league, League(c.to));
    }
}

TEST_F(CompetitionShownTest, ALeagueWhoseSeasonIsOverIsPassedBy) {
    League(1)->currentMatchDay = kPastTheSeason;
    manager.league = League(1);
    // The manager's own league 1 is over, so the next lower league that still plays, 2, is shown;
    // stepping forward from 0 skips 1 the same way.
    EXPECT_EQ(FindCompetitionToShow(kLower, manager, *world).league, League(2));
    EXPECT_EQ(FindNextCompetition({League(0), nullptr}, kTop | kLower, manager, *world, true).league, League(2));
}

// Every cup of the world, to close them all before a case opens its own.
std::vector<CCup*> EveryCup(CWorld& world) {
    // The world-wide cups first, then for each continent its club-cup list, its five fixed cups
    // and every nation's cups.
    std::vector<CCup*> cups{&world.worldCup, &world.olympia};
    for (const auto& continent : world.continents) {
        for (const auto& cup : continent->clubCups)
            cups.push_back(cup.get());
        for (CCup* cup : {&continent->clubCup, &continent->superCup, &continent->championship,
                          &continent->extraCups[0], &continent->extraCups[1]})
            cups.push_back(cup);
        for (const auto& nation : continent->nations)
            for (const auto& cup : nation->cups)
                cups.push_back(cup.get());
    }
    return cups;
}

// Open and closed cups differ only in takesPlace. Both get match day 1 and at least one round and
// one leg, so no other field decides the outcome.
void SetOpen(CCup& cup, bool isOpen) {
    cup.takesPlace = isOpen ? 1 : 0;
    cup.currentMatchDay = 1;
    cup.roundCount = std::max<uint8_t>(cup.roundCount, 1);
    cup.legs = std::max<uint8_t>(cup.legs, 1);
}

// The day's kinds are tried in order and the first that has an open cup
// is shown; a kind with nothing open leaves the choice to the next, and
// the nations' further cups are looked for on the manager's continent only.
TEST_F(CompetitionShownTest, TheFirstKindOfTheDayWithAnOpenCupIsShown) {
    CContinent& home = *world->continents[0];
    CContinent& other = *world->continents[1];
    CCup* national = nation->cups[CNation::kNationalCup].get();
    // The first cup after the nation's fixed ones, on a neighbour nation of the manager's
    // continent.
    CCup* neighboursFurther = home.nations[1]->cups[CNation::kFixedCupCount].get();
    CCup* foreignFurther = other.nations[0]->cups[CNation::kFixedCupCount].get();
    struct Case {
        const char* name;
        CompetitionMask mask;
        std::vector<CCup*> open;
        CCup* shown;
    };
    const Case cases[] = {
        {"national cup first", DayCode::kFirstNationalCup | DayCode::kContinentalClubCups, {national, &home.clubCup},
         national},
        {"closed national cup", DayCode::kFirstNationalCup | DayCode::kContinentalClubCups, {&home.clubCup},
         &home.clubCup},
        {"closed super cups", DayCode::kSecondNationalCup | DayCode::kContinentalSuperCup, {&other.superCup},
         &other.superCup},
        {"closed club cups", DayCode::kContinentalClubCups | DayCode::kChampionship, {&home.championship},
         &home.championship},
        {"neighbour's further cup", DayCode::kFurtherNationalCups, {neighboursFurther, foreignFurther},
         neighboursFurther},
        {"further cup abroad", DayCode::kFurtherNationalCups, {foreignFurther}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every cup is reset first, so a cup opened by an earlier case does not stay open.
        for (CCup* cup : EveryCup(*world))
            SetOpen(*cup, std::find(c.open.begin(), c.open.end(), cup) != c.open.end());
        // kTop is added so that when no cup is shown the first top league, League(0), is expected
        // instead; the last case relies on this.
        const ShownCompetition shown = FindCompetitionToShow(c.mask | kTop, manager, *world);
        EXPECT_EQ(shown.cup, c.shown);
        EXPECT_EQ(shown.league, c.shown ? nullptr : League(0));
    }
}

// On a day of the national teams' tournaments the one the manager's
// national team plays in is shown, on whatever continent it stands; else
// his club's continent's, else any continent's open one.
TEST_F(CompetitionShownTest, TheNationalTeamsTournamentIsFoundOnItsOwnContinent) {
    CContinent& home = *world->continents[0];
    CContinent& other = *world->continents[1];
    // The manager's national team belongs to the other continent, while his own continent stays
    // the first.
    manager.nationalTeam = &other.nations[0]->nationalTeam;
    struct Case {
        const char* name;
        CompetitionMask mask;
        std::vector<CCup*> open;
        CCup* entered;  // the cup his national team plays in
        CCup* shown;
    };
    const Case cases[] = {
        {"championship abroad", DayCode::kChampionship, {&home.championship, &other.championship},
         &other.championship, &other.championship},
        {"championship at home", DayCode::kChampionship, {&home.championship, &other.championship},
         &home.championship, &home.championship},
        {"not entered", DayCode::kChampionship, {&home.championship, &other.championship}, nullptr,
         &home.championship},
        {"qualification abroad", DayCode::kWorldCupQualification,
         {&home.extraCups[1], &other.extraCups[0], &other.extraCups[1]}, &other.extraCups[1], &other.extraCups[1]},
        {"only abroad open", DayCode::kChampionshipQualification, {&other.extraCups[0]}, nullptr,
         &other.extraCups[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CCup* cup : EveryCup(*world)) {
            SetOpen(*cup, std::find(c.open.begin(), c.open.end(), cup) != c.open.end());
            // Participants are cleared so that only the case's entered cup holds the national
            // team.
            cup->participants.clear();
        }
        // With no entered cup, the open championship of the manager's continent is chosen; if none
        // is open there, another continent's is.
        if (c.entered)
            c.entered->participants = {manager.nationalTeam};
        EXPECT_EQ(FindCompetitionToShow(c.mask, manager, *world).cup, c.shown);
    }
}

// The arrows step among the open cups of the shown cup's kind: the same
// national cup of the nations of the manager's continent, or the same
// tournament of the other continents; a cup that is not open is passed by.
TEST_F(CompetitionShownTest, TheArrowsStepThroughTheOpenCupsOfTheSameKind) {
    const auto open = SetOpen;
    CContinent& home = *world->continents[0];
    CContinent& other = *world->continents[1];
    CCup* nationalA = home.nations[0]->cups[CNation::kNationalCup].get();
    CCup* nationalB = home.nations[1]->cups[CNation::kNationalCup].get();
    struct Case {
        CompetitionMask mask;
        CCup* from;
        bool othersOpen;
        bool forward;
        CCup* to;
    };
    const Case cases[] = {
        {DayCode::kFirstNationalCup, nationalA, true, true, nationalB},
        {DayCode::kFirstNationalCup, nationalB, true, true, nationalA},
        {DayCode::kFirstNationalCup, nationalA, true, false, nationalB},
        {DayCode::kFirstNationalCup, nationalA, false, true, nationalA},
        {DayCode::kChampionship, &home.championship, true, true, &other.championship},
        {DayCode::kChampionship, &other.championship, true, false, &home.championship},
        {DayCode::kChampionship, &home.championship, false, true, &home.championship},
        // both of a continent's qualification cups open, the second shown
        {DayCode::kWorldCupQualification, &home.extraCups[1], true, true, &other.extraCups[0]},
        {DayCode::kWorldCupQualification, &other.extraCups[0], true, false, &home.extraCups[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.othersOpen << ' ' << c.forward);
        // Only these eight cups are set per case; the starting cup is always open, and the others
        // only when othersOpen is set.
        for (CCup* cup : {nationalA, nationalB, &home.championship, &other.championship, &home.extraCups[0],
                          &home.extraCups[1], &other.extraCups[0], &other.extraCups[1]})
            open(*cup, cup == c.from || c.othersOpen);
        // From a cup, the league half of the result must stay empty.
        const ShownCompetition next = FindNextCompetition({nullptr, c.from}, c.mask, manager, *world, c.forward);
        EXPECT_EQ(next.cup, c.to);
        EXPECT_EQ(next.league, nullptr);
    }
}

// On a day of two cup kinds the arrows keep to the kind of the cup shown,
// whichever of the day's kinds it is.
TEST_F(CompetitionShownTest, OnADayOfTwoCupKindsTheArrowsKeepToTheShownCupsKind) {
    CContinent& home = *world->continents[0];
    CContinent& other = *world->continents[1];
    CCup* nationalA = home.nations[0]->cups[CNation::kNationalCup].get();
    CCup* nationalB = home.nations[1]->cups[CNation::kNationalCup].get();
    CCup* homeFirst = home.clubCups[0].get();
    struct Case {
        CompetitionMask mask;
        CCup* from;
        bool forward;
        CCup* to;
    };
    // Tracing the second and third cases: the continent's clubCup and its clubCups list form one
    // kind. Forward from clubCup reaches clubCups[0], and back from clubCups[0] returns to
    // clubCup; the national cups are never entered.
    const Case cases[] = {
        {DayCode::kFirstNationalCup | DayCode::kContinentalClubCups, nationalA, true, nationalB},
        {DayCode::kFirstNationalCup | DayCode::kContinentalClubCups, &home.clubCup, true, homeFirst},
        {DayCode::kFirstNationalCup | DayCode::kContinentalClubCups, homeFirst, false, &home.clubCup},
        {DayCode::kSecondNationalCup | DayCode::kContinentalSuperCup, &home.superCup, true, &other.superCup},
        {DayCode::kContinentalClubCups | DayCode::kChampionship, &other.championship, false, &home.championship},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.forward);
        // All cups are open, so only the kind of the shown cup limits the step.
        for (CCup* cup : EveryCup(*world))
            SetOpen(*cup, true);
        const ShownCompetition next = FindNextCompetition({nullptr, c.from}, c.mask, manager, *world, c.forward);
        EXPECT_EQ(next.cup, c.to);
    }
}

// Of the continental club cups the club takes part in, the one whose
// latest drawn round still holds it is shown, not one it has gone out of.
TEST_F(CompetitionShownTest, TheClubCupStillHoldingTheClubIsShown) {
    CContinent& home = *world->continents[0];
    CTeam* club = nation->leagues[0]->clubs[0].get();
    CTeam* rival = nation->leagues[0]->clubs[1].get();
    manager.club = club;
    // The list is replaced by two new continental cups, so the test controls exactly which club
    // cups exist.
    home.clubCups.clear();
    for (int i = 0; i < 2; ++i)
        home.clubCups.push_back(std::make_unique<CCup>(kCupContinental));
    const auto open = [&](CCup& cup, bool stillIn) {
        cup.takesPlace = 1;
        cup.currentMatchDay = 1;
        cup.roundCount = 3;
        cup.legs = 1;
        cup.participants = {club, rival};
        // Both teams are in the first drawn round. The latest round holds participant 0, the club,
        // when stillIn; otherwise it holds 1, the rival.
        cup.drawnRounds = {{0, 1}, stillIn ? std::vector<uint16_t>{0} : std::vector<uint16_t>{1}};
    };
    struct Case {
        bool firstStillIn, secondStillIn;
        int shown;  // index in the club-cup list
    };
    // Only the second holding the club shows index 1. When both or neither hold it, the first is
    // shown, so a club out of every cup still sees the first.
    const Case cases[] = {{false, true, 1}, {true, true, 0}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstStillIn << ' ' << c.secondStillIn);
        open(*home.clubCups[0], c.firstStillIn);
        open(*home.clubCups[1], c.secondStillIn);
        EXPECT_EQ(FindCompetitionToShow(DayCode::kContinentalClubCups, manager, *world).cup,
                  home.clubCups[static_cast<size_t>(c.shown)].get());
    }
}

}  // namespace competition_shown_test

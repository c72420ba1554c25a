/*
 * Tests building, printing and checking the report of which national teams each continent's
 * qualification sends on. The `QualifiedWorld` fixture sets up continent 0 with a finished
 * qualification and the championship that follows it. One test compares the printed report and
 * finds no faults. Another plants one fault at a time in a fresh fixture and compares the report's
 * faults and the checker's. The last moves the qualification to the world cup's slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "tests/world/CalendarWorldFixture.h"
#include "tools/simulate/QualifierReport.h"

namespace qualifier_report_test {

// Two continents of four nations. Season 2004/05 played the championships'
// qualification: continent 0's sent its first two, Nation 3 and Nation 4,
// to the championship of 2005/06, which also takes last time's winner
// (Nation 1) and its organiser (Nation 2). Continent 1 played none.
struct QualifiedWorld : CalendarWorld {
    // Four nations on each of two continents, with no leagues.
    QualifiedWorld() : CalendarWorld({.continents = 2, .nations = 4, .leagues = 0}) {
        CContinent& continent = *world.continents[0];
        CCup& qualification = continent.extraCups[CContinent::kChampionshipQualification];
        qualification.name = "Qualification";
        qualification.takesPlace = 1;
        qualification.roundCount = 1;
        qualification.cumulativePlaces = {2, 4};
        qualification.currentMatchDay = 3;  // after both legs
        // The first two, Team(2) and Team(3), named Nation 3 and Nation 4, are the qualifiers;
        // Team(1) is left out.
        qualification.ranking = {Team(2), Team(3), Team(1)};
        CCup& championship = continent.championship;
        championship.name = "Championship";
        championship.takesPlace = 1;
        championship.flags = kCupExtraPlace;
        championship.cumulativePlaces = {1, 3};
        // Last time's winner is Team(0), named Nation 1.
        championship.ranking = {Team(0)};
        // The index 1 makes Team(1), named Nation 2, the organiser.
        continent.hostNation = 1;
        championship.participants = {Team(0), Team(2), Team(3), Team(1)};
    }
    // The national team of continent 0's nation with this index, named in messages by the index
    // plus one.
    CTeam* Team(int nation) { return &Nation(0, nation).nationalTeam; }
};

TEST(QualifierReport, ListsWhatEachContinentsQualificationSends) {
    QualifiedWorld w;
    // The year 2004 stands for the season 2004/05.
    const QualifierReport report = MakeQualifierReport(w.world, 2004);
    std::ostringstream out;
    PrintQualifierReport(out, report);
    EXPECT_EQ(out.str(),
              "Qualifiers of 2004/05\n"
              "  Continent 0: Qualification - Nation 3, Nation 4\n"
              "  Continent 1: no qualification\n");
    EXPECT_TRUE(CheckQualifiedTournaments(w.world, report).empty());
}

// A fault planted in the qualification or the tournament that follows it.
TEST(QualifierReport, TellsATournamentThatDoesNotPlayItsQualifiers) {
    // `reportFaults` are expected from making the report, `checkFaults` from checking the
    // tournaments against it.
    struct Case {
        const char* what;
        std::function<void(QualifiedWorld&)> plant;
        std::vector<std::string> reportFaults, checkFaults;
    };
    const Case cases[] = {
        {"a qualifier left out",
         [](QualifiedWorld& w) { w.world.continents[0]->championship.participants[2] = &g_noClubTeam; },
         {},
         {"Nation 4 qualified in Qualification but does not play Championship"}},
        {"a team that did not qualify",
         [](QualifiedWorld& w) { w.world.continents[0]->hostNation = 0; },
         {},
         {"Nation 2 plays Championship without qualifying in Qualification"}},
        {"no championship",
         [](QualifiedWorld& w) { w.world.continents[0]->championship.takesPlace = 0; },
         {},
         {"Championship does not take place, though Qualification was played"}},
        {"a qualification not over",
         [](QualifiedWorld& w) {
             // One short of the 3 the fixture sets after both legs.
             w.world.continents[0]->extraCups[CContinent::kChampionshipQualification].currentMatchDay = 2;
         },
         {"Qualification did not finish"},
         {}},
        {"too short a ranking",
         [](QualifiedWorld& w) {
             // Only Team(2) is left, so the report sends one team and Team(3) then plays without
             // qualifying.
             w.world.continents[0]->extraCups[CContinent::kChampionshipQualification].ranking.resize(1);
         },
         {"Qualification sends 1 teams, not 2"},
         {"Nation 4 plays Championship without qualifying in Qualification"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so no planted fault carries into the next case.
        QualifiedWorld w;
        c.plant(w);
        const QualifierReport report = MakeQualifierReport(w.world, 2004);
        EXPECT_EQ(report.faults, c.reportFaults) << c.what;
        EXPECT_EQ(CheckQualifiedTournaments(w.world, report), c.checkFaults) << c.what;
    }
}

// The world cup's qualification of 2005/06 sends to the world cup of
// 2006/07, beside the last winner and the organiser of any continent.
TEST(QualifierReport, TheWorldCupTakesItsQualifiersBesideWinnerAndOrganiser) {
    QualifiedWorld w;
    CContinent& continent = *w.world.continents[0];
    // The same qualification now sits in the world cup's slot.
    continent.extraCups[CContinent::kWorldCupQualification] =
        std::move(continent.extraCups[CContinent::kChampionshipQualification]);
    CCup& worldCup = w.world.worldCup;
    worldCup.name = "World Cup";
    worldCup.takesPlace = 1;
    worldCup.flags = kCupExtraPlace;
    worldCup.cumulativePlaces = {1, 3, 3};
    worldCup.ranking = {w.Team(0)};
    w.world.worldCupHost = 0x0001;
    // The winner, both qualifiers, Team(1) and the national team of continent 1's first nation.
    worldCup.participants = {w.Team(0), w.Team(2), w.Team(3), w.Team(1), &w.Nation(1, 0).nationalTeam};

    // 2005 is the season in which the world cup's qualification was played.
    const QualifierReport report = MakeQualifierReport(w.world, 2005);
    EXPECT_TRUE(report.faults.empty());
    EXPECT_TRUE(CheckQualifiedTournaments(w.world, report).empty());
    // With this host value Team(1) is no longer the organiser, so only Nation 2 is reported.
    w.world.worldCupHost = 0x0100;
    EXPECT_EQ(CheckQualifiedTournaments(w.world, report),
              std::vector<std::string>{"Nation 2 plays World Cup without qualifying in Qualification"});
}

}  // namespace qualifier_report_test

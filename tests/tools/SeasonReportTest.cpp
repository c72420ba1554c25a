/*
 * Checks that CheckLeagueTable finds no fault in a consistent table and returns exactly the
 * expected fault texts when matches or points no longer add up.
 */
#include <gtest/gtest.h>

#include "tools/simulate/SeasonReport.h"

namespace season_report_test {

// Four clubs that meet twice: six matches each, twelve in all.
LeagueTable DoubleRoundRobin() {
    LeagueTable table{"Nation", "League", false, 2, {}};
    // Each row sums to six matches; wins and losses both total 11 and the two draws are one drawn
    // match, giving twelve matches.
    table.rows = {{"A", 5, 1, 0, 30}, {"B", 3, 1, 2, 5}, {"C", 2, 0, 4, -10}, {"D", 1, 0, 5, -25}};
    return table;
}

TEST(SeasonReport, ATableThatBreaksTheRoundRobinIsReported) {
    struct Case {
        const char* what;
        void (*spoil)(LeagueTable&);
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a whole season", [](LeagueTable&) {}, {}},
        {"a match missing",
         [](LeagueTable& t) {
             // Removing A's win and D's loss drops one match from both, so each is reported at
             // five of six.
             --t.rows[0].wins;
             --t.rows[3].losses;
         },
         {"Nation, League: A played 5 matches, not 6", "Nation, League: D played 5 matches, not 6"}},
        {"a draw won by both",
         [](LeagueTable& t) {
             // Both sides of the one drawn match become a win, so match counts stay whole and only
             // the points total gives it away.
             for (LeagueTableRow* row : {&t.rows[0], &t.rows[1]}) {
                 --row->draws;
                 ++row->wins;
             }
         },
         {"Nation, League: 26 points were given out in 12 matches"}},
        {"drawn results are not checked",
         [](LeagueTable& t) {
             t.drawn = true;
             t.rows[0].wins = 20;
         },
         {}},
    };
    for (const Case& c : cases) {
        LeagueTable table = DoubleRoundRobin();
        // Each case spoils a fresh table, so no change leaks into the next case.
        c.spoil(table);
        EXPECT_EQ(CheckLeagueTable(table), c.faults) << c.what;
    }
}

}  // namespace season_report_test

/*
 * Checks CareerOverview, which turns the manager's career rows into club and national-team lists
 * and splits success counters between past stations and the current one. Rows are flat words: a
 * closed row starts with its packed years followed by counters, and an open row is just its start
 * year. LineCount gives the index of the current line, so a list holds LineCount + 1 lines. The
 * current line's counters are the manager's totals minus those of all the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/CareerOverview.h"
#include "world/CareerRows.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace career_overview_test {

// The year given to each overview, used for the station before the first row.
constexpr int kStartYear = 1990;

// A closed row of a club station from start to end with the same count in
// each of its words.
std::vector<uint32_t> ClosedRow(size_t words, int start, int end, uint32_t count, bool dismissed) {
    std::vector<uint32_t> row(words, count);
    // End in the high 16 bits and start in the low ones; for example, 1991 to 1995 packs to 1995
    // << 16 | 1991.
    row[0] = static_cast<uint32_t>(end) << 16 | static_cast<uint32_t>(start);
    if (dismissed)
        row[1] |= kDismissedBit;
    return row;
}

// Rows are appended word by word, since the manager keeps one flat vector per list.
void Append(std::vector<uint32_t>& rows, const std::vector<uint32_t>& row) { rows.insert(rows.end(), row.begin(), row.end()); }

class CareerOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        club.name = "Riverside";
        national.name = "Nation 3";
        g_manager.club = &club;
        // The national team starts unheld, so national lists end in a "no national team" line
        // unless a test sets one.
        g_manager.nationalTeam = &g_noClubTeam;
    }
    CareerOverview Read() const { return CareerOverview(g_manager, kStartYear); }

    CTeam club;
    CTeam national;
};

// Before any row each list has one line: the station before the career's
// first, from the world's start year; what he holds now does not matter.
TEST_F(CareerOverviewTest, WithoutRowsEachListHasThePastStationFromTheStartYear) {
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holding a club and a national team" : "holding none");
        g_manager.club = holds ? &club : &g_noClubTeam;
        g_manager.nationalTeam = holds ? &national : &g_noClubTeam;
        const CareerOverview o = Read();
        for (const auto& [list, name] : {std::pair{CareerOverview::kClubs, "past club"},
                                         std::pair{CareerOverview::kNationalTeams, "past national team"}}) {
            EXPECT_EQ(o.LineCount(list), 0);
            EXPECT_EQ(o.LineAt(list, 0).year, kStartYear);
            EXPECT_EQ(o.LineAt(list, 0).name, name);
            EXPECT_TRUE(o.SuccessesAt(list, 0).current);
        }
    }
}

// The current line begins where the last row says: the running station's
// start while he holds one, the last station's end while he holds none.
TEST_F(CareerOverviewTest, TheCurrentLineNamesTheStationHeHolds) {
    struct Case {
        const char* what;
        bool hasClub;
        bool lastOpen;
        int lineCount;
        int year;
        const char* name;
    };
    const Case cases[] = {
        {"at a club since 2001", true, true, 2, 2001, "Riverside"},
        {"without a club since 1999", false, false, 3, 1999, "no club"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.club = c.hasClub ? &club : &g_noClubTeam;
        CManager& m = g_manager;
        // g_manager is global, so rows from the previous case must be removed.
        m.clubCareerRows.clear();
        Append(m.clubCareerRows, ClosedRow(kClubRowWords, 1991, 1995, 1, false));
        Append(m.clubCareerRows, ClosedRow(kClubRowWords, 1995, 1997, 1, false));
        if (c.lastOpen)
            m.clubCareerRows.push_back(2001);
        else
            Append(m.clubCareerRows, ClosedRow(kClubRowWords, 1997, 1999, 1, true));
        m.clubCareerNames = {"First", "Second", "Third"};
        const CareerOverview o = Read();
        EXPECT_EQ(o.LineCount(CareerOverview::kClubs), c.lineCount);
        EXPECT_EQ(o.LineAt(CareerOverview::kClubs, c.lineCount).year, c.year);
        // The current name comes from the club held ("Riverside"), not from clubCareerNames, which
        // would give "Third"; with no club, the year is the last row's end.
        EXPECT_EQ(o.LineAt(CareerOverview::kClubs, c.lineCount).name, c.name);
        EXPECT_EQ(o.LineAt(CareerOverview::kClubs, 1).year, 1995);
        EXPECT_EQ(o.LineAt(CareerOverview::kClubs, 1).name, "Second");
    }
}

// A past line shows its row; the current line what the totals hold beyond
// all the rows (the dismissal flag not counted).
TEST_F(CareerOverviewTest, SuccessesOfAPastAndOfTheCurrentStation) {
    CManager& m = g_manager;
    Append(m.clubCareerRows, ClosedRow(kClubRowWords, 1991, 1998, 4, true));
    Append(m.clubCareerRows, ClosedRow(kClubRowWords, 1998, 2000, 2, false));
    m.clubCareerRows.push_back(2000);
    m.clubCareerNames = {"First", "Second", "Riverside"};
    m.placingBonusCount = 7;
    m.promotions = 6;
    m.pointsWon = 100;
    Append(m.nationalCareerRows, ClosedRow(kNationalRowWords, 1994, 1996, 3, false));
    m.nationalCareerNames = {"Nation 1"};
    m.markedMatches = 10;
    const CareerOverview o = Read();

    const CareerOverview::Successes first = o.SuccessesAt(CareerOverview::kClubs, 0);
    EXPECT_EQ(first.counts, std::vector<uint32_t>(CareerOverview::kClubCounters, 4));
    // The row was written with kDismissedBit, yet every count above reads 4.
    EXPECT_TRUE(first.dismissed);
    EXPECT_EQ(first.endYear, 1998);
    EXPECT_FALSE(first.current);
    const CareerOverview::Successes second = o.SuccessesAt(CareerOverview::kClubs, 1);
    EXPECT_FALSE(second.dismissed);
    EXPECT_EQ(second.endYear, 2000);
    const CareerOverview::Successes now = o.SuccessesAt(CareerOverview::kClubs, 2);
    EXPECT_TRUE(now.current);
    // Totals minus both rows: 7 - (4 + 2) = 1.
    EXPECT_EQ(now.counts[0], 1u);
    // 6 - (4 + 2) = 0.
    EXPECT_EQ(now.counts[1], 0u);
    // 100 - (4 + 2) = 94.
    EXPECT_EQ(now.counts[8], 94u);

    EXPECT_EQ(o.LineCount(CareerOverview::kNationalTeams), 1) << "no national team now";
    EXPECT_EQ(o.LineAt(CareerOverview::kNationalTeams, 1).name, "no national team");
    EXPECT_EQ(o.LineAt(CareerOverview::kNationalTeams, 1).year, 1996);
    EXPECT_EQ(o.SuccessesAt(CareerOverview::kNationalTeams, 0).counts,
              std::vector<uint32_t>(CareerOverview::kNationalCounters, 3));
    // markedMatches minus the one national row: 10 - 3 = 7.
    EXPECT_EQ(o.SuccessesAt(CareerOverview::kNationalTeams, 1).counts[3], 7u);
}

}  // namespace career_overview_test

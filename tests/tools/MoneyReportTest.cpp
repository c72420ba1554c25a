#include <gtest/gtest.h>

#include "finance/ClubWeek.h"
#include "finance/InterestRates.h"
#include "tests/finance/ComputerClubFixture.h"
#include "tests/finance/ForecastTuning.h"
#include "tools/simulate/MoneyReport.h"
#include "world/League.h"
#include "world/Team.h"

namespace money_report_test {

// A club the crisis test leaves in crisis must have gone through a crisis
// step at it; one left there test after test without one is drifting. Only
// the test days count: between them a club may pass its credit limit.
TEST(MoneyReport, DebtsThatDriftWithoutACrisisAreAFault) {
    CTeam club;
    CLeague league;
    struct Test {
        bool inCrisis;
        bool crisisStep;
        size_t faults;
    };
    const Test tests[] = {
        {true, false, 0}, {true, false, 0}, {true, true, 0},   // a crisis starts the count again
        {true, false, 0}, {true, false, 0}, {true, false, 1},  // the third test in a row
        {true, false, 0},                                      // told once
        {false, false, 0}, {true, false, 0}, {true, false, 0}, // recovered at one test
    };
    MoneyTally tally;
    int n = 0;
    for (const Test& t : tests) {
        if (t.crisisStep) {
            tally.CrisisStep(club, league, false);
        }
        tally.CrisisTestSeen(club, "Debtors", t.inCrisis);
        MoneyReport report;
        tally.Settle(report);
        EXPECT_EQ(report.faults.size(), t.faults) << "test " << n;
        ++n;
    }
}

// The run of a Sunday ends in the weekly report dated to the Monday; the
// clubs are read after the Sunday that leads into a crisis Monday, not after
// the Monday's own steps.
TEST(MoneyReport, TheClubsAreReadAfterTheDayThatEndsInTheBoardsTest) {
    const struct {
        Date day;
        bool read;
    } cases[] = {
        {Date(2019, 12, 1), true},   // the Sunday before the Monday the 2nd
        {Date(2019, 12, 2), false},  // that Monday: its own steps pay the month
        {Date(2020, 6, 7), true},    // the Sunday before the Monday the 8th
        {Date(2019, 12, 8), false},  // the Monday the 9th tests nothing
        {Date(2020, 2, 1), false},   // a Saturday
        {Date(2020, 3, 1), false},   // an odd month
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndsInCrisisTest(c.day), c.read) << c.day.Year() << "-" << c.day.Month() << "-" << c.day.Day();
}

constexpr uint32_t kPoorHealth = 90;

// A club on the first Monday of a crisis month, its board about to test it.
class CrisisTestMoment : public ComputerClubTest {
protected:
    void SetUp() override {
        ComputerClubTest::SetUp();
        g_gameDate = Date(2004, 12, 6);
        SignEvenSquad();
    }
    // Net assets this far within the debt the credit limit allows (beyond
    // it when negative), with a poor forecast.
    void OweWithin(int64_t margin) {
        const uint32_t income =
            Club().account.CalcSeasonIncome(League(), Club(), g_interestRates.investmentBase);
        SetForecast(League(), Club(), kPoorHealth, -(int64_t{income >> 1} * 3 - margin));
    }
    bool InCrisis() { return MeetsCrisisCondition(League(), Club()); }
    void PayTheMonth() { PayMonthlySalaries(ClubWeek{League(), Club(), false}); }
};

// The situation of the seeds that ended in drifting debts: at each crisis
// test the club was a little within its credit limit, and the month's
// salaries of the same Monday put it beyond. The board rightly did nothing;
// read as it left the club, no drift is seen, read after the salaries
// three tests made a fault of it.
TEST_F(CrisisTestMoment, AClubWithinItsCreditAtTheBoardsTestIsNoDrift) {
    MoneyTally asTheBoardLeftIt;
    MoneyTally aDayLater;
    for (int test = 0; test < 3; ++test) {
        OweWithin(1000);
        TestForFinancialCrisis(Context());
        EXPECT_EQ(Club().flags & kTeamInsolvent, 0);
        asTheBoardLeftIt.CrisisTestSeen(Club(), Club().name, InCrisis());
        PayTheMonth();
        ASSERT_TRUE(InCrisis());
        aDayLater.CrisisTestSeen(Club(), Club().name, InCrisis());
    }
    MoneyReport report;
    asTheBoardLeftIt.Settle(report);
    EXPECT_TRUE(report.faults.empty());
    MoneyReport late;
    aDayLater.Settle(late);
    EXPECT_EQ(late.faults.size(), 1u);
}

// Beyond its credit at the test, the board acts and the tally hears of it;
// a board that does not act (its crisis step switched off) leaves a club
// stuck in crisis, which the third test reports.
TEST_F(CrisisTestMoment, AClubBeyondItsCreditIsACrisisOrAFault) {
    for (bool boardActs : {true, false}) {
        SCOPED_TRACE(boardActs);
        MoneyTally tally;
        const MoneyEventScope counting(tally);
        const uint32_t feesBefore = Club().account.GetFigure(kIncomeTransfer);
        for (int test = 0; test < 3; ++test) {
            Club().flags = 0;
            OweWithin(-1000);
            ASSERT_TRUE(InCrisis());
            if (boardActs)
                TestForFinancialCrisis(Context());
            tally.CrisisTestSeen(Club(), Club().name, InCrisis());
        }
        // The players the rescue let go bring fees that nobody pays.
        MoneyReport report;
        report.feesReceived = Club().account.GetFigure(kIncomeTransfer) - feesBefore;
        tally.Settle(report);
        EXPECT_EQ(report.faults.size(), boardActs ? 0u : 1u);
    }
}

TEST(MoneyReport, EventsAreAddedToTheirLeagueOnce) {
    CTeam club;
    CLeague first, second;
    MoneyReport report;
    report.leagues = {LeagueMoney{.league = &first}, LeagueMoney{.league = &second}};
    MoneyTally tally;
    tally.TaxPaid(club, first, 300);
    tally.TaxPaid(club, first, 200);
    tally.CrisisStep(club, second, false);
    tally.CrisisStep(club, second, true);
    tally.Settle(report);
    EXPECT_EQ(report.leagues[0].tax, 500);
    EXPECT_EQ(report.leagues[1].crises, 1);
    EXPECT_EQ(report.leagues[1].bankruptcies, 1);

    MoneyReport next;
    next.leagues = {LeagueMoney{.league = &first}};
    tally.Settle(next);
    EXPECT_EQ(next.leagues[0].tax, 0);
}

// What one club books for a transfer another pays; only the players a club
// in crisis lets go bring fees that nobody pays.
TEST(MoneyReport, FeesNobodyPaidAreAFault) {
    CTeam club;
    club.account.SetProfessional(1);
    club.account.ApplyProfessionalSize();
    struct Case {
        int64_t received;
        int64_t paid;
        uint32_t released;
        size_t faults;
    };
    for (const Case& c : {Case{1000, 1000, 0, 0}, Case{1300, 1000, 300, 0}, Case{1300, 1000, 0, 1},
                          Case{1000, 1300, 0, 1}}) {
        MoneyTally tally;
        if (c.released != 0)
            tally.PlayerReleased(club, c.released);
        MoneyReport report;
        report.feesReceived = c.received;
        report.feesPaid = c.paid;
        tally.Settle(report);
        EXPECT_EQ(report.faults.size(), c.faults) << c.received << " " << c.paid << " " << c.released;
    }
}

}  // namespace money_report_test

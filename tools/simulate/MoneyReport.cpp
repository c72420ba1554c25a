/*
 * Gathers what a season did to the clubs' money in two ways. MakeMoneyReport reads every league's
 * accounts in one pass, while a MoneyTally collects tax, crisis steps and release fees as the game
 * reports them. Settle then merges the tally into that report. The order matters: the accounts are
 * read before the change of season, and Settle runs after the change day, whose tax belongs to the
 * season just read. Between Sunday crisis tests, CrisisStep marks a club in crisisSteps_ and
 * CrisisTestSeen consumes that mark.
 */
#include "tools/simulate/MoneyReport.h"

#include <algorithm>
#include <ostream>

#include "finance/ComputerClub.h"
#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Date.h"
#include "platform/Text.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace {

// Crisis tests in a row that leave a club in crisis without a crisis step.
// One could be a day's later bookings; three are two thirds of a year.
constexpr int kDriftingTests = 3;

// A club is over its limit only when its net assets are negative and the credit limit worked out
// from its season income, at the investment base rate, is zero or less.
bool IsOverCreditLimit(const CTeam& club, const CLeague& league) {
    const CFinance& account = club.account;
    const uint32_t income = account.CalcSeasonIncome(league, club, g_interestRates.investmentBase);
    return account.GetNetAssets(club.capital) < 0 && account.CalcCreditLimit(income, club.capital, true) <= 0;
}

LeagueMoney ReadLeague(const CNation& nation, const CLeague& league, MoneyReport& report) {
    LeagueMoney money{&league, nation.nationalTeam.name, league.name};
    int64_t sum = 0;
    for (const auto& club : league.clubs) {
        const CFinance& account = club->account;
        const int64_t own = account.GetNetAssets(club->capital);
        // The first club seeds the lowest value. If it started from the zero default, a league
        // whose clubs hold 5 and 3 million would show 0 as its lowest.
        money.lowestMoney = money.clubs == 0 ? own : std::min(money.lowestMoney, own);
        ++money.clubs;
        sum += own;
        // The comparison adds 1 for each club below zero and 0 otherwise.
        money.inTheRed += own < 0;
        money.sponsors += account.GetFigure(kIncomeSponsors);
        money.television += account.GetFigure(kIncomeMedia);
        // Transfer fees go into report-wide totals rather than the league's, because buyer and
        // seller may sit in different leagues.
        report.feesReceived += account.GetFigure(kIncomeTransfer);
        report.feesPaid += account.GetFigure(kCostTransfer);
        money.overCreditLimit += IsOverCreditLimit(*club, league);
        // Passive leagues are skipped, since their clubs may book nothing.
        if (!league.IsPassive() && account.GetTotalIncome() == 0)
            report.faults.push_back(money.nation + ", " + money.name + ": " + club->name +
                                    " booked no income this season");
    }
    // The guard keeps an empty league from dividing by zero. The integer division truncates toward
    // zero: a sum of -7 over 2 clubs gives -3.
    if (money.clubs > 0)
        money.meanMoney = sum / static_cast<int64_t>(money.clubs);
    return money;
}

std::string Money(int64_t euros) { return Cp1252ToUtf8(FormatMoney(euros)); }

}  // namespace

// Only a Sunday can qualify, since the next day must be a Monday whose weekly check names a crisis
// test.
bool EndsInCrisisTest(const Date& day) {
    const Date next = day.AddDays(1);
    return next.DayOfWeek() == Weekday::kMonday && GetWeeklyCheckDays(next, false).crisisTest;
}

// The first event of a league creates its Events entry with zero counts.
void MoneyTally::TaxPaid(const CTeam&, const CLeague& league, uint32_t tax) { byLeague_[&league].tax += tax; }

void MoneyTally::CrisisStep(const CTeam& club, const CLeague& league, bool bankrupt) {
    Events& events = byLeague_[&league];
    // The condition picks which counter the increment applies to.
    ++(bankrupt ? events.bankruptcies : events.crises);
    // The mark tells the next crisis test that this club had a step since the last one.
    ++crisisSteps_[&club];
}

void MoneyTally::PlayerReleased(const CTeam& club, uint32_t fee) {
    // Releases by clubs whose accounts are not professional are left out of the total.
    if (club.account.IsProfessional())
        feesOfReleases_ += fee;
}

void MoneyTally::ReadCrisisTest(const CWorld& world) {
    VisitClubs(world, [&](const CNation&, const CLeague& league, const CTeam& club) {
        if (!IsUserTeam(&club))
            CrisisTestSeen(club, club.name, MeetsCrisisCondition(league, club));
    });
}

void MoneyTally::CrisisTestSeen(const CTeam& club, const std::string& name, bool meetsCrisisCondition) {
    int& tests = testsInCrisis_[&club];
    // The run of tests grows only while the club meets the condition and took no step since the
    // last test; otherwise it falls back to 0. Three such tests in a row give 1, 2, 3, and the
    // fault is raised at 3. A fourth gives 4 and is not reported again.
    tests = meetsCrisisCondition && !crisisSteps_.contains(&club) ? tests + 1 : 0;
    // Erasing the mark means a step counts only for the test that follows it.
    crisisSteps_.erase(&club);
    if (tests == kDriftingTests)
        drifting_.push_back(name + Format(" meets the crisis condition after %d crisis tests in a row without a crisis",
                                          kDriftingTests));
}

void MoneyTally::Settle(MoneyReport& report) {
    // Reset so the next season's release fees start from zero.
    report.feesOfReleases = feesOfReleases_;
    feesOfReleases_ = 0;
    // Every fee one club books another pays, but for the players a club in
    // crisis lets go.
    if (report.feesReceived - report.feesOfReleases != report.feesPaid)
        report.faults.push_back(Format("transfer fees of %lld were booked and %lld paid",
                                       static_cast<long long>(report.feesReceived - report.feesOfReleases),
                                       static_cast<long long>(report.feesPaid)));
    // Leagues are matched by address. A league that had no events keeps its zeros. Events of a
    // league missing from the report are dropped by the clear below.
    for (LeagueMoney& league : report.leagues) {
        const auto found = byLeague_.find(league.league);
        if (found == byLeague_.end())
            continue;
        league.tax = found->second.tax;
        league.crises = found->second.crises;
        league.bankruptcies = found->second.bankruptcies;
    }
    // testsInCrisis_ is not cleared here, so a run of tests carries over into the next season.
    report.faults.insert(report.faults.end(), drifting_.begin(), drifting_.end());
    drifting_.clear();
    byLeague_.clear();
}

MoneyReport MakeMoneyReport(const CWorld& world) {
    MoneyReport report;
    // The report goes in by reference so each league can add to the fee totals and the faults
    // while the league list grows.
    VisitLeagues(world,
                 [&](const CNation& nation, const CLeague& league) {
                     report.leagues.push_back(ReadLeague(nation, league, report));
                 });
    return report;
}

void PrintMoneyReport(std::ostream& out, const MoneyReport& report) {
    out << "Net assets and money (league: mean, lowest; in the red, over the credit limit; sponsors, TV, tax; crises, "
           "bankruptcies)\n";
    for (const LeagueMoney& m : report.leagues)
        out << "  " << Cp1252ToUtf8(m.nation + " - " + m.name) << ": " << Money(m.meanMoney) << ", "
            << Money(m.lowestMoney) << Format("; %zu, %zu of %zu; ", m.inTheRed, m.overCreditLimit, m.clubs)
            << Money(m.sponsors) << ", " << Money(m.television) << ", " << Money(m.tax)
            << Format("; %d, %d\n", m.crises, m.bankruptcies);
    out << "Transfer fees received " << Money(report.feesReceived) << " (for players let go in a crisis "
        << Money(report.feesOfReleases) << "), paid " << Money(report.feesPaid) << "\n";
    for (const std::string& fault : report.faults)
        out << "FAULT: " << Cp1252ToUtf8(fault) << "\n";
}

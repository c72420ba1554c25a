/*
 * Tests CFinance in memory. A fresh account has no figure words until Reset or
 * ApplyProfessionalSize, so bookings and fees made before then are dropped. A professional account
 * keeps income and cost categories beside the balance, while a short one keeps only the balance.
 * Several values share one word by halves or bytes, and each transaction packs into one word.
 * Reset, ClearSeasonFigures and resizing differ in what they keep, and the transaction list stops
 * at kMaxTransactions.
 */
#include <gtest/gtest.h>

#include "tests/finance/FinanceSamples.h"
#include "world/Finance.h"

namespace finance_test {

TEST(Finance, NewAccountIsEmptyAndReadsZero) {
    CFinance account;
    EXPECT_EQ(account.FigureCount(), 0u);
    EXPECT_EQ(account.GetBalance(), 0);
    EXPECT_EQ(account.GetFigure(kIncomeSponsors), 0u);
    EXPECT_EQ(account.GetMainSponsorIndex(), -1);
    // With no figure words, Book and SetAdmissionFee change nothing and reads give 0.
    account.Book(kCostPlayer, 500);
    account.SetAdmissionFee(kSeatAdmission, 900);
    EXPECT_EQ(account.FigureCount(), 0u);
    EXPECT_EQ(account.GetAdmissionFee(kSeatAdmission), 0);
}

TEST(Finance, SizeFollowsProfessionalFlagAndKeepsWords) {
    CFinance account = ProfessionalAccount();
    EXPECT_EQ(account.FigureCount(), kProfessionalFigureCount);
    account.Book(kIncomeMedia, 700);
    // Shrinking keeps the leading words, so the balance of 700 survives. Growing back brings the
    // dropped words back as zero, so the media income is lost.
    account.SetProfessional(0);
    account.ApplyProfessionalSize();
    EXPECT_EQ(account.FigureCount(), kShortFigureCount);
    EXPECT_EQ(account.GetBalance(), 700);
    account.SetProfessional(1);
    account.ApplyProfessionalSize();
    EXPECT_EQ(account.GetFigure(kIncomeMedia), 0u);
}

TEST(Finance, BookingMovesCategoryAndBalance) {
    CFinance account = ProfessionalAccount();
    account.Book(kIncomeSpectators, 30000);
    account.Book(kIncomeMiscellaneous, 1000);
    account.Book(kCostEmployees, 45000);
    // The balance is income minus costs: 30000 + 1000 - 45000 = -14000.
    EXPECT_EQ(account.GetBalance(), -14000);
    EXPECT_EQ(account.GetTotalIncome(), 31000u);
    EXPECT_EQ(account.GetTotalCosts(), 45000u);
    EXPECT_EQ(account.GetFigure(kCostEmployees), 45000u);
}

TEST(Finance, ShortAccountKeepsOnlyItsBalance) {
    CFinance account;
    account.Reset();
    account.Book(kCostStadium, 2500);
    account.Book(kIncomeTransfer, 1000);
    EXPECT_EQ(account.GetBalance(), -1500);
    // A short account books only into its balance, so there are no category totals to add up.
    EXPECT_EQ(account.GetTotalCosts(), 0u);
    EXPECT_EQ(account.GetTotalIncome(), 0u);
}

TEST(Finance, ResetZeroesFiguresAndDropsTransactions) {
    CFinance account = ProfessionalAccount();
    account.Book(kIncomeSponsors, 100000);
    account.AppendTransaction({true, 50, 12, 200000});
    // Reset keeps the professional size rather than falling back to the short one.
    account.Reset();
    EXPECT_EQ(account.FigureCount(), kProfessionalFigureCount);
    EXPECT_EQ(account.GetBalance(), 0);
    EXPECT_EQ(account.GetTotalIncome(), 0u);
    EXPECT_EQ(account.TransactionCount(), 0u);
}

TEST(Finance, SeasonEndClearsBalanceAndCategoriesOnly) {
    CFinance account = ProfessionalAccount();
    account.SetAdmissionFee(kBenchAdmission, 750);
    account.Book(kIncomeSponsors, 100000);
    account.Book(kCostMerchandise, 3000);
    // A term of 2 keeps the amount readable after the clear, since a zero term hides it.
    ContractRecord coach{.amount = 80000, .term = 2};
    account.SetContract(kContractCoach, coach);
    // Only the balance and the income and cost categories are zeroed; admission fees and contracts
    // survive.
    account.ClearSeasonFigures();
    EXPECT_EQ(account.GetBalance(), 0);
    EXPECT_EQ(account.GetTotalIncome(), 0u);
    EXPECT_EQ(account.GetTotalCosts(), 0u);
    EXPECT_EQ(account.GetAdmissionFee(kBenchAdmission), 750);
    EXPECT_EQ(account.GetContract(kContractCoach).amount, 80000u);

    CFinance shortAccount;
    shortAccount.Reset();
    shortAccount.Book(kIncomeSponsors, 100);
    shortAccount.ClearSeasonFigures();
    EXPECT_EQ(shortAccount.GetBalance(), 0);
}

TEST(Finance, FeesAndSeasonTicketsShareWordsByHalves) {
    CFinance account;
    account.Reset();
    account.SetAdmissionFee(kBenchAdmission, 650);
    account.SetAdmissionFee(kSeatAdmission, 1450);
    account.SetSeasonTicketPrice(900);
    EXPECT_EQ(account.GetAdmissionFee(kBenchAdmission), 650);
    EXPECT_EQ(account.GetAdmissionFee(kSeatAdmission), 1450);
    // The bench fee takes the low 16 bits of one word and the seat fee the high 16 bits.
    EXPECT_EQ(account.GetFigure(kAdmissionFeesWord), 1450u << 16 | 650u);
    EXPECT_EQ(account.GetSeasonTicketPrice(), 900);
    // Setting the price leaves the sold count reading 0.
    EXPECT_EQ(account.GetSeasonTicketsSold(), 0);
}

TEST(Finance, SponsorPoolAndMainSponsorShareOneWord) {
    CFinance account = ProfessionalAccount();
    account.SetMainSponsorIndex(7);
    account.SetSponsorPool(40, 12345);
    EXPECT_EQ(account.GetMainSponsorIndex(), 7);
    EXPECT_EQ(account.GetSponsorPool().participants, 40u);
    EXPECT_EQ(account.GetSponsorPool().yearlyAmount, 12300u);
    // Participants take the top 16 bits, the yearly amount takes bits 8-15 in hundreds (12345
    // keeps 123, read back as 12300), and the main sponsor index takes the low byte.
    EXPECT_EQ(account.GetFigure(kSponsorPoolWord), 40u << 16 | 123u << 8 | 7u);

    // A low byte of 255 means no main sponsor, so 255, negatives and values above a byte all read
    // back as -1, and the participants are left untouched.
    for (int none : {255, -1, 1000}) {
        account.SetMainSponsorIndex(none);
        EXPECT_EQ(account.GetMainSponsorIndex(), -1) << none;
        EXPECT_EQ(account.GetSponsorPool().participants, 40u);
    }
    // 254 is the largest index that reads back as itself.
    account.SetMainSponsorIndex(254);
    EXPECT_EQ(account.GetMainSponsorIndex(), 254);
}

TEST(Finance, ShortAccountHasNoSponsorPool) {
    CFinance account;
    account.Reset();
    account.SetSponsorPool(40, 10000);
    account.SetMainSponsorIndex(3);
    // A short account has no sponsor word, so both setters are ignored and the index reads -1.
    EXPECT_EQ(account.GetSponsorPool().participants, 0u);
    EXPECT_EQ(account.GetSponsorPool().yearlyAmount, 0u);
    EXPECT_EQ(account.GetMainSponsorIndex(), -1);
}

TEST(Finance, TransactionsPackIntoOneWordEach) {
    CFinance account;
    EXPECT_TRUE(account.AppendTransaction({true, 75, 36, 1234567}));
    EXPECT_TRUE(account.AppendTransaction({false, 255, 127, 6553500}));
    const FinanceTransaction loan = account.GetTransaction(0);
    EXPECT_TRUE(loan.loan);
    EXPECT_EQ(loan.rate, 75u);
    EXPECT_EQ(loan.months, 36u);
    EXPECT_EQ(loan.amount, 1234500u);
    const FinanceTransaction given{true, 75, 36, 1234567};
    // Bit 0 is the loan flag, bits 1-8 the rate, bits 9-15 the months and the top 16 bits the
    // amount in hundreds, so 1234567 keeps 12345.
    EXPECT_EQ(given.Pack(), 12345u << 16 | 36u << 9 | 75u << 1 | 1u);
    const FinanceTransaction investment = account.GetTransaction(1);
    EXPECT_FALSE(investment.loan);
    // 6553500 is 65535 hundreds, the most the 16-bit field holds, and 127 is the most months that
    // 7 bits hold.
    EXPECT_EQ(investment.amount, 6553500u);
    EXPECT_EQ(investment.months, 127u);
}

TEST(Finance, TransactionListStopsAtWhatTheFileCanCount) {
    CFinance account;
    for (size_t i = 0; i < kMaxTransactions; ++i)
        ASSERT_TRUE(account.AppendTransaction({true, 10, 12, 1000}));
    // Once kMaxTransactions are held, appending returns false and the list does not grow.
    EXPECT_FALSE(account.AppendTransaction({true, 10, 12, 1000}));
    EXPECT_EQ(account.TransactionCount(), kMaxTransactions);
}

}  // namespace finance_test

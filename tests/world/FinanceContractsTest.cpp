/*
 * Checks how CFinance stores contract records. SetContract packs a ContractRecord into one or two
 * figure words and rounds each value to its field's unit. The kept values are written back into
 * the caller's record and are also returned by GetContract. The cases show the field widths
 * through wrapping, the one-word layout, a zero term hiding the amount, and a short account
 * ignoring contracts.
 */
#include <gtest/gtest.h>

#include "tests/finance/FinanceSamples.h"
#include "world/Finance.h"

namespace finance_contracts_test {

void ExpectSame(const ContractRecord& a, const ContractRecord& b) {
    EXPECT_EQ(a.amount, b.amount);
    EXPECT_EQ(a.targetBonus, b.targetBonus);
    EXPECT_EQ(a.continentalOrTitleBonus, b.continentalOrTitleBonus);
    EXPECT_EQ(a.nationalCupOrPointBonus, b.nationalCupOrPointBonus);
    EXPECT_EQ(a.term, b.term);
    EXPECT_EQ(a.target, b.target);
    EXPECT_EQ(a.firstFlag, b.firstFlag);
    EXPECT_EQ(a.secondFlag, b.secondFlag);
    EXPECT_EQ(a.thirdFlag, b.thirdFlag);
}

TEST(FinanceContracts, RecordsRoundToTheirLayoutAndReadBackAsRounded) {
    struct Case {
        uint32_t record;
        ContractRecord in;
        ContractRecord kept;
    };
    // From the cases: the amount is kept in hundreds in 18 bits (26214400 is 2^18 hundreds, so it
    // wraps to 500), the target bonus in tens in 14 bits, the title bonus in hundreds in 8 bits,
    // the cup bonus in tens in 10 bits, the target in 8 bits (300 keeps 44), and the term is
    // clamped to 15.
    const Case cases[] = {
        // Two words: every field but the third flag.
        {kContractCoach,
         {250099, 12345, 25599, 10239, 3, 300, true, true, true},
         {250000, 12340, 25500, 10230, 3, 44, true, true, false}},
        // Two words, values beyond their widths wrap; term stops at 15.
        {kContractMainSponsor,
         {26214400 + 500, 163840 + 20, 25600 + 100, 10240 + 10, 20, 7, false, true, false},
         {500, 20, 100, 10, 15, 7, false, true, false}},
        // One word: no cup, title or point bonus, no target; the target bonus in thousands.
        {kContractArenaSponsor,
         {99900, 12345, 500, 60, 20, 9, true, false, true},
         {99900, 12000, 0, 0, 15, 0, true, false, true}},
        {kContractKeeperCoach,
         {30000, 127999, 0, 0, 1, 0, false, true, false},
         {30000, 127000, 0, 0, 1, 0, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        CFinance account = ProfessionalAccount();
        // c is const, so a copy is made for SetContract, which rounds its argument in place.
        ContractRecord given = c.in;
        account.SetContract(c.record, given);
        ExpectSame(given, c.kept);
        ExpectSame(account.GetContract(c.record), c.kept);
    }
}

TEST(FinanceContracts, PackedWordsMatchTheStoredLayout) {
    CFinance account = ProfessionalAccount();
    ContractRecord manager{100000, 5000, 20000, 3000, 4, 2, true, false, false};
    account.SetContract(kContractManager, manager);
    // 100000 is kept as 1000 hundreds in bits 0-17, and 5000 as 500 tens from bit 18. The second
    // word holds the term, the target from bit 4, the first flag at bit 12, 200 hundreds from bit
    // 14 and 300 tens from bit 22.
    EXPECT_EQ(account.GetFigure(kContractManager), 1000u | 500u << 18);
    EXPECT_EQ(account.GetFigure(kContractManager + 1),
              4u | 2u << 4 | 1u << 12 | 200u << 14 | 300u << 22);

    ContractRecord arena{70000, 9000, 0, 0, 2, 0, false, true, true};
    account.SetContract(kContractArenaSponsor, arena);
    // In the one-word layout the term starts at bit 18, the second and third flags sit at bits 23
    // and 24, and the target bonus is kept in thousands from bit 25, 7 bits wide (127999 keeps
    // 127000).
    EXPECT_EQ(account.GetFigure(kContractArenaSponsor),
              700u | 2u << 18 | 1u << 23 | 1u << 24 | 9u << 25);
}

TEST(FinanceContracts, EndedContractReadsWithoutAmount) {
    CFinance account = ProfessionalAccount();
    ContractRecord ended{80000, 4000, 1000, 500, 0, 3, true, true, false};
    account.SetContract(kContractCoach, ended);
    // A term of 0 makes the amount read as 0, while bonuses, target and flags stay readable.
    const ContractRecord read = account.GetContract(kContractCoach);
    EXPECT_EQ(read.amount, 0u);
    EXPECT_EQ(read.targetBonus, 4000u);
    EXPECT_EQ(read.target, 3u);
    EXPECT_TRUE(read.firstFlag);
}

TEST(FinanceContracts, ShortAccountHoldsNoContracts) {
    CFinance account;
    account.Reset();
    ContractRecord coach{80000, 0, 0, 0, 2, 0, false, false, false};
    // Reset on a fresh account gives the short size, which has no contract words, so this call
    // changes nothing.
    account.SetContract(kContractCoach, coach);
    EXPECT_EQ(account.GetContract(kContractCoach).amount, 0u);
    EXPECT_EQ(account.GetContract(kContractCoach).term, 0u);
    EXPECT_EQ(account.FigureCount(), kShortFigureCount);
}

}  // namespace finance_contracts_test

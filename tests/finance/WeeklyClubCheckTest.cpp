/*
 * Checks the weekly club check: which dates bring a squad review or a contract week, which players
 * ReviewSquad puts on the transfer list, how RenewContracts handles a one-year contract with a
 * club option, and that CheckWeekly keeps counting short weeks across coach changes. Apart from
 * the first, the tests run on the shared computer club fixture and call one step at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "finance/ComputerClub.h"
#include "tests/finance/ComputerClubFixture.h"
#include "world/Manager.h"

namespace weekly_club_check_test {

TEST(WeeklyClubCheck, ReviewAndContractWeeks) {
    struct Case {
        int month, day;
        bool professional, review, contracts;
    };
    // Traced: for a professional club 8 January is both weeks, 2 June a contract week only and 14
    // April a review only; on 10 June only the non-professional club reviews, and 7 October is
    // neither.
    const Case cases[] = {
        {1, 8, true, true, true},      {1, 1, true, false, false},   {1, 15, true, false, false},
        {4, 14, true, true, false},    {7, 8, true, true, false},    {10, 7, true, false, false},
        {6, 10, true, false, false},   {6, 10, false, true, false},  {12, 9, false, true, false},
        {12, 9, true, false, false},   {6, 2, true, false, true},    {6, 9, false, true, false},
        {3, 10, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << (c.professional ? " professional" : ""));
        const WeeklyCheckDays days = GetWeeklyCheckDays(Date(2005, c.month, c.day), c.professional);
        EXPECT_EQ(days.review, c.review);
        EXPECT_EQ(days.contracts, c.contracts);
    }
}

using SquadReviewTest = ComputerClubTest;

TEST_F(SquadReviewTest, EqualCostPerValueListsNobody) {
    SignEvenSquad();
    ReviewSquad(Context());
    for (const auto& player : Club().squad)
        EXPECT_FALSE(player->IsOnTransferList(false));
}

TEST_F(SquadReviewTest, ListsThePlayerWhoCostsTooMuch) {
    SignEvenSquad();
    CPlayer& expensive = *Club().squad[6];
    // Forty times the usual salary puts this one player's cost out of line with the otherwise even
    // squad.
    expensive.SetSalary(40 * kSalary);
    ReviewSquad(Context());
    for (const auto& player : Club().squad)
        EXPECT_EQ(player->IsOnTransferList(false), player.get() == &expensive);
    EXPECT_TRUE(expensive.IsOnTransferList(true)) << "the club's own listing";
}

TEST_F(SquadReviewTest, LoneGoalkeeperIsNeverListed) {
    // He is the only player at position 0 while every other position has four cheaper players, so
    // despite forty times the usual salary he stays off the list.
    CPlayer& keeper = Sign(Club(), 0, 8);
    keeper.SetSalary(40 * kSalary);
    for (int p = 1; p < kPositionCount; ++p)
        for (int i = 0; i < 4; ++i)
            Sign(Club(), p, 3);
    ReviewSquad(Context());
    EXPECT_FALSE(keeper.IsOnTransferList(false));
}

using ContractRenewalTest = ComputerClubTest;

TEST_F(ContractRenewalTest, ClubOptionOrNewDemand) {
    // The expected outcome is worked out from the same inflation and match-day count that the
    // player's satisfaction and demand methods take.
    const int permille = g_manager.GetInflationPermille();
    const int matchDays = League().GetMatchDayCount(true, true, true);
    // A player paid next to nothing is held to the option; one paid a
    // fortune is content and is asked what he wants.
    for (uint32_t salary : {100u, 2000000u}) {
        SCOPED_TRACE(salary);
        Club().squad.clear();
        // Both lists are cleared so the second pass starts without the first pass's transfer
        // entry.
        nation.listedPlayers.clear();
        nation.transferEntries.clear();
        SignEvenSquad();
        CPlayer& player = *Club().squad[7];
        PlayerContract contract = player.GetContract();
        contract.salary = salary;
        contract.years = 1;
        contract.clubOption = true;
        player.SetContract(contract);
        ASSERT_TRUE(nation.AddToTransferList(&player, 0, false, false, true));
        const bool content = player.GetContractSatisfaction(true, 1, matchDays, permille) >= 100;
        // So a salary of 100 gives a discontented player and 2000000 a content one.
        ASSERT_EQ(content, salary > kSalary);
        const ContractDemand demand = player.ComputeContractDemand(true, 1, matchDays, permille);
        ASSERT_GT(Club().RateSquadPlayers(League())[7], 800);

        RenewContracts(Context());

        // Traced: a content player gets his demand rounded down to hundreds, say 123456 to 123400,
        // and his demanded years plus one; the other keeps his salary and goes from one year to
        // two.
        EXPECT_EQ(player.GetSalary(), content ? demand.salary / 100 * 100 : salary);
        EXPECT_EQ(player.contractYears, (content ? demand.years : 1) + 1);
        EXPECT_EQ(player.HasExtensionOption(false), content);
        EXPECT_FALSE(player.IsOnTransferList(false));
        EXPECT_EQ(Club().squad[8]->contractYears, 3) << "a long contract is left alone";
    }
}

using ShortSquadSummerTest = ComputerClubTest;

// A club that lost players at the season's end and whose board changes the
// coach every week of July still fills its match sheet in the fourth week:
// the new coach does not restart the count of short weeks.
TEST_F(ShortSquadSummerTest, CoachChangesKeepTheShortWeeks) {
    // Eight players stay below the match sheet size; each July week the club's confidence is
    // zeroed and its coach removed before CheckWeekly runs, and by the 23rd the squad reaches the
    // sheet.
    for (int i = 0; i < 8; ++i)
        Sign(Club(), i % kPositionCount, 6);
    const size_t sheet = League().playersPerMatch;
    ASSERT_LT(Club().squad.size(), sheet);
    for (int day : {2, 9, 16, 23}) {
        SCOPED_TRACE(day);
        g_gameDate = Date(2007, 7, day);
        Club().clubConfidence = 0;
        Club().coachSurname.clear();
        Club().account.CheckWeekly(nation, League(), Club());
        EXPECT_FALSE(Club().coachSurname.empty()) << "the board took a new coach";
    }
    EXPECT_EQ(Club().squad.size(), sheet);
}

}  // namespace weekly_club_check_test

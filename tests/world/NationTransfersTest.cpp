/*
 * Exercises a nation's transfer list, transfer talks, completed sales and loans, and agreed
 * transfers, all in a generated sample world. Each test starts from the same seller, buyer and
 * player in the top league of the second nation of the first continent. The player has cleared
 * traits, a three-year professional contract and a random generator seeded to 7. Tests set
 * g_gameDate themselves, because listing, loans and sales behave differently by date. TearDown
 * clears the manager's world pointer and history so these globals do not reach later tests.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/TransferMarket.h"
#include "world/World.h"

namespace nation_transfers_test {

class NationTransfersTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        nation = world->continents[0]->nations[1].get();
        seller = nation->leagues[0]->clubs[2].get();
        buyer = nation->leagues[0]->clubs[3].get();
        player = seller->squad[5].get();
        // Clearing the traits means HasChangedTeam reflects only the transfers made in the test.
        player->styleTraits = 0;
        player->contractFlags = CPlayer::kProfessional;
        player->contractYears = 3;
        // A fixed seed makes the contract draws repeat from run to run.
        SeedRandom(7);
    }
    void TearDown() override {
        g_manager.world = nullptr;
        g_manager.history.Reset();
    }

    std::unique_ptr<CWorld> world;
    CNation* nation = nullptr;
    CTeam* seller = nullptr;
    CTeam* buyer = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(NationTransfersTest, LoansCloseWithTheWindowAndShortContractsGoFree) {
    g_gameDate = Date(2005, 1, 15);
    // A loan listing fails on 15 January and succeeds on the 14th, so the loan window has closed
    // by the 15th.
    EXPECT_FALSE(nation->AddToTransferList(player, 50000, true, false, false));
    g_gameDate = Date(2005, 1, 14);
    ASSERT_TRUE(nation->AddToTransferList(player, 50000, true, false, true));
    TransferEntry entry;
    ASSERT_TRUE(nation->GetTransferEntryOfPlayer(player, entry));
    EXPECT_TRUE(entry.loan);
    EXPECT_EQ(entry.leagueByte, 0);
    EXPECT_TRUE(player->IsOnTransferList(true));
    EXPECT_FALSE(nation->AddToTransferList(player, 50000, false, false, false)) << "already listed";

    ASSERT_TRUE(nation->RemoveFromTransferList(player));
    EXPECT_FALSE(player->IsOnTransferList(false));
    g_gameDate = Date(2005, 2, 10);
    // A player with one contract year left becomes a free transfer when listed in February.
    player->contractYears = 1;
    ASSERT_TRUE(nation->AddToTransferList(player, 50000, false, false, false));
    ASSERT_TRUE(nation->GetTransferEntryOfPlayer(player, entry));
    EXPECT_TRUE(entry.free);
    EXPECT_FALSE(nation->WithdrawFromTransferList(player)) << "a free transfer stays listed in the window";
}

TEST_F(NationTransfersTest, RenewedTalksKeepTheirDayAndTakeTheNewClub) {
    g_gameDate = Date(2004, 9, 6);
    CTeam* other = nation->leagues[0]->clubs[4].get();
    for (const auto& league : nation->leagues)
        league->division = 1;  // professional top division: every player talks
    ASSERT_TRUE(nation->OpenTransferTalks(player, buyer, 3, true));
    // A second club taking up talks does not add an entry: the player keeps one talk, and his list
    // entry keeps the first offset of 3, not 5.
    ASSERT_TRUE(nation->OpenTransferTalks(player, other, 5, true));
    TransferEntry entry;
    ASSERT_TRUE(nation->GetTransferEntryOfPlayer(player, entry));
    EXPECT_EQ(entry.talksOffset, 3);
    ASSERT_EQ(std::count_if(nation->transferTalks.begin(), nation->transferTalks.end(),
                            [&](const TransferPair& t) { return t.player == player; }),
              1);
    EXPECT_TRUE(nation->HasTransferTalks(player));
    EXPECT_FALSE(nation->WithdrawFromTransferList(player)) << "talks are under way";
    // Once talks are under way, opening them again with the first buyer is refused.
    EXPECT_FALSE(nation->OpenTransferTalks(player, buyer, 6, true));
}

TEST_F(NationTransfersTest, SaleEntersTheHistorysTransferFees) {
    g_manager.history.Reset();
    ASSERT_TRUE(nation->CompleteTransfer(player, seller, buyer, nation->leagues[0].get(), false, false, 750000));
    // Record 0 of the transfer fees holds this sale: the player's display name, the buyer's name
    // and the fee.
    const CHistory::RecordEntry top = g_manager.history.EntryAt(CHistory::kTransferFees, 0);
    EXPECT_EQ(top.name, player->GetDisplayName(false));
    EXPECT_EQ(top.text, buyer->name);
    EXPECT_EQ(top.value, 750000u);
}

TEST_F(NationTransfersTest, SaleInMarchWaitsForTheSeasonChange) {
    g_gameDate = Date(2005, 3, 20);
    // In March the player stays in the seller's squad. The deal is held as agreed, with its terms,
    // until CarryOutAgreedTransfers moves him.
    ASSERT_TRUE(nation->CompleteTransfer(player, seller, buyer, nation->leagues[0].get(), true, true, 0));
    size_t index = 0;
    EXPECT_TRUE(seller->FindPlayer(player, index));
    EXPECT_TRUE(nation->IsTransferAgreed(player));
    EXPECT_TRUE(player->HasChangedTeam());
    std::vector<CPlayer*> coming;
    EXPECT_TRUE(world->GetAgreedTransfersToTeam(buyer, coming));
    EXPECT_NE(std::find(coming.begin(), coming.end(), player), coming.end());
    PlayerContract terms;
    ASSERT_TRUE(nation->GetAgreedTransferTerms(player, terms));

    nation->CarryOutAgreedTransfers(*world);
    EXPECT_TRUE(buyer->FindPlayer(player, index));
    EXPECT_FALSE(seller->FindPlayer(player, index));
    // Carrying out the deal gives one more year than the agreed terms; for example, terms of 2
    // years leave 3.
    EXPECT_EQ(player->contractYears, terms.years + 1);
    EXPECT_FALSE(player->HasChangedTeam());
    EXPECT_TRUE(nation->agreedTransfers.empty());
    // The agreements and their terms are emptied together.
    EXPECT_TRUE(nation->agreedTransferTerms.empty());
}

TEST_F(NationTransfersTest, LoanedPlayerReturnsToHisClubAtTheSeasonChange) {
    g_gameDate = Date(2004, 8, 20);
    CNation* buyerNation = world->continents[1]->nations[0].get();
    CTeam* foreignBuyer = buyerNation->leagues[0]->clubs[0].get();
    ASSERT_TRUE(nation->AddToTransferList(player, 0, true, false, false));
    // A loan to a club in another continent moves the player at once, and the buyer's nation
    // records the seller as the club he returns to.
    ASSERT_TRUE(nation->CompleteTransfer(player, seller, foreignBuyer, buyerNation->leagues[0].get(), true, true, 0));
    size_t index = 0;
    EXPECT_TRUE(foreignBuyer->FindPlayer(player, index));
    CTeam* returnsTo = nullptr;
    ASSERT_TRUE(buyerNation->GetAgreedTransferTeam(player, returnsTo));
    EXPECT_EQ(returnsTo, seller);
    EXPECT_EQ(player->contractYears, 1);

    // The buyer nation's agreed transfers hold the return, so carrying them out sends him back to
    // the seller.
    buyerNation->CarryOutAgreedTransfers(*world);
    EXPECT_TRUE(seller->FindPlayer(player, index));
}

// A loan's contract is drawn as a sale's and differs from it only in its
// one year: a fixed fee (worth one year of his contract), the wage cut that
// comes with it and the options stay.
TEST_F(NationTransfersTest, ALoansContractDiffersFromASalesOnlyInItsYear) {
    g_gameDate = Date(2004, 8, 20);
    int fees = 0;
    int options = 0;
    // For each of 40 seeds, a sale and a loan are compared after identical starts.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const auto contractAfter = [&](bool loan) {
            // Re-running SetUp rebuilds the world, so the sale and the loan begin from the same
            // state and the same random sequence.
            SetUp();
            SeedRandom(seed);
            EXPECT_TRUE(nation->AddToTransferList(player, 0, loan, false, false));
            EXPECT_TRUE(nation->CompleteTransfer(player, seller, buyer, nation->leagues[0].get(), true, true, 0));
            return player->GetContract();
        };
        const PlayerContract sale = contractAfter(false);
        const PlayerContract loan = contractAfter(true);
        EXPECT_EQ(loan.years, 1);
        EXPECT_EQ(loan.salary, sale.salary);
        EXPECT_EQ(loan.bonus, sale.bonus);
        // Only whether a fixed fee exists is compared, because the loan's fee is worth one
        // contract year and its amount can differ.
        EXPECT_EQ(loan.fixedFee != 0, sale.fixedFee != 0);
        EXPECT_EQ(loan.clubOption, sale.clubOption);
        EXPECT_EQ(loan.playerOption, sale.playerOption);
        EXPECT_EQ(loan.clause, sale.clause);
        fees += loan.fixedFee != 0;
        options += loan.clubOption || loan.playerOption;
    }
    // Across the seeds, at least one loan drew a fee and at least one drew an option, so the
    // equalities above were not all checks on zeros.
    EXPECT_GT(fees, 0) << "a loan may ask a fixed fee";
    EXPECT_GT(options, 0) << "a loan may carry an option";
}

TEST_F(NationTransfersTest, DroppedTeamLeavesNoDealBehind) {
    g_gameDate = Date(2004, 8, 20);
    CPlayer* buyersPlayer = buyer->squad[0].get();
    buyersPlayer->styleTraits = 0;
    ASSERT_TRUE(nation->AddToTransferList(buyersPlayer, 0, false, false, false));
    // The talk, the agreement and its terms are pushed directly, so DropTeamFromTransferDeals has
    // one of each to remove.
    nation->transferTalks.push_back({player, buyer});
    nation->agreedTransfers.push_back({seller->squad[6].get(), buyer});
    nation->SetAgreedTransferTerms(seller->squad[6].get(), PlayerContract{});
    world->DropTeamFromTransferDeals(buyer);
    for (const TransferPair& t : nation->transferTalks)
        EXPECT_NE(t.club, buyer);
    for (const TransferPair& a : nation->agreedTransfers)
        EXPECT_NE(a.club, buyer);
    EXPECT_FALSE(buyersPlayer->IsOnTransferList(false));
    // The terms are kept as two entries per agreement, so they must shrink in step with the
    // dropped agreements.
    EXPECT_EQ(nation->agreedTransferTerms.size(), nation->agreedTransfers.size() * 2);
}

}  // namespace nation_transfers_test

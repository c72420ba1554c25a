#include <gtest/gtest.h>

#include <array>

#include "finance/ComputerClub.h"
#include "tests/finance/BigArena.h"
#include "tests/finance/ComputerClubFixture.h"
#include "tests/finance/ForecastTuning.h"
#include "world/League.h"

namespace review_finances_test {

// A club of an even squad whose arena already holds more than its crowds
// want and whose score board is at its top, so that a budget goes to the
// youth and amateur teams alone.
class ReviewFinancesTest : public ComputerClubTest {
protected:
    void SetUp() override {
        ComputerClubTest::SetUp();
        SignEvenSquad();
        const auto wanted = static_cast<uint32_t>(Club().GetSpectatorDemand(League().division) * 5 / 4 + 1);
        EnlargeArena(Club().arena, wanted, kStandingLarge);
        ASSERT_GE(Club().arena.GetCapacity(), wanted);
        Club().arena.SetScoreBoard(CArena::kMaxScoreBoard);
    }
};

// From a forecast of 100 on the club spends seven eighths of its net assets
// (and of the surplus it expects, none at 100). A subsidy is paid only when
// it is below what is left of that budget.
TEST_F(ReviewFinancesTest, SpendsOnYouthAndAmateursFromBreakEvenOn) {
    const struct {
        uint32_t health;
        int64_t netAssets;
        int32_t tickets;
        uint32_t youth, amateurs;
    } cases[] = {
        {99, 800000, 0, 0, 0},    {100, 800000, 0, 28000, 19200}, {100, 8000, 0, 280, 192},
        {100, 8000, 1300, 6780, 0}, {100, 8000, 1400, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.netAssets << " " << c.tickets);
        Club().account.Reset();
        Club().account.SellSeasonTickets(c.tickets, League().GetHomeMatchCount());
        SetForecast(League(), Club(), c.health, c.netAssets);
        ASSERT_EQ(Club().account.CalcHealthForecast(League(), Club()), c.health);

        ReviewFinances(Context(), ReviewSquad(Context()));

        EXPECT_EQ(Club().account.GetFigure(kCostYouthTeam), c.youth);
        EXPECT_EQ(Club().account.GetFigure(kCostAmateurTeam), c.amateurs);
        EXPECT_EQ(Club().account.GetFigure(kCostStadium), 0u);
    }
}

// Short of money the club lists, dearest for his worth first, a player
// whose position keeps another one; players already on their way out count
// as gone.
TEST_F(ReviewFinancesTest, SavesBySellingTheDearestPlayerWhosePositionKeepsAnother) {
    for (bool partnerLent : {false, true}) {
        SCOPED_TRACE(partnerLent);
        Club().squad.clear();
        nation.listedPlayers.clear();
        nation.transferEntries.clear();
        Club().account.Reset();
        Sign(Club(), 0, 8);  // the only goalkeeper
        for (int p = 1; p < kPositionCount; ++p)
            for (int i = 0; i < 2; ++i)
                Sign(Club(), p, 8);
        SquadValuation valuation;
        for (const auto& player : Club().squad) {
            valuation.seasonCost.push_back(GetSeasonCost(*player, GetSeasonMatchDays(League())));
            valuation.costPerValue.push_back(100);
            ++valuation.count[SquadPosition(*player)];
        }
        valuation.costPerValue[0] = 900;  // the goalkeeper
        valuation.costPerValue[1] = 800;  // a right wing
        valuation.costPerValue[3] = 700;  // a right back
        // Either sale covers the shortfall by itself.
        valuation.seasonCost[1] = valuation.seasonCost[3] = 100000000;
        CPlayer& partner = *Club().squad[2];
        if (partnerLent) {
            ASSERT_TRUE(nation.AddToTransferList(&partner, 0, true, false, true));
        }
        SetForecast(League(), Club(), 90, 0);

        ReviewFinances(Context(), valuation);

        const CPlayer* sold = Club().squad[partnerLent ? 3 : 1].get();
        for (const auto& player : Club().squad) {
            SCOPED_TRACE(player->GetPosition());
            const bool listed = player.get() == sold || (player.get() == &partner && partnerLent);
            EXPECT_EQ(player->IsOnTransferList(true), listed);
        }
        TransferEntry entry;
        ASSERT_TRUE(nation.GetTransferEntryOfPlayer(sold, entry));
        EXPECT_EQ(entry.price, 0u);
        EXPECT_FALSE(entry.loan);
    }
}

// Every player the saving walk tries lowers his position's count, also one
// who cannot be listed (he changed team this season): of three right wings
// the club puts up for sale no more than two tries allow.
TEST_F(ReviewFinancesTest, APlayerWhoCannotBeListedStillUsesUpHisPlace) {
    struct Case {
        bool firstChangedTeam;
        std::array<bool, 3> listed;  // the right wings, dearest first
    };
    const Case cases[] = {{false, {true, true, false}}, {true, {false, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstChangedTeam);
        Club().squad.clear();
        nation.listedPlayers.clear();
        nation.transferEntries.clear();
        Club().account.Reset();
        Sign(Club(), 0, 8);
        for (int i = 0; i < 3; ++i)
            Sign(Club(), 1, 1);
        for (int p = 2; p < kPositionCount; ++p)
            Sign(Club(), p, 8);
        if (c.firstChangedTeam)
            Club().squad[1]->styleTraits |= CPlayer::kChangedTeam;
        SquadValuation valuation;
        for (const auto& player : Club().squad) {
            valuation.seasonCost.push_back(0);
            valuation.costPerValue.push_back(100);
            ++valuation.count[SquadPosition(*player)];
        }
        valuation.costPerValue[1] = 900;
        valuation.costPerValue[2] = 800;
        valuation.costPerValue[3] = 700;
        SetForecast(League(), Club(), 10, 0);

        ReviewFinances(Context(), valuation);

        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Club().squad[1 + i]->IsOnTransferList(true), c.listed[i]) << i;
    }
}

}  // namespace review_finances_test

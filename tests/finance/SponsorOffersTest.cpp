#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "finance/IncomeFormulae.h"
#include "finance/SponsorOffers.h"
#include "platform/Random.h"
#include "tests/finance/BigArena.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Sponsor.h"
#include "world/Team.h"

namespace sponsor_offers_test {

enum Field : size_t { kAmount, kTargetBonus, kContinental, kNational, kTerm, kTarget, kFlagA, kFlagB, kFlagC };

// Neighbouring seeds start the generator with neighbouring first draws.
uint32_t Spread(uint32_t seed) { return seed * 2654435761u; }

// A second-division club of eight with a crowd of its own and a nation
// whose pool holds `sponsors` sponsors of every level.
struct SponsorOffersTest : testing::Test {
    CLeague league;
    CNation nation;

    void SetUp() override {
        for (int i = 0; i < 8; ++i) {
            auto club = std::make_unique<CTeam>();
            club->flags = kTeamActiveLeague;
            league.clubs.push_back(std::move(club));
        }
        league.division = 2;
        league.ValidateSettings();
        Club().fanAmount = 9;
        Club().fansAndFinance = 5 << 4;
        EnlargeArena(Club().arena, 2000, kSeatsLarge);
    }
    void TearDown() override { ResetRandom(); }

    CTeam& Club() { return *league.clubs[0]; }
    void FillPool(int sponsors) {
        nation.sponsors.clear();
        for (int i = 0; i < sponsors; ++i) {
            auto s = std::make_unique<CSponsor>();
            s->name = "Sponsor " + std::to_string(i);
            s->financialSituation = static_cast<uint8_t>(i % 8);
            nation.sponsors.push_back(std::move(s));
        }
    }
    // What the sponsors offer before the term's discount.
    uint32_t BaseSum() {
        const int level = league.division;
        return static_cast<uint32_t>(
            uint64_t{AdjustAmountByLevel(CalcMainSponsorSum(Club().GetSpectatorDemand(level),
                                                            Club().GetFinancialEnvironment(), level,
                                                            league.GetTablePosition(&Club()), league.GetTeamCount()),
                                         level, league.IsProfessional())} *
            9 / 10);
    }
};

// Over many draws every offer keeps to the sponsors' rules: how much each
// field matters to them, a term of one to three years that costs six
// percent a year beyond the first, a bonus share of five to fifteen
// percent, amounts in the units the contract keeps, different sponsors.
TEST_F(SponsorOffersTest, MainSponsorOffersKeepToTheirRules) {
    FillPool(24);
    const int64_t base = BaseSum();
    ASSERT_GT(base, 10000);
    std::set<size_t> counts;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(Spread(seed));
        const std::vector<SponsorOffer> offers = MakeMainSponsorOffers(Club(), league, nation, 0);
        counts.insert(offers.size());
        std::set<int> sponsors;
        for (const SponsorOffer& o : offers) {
            SCOPED_TRACE(seed);
            sponsors.insert(o.sponsorIndex);
            EXPECT_EQ(o.name, nation.sponsors[static_cast<size_t>(o.sponsorIndex)]->name);
            const ContractFields& w = o.interest;
            EXPECT_GE(w[kAmount], 400);
            EXPECT_LT(w[kAmount], 600);
            EXPECT_GE(w[kTargetBonus], 100);
            EXPECT_LT(w[kTargetBonus], 100 + 850 - w[kAmount]);
            EXPECT_EQ(w[kContinental], (1000 - w[kAmount] - w[kTargetBonus]) / 2);
            EXPECT_EQ(w[kNational], w[kContinental]);
            EXPECT_EQ(w[kTerm], 2 * 8);
            EXPECT_EQ(w[kFlagA], 2 * 5);
            EXPECT_EQ(w[kFlagB], 2 * 5);
            EXPECT_EQ(w[kTarget] + w[kFlagC], 0);

            const ContractFields& t = o.terms;
            ASSERT_GE(t[kTerm], 1);
            ASSERT_LE(t[kTerm], 3);
            const int64_t worth = base - (t[kTerm] - 1) * base * 6 / 100;
            const int64_t yearly = int64_t{t[kAmount]} + t[kTargetBonus];
            EXPECT_LE(yearly, worth);
            EXPECT_GT(yearly, worth - 110);
            EXPECT_GE(t[kTargetBonus], worth * 5 / 100 - 10);
            EXPECT_LE(t[kTargetBonus], worth * 15 / 100);
            EXPECT_EQ(t[kAmount] % 100, 0);
            EXPECT_EQ(t[kContinental] % 100, 0);
            EXPECT_EQ(t[kTargetBonus] % 10, 0);
            EXPECT_EQ(t[kNational] % 10, 0);
            EXPECT_LE(t[kContinental], worth * 25 / 1000);
            EXPECT_LE(t[kNational], worth * 16 / 1000);
            EXPECT_EQ(t[kFlagC], 0);
        }
        EXPECT_EQ(sponsors.size(), offers.size()) << seed;
    }
    // A sponsor drawn twice leaves fewer.
    EXPECT_EQ(counts.count(3), 1u);
    EXPECT_EQ(*counts.rbegin(), 3u);
}

// A sponsor drawn a second time ends the offers: a pool of one gives one,
// a pool of two at most two, an empty pool none.
TEST_F(SponsorOffersTest, ASponsorDrawnTwiceEndsTheOffers) {
    struct Case {
        int poolSize;
        size_t most;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
        FillPool(c.poolSize);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(Spread(seed));
            const std::vector<SponsorOffer> offers = MakeMainSponsorOffers(Club(), league, nation, 0);
            EXPECT_LE(offers.size(), c.most) << c.poolSize << " " << seed;
            if (c.poolSize == 1) {
                EXPECT_EQ(offers.size(), 1u);
            }
            if (offers.size() == 2) {
                EXPECT_NE(offers[0].sponsorIndex, offers[1].sponsorIndex);
            }
        }
    }
}

// The target is the demand's share, no more than a tenth of the arena in
// hundreds, raised to what the club draws, and never beyond the byte that
// keeps it.
TEST_F(SponsorOffersTest, TheAttendanceTargetFollowsArenaAndCrowd) {
    FillPool(1);
    const int demand = Club().GetSpectatorDemand(league.division);
    const int64_t capped = std::min<int64_t>(demand / 130, Club().arena.GetCapacity() / 10);
    struct Case {
        int32_t homeAverage;
        int64_t least;
        int64_t most;
    };
    const Case cases[] = {
        {0, std::min<int64_t>(demand / 150, capped), capped},
        {25000, 25000 / 110, 25000 / 110},
        {900000, 255, 255},
    };
    for (const Case& c : cases) {
        SeedRandom(3);
        const std::vector<SponsorOffer> offers = MakeMainSponsorOffers(Club(), league, nation, c.homeAverage);
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_GE(offers[0].terms[kTarget], c.least) << c.homeAverage;
        EXPECT_LE(offers[0].terms[kTarget], c.most) << c.homeAverage;
    }
}

// Two agencies offer 80 to 99 percent of the arena's worth for a year, or
// nine tenths of that a year for two.
TEST_F(SponsorOffersTest, ArenaSponsorOffersWeighOnlySumAndTerm) {
    const int level = league.division;
    const int64_t worth = AdjustAmountByLevel(
        CalcArenaSponsorSum(Club().GetSpectatorDemand(level), Club().arena.GetCapacity(),
                            Club().arena.GetScoreBoard(), level, league.GetTablePosition(&Club()),
                            league.GetTeamCount()),
        level, league.IsProfessional());
    ASSERT_GT(worth, 1000);
    std::set<int32_t> terms;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(Spread(seed));
        const std::vector<SponsorOffer> offers = MakeArenaSponsorOffers(Club(), league);
        ASSERT_EQ(offers.size(), 2u);
        for (size_t i = 0; i < offers.size(); ++i) {
            const SponsorOffer& o = offers[i];
            EXPECT_EQ(o.name, std::to_string(i + 1) + ". offer");
            EXPECT_EQ(o.interest[kAmount], 1000);
            EXPECT_GE(o.interest[kTerm], 5);
            EXPECT_LE(o.interest[kTerm], 8);
            terms.insert(o.terms[kTerm]);
            const int64_t share = o.terms[kTerm] == 2 ? worth * 9 / 10 : worth;
            EXPECT_GE(o.terms[kAmount], share * 80 / 100 - 100) << seed;
            EXPECT_LE(o.terms[kAmount], share * 99 / 100) << seed;
            EXPECT_EQ(o.terms[kAmount] % 100, 0);
            int32_t others = 0;
            for (size_t f = 0; f < kContractFieldCount; ++f)
                if (f != kAmount && f != kTerm)
                    others += o.terms[f] + o.interest[f];
            EXPECT_EQ(others, 0);
        }
    }
    EXPECT_EQ(terms, (std::set<int32_t>{1, 2}));
}

TEST_F(SponsorOffersTest, FieldsAndContractsConvertBothWays) {
    ContractRecord c;
    c.amount = 250000;
    c.targetBonus = 12340;
    c.continentalOrTitleBonus = 4500;
    c.nationalCupOrPointBonus = 990;
    c.term = 3;
    c.target = 42;
    c.secondFlag = true;
    const ContractFields f = FieldsOfContract(c);
    EXPECT_EQ(f, (ContractFields{250000, 12340, 4500, 990, 3, 42, 0, 1, 0}));
    const ContractRecord back = ContractOfFields(f);
    EXPECT_EQ(FieldsOfContract(back), f);
    EXPECT_EQ(ContractOfFields(ContractFields{-5, 0, 0, 0, -1, 0, 7, 0, 0}).amount, 0u);
    EXPECT_TRUE(ContractOfFields(ContractFields{0, 0, 0, 0, 0, 0, 7, 0, 0}).firstFlag);
}

}  // namespace sponsor_offers_test

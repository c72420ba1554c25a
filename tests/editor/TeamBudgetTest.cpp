#include <gtest/gtest.h>

#include <memory>

#include "editor/TeamBudget.h"
#include "finance/IncomeFormulae.h"
#include "tests/finance/BigArena.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"

namespace team_budget_test {

// The share of the crowd that buys season tickets: fans below "fantastic
// fandom" take 60, 65, ... per mille off, and a frustrated crowd's share
// does not fall below 0.
TEST(TeamBudget, SeasonTicketShareFallsWithTheFansAndTheMood) {
    struct Case {
        int fans;
        int mood;
        int permille;
    };
    const Case cases[] = {
        {6, kMoodNormal, 550},      {5, kMoodNormal, 490},    {0, kMoodNormal, 115},
        {6, kMoodEuphorical, 600},  {6, kMoodFaithful, 595},  {6, kMoodFrustrated, 400},
        {0, kMoodFrustrated, 0},    {3, kMoodFrustrated, 205},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeasonTicketPermille(c.fans, c.mood), c.permille) << "fans " << c.fans << " mood " << c.mood;
}

// "fantastic fandom" draws the full crowd of the level; "no fans" divides
// it six times.
TEST(TeamBudget, FullFansSkipTheSpectatorDivisions) {
    EXPECT_EQ(CalcSpectatorDemand(1, 6), 7000);
    EXPECT_EQ(CalcSpectatorDemand(1, 0), 614);
    EXPECT_EQ(CalcSeasonSpectators(1, 6), 7700);
    EXPECT_EQ(CalcSeasonSpectators(3, 6), CalcSpectatorDemand(3, 6) * 11 / 10 * 11 / 10);
}

// A club of a league with one other club; its arena and squad as a case
// wants them.
struct LeagueClub {
    CLeague league;
    CTeam* club = nullptr;

    LeagueClub(int level, bool professional) {
        league.division = static_cast<uint8_t>(level);
        league.flags = professional ? kLeagueProfessional : 0;
        for (int i = 0; i < 2; ++i)
            league.clubs.push_back(std::make_unique<CTeam>());
        club = league.clubs[0].get();
    }

    void CloseArena() {
        for (size_t i = 0; i < club->arena.GetBlockKinds().size(); ++i)
            club->arena.SetBlockState(i, kBlockClosed);
    }

    void AddStars(int count) {
        for (int i = 0; i < count; ++i) {
            auto star = std::make_unique<CPlayer>();
            star->strengthTalent = 15 << 4 | 3;
            star->contractFlags = CPlayer::kProfessional;
            club->AddPlayer(std::move(star));
        }
    }
};

// A club that takes in nothing is reckoned with 100 euros, and costs beyond
// twice its budget give the worst expectation; an empty squad in a full
// top-league arena leaves most of the budget as profit.
TEST(TeamBudget, TheBudgetHasAFloorAndTheProfitABottom) {
    LeagueClub poor(30, false);
    poor.CloseArena();
    const BudgetEstimate floor = EstimateTeamBudget(*poor.club, poor.league, {0, 0, 0, 1, 1});
    EXPECT_EQ(floor.budget, 100);
    EXPECT_EQ(floor.profit, -100);

    LeagueClub top(1, true);
    EnlargeArena(top.club->arena, 8000, 1);
    const BudgetEstimate rich = EstimateTeamBudget(*top.club, top.league, {6, kMoodNormal, 7, 10, 10});
    EXPECT_GT(rich.budget, 1000000);
    EXPECT_GT(rich.profit, 50);
    EXPECT_LT(rich.profit, 100);

    top.AddStars(20);
    const BudgetEstimate overspent = EstimateTeamBudget(*top.club, top.league, {6, kMoodNormal, 7, 10, 10});
    EXPECT_EQ(overspent.budget, rich.budget) << "the squad costs, it brings nothing in";
    EXPECT_EQ(overspent.profit, -100);
}

// The editor's choices count, not the club's stored values: more fans and
// a richer environment raise the estimate.
TEST(TeamBudget, FollowsTheEditorsChoices) {
    LeagueClub top(1, true);
    EnlargeArena(top.club->arena, 8000, 1);
    top.club->fanAmount = 0x00;
    const BudgetInputs stored = BudgetInputsOf(*top.club);
    EXPECT_EQ(stored.fanAmount, 0);
    BudgetInputs more = stored;
    more.fanAmount = 6;
    BudgetInputs richer = stored;
    richer.financialEnvironment = 7;
    const int32_t base = EstimateTeamBudget(*top.club, top.league, stored).budget;
    EXPECT_GT(EstimateTeamBudget(*top.club, top.league, more).budget, base);
    EXPECT_GT(EstimateTeamBudget(*top.club, top.league, richer).budget, base);
    EXPECT_EQ(top.club->GetFanAmount(), 0) << "the club keeps its own fans";
}

}  // namespace team_budget_test

/*
 * Tests EvaluateSquad on a club of the sample world and the two breakdowns built on its result.
 * EvaluateSquad gives each player points (his wage demand / 100), a rating and a cost per point
 * weighed by his expected matches, orders the listed players cheapest per point first and sums the
 * season's figures. BreakDownBenefit turns a player and those figures into nine labelled lines:
 * 1000 as the normal condition, seven adjustments, and a total clamped to 0..1500. BreakDownPoints
 * explains the points: a base from contract, talent, league level and price rise, percentage lines
 * for traits, left hand, skills and second position, and a last line copied from the evaluation.
 * The breakdown tests fill a SquadEvaluation by hand, so they need no world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "squad/EvaluationBreakdown.h"
#include "squad/SquadEvaluation.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace squad_evaluation_test {

// Passed to both PointsOf and EvaluateSquad so that the expected points and the evaluated points
// agree; with 0 there is no price rise.
constexpr int kInflation = 0;

// The first club of the sample world's first league, on the first day of
// its first season: the players' ages count from it.
class SquadEvaluationTest : public ::testing::Test {
protected:
    // Ages count from g_gameDate, so it is set to the first Monday of the sample world's first
    // season before any player is evaluated.
    void SetUp() override {
        world = MakeSampleWorld();
        league = world->continents[0]->nations[0]->leagues[0].get();
        club = league->clubs[0].get();
        g_gameDate = FirstMondayOfSeason(world->startYear);
    }
    void TearDown() override {
        // The world belongs to the fixture's unique_ptr and is destroyed with it, so the global
        // manager is left with no world pointer.
        g_manager.world = nullptr;
        g_gameDate = savedDate_;
    }

    // Initialised when the fixture is constructed, before SetUp changes the date, so TearDown
    // restores the date that held before the test.
    Date savedDate_ = g_gameDate;
    std::unique_ptr<CWorld> world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

uint32_t PointsOf(const CPlayer& p, int level) {
    // Wage demand for the player's own contract kind at the given league level with no price rise,
    // divided by 100; e.points must match this for every player, listed or not.
    return p.GetWageDemand(p.IsProfessional(), level, true, false, kInflation) / 100;
}

// Cheapest first with ties in squad order, players on trial left out, and
// the played match days within the season.
TEST_F(SquadEvaluationTest, TheSquadIsListedCheapestPerPointFirst) {
    // Two trial flags of different kinds guarantee that at least two players are left out of the
    // order.
    club->squad[2]->styleTraits |= CPlayer::kTrialFromYouth;
    club->squad[5]->styleTraits |= CPlayer::kTrialFromAmateurs;
    // A match day far past the season end: matchDaysPlayed is capped at the season's match day
    // count.
    league->currentMatchDay = 200;
    const SquadEvaluation e = EvaluateSquad(*club, *league, kInflation);

    const int n = static_cast<int>(club->squad.size());
    int trial = 0;
    for (int i = 0; i < n; ++i) {
        const CPlayer& p = *club->squad[static_cast<size_t>(i)];
        trial += p.IsOnTrial() ? 1 : 0;
        const bool listed = std::find(e.order.begin(), e.order.end(), i) != e.order.end();
        EXPECT_EQ(listed, !p.IsOnTrial()) << i;
        EXPECT_EQ(e.points[static_cast<size_t>(i)], PointsOf(p, league->division)) << i;
    }
    EXPECT_GE(trial, 2);
    EXPECT_EQ(e.Listed(), n - trial);
    // Order invariant: cost per point never falls, and equal costs keep the smaller squad index
    // first.
    for (size_t k = 1; k < e.order.size(); ++k) {
        const uint32_t before = e.costPerPoint[e.order[k - 1]];
        const uint32_t after = e.costPerPoint[e.order[k]];
        EXPECT_TRUE(before < after || (before == after && e.order[k - 1] < e.order[k])) << k;
    }
    EXPECT_EQ(e.seasonMatchDays, league->GetMatchDayCount(true, true, true));
    EXPECT_EQ(e.matchDaysPlayed, e.seasonMatchDays);
    EXPECT_GE(e.totalMatches, 1);
    EXPECT_GE(e.totalGoals, 1);
}

// Until the fourth match day is played a player is expected in two thirds
// of the season; then as often as he has played so far. A player worth
// less than 1000 points × benefit costs nothing and leads the list.
TEST_F(SquadEvaluationTest, TheCostPerPointWeighsTheExpectedMatches) {
    struct Case {
        const char* what;
        int matchDay;
        int matches;
        // Expected matches as a function of the season's match days: 2 * d / 3 until four days are
        // played, then leagueMatches * d / matchDaysPlayed.
        std::function<uint32_t(int seasonDays)> expected;
    };
    const Case cases[] = {
        {"before the season", 0, 0, [](int d) { return static_cast<uint32_t>(d * 2 / 3); }},
        {"three match days played", 4, 3, [](int d) { return static_cast<uint32_t>(d * 2 / 3); }},
        {"four match days played", 5, 2, [](int d) { return static_cast<uint32_t>(2 * d / 4); }},
        {"ten match days played", 11, 10, [](int d) { return static_cast<uint32_t>(10 * d / 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        league->currentMatchDay = static_cast<uint8_t>(c.matchDay);
        CPlayer& p = *club->squad[0];
        // Clears the trial flag so player 0 is listed and weighed.
        p.styleTraits &= static_cast<uint16_t>(~CPlayer::kOnTrial);
        p.leagueMatches = static_cast<uint8_t>(c.matches);
        p.salaryHundreds = 500;
        p.bonusTens = 30;
        const SquadEvaluation e = EvaluateSquad(*club, *league, kInflation);
        // weight is points × rating / 1000; cost per point is (salaryHundreds × 100 + bonusTens ×
        // 10 × expected matches) / weight, here (50000 + 300 × expected) / weight.
        const uint32_t weight = e.points[0] * e.ratings[0] / 1000;
        ASSERT_GT(weight, 0u);
        EXPECT_EQ(e.costPerPoint[0], (50000 + 300 * c.expected(e.seasonMatchDays)) / weight);
        // matchDaysPlayed is currentMatchDay - 1, never below 0: match day 5 means 4 days played,
        // which switches to the played share, 2 * d / 4.
        EXPECT_EQ(e.matchDaysPlayed, std::max(c.matchDay - 1, 0));
    }
}

TEST_F(SquadEvaluationTest, APlayerWorthLittleCostsNothingAndLeads) {
    league->currentMatchDay = 12;
    CPlayer& cheap = *club->squad.back();
    cheap.styleTraits &= static_cast<uint16_t>(~CPlayer::kOnTrial);
    // Talent, motivation and form at 0 and an age of 28 push points × rating below 1000, so the
    // weight is 0 and his cost is 0 despite a salary of 9000.
    cheap.strengthTalent = 0;
    cheap.motivation = 0;
    cheap.averageForm = 0;
    cheap.birthday = PackDate(Date(g_gameDate.Year() - 28, 1, 1));
    cheap.salaryHundreds = 9000;
    const SquadEvaluation e = EvaluateSquad(*club, *league, kInflation);
    const size_t last = club->squad.size() - 1;
    EXPECT_LT(e.points[last] * e.ratings[last], 1000u);
    EXPECT_EQ(e.costPerPoint[last], 0u);
    ASSERT_FALSE(e.order.empty());
    // A cost of 0 is the least possible, so some zero-cost player heads the order.
    EXPECT_EQ(e.costPerPoint[e.order[0]], 0u);
}

// A centre back of 27 without trend (form 10, no grades yet), talent 3,
// professional, in a squad whose figures the case sets.
CPlayer Steady() {
    CPlayer p;
    p.positions = kCentreBack;
    // The low nibble holds talent 3; the high nibble is 5.
    p.strengthTalent = 5 << 4 | 3;
    p.contractFlags = CPlayer::kProfessional;
    // Form 10 is the neutral value, so the form and trend lines start at 0.
    p.averageForm = 10;
    p.birthday = PackDate(Date(g_gameDate.Year() - 27, 1, 1));
    return p;
}

// Matches with the neutral grade 3.
void FromMatches(CPlayer& p, int matches) {
    p.leagueMatches = static_cast<uint8_t>(matches);
    // With averageGrade 3 the match performance line stays 0.
    p.averageGrade = 3;
}

// A goalkeeper who played his share of the matches at the neutral grade,
// so that every benefit line starts at 0.
CPlayer Keeper() {
    CPlayer p = Steady();
    p.positions = kGoalkeeper;
    // Ten matches out of the ten days that Squad(10) reports played keep the matches line at 0.
    FromMatches(p, 10);
    return p;
}

SquadEvaluation Squad(int played) {
    // Fixed figures: 100 matches, 50 goals, total strength 50, and one player with top strength 5
    // at both goalkeeper and centre back.
    SquadEvaluation e;
    e.matchDaysPlayed = played;
    e.totalMatches = 100;
    e.totalGoals = 50;
    e.totalStrength = 50;
    for (const int position : {kGoalkeeper, kCentreBack}) {
        e.countAtPosition[position] = 1;
        e.maxStrengthAtPosition[position] = 5;
    }
    return e;
}

// Each line of the benefit by itself; the others stay at their neutral 0.
TEST(EvaluationBreakdown, TheBenefitLines) {
    struct Case {
        const char* what;
        int played;
        std::function<void(CPlayer&, SquadEvaluation&)> change;
        int line;
        int value;
        int total;
    };
    // Worked values: 20 of 10 matches is capped at 350 (35 %), and with only 4 days played the
    // line is 0; 10 of the team's 50 goals for a centre back give 204; talent 1 among three
    // goalkeepers topped at 10 gives -450 and a total of 550.
    const Case cases[] = {
        {"motivation", 10, [](CPlayer& p, SquadEvaluation&) { p.motivation = 90; }, 1, -100, 900},
        {"matches, at most 35 %", 10, [](CPlayer& p, SquadEvaluation&) { FromMatches(p, 20); }, 2, 350, 1350},
        {"matches before the fifth match day", 4, [](CPlayer& p, SquadEvaluation&) { FromMatches(p, 20); }, 2, 0,
         1000},
        {"goals", 10, [](CPlayer& p, SquadEvaluation&) {
             p.positions = kCentreBack;
             p.leagueGoals = 10;
         }, 3, 204, 1204},
        {"a goalkeeper's goals stay empty", 10, [](CPlayer& p, SquadEvaluation&) { p.leagueGoals = 10; }, 3, 0,
         1000},
        {"match performance", 10, [](CPlayer& p, SquadEvaluation&) { p.averageGrade = 2; }, 4, 83, 1083},
        {"form", 10, [](CPlayer& p, SquadEvaluation&) { p.averageForm = 14; }, 5, 100, 1100},
        {"a young talent", 10, [](CPlayer& p, SquadEvaluation&) {
             p.birthday = PackDate(Date(g_gameDate.Year() - 20, 1, 1));
             p.contractYears = 2;
         }, 6, (8 - 3) * 4 * 4 * 3 * 2, 1000 + 480},
        {"getting old", 10, [](CPlayer& p, SquadEvaluation&) {
             p.birthday = PackDate(Date(g_gameDate.Year() - 34, 1, 1));
             p.contractYears = 2;
         }, 6, 3 * 3 * 2 * 2 * -2, 1000 - 72},
        {"competition", 10, [](CPlayer& p, SquadEvaluation& e) {
             p.strengthTalent = 5 << 4 | 1;
             e.countAtPosition[kGoalkeeper] = 3;
             e.maxStrengthAtPosition[kGoalkeeper] = 10;
         }, 7, -450, 550},
        {"a negative total is 0", 10, [](CPlayer& p, SquadEvaluation&) {
             p.motivation = 0;
             p.averageForm = 0;
         }, 8, 0, 0},
        {"a total above 150 % is 150 %", 10, [](CPlayer& p, SquadEvaluation&) {
             p.motivation = 120;
             p.averageForm = 20;
             p.birthday = PackDate(Date(g_gameDate.Year() - 18, 1, 1));
             p.contractYears = 3;
         }, 8, 1500, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayer p = Keeper();
        SquadEvaluation e = Squad(c.played);
        c.change(p, e);
        const auto lines = BreakDownBenefit(p, e);
        EXPECT_EQ(lines[0].value, 1000);
        EXPECT_EQ(lines[static_cast<size_t>(c.line)].value, c.value);
        EXPECT_EQ(lines[8].value, c.total);
    }
}

TEST(EvaluationBreakdown, TheBenefitLabels) {
    CPlayer p = Steady();
    p.leagueMatches = 7;
    p.leagueGoals = 3;
    SquadEvaluation e = Squad(9);
    e.countAtPosition[kCentreBack] = 3;
    const auto lines = BreakDownBenefit(p, e);
    // The labels carry the figures: 7 matches against 9 played days, 3 of the team's 50 goals,
    // grade 0.0 because Steady sets none, form 10.0, "--" for a neutral age line, and 2 rivals out
    // of the 3 centre backs.
    const char* labels[] = {"normal condition", "motivation",          "matches played (7 von 9)",
                            "goals (3 of 50)",  "match performance (0.0)", "players form (10.0)",
                            "--",               "competition (2 Spieler)", "total"};
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].label, labels[i]) << i;
}

// The base in points by contract, league and price rise, and what the
// traits, the left hand, the skills and the second position add to it.
TEST(EvaluationBreakdown, ThePointsLines) {
    struct Case {
        const char* what;
        std::function<void(CPlayer&, SquadEvaluation&)> change;
        int base;
        std::vector<std::string> labels;  // lines 2 to 6
        int percent;  // added to the base after the trend
        std::vector<SkillPicture> skills;
    };
    const std::vector<std::string> plain = {"--", "--", "--", "skills", "alternative position - none"};
    // Base points: 300 for a professional of talent 3, 330 with 100 per mille price rise, 225 at
    // talent 2, and 130 for an amateur at league level 5.
    const Case cases[] = {
        {"professional", [](CPlayer&, SquadEvaluation&) {}, 300, plain, 0, {}},
        {"with the price rise", [](CPlayer&, SquadEvaluation& e) { e.inflationPermille = 100; }, 330, plain, 0, {}},
        {"big talent is a step below", [](CPlayer& p, SquadEvaluation&) { p.strengthTalent = 5 << 4 | 2; }, 225,
         plain, 0, {}},
        {"an amateur in the fifth division", [](CPlayer& p, SquadEvaluation& e) {
             p.contractFlags = 0;
             e.leagueLevel = 5;
         }, 130, plain, 0, {}},
        {"traits and the left hand", [](CPlayer& p, SquadEvaluation&) {
             p.characterTraits = CPlayer::TraitBit(kLeader) | CPlayer::TraitBit(kGreedyForMoney);
             p.styleTraits = CPlayer::TraitBit(kAllrounder);
             p.handAndSlot = CPlayer::kLeftHand;
         }, 300, {"leader greedy for money ", "allrounder ", "left-hander", "skills", "alternative position - none"},
         13 + 6 + 10, {}},
        {"the first two skills off the normal level", [](CPlayer& p, SquadEvaluation&) {
             p.SetSkillLevel(kSkillAcceleration, 3);
             p.SetSkillLevel(kSkillCreativity, 0);
         }, 300, plain, 2, {{0, 2}, {2, 0}}},
        {"a goalkeeper's skills end at his fifth", [](CPlayer& p, SquadEvaluation&) {
             p.positions = kGoalkeeper;
             p.SetSkillLevel(kSkillBlocking, 3);
         }, 300, plain, 0, {}},
        {"an alternative position", [](CPlayer& p, SquadEvaluation&) {
             p.positions = static_cast<uint8_t>(kCentreBack | (kLeftBack + 1) << 4);
         }, 300, {"--", "--", "--", "skills", "alternative position - LB"}, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayer p = Steady();
        SquadEvaluation e = Squad(10);
        e.points = {123};
        c.change(p, e);
        const PointsBreakdown b = BreakDownPoints(p, 0, e);
        EXPECT_EQ(b.lines[0].value, c.base);
        EXPECT_EQ(b.lines[1].value, 0);
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(b.lines[i + 2].label, c.labels[i]);
        int added = 0;
        for (int line = 2; line <= 6; ++line)
            added += b.lines[static_cast<size_t>(line)].value;
        EXPECT_NEAR(added, c.base * c.percent / 100, 1);
        // Skill pictures list only skills off the normal level, as (column, row): acceleration at
        // 3 and creativity at 0 give (0, 2) and (2, 0); for a goalkeeper blocking gives none,
        // since it lies past his fifth skill.
        ASSERT_EQ(b.skills.size(), c.skills.size());
        for (size_t i = 0; i < c.skills.size(); ++i) {
            EXPECT_EQ(b.skills[i].column, c.skills[i].column);
            EXPECT_EQ(b.skills[i].row, c.skills[i].row);
        }
        EXPECT_EQ(b.lines[8].label, "total points");
        EXPECT_EQ(b.lines[8].value, 123);
    }
}

}  // namespace squad_evaluation_test

/*
 * Tests MakeYearlyTrainingPlan, which fills the team's weekly plan slots. It keeps weeks already
 * set and fills each empty one with a plan from 1 to 16. Called with false, it starts at the
 * current week. It never plans more than four condition weeks or four skill weeks in a row, gives
 * a tough coach more condition weeks than a tactician, and gives a clearly needed skill its own
 * weeks. The random seed is fixed before each plan so runs repeat, and the coach's attitude sits
 * in the upper bits of coachCode.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "tests/squad/TrainingFixture.h"

namespace training_plan_test {

// The run test requires every plan to be in one of these two sets, so a plan outside both fails
// it.
const std::set<int> kConditionPlans = {1, 2, 3, 10, 12, 14, 15};
const std::set<int> kGeneralSkillPlans = {4, 5, 6, 7, 8, 9, 11, 13};

// Attitude values that SetCoachAttitude shifts into coachCode.
constexpr int kTactician = 1;
constexpr int kTough = 3;

class TrainingPlan : public TrainingFixture {
protected:
    // Ten players with two deficits each leave every skill's need at 0:
    // the coach never favours a skill, so every skill week comes from the
    // general table, which shares no plan with the condition table.
    void AddSquadWithoutNeeds() {
        // Player i lacks skills i and i + 1 (wrapping), so each skill gets exactly two deficits.
        for (int i = 0; i < kSkillCount; ++i) {
            CPlayer& p = Add();
            p.SetSkillLevel(i, kSkillDeficit);
            p.SetSkillLevel((i + 1) % kSkillCount, kSkillDeficit);
        }
    }
    void SetCoachAttitude(int attitude) {
        // The attitude goes above bit 4 and the low nibble is fixed at 10; for example, kTough 3
        // gives 0x3A.
        team.coachCode = static_cast<uint8_t>(attitude << 4 | 10);
    }
    // Used to compare coaches over the same seeds.
    int CountConditionWeeks() const {
        int n = 0;
        for (uint8_t plan : team.trainingPlan)
            n += kConditionPlans.count(plan);
        return n;
    }
};

TEST_F(TrainingPlan, EveryEmptyWeekGetsAPlanAndFullWeeksStay) {
    Add();
    // These preset weeks must survive, and every other week must be filled.
    team.trainingPlan[0] = 16;
    team.trainingPlan[20] = 5;
    SeedRandom(2);
    team.MakeYearlyTrainingPlan(true);
    EXPECT_EQ(team.trainingPlan[0], 16);
    EXPECT_EQ(team.trainingPlan[20], 5);
    for (uint8_t plan : team.trainingPlan) {
        EXPECT_GE(plan, 1);
        EXPECT_LE(plan, 16);
    }

    // A second call on a full plan must leave every week as it was.
    const auto complete = team.trainingPlan;
    team.MakeYearlyTrainingPlan(true);
    EXPECT_EQ(team.trainingPlan, complete);
}

TEST_F(TrainingPlan, TheRestOfTheSeasonStartsAtTheCurrentWeek) {
    Add();
    // With false, only weeks 27 to 52 get plans, and the earlier ones stay 0.
    GameDateScope winter(Date(2024, 1, 1));  // week 27
    team.MakeYearlyTrainingPlan(false);
    for (int week = 1; week <= 52; ++week)
        EXPECT_EQ(team.trainingPlan[week - 1] != 0, week >= 27) << week;
}

TEST_F(TrainingPlan, ConditionAndSkillWeeksComeAtMostFourInARow) {
    AddSquadWithoutNeeds();
    for (int attitude : {0, kTactician, kTough}) {
        SetCoachAttitude(attitude);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            // Clearing the plan before each seed makes every run fill all weeks afresh; otherwise
            // later runs would keep the first run's weeks.
            team.trainingPlan.fill(0);
            SeedRandom(seed);
            team.MakeYearlyTrainingPlan(true);
            // A run length goes back to 0 when the other kind of week comes; for condition,
            // condition, skill, the condition run is 1, 2, 0 and the skill run is 0, 0, 1.
            int conditionRun = 0;
            int skillRun = 0;
            for (uint8_t plan : team.trainingPlan) {
                const bool condition = kConditionPlans.count(plan) > 0;
                ASSERT_TRUE(condition || kGeneralSkillPlans.count(plan)) << int(plan);
                conditionRun = condition ? conditionRun + 1 : 0;
                skillRun = condition ? 0 : skillRun + 1;
                EXPECT_LE(conditionRun, 4);
                EXPECT_LE(skillRun, 4);
            }
        }
    }
}

TEST_F(TrainingPlan, AToughCoachPlansMoreConditionWeeksThanATactician) {
    AddSquadWithoutNeeds();
    int weeks[2] = {0, 0};
    // Both coaches use the same 20 seeds, so the totals differ only by attitude.
    for (int i = 0; i < 2; ++i) {
        SetCoachAttitude(i == 0 ? kTactician : kTough);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            team.trainingPlan.fill(0);
            SeedRandom(seed);
            team.MakeYearlyTrainingPlan(true);
            weeks[i] += CountConditionWeeks();
        }
    }
    EXPECT_LT(weeks[0], weeks[1]);
}

TEST_F(TrainingPlan, TheSkillMostNeededGetsItsOwnWeeks) {
    // Two players training technique at a higher level make it the most
    // needed skill by far; a top coach then picks "technique" or
    // "Coordination" for most skill weeks.
    for (int i = 0; i < 2; ++i) {
        CPlayer& p = Add();
        p.SetSkillLevel(kSkillTechnique, 4);
        p.SetSkillLevel(kSkillDuelling, 4);
        p.skillTraining = CPlayer::kSkillInTraining | kSkillTechnique;
    }
    // Attitude 0 with the low nibble at 15, the highest value four bits can hold.
    team.coachCode = 15;
    SeedRandom(4);
    team.MakeYearlyTrainingPlan(true);
    int technique = 0;
    // Plans 6 and 7 are the technique and coordination weeks; more than 10 of them passes.
    for (uint8_t plan : team.trainingPlan)
        technique += plan == 6 || plan == 7;
    EXPECT_GT(technique, 10);
}

}  // namespace training_plan_test

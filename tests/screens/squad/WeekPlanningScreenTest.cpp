#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/WeekPlanningScreen.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Team.h"

namespace week_planning_screen_test {

// The screen fills 800 × 600 from (100, 50): its unit is 50, the unit area
// runs from y = 200 to 450 in columns 160 wide and rows 83 high, so each
// icon is 83 wide, 38 in from its column.
constexpr Rect kScreen{100, 50, 900, 650};
// 8 July 2003 is the Tuesday of the season's first week.
const Date kTuesday{2003, 7, 8};
constexpr int kThisWeek = 0;
constexpr uint8_t kTough = 3;
constexpr uint8_t kPassing = 9;

class WeekPlanningScreen : public ::testing::Test {
protected:
    void SetUp() override {
        previousRunner_ = SetModalRunner(&runner);
        g_gameDate = kTuesday;
        g_weekTrainingRow.fill(kFreeUnit);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        g_gameDate = savedDate_;
        g_trainingUnitsPerWeek = savedUnits_;
        g_weekTrainingRow = savedRow_;
        g_freeWeekPlanUnits = savedFreePlans_;
    }

    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenWeekPlanning, dc, full);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }
    // A click at the centre of a rectangle of the last paint, through the
    // screen's handler; the screen is painted again as the window would.
    void Click(const Rect& r) {
        bool redraw = false;
        EXPECT_TRUE(club.OnScreenLButtonDown(r.Center(), kScreenWeekPlanning, &redraw));
        EXPECT_TRUE(redraw);
        Paint();
    }
    static const Rect& UnitRect(int unit) { return g_lineupCardRects[static_cast<size_t>(unit)]; }
    static const Rect& PlanRect(int plan) {
        return g_screenButtonRects[static_cast<size_t>(kFirstWeekPlanButton - 1 + plan)];
    }

    Bitmap surface{1000, 700, kBlack};
    CTeam club;
    HeadlessModalRunner runner;

private:
    ModalRunner* previousRunner_ = nullptr;
    Date savedDate_ = g_gameDate;
    uint32_t savedUnits_ = g_trainingUnitsPerWeek;
    std::array<uint8_t, kMaxUnitsPerWeek> savedRow_ = g_weekTrainingRow;
    decltype(g_freeWeekPlanUnits) savedFreePlans_ = g_freeWeekPlanUnits;
};

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Rows of a third of the week each; a short last row stands in the middle.
TEST_F(WeekPlanningScreen, TheUnitsStandInRowsOfAThirdOfTheWeek) {
    struct Case {
        int units;
        std::vector<int> perRow;
        std::map<int, Rect> rects;
    };
    const Case cases[] = {
        {15, {5, 5, 5}, {{0, {138, 200, 221, 283}}, {14, {778, 366, 861, 449}}}},
        {13, {5, 5, 3}, {{0, {138, 200, 221, 283}}, {10, {298, 366, 381, 449}}, {12, {618, 366, 701, 449}}}},
        {9, {3, 3, 3}, {{0, {298, 200, 381, 283}}, {8, {618, 366, 701, 449}}}},
        {5, {2, 2, 1}, {{0, {378, 200, 461, 283}}, {4, {458, 366, 541, 449}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        g_trainingUnitsPerWeek = static_cast<uint32_t>(c.units);
        Paint();
        std::map<int, int> perTop;
        for (int i = 0; i < c.units; ++i)
            ++perTop[UnitRect(i).top];
        std::vector<int> rows;
        for (const auto& [top, count] : perTop)
            rows.push_back(count);
        EXPECT_EQ(rows, c.perRow);
        for (const auto& [unit, rect] : c.rects)
            EXPECT_EQ(UnitRect(unit), rect) << "unit " << unit;
        // The last row's middle unit stands in the middle of the screen.
        const int middle = c.units - 1 - (c.perRow.back() - 1) / 2;
        EXPECT_NEAR(UnitRect(middle).Center().x, kScreen.Center().x, 1);
    }
}

TEST_F(WeekPlanningScreen, NamesItsPartsAndThePlans) {
    const std::vector<std::string> full = Paint(true);
    for (const char* text : {"training plan weekly", "training unit", "training week", "training condition",
                             "fitness (easy)", "offence", "mixed week", "free 3", "acceleration", "technique"})
        EXPECT_TRUE(Shows(full, text)) << text;
    EXPECT_EQ(PlanRect(1), (Rect{100, 470, 233, 490}));
    EXPECT_EQ(PlanRect(10), (Rect{233, 470, 366, 490}));
    EXPECT_EQ(PlanRect(18), (Rect{233, 630, 366, 650}));
    const std::vector<std::string> part = Paint(false);
    EXPECT_FALSE(Shows(part, "training week"));
    EXPECT_TRUE(Shows(part, "free 1"));
}

// The condition gauges show the whole squad's means: an empty lineup, as
// after a new game, does not make them read 0.
TEST_F(WeekPlanningScreen, ConditionGaugesShowTheWholeSquadsMeans) {
    const struct {
        uint8_t freshness;
        uint8_t fitness;
    } players[] = {{61, 37}, {83, 55}};
    for (const auto& p : players) {
        auto player = std::make_unique<CPlayer>();
        player->freshness = p.freshness;
        player->fitness = p.fitness;
        club.AddPlayer(std::move(player));
    }
    ASSERT_EQ(club.lineup[kSlotFirstDefence], 0);

    const std::vector<std::string> texts = Paint(true);

    EXPECT_TRUE(Shows(texts, "72"));
    EXPECT_TRUE(Shows(texts, "46"));
}

// A unit's kind is chosen in the dialog; a plan's button loads the plan.
// A free plan that is this week's plan keeps the edited week.
TEST_F(WeekPlanningScreen, ClicksEditUnitsAndChoosePlans) {
    enum class Target { kUnit, kPlan, kNothing };
    struct Case {
        const char* what;
        uint8_t plan;  // of this week before the click
        Target target;
        int index;
        ModalAnswer answer;
        uint8_t planAfter;
        uint8_t unitAfter;        // the kind of unit `index` (or of unit 0) after the click
        uint8_t freePlanUnit;  // unit `index` of free plan 16 after the click
        size_t dialogs;
    };
    const Case cases[] = {
        {"a unit of a fixed plan's week", 3, Target::kUnit, 4, ModalAnswer::Choice(kPassing - 1), 3, kPassing,
         kFreeUnit, 1},
        {"a unit of free plan 16's week", 16, Target::kUnit, 4, ModalAnswer::Choice(kPassing - 1), 16, kPassing,
         kPassing, 1},
        {"a cancelled unit", 16, Target::kUnit, 4, ModalAnswer::Cancel(), 16, kFreeUnit, kFreeUnit, 1},
        {"the last unit of the week", 0, Target::kUnit, 14, ModalAnswer::Choice(kTough - 1), 0, kTough, kFreeUnit,
         1},
        {"plan 3", 0, Target::kPlan, 3, ModalAnswer::Ok(), 3, g_weekPlanTable[2][0], kFreeUnit, 0},
        {"plan 16", 3, Target::kPlan, 16, ModalAnswer::Ok(), 16, kFreeUnit, kFreeUnit, 0},
        {"nothing", 3, Target::kNothing, 0, ModalAnswer::Ok(), 3, kFreeUnit, kFreeUnit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_trainingUnitsPerWeek = kMaxUnitsPerWeek;
        g_weekTrainingRow.fill(kFreeUnit);
        ResetFreeWeekPlans();
        club.trainingPlan.fill(0);
        club.trainingPlan[kThisWeek] = c.plan;
        runner.ClearRecords();
        runner.Script(c.answer);
        Paint();
        switch (c.target) {
        case Target::kUnit: Click(UnitRect(c.index)); break;
        case Target::kPlan: Click(PlanRect(c.index)); break;
        case Target::kNothing: Click({kScreen.left, kScreen.top, kScreen.left + 4, kScreen.top + 4}); break;
        }
        EXPECT_EQ(runner.Records().size(), c.dialogs);
        EXPECT_EQ(club.trainingPlan[kThisWeek], c.planAfter);
        const int unit = c.target == Target::kUnit ? c.index : 0;
        EXPECT_EQ(g_weekTrainingRow[static_cast<size_t>(unit)], c.unitAfter);
        EXPECT_EQ(g_freeWeekPlanUnits[0][static_cast<size_t>(unit)], c.freePlanUnit);
        EXPECT_EQ(club.trainingPlan[kThisWeek + 1], 0) << "the next week keeps its plan";
    }
}

// The chosen kind is the unit's icon at the next paint.
TEST_F(WeekPlanningScreen, AChosenKindIsDrawnInItsPlace) {
    g_trainingUnitsPerWeek = 13;
    Paint();
    const Rect unit = UnitRect(12);
    runner.Script(ModalAnswer::Choice(kPassing - 1));
    Click(unit);
    EXPECT_EQ(g_weekTrainingRow[12], kPassing);
    // Kinds 9-17 stand on yellow, the free unit on green.
    const Colour corner = surface.GetPixel(unit.left, unit.top);
    EXPECT_GT(RedOf(corner), 100);
    EXPECT_LT(BlueOf(corner), 10);
    const Colour free = surface.GetPixel(UnitRect(11).left, UnitRect(11).top);
    EXPECT_LT(RedOf(free), 10);
    EXPECT_GT(GreenOf(free), 100);
}

}  // namespace week_planning_screen_test

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/YearPlanScreen.h"
#include "squad/Training.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace year_plan_screen_test {

// The screen fills 800 × 520 from (100, 50): the table is its right half
// from y = 154 to 533, rows of 14.5 pixels; the page button is the 37-pixel
// square below the table's left end.
constexpr Rect kScreen{100, 50, 900, 570};
constexpr int kPlanFitness = 1;
constexpr int kPlanDefence = 8;
constexpr int kPlanFree3 = 18;

class YearPlan : public ::testing::Test {
protected:
    void SetUp() override { SetWeek(10); }

    static void SetWeek(int week) {
        g_gameDate = FirstMondayOfSeason(SeasonYearOf(g_gameDate)).AddDays(7 * (week - 1) + 1);
    }
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenYearPlanning, dc, full);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }
    // A click as the main window makes it: the redraw flag starts set.
    bool Click(Point p) {
        redraw = true;
        return club.OnScreenLButtonDown(p, kScreenYearPlanning, &redraw);
    }
    static Point AtButton(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)].Center(); }
    // The middle of the row of a week on the page shown.
    static Point AtWeek(int week) {
        const Rect& t = g_screenListRect;
        const int h10 = t.Height() * 10 / kWeeksPerPlanPage;
        const int row = (week - 1) % kWeeksPerPlanPage;
        return {t.Center().x, t.top + (h10 * row + h10 / 2) / 10};
    }
    int PlanOf(int week) const { return club.trainingPlan[static_cast<size_t>(week - 1)]; }
    void ShowPageOf(int week) {
        Paint();
        if ((week - 1) / kWeeksPerPlanPage != g_planPage)
            Click(AtButton(kPlanPageButton));
        Paint();
    }

    Bitmap surface{1000, 700, kBlack};
    CTeam club;
    bool redraw = true;
};

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(YearPlan, TheTableAndButtonsAreLaidOutFromTheScreen) {
    Paint();
    EXPECT_EQ(g_screenListRect, (Rect{500, 154, 900, 533}));
    EXPECT_EQ(g_screenButtonRects[kPlanPageButton], (Rect{500, 533, 537, 570}));
    // The plan buttons fill the left half's lower table half, nine a column.
    EXPECT_EQ(g_screenButtonRects[1], (Rect{100, 343, 298, 362}));
    EXPECT_EQ(g_screenButtonRects[10], (Rect{300, 343, 498, 362}));
    EXPECT_EQ(g_screenButtonRects[18].top, 343 + 8 * 21);
}

TEST_F(YearPlan, TheRowsShowWeeksPlansAndRecords) {
    club.trainingPlan[0] = kPlanDefence;
    g_manager.weeklyFreshness[1] = 71;
    g_manager.weeklyFitness[1] = 64;
    g_manager.weeklyFreshness[12] = 80;
    g_manager.weeklyFitness[12] = 80;
    const auto texts = Paint();
    for (const char* text : {"weno.", "training", "fr/fi", "1", "26", "defence", "---", "71/64", "-/-",
                             "reset training", "free 3", "freshness", "fitness", "week", "100"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // Week 13 has not been trained yet, whatever its record says.
    EXPECT_FALSE(Shows(texts, "80/80"));
    EXPECT_FALSE(Shows(texts, "27"));
}

// The header's titles are centred in their columns, the rows' texts stand
// at their columns' left.
TEST_F(YearPlan, TheRowTextsStandLeftUnderCentredTitles) {
    club.trainingPlan[0] = kPlanDefence;
    g_manager.weeklyFreshness[1] = 71;
    g_manager.weeklyFitness[1] = 64;
    RecordingDeviceContext dc(&surface);
    club.DrawScreen(kScreen, kScreenYearPlanning, dc, true);
    struct Case {
        const char* text;
        bool centred;
    };
    for (const Case& c : {Case{"weno.", true}, Case{"training", true}, Case{"fr/fi", true}, Case{"1", false},
                          Case{"defence", false}, Case{"---", false}, Case{"71/64", false}, Case{"-/-", false}}) {
        const auto t = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                    [&](const TextRecord& r) {
                                        return r.utf8 == c.text && r.rect.left >= g_screenListRect.left;
                                    });
        ASSERT_NE(t, dc.Texts().end()) << c.text;
        EXPECT_EQ((t->format & TextCenter) != 0, c.centred) << c.text;
        EXPECT_EQ(t->format & TextRight, 0u) << c.text;
    }
}

// Rows of weeks trained already stand in another colour than the weeks to
// come, their shading lowering red and green alone; the selected week's row
// is inverted on its own page alone. The colours are read beside the texts.
TEST_F(YearPlan, TheRowsColourThePastAndTheSelectedWeek) {
    g_skinColours[42] = Rgb(200, 100, 50);
    g_skinColours[41] = Rgb(50, 120, 220);
    const auto blueOf = [this](int week) {
        return BlueOf(surface.GetPixel(g_screenListRect.right - g_screenListRect.Width() / 4, AtWeek(week).y));
    };
    g_planWeek = 12;
    Paint();
    EXPECT_EQ(blueOf(9), 50);
    EXPECT_EQ(blueOf(10), 220);
    EXPECT_EQ(blueOf(12), 255 - 220);
    // Week 38 has row 12 of the second page, where week 12 is not shown.
    Click(AtButton(kPlanPageButton));
    Paint(false);
    EXPECT_EQ(blueOf(38), 220);
}

TEST_F(YearPlan, ThePageButtonShowsTheSecondHalf) {
    Paint();
    EXPECT_TRUE(Click(AtButton(kPlanPageButton)));
    EXPECT_FALSE(redraw);
    EXPECT_EQ(g_planPage, 1);
    const auto texts = Paint(false);
    EXPECT_TRUE(Shows(texts, "27"));
    EXPECT_TRUE(Shows(texts, "52"));
    EXPECT_FALSE(Shows(texts, "26"));
    Click(AtButton(kPlanPageButton));
    EXPECT_EQ(g_planPage, 0);
}

struct WeekCase {
    int currentWeek;
    int clickedWeek;
    int selectedBefore;
    int selectedAfter;
};

class YearPlanWeeks : public YearPlan, public ::testing::WithParamInterface<WeekCase> {};

// Past weeks are history: a click on one keeps the selection as it was. Any
// click in the table is answered with a repaint of the rows.
TEST_P(YearPlanWeeks, OnlyTheCurrentAndLaterWeeksCanBeSelected) {
    const WeekCase& c = GetParam();
    SetWeek(c.currentWeek);
    g_planWeek = c.selectedBefore;
    ShowPageOf(c.clickedWeek);
    EXPECT_TRUE(Click(AtWeek(c.clickedWeek)));
    EXPECT_FALSE(redraw);
    EXPECT_EQ(g_planWeek, c.selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, YearPlanWeeks,
                         ::testing::Values(WeekCase{10, 9, 12, 12}, WeekCase{10, 1, 0, 0}, WeekCase{10, 10, 0, 10},
                                           WeekCase{10, 30, 11, 30}, WeekCase{10, 52, 0, 52},
                                           WeekCase{40, 27, 45, 45}, WeekCase{1, 1, 0, 1}));

struct PlanCase {
    int currentWeek;
    int selected;
    int plan;
    bool taken;
    int selectedAfter;
};

class YearPlanAssign : public YearPlan, public ::testing::WithParamInterface<PlanCase> {};

// The selection moves on to the next week, but not past the last.
TEST_P(YearPlanAssign, APlanButtonGivesTheSelectedWeekItsPlan) {
    const PlanCase& c = GetParam();
    SetWeek(c.currentWeek);
    g_planWeek = c.selected;
    Paint();
    EXPECT_EQ(Click(AtButton(c.plan)), c.taken);
    EXPECT_EQ(g_planWeek, c.selectedAfter);
    if (c.selected >= 1) {
        EXPECT_EQ(PlanOf(c.selected), c.taken ? c.plan : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, YearPlanAssign,
                         ::testing::Values(PlanCase{10, 12, kPlanDefence, true, 13},
                                           PlanCase{10, 52, kPlanFree3, true, 52},
                                           PlanCase{10, 9, kPlanDefence, false, 9},
                                           PlanCase{10, 0, kPlanDefence, false, 0},
                                           PlanCase{10, 10, kPlanFitness, true, 11}));

TEST_F(YearPlan, ThePlanOfTheCurrentWeekIsTheWeekTheTrainingRuns) {
    g_planWeek = 10;
    Paint();
    Click(AtButton(kPlanDefence));
    EXPECT_EQ(g_weekTrainingRow, GetWeekPlanUnits(kPlanDefence));
    // A later week waits for its weekly report.
    Click(AtButton(kPlanFitness));
    EXPECT_EQ(PlanOf(11), kPlanFitness);
    EXPECT_EQ(g_weekTrainingRow, GetWeekPlanUnits(kPlanDefence));
    SetWeek(11);
    club.LoadCurrentWeekTraining();
    EXPECT_EQ(g_weekTrainingRow, GetWeekPlanUnits(kPlanFitness));
}

// The reset empties the current week too, so nothing trains until a plan
// is chosen again; the weeks already trained keep theirs.
TEST_F(YearPlan, ResetClearsThePlansFromTheCurrentWeekOn) {
    club.trainingPlan.fill(kPlanDefence);
    club.LoadCurrentWeekTraining();
    Paint();
    EXPECT_TRUE(Click(g_resetTrainingButtonRect.Center()));
    EXPECT_FALSE(redraw);
    EXPECT_EQ(PlanOf(9), kPlanDefence);
    for (int week : {10, 11, 52})
        EXPECT_EQ(PlanOf(week), 0) << week;
    EXPECT_TRUE(std::all_of(g_weekTrainingRow.begin(), g_weekTrainingRow.end(),
                            [](uint8_t unit) { return unit == kFreeUnit; }));
    EXPECT_TRUE(Shows(Paint(false), "---"));
}

TEST_F(YearPlan, WithoutAnAssistantCoachHisButtonIsNeitherShownNorActive) {
    club.coachSurname = "Berg";
    Paint();
    const Point oldButton = g_planAssistantButtonRect.Center();
    club.coachSurname.clear();
    EXPECT_FALSE(Shows(Paint(), "assistant coach"));
    EXPECT_TRUE(g_planAssistantButtonRect.IsEmpty());
    EXPECT_FALSE(Click(oldButton));
    EXPECT_EQ(PlanOf(10), 0);
}

// He fills the empty weeks from this one on and the week's units follow;
// the weeks he finds planned stay as they are.
TEST_F(YearPlan, TheAssistantCoachFillsTheEmptyWeeks) {
    club.coachSurname = "Berg";
    club.trainingPlan[19] = kPlanFree3;
    EXPECT_TRUE(Shows(Paint(), "assistant coach"));
    EXPECT_TRUE(Click(g_planAssistantButtonRect.Center()));
    EXPECT_FALSE(redraw);
    EXPECT_EQ(PlanOf(9), 0);
    EXPECT_EQ(PlanOf(20), kPlanFree3);
    for (int week = 10; week <= kTrainingWeeks; ++week)
        EXPECT_GE(PlanOf(week), 1) << week;
    EXPECT_EQ(g_weekTrainingRow, GetWeekPlanUnits(PlanOf(10)));
}

TEST_F(YearPlan, AClickBesideEveryButtonChangesNothing) {
    g_planWeek = 12;
    Paint();
    EXPECT_FALSE(Click({kScreen.left + 2, kScreen.top + 2}));
    EXPECT_EQ(g_planWeek, 12);
    EXPECT_EQ(g_planPage, 0);
}

// A screen too low for shaded rows still paints and takes clicks.
TEST_F(YearPlan, ATinyScreenPaintsFlatRows) {
    RecordingDeviceContext dc(&surface);
    club.DrawScreen({0, 0, 40, 30}, kScreenYearPlanning, dc, true);
    EXPECT_TRUE(Click({30, 10}));
    EXPECT_EQ(g_planWeek, 0) << "week 6 is past";
}

}  // namespace year_plan_screen_test

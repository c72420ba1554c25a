#include <gtest/gtest.h>

#include "platform/HeadlessModalRunner.h"
#include "screens/squad/LineupScreen.h"
#include "screens/squad/SpecialLineupDlg.h"
#include "squad/LineupRules.h"
#include "squad/SpecialLineup.h"
#include "tests/screens/squad/CourtScreenFixture.h"

namespace special_lineup_button_test {


// The special lineup button opens the dialog for the club; the runner answers in the
// user's place.
class SpecialLineupButton : public CourtScreen {
protected:
    void SetUp() override {
        CourtScreen::SetUp();
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previous_); }

    bool PressSpecial(ModalAnswer answer, bool* redraw) {
        runner.Script(std::move(answer));
        Paint(true);
        return Click(g_screenButtonRects[kSpecialLineupButton].Center(), redraw);
    }

    HeadlessModalRunner runner;

private:
    ModalRunner* previous_ = nullptr;
};

// The lineup the choice leaves, as the team's own steps make it, and
// whether the whole screen is repainted: only after the coach's lineups.
TEST_F(SpecialLineupButton, AChoiceRebuildsTheLineup) {
    struct Case {
        int answer;  // among the offered choices
        int choice;
        bool fullRepaint;
    };
    const Case cases[] = {
        {0, 1, false}, {4, 5, false}, {9, 10, false}, {10, 11, true}, {11, 12, true}, {12, 13, false},
    };
    club.coachSurname = "Brand";
    // The lineup before the press: the base one with the third goalkeeper
    // in goal, which no choice keeps, and system 4.
    const auto start = [&] {
        ResetLineup(-1);
        club.lineup[kSlotGoalkeeper] = 16;
        club.defenceSystem = 4;
    };
    for (const Case& c : cases) {
        start();
        if (c.choice <= kLastFillChoice) {
            club.ClearLineup();
            club.FillLineupByCriterion(static_cast<unsigned>(c.choice));
        } else if (c.choice == kClearLineupChoice) {
            club.ClearLineup();
        } else {
            club.AutoLineup(c.choice == kFreeSystemChoice);
        }
        const Lineup expected = club.lineup;
        const uint8_t expectedSystem = club.defenceSystem;
        start();
        ASSERT_NE(club.lineup, expected) << c.choice;

        bool redraw = !c.fullRepaint;
        EXPECT_TRUE(PressSpecial(ModalAnswer::Choice(c.answer), &redraw)) << c.choice;
        EXPECT_EQ(redraw, c.fullRepaint) << c.choice;
        EXPECT_EQ(club.lineup, expected) << c.choice;
        EXPECT_EQ(club.defenceSystem, expectedSystem) << c.choice;
        EXPECT_EQ(runner.Records().back().choiceLabels[static_cast<size_t>(c.answer)],
                  SpecialLineupChoiceName(c.choice));
    }
}

TEST_F(SpecialLineupButton, CancelChangesNothing) {
    club.lineup[16] = 12;
    const Lineup before = club.lineup;
    bool redraw = true;
    EXPECT_FALSE(PressSpecial(ModalAnswer::Cancel(), &redraw));
    EXPECT_TRUE(redraw);
    EXPECT_EQ(club.lineup, before);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "special lineup");
    EXPECT_EQ(runner.Records()[0].choiceLabels.size(), 11u) << "no assistant coach";
}

// The lists start from the marks, so a choice keeps them, and the fill
// and the later "auto" honour them: the marked-always substitute goalkeeper
// plays, the marked-never right wing does not.
TEST_F(SpecialLineupButton, TheMarksHoldForTheChoiceAndTheNextAutoLineup) {
    club.squad[1]->handAndSlot |= kAlwaysNominate;
    club.squad[2]->handAndSlot |= kNeverNominate;
    bool redraw = false;
    EXPECT_TRUE(PressSpecial(ModalAnswer::Choice(0), &redraw));
    const auto check = [&](const char* after) {
        EXPECT_EQ(club.lineup[kSlotGoalkeeper], 2) << after;
        for (uint8_t value : club.lineup)
            EXPECT_NE(value, 3) << after;
    };
    check("fitness");
    club.ClearLineup();
    Paint(true);
    EXPECT_TRUE(Click(g_screenButtonRects[kAutoLineupButton].Center(), &redraw));
    check("auto");
    EXPECT_TRUE(club.squad[1]->handAndSlot & kAlwaysNominate);
    EXPECT_TRUE(club.squad[2]->handAndSlot & kNeverNominate);
}

}  // namespace special_lineup_button_test

/*
 * Runs the skill selection dialog for one player and checks the choice it keeps, what it writes to
 * the player's training and progress bytes, what it paints and how a windowless runner answers it.
 * Player builds the same field player or goalkeeper each time. Queue turns a list of clicks into
 * scripted steps that run inside the modal loop started by RunForPlayer, and Run installs an
 * on-screen runner for that call alone. SetUp swaps only the window system, and one dialog object
 * serves every case of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/SkillSelectionDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/screens/shell/DialogButtonCells.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace skill_selection_dlg_test {

constexpr uint8_t kGeneral1 = CPlayer::kGeneralTrainingStart;
// These codes share the in-training flag and the same 0x20 bits and differ only in the skill
// index.
constexpr uint8_t kShotPowerLevel1 = CPlayer::kSkillInTraining | 0x20 | kSkillShotPower;
constexpr uint8_t kBlockingLevel1 = CPlayer::kSkillInTraining | 0x20 | kSkillBlocking;
constexpr uint8_t kRunForwardLevel1 = CPlayer::kSkillInTraining | 0x20 | kKeeperRunForward;

enum class Press { kRow, kDoubleRow, kOk, kCancel };

struct Click {
    Press press;
    int row = 0;
    // Only row clicks compare this against the recorded repaint; the other presses record nothing.
    bool redraw = false;  // whether the click painted the table again
};

// chosen is RunForPlayer's result and selection is the dialog's choice index afterwards; the last
// two are the player's training and progress bytes.
struct Case {
    const char* what;
    int position;
    uint8_t training;
    std::vector<Click> clicks;
    bool chosen;
    int selection;
    uint8_t trainingAfter;
    uint8_t progressAfter;
};

// A left-handed field player of talent 2 whose jumping is at the top and
// whose trickshots lie above his talent, 100 points into general level 1.
CPlayer Player(int position, uint8_t training) {
    CPlayer p;
    p.firstName = "Lars";
    p.nickname = "Lasse";
    p.lastName = "Lund";
    p.positions = static_cast<uint8_t>(position);
    // Class 8 in the high four bits and talent 2 in the low, which leaves trickshots at level 3
    // above his talent.
    p.strengthTalent = 8 << 4 | 2;
    p.SetSkillLevel(kSkillJumping, kTopSkillLevel);
    p.SetSkillLevel(kSkillTrickshots, 3);
    p.skillTraining = training;
    p.skillProgress = 100;
    return p;
}

class SkillSelectionDlgTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetWindowSystem(&screen); }
    void TearDown() override { SetWindowSystem(previous_); }

    // Copies the surface's pixels row after row, for comparing before and after a click.
    std::vector<uint32_t> Picture() {
        const Bitmap& surface = dlg.Surface();
        return {surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height()};
    }
    // Each click goes to the handler at the centre of what the last paint
    // placed and notes whether it painted the table again. A row click
    // paints the table alone, straight onto the window's picture: nothing
    // waits for a whole paint, and the picture is the one a whole paint gives.
    void Queue(const std::vector<Click>& clicks, std::vector<bool>& redraws) {
        for (const Click& c : clicks)
            screen.AddStep([this, c, &redraws] {
                // The layout is read when the step runs, from the dialog's last paint, not when
                // the click is queued.
                const SkillSelectionLayout& l = dlg.PaintedLayout();
                const Point row = l.Row(c.row).Center();
                const std::vector<uint32_t> before = Picture();
                switch (c.press) {
                case Press::kRow: dlg.OnLButtonDown(0, row); break;
                case Press::kDoubleRow: dlg.OnLButtonDblClk(0, row); break;
                case Press::kOk: dlg.OnLButtonDown(0, l.ok.Center()); break;
                case Press::kCancel: dlg.OnLButtonDown(0, l.cancel.Center()); break;
                }
                // Only single row clicks are checked for repaints; the other presses end the step
                // after their handler.
                if (c.press != Press::kRow)
                    return;
                const std::vector<uint32_t> after = Picture();
                redraws.push_back(after != before);
                // No invalidation may be left pending, and the forced full repaint must then give
                // exactly the pixels the click drew.
                EXPECT_FALSE(dlg.IsInvalid());
                dlg.Invalidate();
                dlg.UpdateWindow();
                EXPECT_EQ(Picture(), after);
            });
    }
    bool Run(CPlayer& player) {
        WindowModalRunner onScreen(screen, windowless);
        // The on-screen runner is installed for this call only and the previous runner is put
        // back, whatever the dialog returned.
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool chosen = dlg.RunForPlayer(player);
        SetModalRunner(previous);
        return chosen;
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CSkillSelectionDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

// Row r of the table is choice r - 1, skill r - 2: row 1 general, row 6
// the trickshots above his talent, row 7 shot power, row 9 his top-level
// jumping.
TEST_F(SkillSelectionDlgTest, ClicksChooseApplyOrLeaveThePlayer) {
    // A second click on the row already chosen leaves the picture as it was, so its redraw is
    // false. Switching to another skill or to general keeps a sixteenth of the progress: 100 / 16
    // gives 6 in integer arithmetic. Locked rows, the header and rows past a goalkeeper's five
    // skills leave the selection where the starting training put it.
    const Case cases[] = {
        {"OK without a click keeps his focus", kCentreBack, kShotPowerLevel1, {{Press::kOk}},
         true, 6, kShotPowerLevel1, 100},
        {"a row, then OK, trains that skill", kCentreBack, kGeneral1,
         {{Press::kRow, 7, true}, {Press::kOk}}, true, 6, kShotPowerLevel1, 100},
        {"a double click chooses and closes", kCentreBack, kGeneral1, {{Press::kDoubleRow, 7}},
         true, 6, kShotPowerLevel1, 100},
        {"cancel forgets the chosen row", kCentreBack, kGeneral1,
         {{Press::kRow, 7, true}, {Press::kCancel}}, false, 6, kGeneral1, 100},
        {"another skill keeps a sixteenth; its row again asks no repaint", kCentreBack, kShotPowerLevel1,
         {{Press::kRow, 8, true}, {Press::kRow, 8, false}, {Press::kOk}}, true, 7, kBlockingLevel1, 6},
        {"a skill above his talent cannot be chosen", kCentreBack, kGeneral1,
         {{Press::kRow, 6, false}, {Press::kDoubleRow, 6}, {Press::kOk}}, true, 0, kGeneral1, 100},
        {"a skill at the top cannot be chosen", kCentreBack, kGeneral1,
         {{Press::kRow, 9, false}, {Press::kOk}}, true, 0, kGeneral1, 100},
        {"the header is no choice", kCentreBack, kShotPowerLevel1,
         {{Press::kRow, 0, false}, {Press::kOk}}, true, 6, kShotPowerLevel1, 100},
        {"general replaces the skill in training", kCentreBack, kShotPowerLevel1,
         {{Press::kRow, 1, true}, {Press::kOk}}, true, 0, kGeneral1, 6},
        {"a goalkeeper's table ends after his five skills", kGoalkeeper, kGeneral1,
         {{Press::kRow, 7, false}, {Press::kOk}}, true, 0, kGeneral1, 100},
        {"a goalkeeper's skill", kGoalkeeper, kGeneral1,
         {{Press::kRow, 5, true}, {Press::kOk}}, true, 4, kRunForwardLevel1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh player, while the dialog object is reused.
        CPlayer player = Player(c.position, c.training);
        std::vector<bool> redraws;
        Queue(c.clicks, redraws);
        EXPECT_EQ(Run(player), c.chosen);
        EXPECT_EQ(dlg.Selection(), c.selection);
        EXPECT_EQ(player.skillTraining, c.trainingAfter);
        EXPECT_EQ(player.skillProgress, c.progressAfter);
        // The expected repaints are the row clicks' redraw flags in order, matching what Queue
        // pushed.
        std::vector<bool> expected;
        for (const Click& click : c.clicks)
            if (click.press == Press::kRow)
                expected.push_back(click.redraw);
        EXPECT_EQ(redraws, expected);
    }
}

TEST_F(SkillSelectionDlgTest, TheTableNamesTheChoicesOfHisPosition) {
    struct Shown {
        int position;
        std::vector<const char*> names;
        std::vector<const char*> absent;
    };
    const Shown shown[] = {
        {kCentreBack, {"general", "acceleration", "technique"}, {"reflexes"}},
        {kGoalkeeper, {"general", "reflexes", "field overview"}, {"acceleration", "sh. precision"}},
    };
    for (const Shown& s : shown) {
        CPlayer player = Player(s.position, kGeneral1);
        // The step only checks the painted texts and presses nothing. The title joins the first
        // name, the nickname in quotes and the last name.
        screen.AddStep([&] {
            const std::vector<std::string> texts = PaintedTexts(dlg);
            for (const char* text : {"Lars 'Lasse' Lund - skill selection", "skill", "level", "progress"})
                EXPECT_TRUE(Shows(texts, text)) << text;
            for (const char* name : s.names)
                EXPECT_TRUE(Shows(texts, name)) << name;
            for (const char* name : s.absent)
                EXPECT_FALSE(Shows(texts, name)) << name;
        });
        Run(player);
    }
}

// Without a window the answer's choice is taken as a click on its row
// would be: a locked one is not.
TEST_F(SkillSelectionDlgTest, ARunnerWithoutAWindowAnswersWithAChoice) {
    ModalRunner* previous = SetModalRunner(&windowless);
    CPlayer player = Player(kCentreBack, kGeneral1);
    // A choice is the skill index plus one, with choice 0 being general. Trickshots lie above his
    // talent, so the run still returns true but the training stays general.
    windowless.Script(ModalAnswer::Choice(kSkillTrickshots + 1));
    EXPECT_TRUE(dlg.RunForPlayer(player));
    EXPECT_EQ(player.skillTraining, kGeneral1);
    windowless.Script(ModalAnswer::Choice(kSkillShotPower + 1));
    EXPECT_TRUE(dlg.RunForPlayer(player));
    EXPECT_EQ(player.skillTraining, kShotPowerLevel1);
    windowless.Script(ModalAnswer::Cancel());
    EXPECT_FALSE(dlg.RunForPlayer(player));
    EXPECT_EQ(player.skillTraining, kShotPowerLevel1);
    ASSERT_FALSE(windowless.Records().empty());
    const ModalRecord& r = windowless.Records().back();
    EXPECT_EQ(r.kind, "skill selection");
    // A field player's table gives eleven labels, with general first.
    EXPECT_EQ(r.choiceLabels.size(), 11u);
    EXPECT_EQ(r.choiceLabels[0], "general");
    SetModalRunner(previous);
}

// OK and cancel show the dialog buttons' OK and cancel cells.
TEST_F(SkillSelectionDlgTest, TheButtonsShowTheOkAndCancelCells) {
    const DialogButtonCells cells;
    CPlayer player = Player(kCentreBack, kGeneral1);
    screen.AddStep([&] {
        const SkillSelectionLayout& l = dlg.PaintedLayout();
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.ok), DialogButtonCells::kOk);
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.cancel), DialogButtonCells::kCancel);
        // Cancel closes the dialog, so Run returns false.
        dlg.OnLButtonDown(0, l.cancel.Center());
    });
    EXPECT_FALSE(Run(player));
}

}  // namespace skill_selection_dlg_test

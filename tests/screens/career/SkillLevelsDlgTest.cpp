/*
 * Drives the skill-level dialog and the skill announcement on a scripted screen. Each test queues
 * steps that read what the dialog last painted and press on its painted rectangles. It then opens
 * the dialog modally through a WindowModalRunner, so those steps run inside the dialog's loop. The
 * fixture resets the global manager, so the table-driven tests call SetUp and TearDown around
 * every row themselves. Afterwards they compare the dialog's values and the manager's stored
 * points or levels with the expected ones.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CoachingSkillDlg.h"
#include "screens/career/SkillLevelsDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/screens/shell/DialogButtonCells.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"

namespace skill_levels_dlg_test {

// Click codes below zero stand for the OK and cancel buttons rather than for an option index.
constexpr int kOk = -1;
constexpr int kCancel = -2;

// Codes from 100 up mark a double click on option code − 100, so option indices must stay below
// 100.
constexpr int kDoubleClick = 100;

// Each group's plus and minus are neighbouring options: group 2's plus is option 4 and its minus
// option 5.
int Plus(int group) { return 2 * group; }
int Minus(int group) { return 2 * group + 1; }
// A quick double click on the option: a press, then the double click's.
int Double(int option) { return kDoubleClick + option; }

// A manager just risen to level 3 whose points still stand at level 2; the
// dialog runs on a scripted screen.
class SkillLevelsDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetManager();
        // At level 3 the points must come to 6 × 3 = 18, but they stand at 6 × 2 = 12, so six
        // points wait to be spread.
        g_manager.coachingLevel = 3;
        g_manager.skillGroupPoints = {2, 2, 2, 2, 2, 2};
        g_manager.skillGroupLevel = {3, 2, 0, 1, 3, 3};
        // SetWindowSystem hands back the system it replaces; TearDown puts that one back.
        previous_ = SetWindowSystem(&screen);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    // Clicks the options in turn, then OK or cancel; texts gets what the
    // last paint before that or before a double click showed.
    bool Run(bool levelMode, const std::vector<int>& clicks) {
        // Cleared so that a run without OK, cancel or a double click leaves no texts from an
        // earlier case.
        texts.clear();
        for (int click : clicks)
            screen.AddStep([this, click] {
                const SkillLevelsLayout& l = dlg.PaintedLayout();
                // Texts are taken before the press, since OK, cancel or a double click may end the
                // dialog, leaving no later paint to read.
                if (click < 0 || click >= kDoubleClick)
                    texts = PaintedTexts(dlg);
                // For example Double(Plus(1)) = 102 yields option 2.
                const int option = click >= kDoubleClick ? click - kDoubleClick : click;
                const Rect& r = option == kOk       ? l.ok
                                : option == kCancel ? l.cancel
                                                    : l.options[static_cast<size_t>(option)];
                // The press comes before the double click, as with a real double click, so in
                // distribution mode it counts as two presses.
                dlg.OnLButtonDown(0, r.Center());
                if (click >= kDoubleClick)
                    dlg.OnLButtonDblClk(0, r.Center());
            });
        WindowModalRunner onScreen(screen, windowless);
        // The previous runner is restored after Open, so no runner is left pointing at the local
        // onScreen once it is gone.
        ModalRunner* previous = SetModalRunner(&onScreen);
        // Group 1 is the one edited; its stored level starts at 2.
        const bool ok = dlg.Open(levelMode, 1);
        SetModalRunner(previous);
        return ok;
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CSkillLevelsDlg dlg;
    std::vector<std::string> texts;

private:
    WindowSystem* previous_ = nullptr;
};

// Accumulating from the int 0 sums in int, so the uint8_t points cannot wrap.
int PointSum() { return std::accumulate(g_manager.skillGroupPoints.begin(), g_manager.skillGroupPoints.end(), 0); }

// Plus and minus move a point within 1-15; the count left may fall below
// 0. Whatever was spread, OK or cancel, the points come to 6 × level.
TEST_F(SkillLevelsDlgTest, TheDistributionKeepsEachGroupWithinItsBoundsAndTheSum) {
    // Group 0 climbs from 2 to 15 in 13 presses; the last two presses change nothing.
    std::vector<int> fifteenPluses(15, Plus(0));
    fifteenPluses.push_back(kOk);
    const struct {
        const char* what;
        std::vector<int> clicks;
        bool ok;
        std::array<int, 6> values;
        int left;
        const char* line;
        std::array<uint8_t, 6> stored;
    } cases[] = {
        {"six points spread", {Plus(0), Plus(1), Plus(2), Plus(3), Plus(4), Plus(5), kOk}, true,
         {3, 3, 3, 3, 3, 3}, 0, "points still for distribution 0", {3, 3, 3, 3, 3, 3}},
        {"plus stops at 15", fifteenPluses, true, {15, 2, 2, 2, 2, 2}, -7,
         "too many skills points distributed -7", {13, 1, 1, 1, 1, 1}},
        {"minus stops at 1", {Minus(2), Minus(2), Minus(2), kOk}, true, {2, 2, 1, 2, 2, 2}, 7,
         "points still for distribution 7", {4, 3, 2, 3, 3, 3}},
        {"cancel still rebalances", {Plus(0), Plus(0), Plus(0), kCancel}, false, {5, 2, 2, 2, 2, 2}, 3,
         "points still for distribution 3", {3, 3, 3, 3, 3, 3}},
        {"a quick double click is two presses", {Double(Plus(0)), Double(Plus(1)), Double(Plus(2)), kOk}, true,
         {4, 4, 4, 2, 2, 2}, 0, "points still for distribution 0", {4, 4, 4, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh manager, because every run changes the global one.
        SetUp();
        EXPECT_EQ(Run(false, c.clicks), c.ok);
        for (size_t g = 0; g < 6; ++g)
            EXPECT_EQ(dlg.Values()[g], c.values[g]) << g;
        // For fifteen pluses: 18 − (15 + 5 × 2) = −7.
        EXPECT_EQ(dlg.PointsLeft(), c.left);
        EXPECT_TRUE(Shows(texts, "distribut skills"));
        EXPECT_TRUE(Shows(texts, "improved by 1 level"));
        EXPECT_FALSE(Shows(texts, "coaching level")) << "the level stands without a label";
        EXPECT_TRUE(Shows(texts, c.line));
        // Stored points can differ from the shown values: after fifteen pluses they become
        // {13,1,1,1,1,1}, which still adds up to 18.
        EXPECT_EQ(g_manager.skillGroupPoints, c.stored);
        // 18 = six groups × level 3, whichever way the dialog ended.
        EXPECT_EQ(PointSum(), 18);
        TearDown();
    }
}

// The level mode offers "inactive" and the levels up to his own; a click
// chooses, OK stores, cancel leaves the group as it was.
TEST_F(SkillLevelsDlgTest, TheLevelModeChoosesAmongTheShownLevels) {
    const struct {
        const char* what;
        std::vector<int> clicks;
        bool ok;
        uint8_t stored;
    } cases[] = {
        {"inactive", {0, kOk}, true, 0},
        {"his own level", {3, kOk}, true, 3},
        {"above his level nothing is offered", {4, kOk}, true, 2},
        {"cancel", {1, kCancel}, false, 2},
        {"a double click chooses and ends", {Double(1)}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(Run(true, c.clicks), c.ok);
        // Clicking option 4, above level 3, leaves the stored level at 2.
        EXPECT_EQ(g_manager.skillGroupLevel[1], c.stored);
        for (const char* text : {"adjust level", "psychology", "inactive", "Lvl 1", "Lvl 3"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, "Lvl 4"));
        TearDown();
    }
}

// The announcing dialog shows the card under its caption and why it came.
TEST_F(SkillLevelsDlgTest, TheAnnouncementShowsTheCardAndItsReason) {
    CCoachingSkill skill;
    skill.kinds = {16, 0, 0};
    skill.amounts = {4, 0, 0};
    skill.level = 3;
    skill.group = 1;
    // Each mode is paired with the caption passed to Open and the reason it must show; the card's
    // lines are checked the same way for all three.
    for (const auto& [mode, caption, reason] :
         {std::tuple{SkillAnnouncement::kWork, "successful work", "A new coaching skill is gained due to the good work."},
          std::tuple{SkillAnnouncement::kCommitment, "Commitment successful",
                     "A new coaching skill is gained due to the good commitment."},
          std::tuple{SkillAnnouncement::kSuccess, "victory cup", "A new coaching skill is gained due to the success."}}) {
        CCoachingSkillDlg announce;
        std::vector<std::string> shown;
        // The step captures announce and shown by reference, so it has to run inside Open while
        // both are alive; it reads the paint and then closes the dialog.
        screen.AddStep([&] {
            shown = PaintedTexts(announce);
            announce.OnLButtonDown(0, announce.PaintedLayout().close.Center());
        });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        announce.Open(skill, mode, caption);
        SetModalRunner(previous);
        for (const char* text : {caption, reason, "fun", "The team spirit is increasing by 4 point(s).",
                                 "psychology lvl. 3"})
            EXPECT_TRUE(Shows(shown, text)) << text;
    }
}

// OK and cancel show the dialog buttons' OK and cancel cells.
TEST_F(SkillLevelsDlgTest, TheButtonsShowTheOkAndCancelCells) {
    const DialogButtonCells cells;
    screen.AddStep([&] {
        const SkillLevelsLayout& l = dlg.PaintedLayout();
        // Checked inside the step, while the dialog is open and painted.
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.ok), DialogButtonCells::kOk);
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.cancel), DialogButtonCells::kCancel);
        dlg.OnLButtonDown(0, l.cancel.Center());
    });
    WindowModalRunner onScreen(screen, windowless);
    ModalRunner* previous = SetModalRunner(&onScreen);
    // The step's cancel click ends the dialog, so Open returns false.
    EXPECT_FALSE(dlg.Open(true, 1));
    SetModalRunner(previous);
}

}  // namespace skill_levels_dlg_test

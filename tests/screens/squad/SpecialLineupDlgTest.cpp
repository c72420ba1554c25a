#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/SpecialLineupDlg.h"
#include "squad/LineupRules.h"
#include "ui/SkinBitmaps.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Player.h"
#include "world/Team.h"

namespace special_lineup_dlg_test {

constexpr uint8_t kMarks = kAlwaysNominate | kNeverNominate;

// Five players, the fourth marked always to nominate and the fifth never;
// the dialog runs on a scripted screen or, for the answers, without a window.
class SpecialLineupDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        struct Member {
            int position;
            int strengthClass;
            const char* first;
            const char* nick;
            const char* last;
            uint8_t marks;
        };
        const Member members[] = {
            {0, 7, "Karl", "Kalle", "Berg", 0}, {1, 5, "Uwe", "", "Seel", 0},   {3, 11, "Jan", "Jo", "Holm", 0},
            {6, 9, "Ole", "", "Dahl", kAlwaysNominate}, {5, 4, "Tim", "", "Ruhr", kNeverNominate},
        };
        for (const Member& m : members) {
            auto p = std::make_unique<CPlayer>();
            p->positions = static_cast<uint8_t>(m.position);
            p->strengthTalent = static_cast<uint8_t>(m.strengthClass << 4);
            p->firstName = m.first;
            p->nickname = m.nick;
            p->lastName = m.last;
            p->handAndSlot = CPlayer::kLeftHand;
            club.AddPlayer(std::move(p));
            club.squad.back()->handAndSlot |= m.marks;  // a new member comes unmarked
        }
        club.coachSurname = "Brand";
    }

    // Runs the dialog on the screen; the script's steps click it.
    bool OpenOnScreen() {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.SetTeam(club);
        const bool chosen = dlg.Open();
        SetModalRunner(previous);
        return chosen;
    }
    bool OpenWithAnswer(ModalAnswer answer) {
        ModalRunner* previous = SetModalRunner(&windowless);
        windowless.Script(std::move(answer));
        dlg.SetTeam(club);
        const bool chosen = dlg.Open();
        SetModalRunner(previous);
        return chosen;
    }

    // Queues a press at the centre of what `where` names when the step runs.
    void Press(std::function<Rect()> where, unsigned flags = 0) {
        screen.AddStep([this, where, flags] {
            const Point at = dlg.ClientToScreen(where().Center());
            InputEvent down = InputEvent::Down(at);
            down.flags |= flags;
            screen.Queue(down);
            screen.Queue(InputEvent::Up(at));
        });
    }
    // A plain click turns one row's selection over.
    void Toggle(ListBox& list, int row) {
        Press([&list, row] { return list.RowRect(row); });
    }
    void PressCriterion(int choice) {
        Press([this, choice] { return dlg.PaintedLayout().Criterion(choice); });
    }

    std::vector<uint8_t> Marks() const {
        std::vector<uint8_t> marks;
        for (const auto& p : club.squad)
            marks.push_back(p->handAndSlot & kMarks);
        return marks;
    }

    CTeam club;
    CSpecialLineupDlg dlg;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
};

// One row a player in squad order, in both lists alike, the name's parts
// a blank apart even without a nickname; the marked players start
// selected, on the lists' own fill. Each list is captioned with what its
// selection means, as the two are otherwise the same.
TEST_F(SpecialLineupDlgTest, TheListsShowTheSquadWithItsMarks) {
    dlg.SetTeam(club);
    const std::vector<std::string> rows = {"GK\t7\tKarl Kalle Berg", "RW\t5\tUwe  Seel", "CB\t11\tJan Jo Holm",
                                           "LP\t9\tOle  Dahl", "LW\t4\tTim  Ruhr"};
    ASSERT_EQ(dlg.AlwaysList().Count(), 5);
    ASSERT_EQ(dlg.NeverList().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dlg.AlwaysList().Row(i), rows[i]);
        EXPECT_EQ(dlg.NeverList().Row(i), rows[i]);
    }
    EXPECT_EQ(dlg.AlwaysList().SelectedRows(), std::vector<int>{3});
    EXPECT_EQ(dlg.NeverList().SelectedRows(), std::vector<int>{4});

    screen.AddStep([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"special lineup", " citerion", "assistant coach", "fitness", "clear lineup",
                                 "always nominate", "never nominate"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        const SpecialLineupLayout& l = dlg.PaintedLayout();
        EXPECT_EQ(l.alwaysCaption.bottom, l.alwaysList.top);
        EXPECT_EQ(l.neverCaption.bottom, l.neverList.top);
        EXPECT_LT(l.alwaysList.right, l.neverList.left);
        const Rect list = dlg.PaintedLayout().neverList;
        EXPECT_EQ(dlg.Surface().GetPixel(list.Center().x, list.bottom - 3) & kColourMask, 12823190u);
    });
    EXPECT_FALSE(OpenOnScreen());
}

// The criterion heading is written on the dialog's background; the lists'
// captions stand on their bands.
TEST_F(SpecialLineupDlgTest, TheHeadingStandsOnTheBackgroundTheCaptionsOnBands) {
    constexpr Colour kBackground = 0x00305070;
    const Bitmap savedBackground = g_bmpBackDialog;
    g_bmpBackDialog.Create(4, 4, kBackground);
    screen.AddStep([&] {
        const SpecialLineupLayout& l = dlg.PaintedLayout();
        const Bitmap& surface = dlg.Surface();
        // The top corners, clear of the centred texts.
        const auto corners = [&](const Rect& r) {
            return std::vector<Colour>{surface.GetPixel(r.left, r.top) & kColourMask,
                                       surface.GetPixel(r.right - 1, r.top) & kColourMask};
        };
        EXPECT_EQ(corners(l.heading), (std::vector<Colour>{kBackground, kBackground}));
        for (int y = l.heading.top; y < l.heading.bottom; ++y) { for (int x = l.heading.left; x < l.heading.right; x += 1) printf("%c", (surface.GetPixel(x,y)&kColourMask)==kBackground?'.':'#'); printf("\n"); }
        for (const Rect& caption : {l.alwaysCaption, l.neverCaption})
            for (Colour c : corners(caption))
                EXPECT_NE(c, kBackground);
        screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    EXPECT_FALSE(OpenOnScreen());
    g_bmpBackDialog = savedBackground;
}

// A criterion button takes the lists as the user left them: one list's
// selection alone gives its mark, both or none give no mark.
TEST_F(SpecialLineupDlgTest, ACriterionButtonSetsTheMarksFromTheLists) {
    Toggle(dlg.AlwaysList(), 0);  // always only
    Toggle(dlg.NeverList(), 1);   // never only
    Toggle(dlg.AlwaysList(), 2);  // both
    Toggle(dlg.NeverList(), 2);
    Toggle(dlg.AlwaysList(), 3);  // his mark taken back
    PressCriterion(5);
    ASSERT_TRUE(OpenOnScreen());
    EXPECT_EQ(dlg.Choice(), 5);
    EXPECT_EQ(Marks(), (std::vector<uint8_t>{kAlwaysNominate, kNeverNominate, 0, 0, kNeverNominate}));
    EXPECT_TRUE(club.squad[0]->ThrowsLeft()) << "the byte's other bits stay";
}

// Whatever the lists show, the cancel picture and Escape leave the marks.
TEST_F(SpecialLineupDlgTest, CancelKeepsTheMarks) {
    const std::vector<std::function<void()>> cancels = {
        [&] { Press([&] { return dlg.PaintedLayout().cancel; }); },
        [&] { screen.AddStep([&] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); }); },
    };
    const std::vector<uint8_t> before = Marks();
    for (const auto& cancel : cancels) {
        Toggle(dlg.AlwaysList(), 1);
        Toggle(dlg.NeverList(), 3);
        screen.AddStep([&] { screen.Queue(InputEvent::KeyDown(Key::kReturn)); });
        screen.AddStep([&] {
            EXPECT_TRUE(dlg.IsVisible()) << "Enter chooses nothing";
            EXPECT_TRUE(dlg.AlwaysList().IsSelected(1));
            EXPECT_TRUE(dlg.NeverList().IsSelected(3));
        });
        cancel();
        EXPECT_FALSE(OpenOnScreen());
        EXPECT_EQ(dlg.Choice(), kNoSpecialLineup);
        EXPECT_EQ(Marks(), before);
    }
}

// Without an assistant coach his two lineups are neither offered nor
// painted, and a click where they would stand chooses nothing.
TEST_F(SpecialLineupDlgTest, TheCoachsLineupsNeedAnAssistantCoach) {
    struct Case {
        const char* coach;
        size_t offered;
        const char* line;
    };
    const Case cases[] = {{"Brand", 13, "assistant coach"}, {"", 11, "no assistant coach"}};
    for (const Case& c : cases) {
        club.coachSurname = c.coach;
        dlg.SetTeam(club);
        const std::vector<int> offered = dlg.OfferedChoices();
        EXPECT_EQ(offered.size(), c.offered) << c.line;
        EXPECT_EQ(offered.back(), kClearLineupChoice) << c.line;
        const ModalRecord record = dlg.Describe();
        EXPECT_EQ(record.text, c.line);
        EXPECT_EQ(record.choiceLabels.size(), c.offered) << c.line;
        EXPECT_EQ(record.choiceLabels[9], "worst motivation") << c.line;
        EXPECT_EQ(record.choiceLabels.back(), "clear lineup") << c.line;
    }
    Rect gameSystem;
    screen.AddStep([&] {
        const SpecialLineupLayout& l = dlg.PaintedLayout();
        EXPECT_TRUE(l.Criterion(kGameSystemChoice).IsEmpty());
        EXPECT_TRUE(l.Criterion(kFreeSystemChoice).IsEmpty());
        const std::vector<std::string> texts = PaintedTexts(dlg);
        EXPECT_FALSE(Shows(texts, "game system"));
        EXPECT_FALSE(Shows(texts, "free system"));
        gameSystem = LayOutSpecialLineup(dlg.ClientRect(), true).Criterion(kGameSystemChoice);
    });
    Press([&] { return gameSystem; });
    screen.AddStep([&] { EXPECT_TRUE(dlg.IsVisible()); });
    screen.AddStep([&] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); });
    EXPECT_FALSE(OpenOnScreen());
}

// A runner without a window picks by the offered choices' order; a cancel,
// an OK without a choice or a choice past the offered ones choose nothing.
TEST_F(SpecialLineupDlgTest, ARunnerWithoutAWindowPicksAnOfferedChoice) {
    struct Case {
        const char* coach;
        ModalAnswer answer;
        int choice;
    };
    const Case cases[] = {
        {"Brand", ModalAnswer::Choice(0), 1},   {"Brand", ModalAnswer::Choice(10), kGameSystemChoice},
        {"", ModalAnswer::Choice(10), kClearLineupChoice}, {"", ModalAnswer::Choice(11), kNoSpecialLineup},
        {"Brand", ModalAnswer::Ok(), kNoSpecialLineup},   {"Brand", ModalAnswer::Cancel(), kNoSpecialLineup},
    };
    const std::vector<uint8_t> before = Marks();
    for (const Case& c : cases) {
        club.coachSurname = c.coach;
        EXPECT_EQ(OpenWithAnswer(c.answer), c.choice != kNoSpecialLineup) << c.choice;
        EXPECT_EQ(dlg.Choice(), c.choice);
        EXPECT_EQ(Marks(), before) << "the lists started from the marks";
    }
    EXPECT_EQ(windowless.Records().back().kind, "special lineup");
}

}  // namespace special_lineup_dlg_test

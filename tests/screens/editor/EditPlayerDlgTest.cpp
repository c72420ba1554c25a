#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "screens/editor/EditPlayerDlg.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/PlayerSamples.h"
#include "world/Player.h"

namespace edit_player_dlg_test {

using Dlg = CEditPlayerDlg;

// One run of the dialog on a scripted screen: the steps click and type as a
// user would, and the player takes what OK gives back.
class EditPlayerDlg : public EditorScriptTest<Dlg> {
public:
    EditPlayerDlg() { windowless.LeaveWindowedDialogsToTheirWindows(true); }

    // Tests that run a fixture of their own for each case script it from outside.
    using EditorScriptTest::ClickControl;
    using EditorScriptTest::Step;

    Dlg& Shown() override { return dlg; }
    bool Edit(CPlayer& p) {
        return OnScreen([&] { return p.EditInDialog(dlg); });
    }

    // Drops the list, turns the wheel to its top rows and clicks the row.
    void Choose(int id, int row) {
        Click([id](Dlg& d) { return d.ComboById(id)->BoxRect().Center(); });
        Step([this, id] {
            const Point at = dlg.ClientToScreen(dlg.ComboById(id)->DroppedRect().Center());
            for (int notch = 0; notch < 4; ++notch)
                screen.Queue(InputEvent::Wheel(at, kWheelDelta));
        });
        Click([id, row](Dlg& d) { return d.ComboById(id)->DroppedRowRect(row).Center(); });
    }
    // Replaces the line's whole text by typing.
    void Type(int id, const std::string& text) {
        ClickControl(id);
        Step([this, text] {
            screen.Queue(InputEvent::KeyDown('A', MK_CONTROL));
            for (const char c : text)
                screen.Queue(InputEvent::Char(static_cast<unsigned char>(c)));
        });
    }
    int Selected(int id) { return dlg.ComboById(id)->Selected(); }
    std::vector<std::string> Rows(int id) {
        std::vector<std::string> rows;
        const ComboBox& box = *dlg.ComboById(id);
        for (int i = 0; i < box.Count(); ++i)
            rows.push_back(box.Row(i));
        return rows;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : windowless.Records())
            texts.push_back(r.text);
        return texts;
    }

    Dlg dlg;
};

// The control's texts and lists as the player's record fills them.
TEST_F(EditPlayerDlg, ShowsTheRecordInItsControls) {
    CPlayer p = MakeFullPlayer();
    Step([this] {
        EXPECT_EQ(dlg.EditById(Dlg::kHeight)->GetText(), "195");
        EXPECT_EQ(dlg.EditById(Dlg::kStrengthOffset)->GetText(), "-7");
        EXPECT_EQ(dlg.EditById(Dlg::kStageName)->GetText(), "Jo");
        EXPECT_EQ(Selected(Dlg::kPosition), kRightBack);
        EXPECT_EQ(Selected(Dlg::kAltPosition), 5);
        EXPECT_EQ(Selected(Dlg::kHand), 1) << "the record's hand, not the position's";
        EXPECT_EQ(Selected(Dlg::kTalent), 3);
        EXPECT_EQ(Selected(Dlg::kStrength), 8);
        EXPECT_EQ(dlg.ComboById(Dlg::kNationality)->Row(Selected(Dlg::kNationality)), g_nationNames[34]);
        EXPECT_EQ(dlg.ComboById(Dlg::kSecondNationality)->Row(Selected(Dlg::kSecondNationality)), g_nationNames[45]);
        EXPECT_EQ(Rows(Dlg::kSecondNationality).front(), "none");
        EXPECT_EQ(Rows(Dlg::kNationality).size(), size_t{kNationCount});
        EXPECT_TRUE(dlg.ControlById(Dlg::kFieldSkill1)->IsVisible());
        EXPECT_FALSE(dlg.ControlById(Dlg::kKeeperSkill1)->IsVisible());
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"edit player", "height in cm", "def. bonus/-deduction", "alt. position",
                                 "shoot. hand", "former intern. player", "professional contract"})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(p));
}

// Each line takes what its field holds: a name as long as a file keeps
// one, a figure field the figures of its range, typing beyond stops there.
TEST_F(EditPlayerDlg, TypingStopsWhereTheFieldEnds) {
    struct Case {
        int id;
        std::string typed;
        std::string kept;
    };
    const std::string longName(300, 'A'), longestName(kLongestStoredString, 'A');
    const std::vector<Case> cases = {{Dlg::kFirstName, longName, longestName},
                                     {Dlg::kStageName, longName, longestName},
                                     {Dlg::kLastName, longName, longestName},
                                     {Dlg::kNumber, "2550", "255"},
                                     {Dlg::kHeight, "1900", "190"},
                                     {Dlg::kStrengthOffset, "-1280", "-128"}};
    CPlayer p = MakeFullPlayer();
    Step([this, cases] {
        for (const Case& c : cases) {
            EditLine& line = *dlg.EditById(c.id);
            line.SetText("");
            for (const char ch : c.typed)
                line.OnChar(static_cast<unsigned char>(ch));
            EXPECT_EQ(line.GetText(), c.kept) << c.id;
        }
    });
    ClickControl(Dlg::kOk);
    ASSERT_TRUE(Edit(p));
    EXPECT_EQ(p.firstName, longestName);
    EXPECT_EQ(p.nickname, longestName);
    EXPECT_EQ(p.lastName, longestName);
    EXPECT_EQ(p.number, 255);
    EXPECT_EQ(p.height, 190);
    EXPECT_EQ(p.strengthOffset, -128);
}

// OK refuses a height outside 150-236 cm and a height that is no number,
// and the dialog stays open until cancelled; the ends themselves pass.
TEST(EditPlayerDlgHeight, OnlyRealisticHeightsPass) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* refusal;
    };
    for (const Case c : {Case{"150", true, ""}, Case{"236", true, ""}, Case{"149", false, Dlg::kHeightText},
                         Case{"237", false, Dlg::kHeightText}, Case{"1.9m", false, "Please enter an integer."}}) {
        struct Run : EditPlayerDlg {
            void TestBody() override {}
        } run;
        CPlayer p = MakeFullPlayer();
        run.Type(Dlg::kHeight, c.typed);
        run.ClickControl(Dlg::kOk);
        if (!c.accepted)
            run.ClickControl(Dlg::kCancel);
        EXPECT_EQ(run.Edit(p), c.accepted) << c.typed;
        EXPECT_EQ(p.height, c.accepted ? std::stoi(c.typed) : 195) << c.typed;
        EXPECT_EQ(run.Boxes(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{c.refusal})
            << c.typed;
    }
}

// The three checks come in their order, each with its warning, and OK
// changes nothing while one refuses.
TEST(EditPlayerDlgChecks, SamePositionsThenOneNationTwiceThenHeight) {
    struct Case {
        const char* name;
        std::function<void(EditPlayerDlg&)> edit;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"alternative the regular", [](EditPlayerDlg& t) { t.Choose(Dlg::kAltPosition, kRightBack + 1); },
         {Dlg::kSamePositionText}},
        {"all three wrong",
         [](EditPlayerDlg& t) {
             t.Type(Dlg::kHeight, "120");
             t.Choose(Dlg::kAltPosition, kRightBack + 1);
             t.Step([&t] { t.dlg.ComboById(Dlg::kSecondNationality)->Select(t.Selected(Dlg::kNationality) + 1); });
         },
         {Dlg::kSamePositionText}},
        {"one nation twice and the height",
         [](EditPlayerDlg& t) {
             t.Type(Dlg::kHeight, "120");
             t.Step([&t] { t.dlg.ComboById(Dlg::kSecondNationality)->Select(t.Selected(Dlg::kNationality) + 1); });
         },
         {Dlg::kNationalityTwiceText}},
    };
    for (const Case& c : cases) {
        struct Run : EditPlayerDlg {
            void TestBody() override {}
        } run;
        CPlayer p = MakeFullPlayer();
        c.edit(run);
        run.ClickControl(Dlg::kOk);
        run.ClickControl(Dlg::kCancel);
        EXPECT_FALSE(run.Edit(p)) << c.name;
        EXPECT_EQ(run.Boxes(), c.warnings) << c.name;
        EXPECT_EQ(p.positions, 0x52) << c.name;
        EXPECT_EQ(p.height, 195) << c.name;
    }
}

// The talent sets how strong a player and his skills may be: the strength
// list runs to 2 x talent + 4 (a strength beyond it falls to the highest
// left) and the level lists hold talent + 1 levels.
TEST_F(EditPlayerDlg, TheTalentLimitsStrengthAndLevels) {
    struct Case {
        int talent;
        size_t strengths;
        std::vector<std::string> levels;
    };
    const std::vector<Case> cases = {{0, 4, {"bad"}},
                                     {1, 6, {"bad", "good"}},
                                     {3, 10, {"bad", "good", "excellent", "world class"}}};
    CPlayer p = MakeFullPlayer();  // talent 3, strength 9
    for (const Case& c : cases) {
        Choose(Dlg::kTalent, c.talent);
        Step([this, c] {
            EXPECT_EQ(Rows(Dlg::kStrength).size(), c.strengths) << c.talent;
            EXPECT_EQ(Rows(Dlg::kStrength).back(), std::to_string(c.strengths)) << c.talent;
            EXPECT_EQ(Rows(Dlg::kLevel1), c.levels) << c.talent;
            EXPECT_EQ(Rows(Dlg::kLevel2), c.levels) << c.talent;
        });
    }
    Step([this] { EXPECT_EQ(Selected(Dlg::kStrength), 3) << "9 fell to 4 under talent none and stayed"; });
    ClickControl(Dlg::kOk);
    ASSERT_TRUE(Edit(p));
    EXPECT_EQ(p.strengthTalent, 0x43);
}

// A divine talent is beyond the talent list: the player keeps it and the
// strength it allows.
TEST_F(EditPlayerDlg, ADivineTalentStaysWithItsStrength) {
    CPlayer p = MakeFullPlayer();
    p.strengthTalent = 0xB4;  // strength 11, talent 4
    Step([this] {
        EXPECT_EQ(Selected(Dlg::kTalent), ListBox::kNone);
        EXPECT_EQ(Rows(Dlg::kStrength).size(), 12u);
    });
    ClickControl(Dlg::kOk);
    ASSERT_TRUE(Edit(p));
    EXPECT_EQ(p.strengthTalent, 0xB4);
}

// Nations the list does not show (an imported file's) take no row and stay
// as they were on OK, the second as the first; no second nation, or one
// above 256, is "none".
TEST_F(EditPlayerDlg, NationsTheListDoesNotShowStayAsTheyWere) {
    struct Case {
        int16_t second;
        int row;
    };
    for (const Case c : {Case{250, ListBox::kNone}, Case{-1, 0}, Case{300, 0}}) {
        SCOPED_TRACE(c.second);
        CPlayer p = MakeFullPlayer();
        p.nationality = 240;
        p.secondNationality = c.second;
        Step([&] { EXPECT_EQ(Selected(Dlg::kSecondNationality), c.row); });
        ClickControl(Dlg::kOk);
        ASSERT_TRUE(Edit(p));
        EXPECT_EQ(p.nationality, 240);
        EXPECT_EQ(p.secondNationality, c.second > 256 ? -1 : c.second);
    }
}

// The shirt number is a byte: one typed beyond it stops at its end (300
// was once stored as 44), one within it is taken as typed.
TEST(EditPlayerDlgNumber, ANumberBeyondItsByteStopsAtItsEnd) {
    struct Case {
        const char* typed;
        uint8_t number;
    };
    for (const Case c : {Case{"300", 255}, Case{"255", 255}, Case{"-4", 0}, Case{"17", 17}}) {
        struct Run : EditPlayerDlg {
            void TestBody() override {}
        } run;
        CPlayer p = MakeFullPlayer();
        run.Type(Dlg::kNumber, c.typed);
        run.ClickControl(Dlg::kOk);
        EXPECT_TRUE(run.Edit(p)) << c.typed;
        EXPECT_EQ(p.number, c.number) << c.typed;
    }
}

// The skill words start again from every skill normal; the chosen skills
// get the chosen levels, "bad" being the deficit.
TEST_F(EditPlayerDlg, OkWritesTheChosenSkillsOnNormalWords) {
    CPlayer p = MakeFullPlayer();  // three skills off normal in the record
    Choose(Dlg::kFieldSkill1, 6);  // shot power, slot 5
    Choose(Dlg::kLevel1, 2);       // excellent: level 3
    Choose(Dlg::kFieldSkill2, 1);  // acceleration, slot 0
    Choose(Dlg::kLevel2, 0);       // bad: level 0
    ClickControl(Dlg::kOk);
    ASSERT_TRUE(Edit(p));
    EXPECT_EQ(p.skillWords[0], 0x0249);
    EXPECT_EQ(p.skillWords[1], 0x3249);
}

// Choosing a wing or back sets its hand; a hand that belongs to the other
// side mirrors the position, then the alternative one; the alternative
// position is mirrored too as it loses the focus.
TEST(EditPlayerDlgHands, TheHandMirrorsWingsAndBacks) {
    struct Case {
        int position;
        int handAfterPosition;
        int hand;  // -1: the hand is not chosen
        int alt;   // -1: the alternative is not chosen
        int expectedPosition;
        int expectedHand;
        int expectedAlt;
    };
    const Case cases[] = {
        {kRightBack, 1, 0, -1, kLeftBack, 0, kLeftWing + 1},  // a right back with a right hand goes left
        {kLeftBack, 0, 1, -1, kRightBack, 1, kRightWing + 1},
        {kLinePlayer, 1, 0, -1, kLinePlayer, 0, kLeftWing + 1},  // the line player has no side
        {kLinePlayer, 1, -1, kRightWing + 1, kLinePlayer, 1, kRightWing + 1},
        {kLinePlayer, 1, -1, kLeftWing + 1, kLinePlayer, 1, kRightWing + 1},
    };
    for (const Case& c : cases) {
        struct Run : EditPlayerDlg {
            void TestBody() override {}
        } run;
        CPlayer p = MakeFullPlayer();
        p.positions = 0x23;  // centre back, alternative right winger; left hand
        run.Choose(Dlg::kPosition, c.position);
        run.Step([&run, c] { EXPECT_EQ(run.Selected(Dlg::kHand), c.handAfterPosition) << c.position; });
        if (c.hand >= 0)
            run.Choose(Dlg::kHand, c.hand);
        if (c.alt >= 0) {
            run.Choose(Dlg::kAltPosition, c.alt);
            run.ClickControl(Dlg::kNumber);  // the alternative position loses the focus
        }
        run.ClickControl(Dlg::kOk);
        ASSERT_TRUE(run.Edit(p)) << c.position;
        EXPECT_EQ(p.GetPosition(), c.expectedPosition) << c.position << " " << c.hand;
        EXPECT_EQ(p.ThrowsLeft(), c.expectedHand == 1) << c.position << " " << c.hand;
        EXPECT_EQ(p.positions >> 4, c.expectedAlt) << c.position << " " << c.hand;
    }
}

// A goalkeeper chooses from the goalkeeper's skills and has no alternative position.
TEST_F(EditPlayerDlg, AGoalkeeperShowsItsOwnSkills) {
    CPlayer p = MakeFullPlayer();
    Choose(Dlg::kPosition, kGoalkeeper);
    Step([this] {
        for (int id : {Dlg::kKeeperSkill1, Dlg::kKeeperSkill2})
            EXPECT_TRUE(dlg.ControlById(id)->IsVisible()) << id;
        for (int id : {Dlg::kFieldSkill1, Dlg::kFieldSkill2, Dlg::kAltPosition})
            EXPECT_FALSE(dlg.ControlById(id)->IsVisible()) << id;
        EXPECT_FALSE(Shows(PaintedTexts(dlg), "alt. position"));
    });
    Choose(Dlg::kKeeperSkill1, 3);  // 7m-killer, at the record's first level "good"
    ClickControl(Dlg::kOk);
    ASSERT_TRUE(Edit(p));
    EXPECT_TRUE(p.IsGoalkeeper());
    EXPECT_EQ(p.skillWords[0], 0x1289);
    EXPECT_EQ(p.skillWords[1], 0x1249);
}

// Cancel leaves every stored field, whatever was changed.
TEST_F(EditPlayerDlg, CancelChangesNothing) {
    const CPlayer original = MakeFullPlayer();
    CPlayer p = original;
    Type(Dlg::kLastName, "Other");
    Choose(Dlg::kTalent, 0);
    ClickControl(Dlg::kInternational);
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(p));
    for (const PlayerField& field : StoredPlayerFields())
        EXPECT_EQ(field.show(original), field.show(p)) << field.name;
}

}  // namespace edit_player_dlg_test

/*
 * Tests of the game option values and of the dialog that edits them. Plain helpers turn the
 * day-speed slider position into ticks per day and back, and read and write two-bit radio choices
 * in the options word. The fixture opens CGameOptionsDlg on a scripted window system whose steps
 * queue clicks, drags and keys at screen points taken from the dialog's controls while Open runs.
 * Steps must therefore be added before OpenOnScreen, which runs them. Open returns whether it gave
 * the values back, and each test compares the fixture's values with StartValues plus the one
 * change it expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FileBrowserDlg.h"
#include "screens/shell/GameOptionsDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/shell/PaintedTexts.h"

namespace game_options_dlg_test {

using Dlg = CGameOptionsDlg;

// The values the program starts with.
GameOptionValues StartValues() {
    GameOptionValues v;
    v.options = 0x02840000;
    v.matchTempo = {10, 10};
    v.textSpeed = 15;
    v.ticksPerDay = 16;
    v.cardOption1 = 1;
    v.cardOption2 = 1;
    // The skin folder is stored relative to the program folder, with a trailing backslash.
    v.skinFolder = "Bitmaps\\Original\\";
    v.fontFaceName = "Verdana";
    v.taxOption = 1;
    v.showEvents = true;
    return v;
}

TEST(GameOptionValues, TheSpeedSliderGivesThirtySixLessItsPositionAsTicksPerDay) {
    struct Case {
        int position;
        uint32_t ticks;
    };
    // Ticks are 36 less the position, so 32 gives 4, 4 gives 32, 20 gives 16 and 31 gives 5;
    // DaySpeedPosition turns each result back into its position.
    for (const Case c : {Case{32, 4}, Case{4, 32}, Case{20, 16}, Case{31, 5}}) {
        EXPECT_EQ(TicksPerDayAt(c.position), c.ticks) << c.position;
        EXPECT_EQ(DaySpeedPosition(c.ticks), c.position) << c.ticks;
    }
    // Day lengths no slider position gives stand at the nearer end.
    EXPECT_EQ(DaySpeedPosition(1), kDaySpeedMost);
    EXPECT_EQ(DaySpeedPosition(40), kDaySpeedLeast);
}

// Bit 30 wins over bit 31, bit 24 over bit 25; writing a choice sets only
// its own bit and leaves every other bit of the word.
TEST(GameOptionValues, TheFirstBitOfARadioPairWinsAndAChoiceSetsOnlyItsBit) {
    struct Case {
        uint32_t options;
        int shift;
        int choice;
    };
    // 0 when neither bit is set, 1 for the lower bit, 2 for the higher, and 1 when both are set.
    for (const Case c : {Case{0, 30, 0}, Case{1u << 30, 30, 1}, Case{1u << 31, 30, 2}, Case{3u << 30, 30, 1},
                         Case{0, 24, 0}, Case{1u << 24, 24, 1}, Case{1u << 25, 24, 2}, Case{3u << 24, 24, 1}})
        EXPECT_EQ(TwoBitChoice(c.options, c.shift), c.choice) << std::hex << c.options;
    struct Write {
        uint32_t before;
        int shift;
        int choice;
        uint32_t after;
    };
    // For example, 0x80000000 with choice 1 at shift 30 clears bit 31 and sets bit 30, giving
    // 0x40000000. Choice 0 clears both bits but keeps bit 0. 0x43000000 with choice 2 at shift 24
    // clears bit 24 and keeps bits 25 and 30.
    for (const Write w : {Write{0xC0000001, 30, 0, 0x00000001}, Write{0x80000000, 30, 1, 0x40000000},
                          Write{0x43000000, 24, 2, 0x42000000}, Write{0x00840000, 24, 1, 0x01840000}})
        EXPECT_EQ(WithTwoBitChoice(w.before, w.shift, w.choice), w.after) << std::hex << w.before;
}

// The dialog plays on a scripted screen; each test's script clicks it.
class GameOptionsDlg : public ::testing::Test {
protected:
    // Installs a window runner for one Open and then puts the previous one back; the runner is
    // local, so it must not stay installed after the return.
    bool OpenOnScreen() {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool given = dlg.Open(values);
        SetModalRunner(previous);
        return given;
    }

    Point OnScreen(Point client) const { return dlg.ClientToScreen(client); }
    // Computes the point only when the step runs, because controls have positions only while the
    // dialog is open.
    void Press(std::function<Point()> where) {
        screen.AddStep([this, where] {
            const Point at = OnScreen(where());
            screen.Queue(InputEvent::Down(at));
            screen.Queue(InputEvent::Up(at));
        });
    }
    void PressControl(int id) {
        Press([this, id] { return dlg.ControlById(id)->GetRect().Center(); });
    }
    void PressOk() {
        Press([this] { return dlg.OkPicture().Center(); });
    }
    void PressCancel() {
        Press([this] { return dlg.CancelPicture().Center(); });
    }
    // Queues a key press with no release.
    void Key(unsigned key) {
        screen.AddStep([this, key] { screen.Queue(InputEvent::KeyDown(key)); });
    }
    // Takes a slider's thumb and lets it go at the x of a position.
    void Drag(int id, int position) {
        screen.AddStep([this, id, position] {
            const TrackBar& bar = *dlg.SliderById(id);
            const Point from = OnScreen(bar.ThumbRect().Center());
            // Keeps the thumb's y and takes the x of the target position, so the move stays level
            // with the thumb.
            const Point to{dlg.ClientToScreen(Point{bar.XOfPos(position), 0}).x, from.y};
            screen.Queue(InputEvent::Down(from));
            // The move carries MK_LBUTTON, so the bar treats it as a drag with the button held.
            screen.Queue(InputEvent::Move(to, MK_LBUTTON));
            screen.Queue(InputEvent::Up(to));
        });
    }

    GameOptionValues values = StartValues();
    Dlg dlg;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
};

// What the controls show of the start values: every check, radio and slider.
TEST_F(GameOptionsDlg, TheControlsShowTheValues) {
    // Sets both bits of each radio pair, so the radios show which bit wins.
    values.options |= 1u << 31 | 1u << 30 | kOptNoReport | 1u << 24;  // bit 25 is set already
    values.textSpeed = 10;
    values.matchTempo = {7, 44};
    // The checks run inside a step because the controls exist only while the dialog is open.
    screen.AddStep([this] {
        struct Check {
            int id;
            bool checked;
        };
        for (const Check c : {Check{Dlg::kShowOverview, true}, Check{Dlg::kMatchDetails, false},
                              Check{Dlg::kShowMatch, true}, Check{Dlg::kShowReport, false},
                              Check{Dlg::kShowFigures, true}, Check{Dlg::kSmallBorder, false},
                              Check{Dlg::kShowSkills, true}, Check{Dlg::kToolTips, true},
                              Check{Dlg::kAlternativeLines, false}, Check{Dlg::kTaxOption, true},
                              Check{Dlg::kShowEvents, true}, Check{Dlg::kChooseNations, false},
                              Check{Dlg::kExpertMode, false}, Check{Dlg::kReassignClubs, false}})
            EXPECT_EQ(dlg.CheckById(c.id)->IsChecked(), c.checked) << c.id;
        EXPECT_TRUE(dlg.RadioById(Dlg::kOtherDaysResults)->IsChecked()) << "bit 30 wins";
        EXPECT_TRUE(dlg.RadioById(Dlg::kAutosaveTwoWeeks)->IsChecked()) << "bit 24 wins";
        EXPECT_EQ(dlg.SliderById(Dlg::kOtherDaysTempo)->GetPos(), 7);
        EXPECT_EQ(dlg.SliderById(Dlg::kUserDaysTempo)->GetPos(), 44);
        // The text slider shows 30 less the text speed (30 - 10 = 20), and the day slider shows 36
        // less the ticks per day (36 - 16 = 20).
        EXPECT_EQ(dlg.SliderById(Dlg::kTextSpeed)->GetPos(), 20);
        EXPECT_EQ(dlg.SliderById(Dlg::kDaySpeed)->GetPos(), 20);
        // The font controls and the shirt pictures are hidden, and "change font" is not painted.
        for (int hidden : {Dlg::kFontFace, Dlg::kChangeFont, Dlg::kShirtPictures})
            EXPECT_FALSE(dlg.ControlById(hidden)->IsVisible()) << hidden;
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"game options", "time line", "autosave", "speed", "textspeed", "search for source"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, "change font"));
    });
    // Escape ends the dialog, so Open returns false.
    Key(Key::kEscape);
    EXPECT_FALSE(OpenOnScreen());
}

// Each control clicked and the OK picture: the value it edits changes, and
// nothing else does.
TEST_F(GameOptionsDlg, TheOkPictureGivesBackWhatEachControlSet) {
    struct Case {
        int id;
        std::function<void(GameOptionValues&)> change;
    };
    // Each case is one click on a control and the change it should make to the values. Check boxes
    // flip their value; tool tips starts checked, so the click clears kOptToolTips. The two-weeks
    // radio flips both autosave bits, moving the choice from bit 25 to bit 24.
    const std::vector<Case> cases = {
        {Dlg::kOtherDaysResults, [](GameOptionValues& v) { v.options |= 1u << 30; }},
        {Dlg::kOtherDaysHidden, [](GameOptionValues& v) { v.options |= 1u << 31; }},
        {Dlg::kShowOverview, [](GameOptionValues& v) { v.options |= kOptNoOverview; }},
        {Dlg::kMatchDetails, [](GameOptionValues& v) { v.options |= kOptMatchDetails; }},
        {Dlg::kShowMatch, [](GameOptionValues& v) { v.options |= kOptQuickUserMatch; }},
        {Dlg::kShowReport, [](GameOptionValues& v) { v.options |= kOptNoReport; }},
        {Dlg::kShowFigures, [](GameOptionValues& v) { v.options |= kOptNoFigures; }},
        {Dlg::kSmallBorder, [](GameOptionValues& v) { v.cardOption1 = 0; }},
        {Dlg::kShowSkills, [](GameOptionValues& v) { v.cardOption2 = 0; }},
        {Dlg::kToolTips, [](GameOptionValues& v) { v.options &= ~kOptToolTips; }},
        {Dlg::kAlternativeLines, [](GameOptionValues& v) { v.options |= kOptionGradientStrips; }},
        {Dlg::kAutosaveNever, [](GameOptionValues& v) { v.options &= ~kOptAutosaveInterval; }},
        {Dlg::kAutosaveTwoWeeks, [](GameOptionValues& v) { v.options ^= 3u << kAutosaveShift; }},
        {Dlg::kTaxOption, [](GameOptionValues& v) { v.taxOption = 0; }},
        {Dlg::kShowEvents, [](GameOptionValues& v) { v.showEvents = false; }},
        {Dlg::kChooseNations, [](GameOptionValues& v) { v.options |= kOptChooseActiveNations; }},
        {Dlg::kExpertMode, [](GameOptionValues& v) { v.options |= kOptContractExpertMode; }},
        {Dlg::kReassignClubs, [](GameOptionValues& v) { v.options |= kOptReassignLeagueClubs; }},
    };
    for (const Case& c : cases) {
        values = StartValues();
        values.options |= 0x1001;  // bits the dialog does not own stay
        // Copied after the extra bits are set, so keeping them is part of the check.
        GameOptionValues expected = values;
        c.change(expected);
        PressControl(c.id);
        PressOk();
        ASSERT_TRUE(OpenOnScreen()) << c.id;
        // The options words are compared in hex before the whole struct, so a wrong bit can be
        // read directly.
        EXPECT_EQ(values.options, expected.options) << c.id << std::hex << " " << values.options;
        EXPECT_EQ(values, expected) << c.id;
    }
}

// The sliders, dragged to a position and given back by the OK picture.
TEST_F(GameOptionsDlg, TheSlidersGiveTheirMappedValues) {
    struct Case {
        int id;
        int position;
        std::function<void(GameOptionValues&)> change;
    };
    // Day speed at 32 gives 4 ticks and at 4 gives 32; the tempo sliders give their positions
    // unchanged; text speed gives 30 less its position, so 30 gives 0.
    const std::vector<Case> cases = {
        {Dlg::kDaySpeed, 32, [](GameOptionValues& v) { v.ticksPerDay = 4; }},
        {Dlg::kDaySpeed, 4, [](GameOptionValues& v) { v.ticksPerDay = 32; }},
        {Dlg::kOtherDaysTempo, 60, [](GameOptionValues& v) { v.matchTempo[0] = 60; }},
        {Dlg::kUserDaysTempo, 0, [](GameOptionValues& v) { v.matchTempo[1] = 0; }},
        {Dlg::kTextSpeed, 30, [](GameOptionValues& v) { v.textSpeed = 0; }},
    };
    for (const Case& c : cases) {
        values = StartValues();
        GameOptionValues expected = values;
        c.change(expected);
        Drag(c.id, c.position);
        // Checks that the drag reached exactly the position before OK is pressed.
        screen.AddStep([this, c] { EXPECT_EQ(dlg.SliderById(c.id)->GetPos(), c.position); });
        PressOk();
        ASSERT_TRUE(OpenOnScreen()) << c.id;
        EXPECT_EQ(values, expected) << c.id << " at " << c.position;
    }
}

// Whatever was moved, only the OK picture gives anything back: the cancel
// picture and Enter end the dialog as confirmed, Escape as cancelled.
TEST_F(GameOptionsDlg, TheCancelPictureEnterAndEscapeGiveNothingBack) {
    struct Case {
        const char* how;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"cancel picture", [this] { PressCancel(); }},
        {"Enter", [this] { Key(Key::kReturn); }},
        {"Escape", [this] { Key(Key::kEscape); }},
    };
    for (const Case& c : cases) {
        values = StartValues();
        // Every case moves two sliders and clicks two controls before it ends; none of these edits
        // may reach the values.
        Drag(Dlg::kDaySpeed, 32);
        Drag(Dlg::kTextSpeed, 0);
        PressControl(Dlg::kShowEvents);
        PressControl(Dlg::kAutosaveNever);
        c.end();
        EXPECT_FALSE(OpenOnScreen()) << c.how;
        // The dialog is hidden again once Open returns.
        EXPECT_FALSE(dlg.IsVisible()) << c.how;
        EXPECT_EQ(values, StartValues()) << c.how;
    }
}

// "search for source" offers the skins' folders with the current one named
// with its backslash; a folder picked there stands in the line and is given
// back with its backslash, and the current one taken again gives the same
// folder. One whose stored path is longer than a stored string (83 Latin-1
// bytes, each stored as an escape), which would make every write of the
// options fail, is told and not taken.
TEST_F(GameOptionsDlg, SearchForSourcePicksASkinFolder) {
    TempFolder program;
    const std::string tooLong(83, '\xE9');
    for (const std::string& skin : {std::string("Night"), std::string("Original"), tooLong})
        std::filesystem::create_directories(program.Path() / "Bitmaps" / skin);
    // Points the program folder at the temporary folder so the browser lists its three Bitmaps
    // folders; it is put back at the end.
    SetProgramFolder(program.Path());
    struct Case {
        std::string picked;  // empty: the browser's own name taken by Enter
        const char* folder;
        size_t told;
    };
    for (const Case& c : {Case{"Night", "Bitmaps\\Night\\", 0}, Case{"", "Bitmaps\\Original\\", 0},
                          Case{StoredName(tooLong), "Bitmaps\\Original\\", 1}}) {
        SCOPED_TRACE(c.folder);
        windowless.ClearRecords();
        values = StartValues();
        PressControl(Dlg::kSearchSkin);
        // While this step runs the browser is the innermost modal, and its name line starts with
        // the current folder, "Original\\".
        screen.AddStep([this, c] {
            auto* browser = dynamic_cast<CFileBrowserDlg*>(screen.InnermostModal());
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(browser->NameLine().GetText(), "Original\\");
            const std::vector<std::string>& entries = browser->Entries();
            const auto at = std::find(entries.begin(), entries.end(), c.picked);
            // An empty name matches no entry, so no row is clicked and Enter takes the name line
            // as it stands.
            if (at != entries.end()) {
                const Point row = browser->ClientToScreen(
                    browser->PaintedLayout().Row(static_cast<int>(at - entries.begin())).Center());
                screen.Queue(InputEvent::Down(row));
                screen.Queue(InputEvent::Up(row));
            }
            screen.Queue(InputEvent::KeyDown(Key::kReturn));
        });
        // With the browser closed the dialog is innermost again; its skin line shows the picked
        // folder, or still "Bitmaps\\Original\\" when the too-long folder was refused.
        screen.AddStep([this, c] {
            EXPECT_EQ(screen.InnermostModal(), &dlg);
            EXPECT_EQ(static_cast<EditLine*>(dlg.ControlById(Dlg::kSkinFolder))->GetText(), c.folder);
        });
        PressOk();
        ASSERT_TRUE(OpenOnScreen());
        EXPECT_EQ(values.skinFolder, c.folder);
        // The "is too long to be kept" message is recorded only for the too-long folder.
        EXPECT_EQ(std::count_if(windowless.Records().begin(), windowless.Records().end(),
                                [](const ModalRecord& r) { return r.text.find("is too long to be kept") != std::string::npos; }),
                  static_cast<long>(c.told));
    }
    // Restores the program folder to the folder of the running module.
    SetProgramFolder(GetModulePath().parent_path());
}

// The track bar's channel pages beside the thumb; its keys step.
TEST_F(GameOptionsDlg, TheChannelPagesAndTheKeysStep) {
    screen.AddStep([this] {
        const TrackBar& bar = *dlg.SliderById(Dlg::kDaySpeed);
        // Three pixels right of the thumb lies in the channel, not on the thumb.
        const Point right{bar.ThumbRect().right + 3, bar.ThumbRect().Center().y};
        screen.Queue(InputEvent::Down(OnScreen(right)));
        screen.Queue(InputEvent::Up(OnScreen(right)));
    });
    // The click moves the position from 20 to 22.
    screen.AddStep([this] { EXPECT_EQ(dlg.SliderById(Dlg::kDaySpeed)->GetPos(), 22) << "a page of 2"; });
    Key(Key::kLeft);
    // End goes to 32 whatever Left did before it.
    Key(Key::kEnd);
    screen.AddStep([this] { EXPECT_EQ(dlg.SliderById(Dlg::kDaySpeed)->GetPos(), 32); });
    Key(Key::kHome);
    PressOk();
    ASSERT_TRUE(OpenOnScreen());
    // Home goes to position 4, and 36 - 4 gives 32 ticks per day.
    EXPECT_EQ(values.ticksPerDay, 32u);
}

// Without a window the dialog answers as Enter does, unless the answer
// is the OK picture's choice.
TEST_F(GameOptionsDlg, ARunnerWithoutAWindowGivesBackOnlyOnTheOkPicturesChoice) {
    ModalRunner* previous = SetModalRunner(&windowless);
    windowless.Script(ModalAnswer::Ok());
    values.ticksPerDay = 9;
    // A plain Ok answer, like Enter, returns false.
    EXPECT_FALSE(dlg.Open(values));
    windowless.Script(ModalAnswer::Choice(Dlg::kOkPictureChoice));
    EXPECT_TRUE(dlg.Open(values));
    // Nothing was edited, so the ticks per day come back as 9.
    EXPECT_EQ(values.ticksPerDay, 9u);
    SetModalRunner(previous);
    ASSERT_EQ(windowless.Records().size(), 2u);
    // The headless runner records the dialog under the kind "game options".
    EXPECT_EQ(windowless.Records()[0].kind, "game options");
}

}  // namespace game_options_dlg_test

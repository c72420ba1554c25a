/*
 * Runs windows on a HeadlessWindowSystem and checks timers, input routing, modal dialogs,
 * quitting, termination signals, the clipboard, sound and the main window's surface. LogWindow
 * appends each message it gets as name@time followed by the message, so a test compares one list
 * of strings, in order, against what should have happened. The fixture installs the headless
 * system as the current one before each test and restores the previous one afterwards; through
 * this, windows reach it with CurrentWindowSystem. The fixture's main window is shown before every
 * test body.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/TerminationSignals.h"
#include "platform/Window.h"
#include "platform/WindowModalRunner.h"

namespace window_system_test {

// Writes down every message it gets, with the clock at that moment.
class LogWindow : public Window {
public:
    // The log is not owned; it must outlive the window.
    explicit LogWindow(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    // Paints are only counted, not logged, so repaints never show up in the message list.
    void OnPaint(DeviceContext&) override { ++paints; }
    void OnTimer(unsigned id) override { Note("timer " + std::to_string(id)); }
    void OnLButtonDown(unsigned, Point p) override { Note(At("down", p)); }
    void OnLButtonDblClk(unsigned, Point p) override { Note(At("dblclk", p)); }
    void OnRButtonDown(unsigned, Point p) override { Note(At("rdown", p)); }
    void OnMouseWheel(unsigned, int delta, Point p) override { Note(At("wheel " + std::to_string(delta), p)); }
    void OnKeyDown(unsigned key, unsigned, unsigned) override { Note("key " + std::to_string(key)); }
    void OnChar(unsigned ch, unsigned, unsigned) override { Note("char " + std::to_string(ch)); }
    void OnMusicNotify(MusicNotify) override { Note("music ended"); }

    int paints = 0;

protected:
    void Note(const std::string& what) {
        // The time comes from whichever system is current, so a message must arrive while one is
        // installed.
        log_->push_back(name_ + "@" + std::to_string(CurrentWindowSystem().Now()) + " " + what);
    }
    // The point is written in the coordinates the handler received, which lets tests tell
    // window-local points from screen points.
    static std::string At(const std::string& what, Point p) {
        return what + " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

// Installs a headless system for one test, with the main window shown.
class WindowSystemTest : public ::testing::Test {
protected:
    // The system is installed before ShowMainWindow, because showing the window goes through it.
    void SetUp() override {
        previous_ = SetWindowSystem(&system);
        system.ShowMainWindow(main);
    }
    // Restoring the previous system keeps later tests from reaching this fixture's system after it
    // is destroyed.
    void TearDown() override { SetWindowSystem(previous_); }

    HeadlessWindowSystem system;
    std::vector<std::string> log;
    // Members are destroyed in reverse order, so main goes before log and system and never
    // outlives what it points to.
    LogWindow main{"main", &log};

private:
    WindowSystem* previous_ = nullptr;
};

// A dialog window that the modal runner runs in a nested loop.
class WindowDialog : public ModalDialog, public LogWindow {
public:
    explicit WindowDialog(std::vector<std::string>* log) : LogWindow("dialog", log) {}
    ModalRecord Describe() const override { return {"test", "", "", 0, 0, {}, "", false}; }
    void Accept(const ModalAnswer&) override {}
    // Returning itself makes WindowModalRunner run this dialog as a window in a nested loop rather
    // than hand it to the plain runner.
    Window* DialogWindow() override { return this; }
    void OnInitDialog() override {
        MoveWindow({0, 0, 200, 100});
        CenterWindow();
    }
    void OnTimer(unsigned id) override {
        LogWindow::OnTimer(id);
        // The tick count starts at 0 and only rises, so the default of -1 never ends the dialog.
        if (++ticks == endAfterTicks)
            EndModal(true);
    }
    int ticks = 0;
    int endAfterTicks = -1;
};

TEST_F(WindowSystemTest, TimersFireInDueOrderWithTheirIds) {
    LogWindow other("other", &log);
    main.SetTimer(101, 30);
    other.SetTimer(102, 100);
    system.AdvanceTime(200);
    // The 30 ms timer fires at each multiple of 30 up to 180; 210 falls past the 200 advanced. The
    // 100 ms timer fires at 100 and 200.
    EXPECT_EQ(log, (std::vector<std::string>{"main@30 timer 101", "main@60 timer 101", "main@90 timer 101",
                                             "other@100 timer 102", "main@120 timer 101", "main@150 timer 101",
                                             "main@180 timer 101", "other@200 timer 102"}));
    EXPECT_EQ(system.Now(), 200u);
}

TEST_F(WindowSystemTest, KillTimerAndResettingAnIdStopOrRestartIt) {
    main.SetTimer(101, 30);
    main.SetTimer(102, 30);
    system.AdvanceTime(40);
    main.KillTimer(102);
    // At 40 both timers have fired once, at 30. Setting 101 again at 40 with 50 ms makes it due at
    // 90 and 140, and the killed 102 does not fire again.
    main.SetTimer(101, 50);  // the same id again: a new interval from now
    system.AdvanceTime(100);
    EXPECT_EQ(log, (std::vector<std::string>{"main@30 timer 101", "main@30 timer 102", "main@90 timer 101",
                                             "main@140 timer 101"}));
}

TEST_F(WindowSystemTest, AWindowThatGoesAwayTakesItsTimersAlong) {
    {
        LogWindow shortLived("gone", &log);
        shortLived.SetTimer(7, 10);
        system.AdvanceTime(10);
    }
    system.AdvanceTime(100);
    // Timer 7 fires once at 10. After the window's scope ends, 100 more ms pass with nothing
    // logged.
    EXPECT_EQ(log, (std::vector<std::string>{"gone@10 timer 7"}));
}

// A loop held up for minutes (the desktop's own message box, a stalled
// machine) fires a timer once, not once for each interval it missed, and
// the next a whole interval later: nothing driven by a timer, a live match
// above all, races to make up the time it stood.
TEST(TimerQueue, ALoopHeldUpFiresATimerOnceAndItsNextAWholeIntervalLater) {
    constexpr uint64_t kIntervalMs = 100;
    // This is 540030 ms, or 5400 whole intervals plus 30 ms.
    constexpr uint64_t kHeldUpMs = 9 * 60 * 1000 + 30;
    Window window;
    TimerQueue timers;
    timers.Set(window, 102, kIntervalMs, 0);
    EXPECT_TRUE(timers.PopDue(kHeldUpMs));
    EXPECT_FALSE(timers.PopDue(kHeldUpMs)) << "a missed interval fired";
    // The next due time counts from the late pop: 540030 + 100 = 540130.
    EXPECT_EQ(timers.NextDue(), kHeldUpMs + kIntervalMs);
}

TEST(WheelDelta, OneNotchIs120AndFractionsRound) {
    struct Case {
        float notches;
        int delta;
    };
    // Notches are scaled by 120 and rounded: 0.5 gives 60, -0.25 gives -30, and 0.004 gives 0.48,
    // which rounds to 0.
    for (Case c : {Case{1, 120}, Case{-1, -120}, Case{3, 360}, Case{0.5f, 60}, Case{-0.25f, -30}, Case{0.004f, 0}})
        EXPECT_EQ(WheelDeltaOf(c.notches), c.delta) << c.notches;
}

// Quick presses come as single and double clicks in turn. A window that
// gives the double click no meaning of its own once lost every second one.
TEST_F(WindowSystemTest, ADoubleClicksSecondPressIsAPressWhereTheWindowGivesItNoMeaning) {
    class PressWindow : public Window {
    public:
        void OnLButtonDown(unsigned, Point) override { ++presses; }
        int presses = 0;
    };
    PressWindow plain;
    plain.MoveWindow({100, 50, 300, 150});
    LogWindow ownDoubleClick("own", &log);
    ownDoubleClick.MoveWindow({400, 50, 600, 150});
    system.ShowWindow(plain);
    system.ShowWindow(ownDoubleClick);
    // Each window's top-left corner is 10 pixels left of and above its click point, so both get
    // (10, 10). With counts 1, 2, 1, 2, plain, having no double-click handler, takes all four as
    // presses, while own alternates between down and dblclk.
    for (const Point p : {Point{110, 60}, Point{410, 60}})
        for (const int clicks : {1, 2, 1, 2})
            system.Deliver(InputEvent::Down(p, MouseButton::Left, clicks));
    EXPECT_EQ(plain.presses, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"own@0 down 10,10", "own@0 dblclk 10,10", "own@0 down 10,10",
                                             "own@0 dblclk 10,10"}));
}

// A box closed by the first press of a double click leaves its second
// press to nobody: the window beneath took no click it was not given.
TEST_F(WindowSystemTest, ADoubleClickThatClosedItsWindowGivesTheWindowBeneathNothing) {
    class ClosingBox : public Window {
    public:
        void OnLButtonDown(unsigned, Point) override { CurrentWindowSystem().HideWindow(*this); }
    };
    ClosingBox box;
    box.MoveWindow({100, 50, 300, 150});
    system.ShowWindow(box);
    // The first press hides the box. The press with count 2 then reaches no window, and only the
    // press with count 3 arrives at main, as a plain press at the same coordinates.
    system.Deliver(InputEvent::Down({110, 60}));
    system.Deliver(InputEvent::Down({110, 60}, MouseButton::Left, 2));
    system.Deliver(InputEvent::Down({110, 60}, MouseButton::Left, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"main@0 down 110,60"}));
}

TEST_F(WindowSystemTest, InputReachesTheWindowUnderTheMouseInItsOwnCoordinates) {
    LogWindow box("box", &log);
    box.MoveWindow({100, 50, 300, 150});
    system.ShowWindow(box);

    // A click count of 3 arrives as an ordinary down, not as a double click.
    system.Deliver(InputEvent::Down({110, 60}));
    system.Deliver(InputEvent::Down({110, 60}, MouseButton::Left, 2));
    system.Deliver(InputEvent::Down({110, 60}, MouseButton::Left, 3));
    system.Deliver(InputEvent::Down({400, 300}, MouseButton::Right));
    // The log shows the wheel, keys and characters going to main even though this point lies
    // inside box, and the wheel's point keeps its screen values.
    system.Deliver(InputEvent::Wheel({110, 60}, -240));
    system.Deliver(InputEvent::KeyDown('A'));
    system.Deliver(InputEvent::Char('a'));
    EXPECT_EQ(log, (std::vector<std::string>{"box@0 down 10,10", "box@0 dblclk 10,10", "box@0 down 10,10",
                                             "main@0 rdown 400,300", "main@0 wheel -240 110,60", "main@0 key 65",
                                             "main@0 char 97"}));
}

TEST_F(WindowSystemTest, KeysAndCharactersBringTheModifiersHeldWithThem) {
    struct FlagWindow : Window {
        void OnKeyDown(unsigned key, unsigned, unsigned flags) override { seen.push_back({key, flags}); }
        void OnChar(unsigned ch, unsigned, unsigned flags) override { seen.push_back({ch, flags}); }
        std::vector<std::pair<unsigned, unsigned>> seen;
    } window;
    // Showing this window as the main window makes it the one that receives key input.
    system.ShowMainWindow(window);
    system.Deliver(InputEvent::KeyDown(Key::kTab, MK_SHIFT));
    system.Deliver(InputEvent::KeyDown('C', MK_CONTROL));
    system.Deliver(InputEvent::Char('a'));
    // A character sent without modifiers arrives with flags of 0.
    EXPECT_EQ(window.seen, (std::vector<std::pair<unsigned, unsigned>>{
                               {Key::kTab, MK_SHIFT}, {'C', MK_CONTROL}, {'a', 0u}}));
}

TEST(HeadlessWindowSystem, KeepsItsOwnClipboard) {
    HeadlessWindowSystem first;
    HeadlessWindowSystem second;
    EXPECT_EQ(first.ClipboardText(), "");
    first.SetClipboardText("Kiel \x80");
    EXPECT_EQ(first.ClipboardText(), "Kiel \x80");
    // Each system has its own clipboard: text set on one is returned byte for byte by it and is
    // not seen by the other.
    EXPECT_EQ(second.ClipboardText(), "");
}

TEST_F(WindowSystemTest, ModalDialogEndsWithOkOnEnterAndCancelOnEscape) {
    HeadlessModalRunner windowless;
    WindowModalRunner runner(system, windowless);
    WindowDialog dialog(&log);

    system.QueueInput(InputEvent::KeyDown('X'));
    system.QueueInput(InputEvent::KeyDown(Key::kReturn));
    // Return ends the first loop with true and hides the dialog. The log keeps only the X key, so
    // neither Return nor Escape reaches the dialog's handlers.
    system.QueueInput(InputEvent::Char(Key::kReturn));  // comes after the loop ended
    EXPECT_TRUE(runner.Run(dialog));
    EXPECT_FALSE(dialog.IsVisible());

    system.QueueInput(InputEvent::KeyDown(Key::kEscape));
    EXPECT_FALSE(runner.Run(dialog));
    EXPECT_EQ(log, (std::vector<std::string>{"dialog@0 key 88"}));
    // Both dialogs had windows, so the plain runner recorded nothing.
    EXPECT_TRUE(windowless.Records().empty());
}

TEST_F(WindowSystemTest, TimersRunDuringAModalLoopAndTheMainWindowRepaintsAfterIt) {
    HeadlessModalRunner windowless;
    WindowModalRunner runner(system, windowless);
    WindowDialog dialog(&log);
    dialog.endAfterTicks = 2;
    system.Refresh();
    int paintsBefore = main.paints;

    main.SetTimer(101, 30);
    // The dialog ticks at 20 and 40 and ends on its second tick. Main's timer, due at 30, fires
    // inside the nested loop.
    dialog.SetTimer(104, 20);
    // The dialog is centred, so it does not lie under (5, 5), and main does not receive the press
    // during the modal loop either.
    system.QueueInput(InputEvent::Down({5, 5}));  // outside the dialog: nobody gets it
    EXPECT_TRUE(runner.Run(dialog));
    EXPECT_EQ(log, (std::vector<std::string>{"dialog@20 timer 104", "main@30 timer 101", "dialog@40 timer 104"}));
    system.Refresh();
    // Exactly one repaint shows that the main window is painted again after the dialog closes.
    EXPECT_EQ(main.paints, paintsBefore + 1);
}

TEST_F(WindowSystemTest, ADialogWithoutAWindowIsAnsweredByThePlainRunner) {
    HeadlessModalRunner windowless;
    WindowModalRunner runner(system, windowless);
    windowless.Script(ModalAnswer::Cancel());
    class Plain : public ModalDialog {
        ModalRecord Describe() const override { return {"plain", "", "", 0, 0, {}, "", false}; }
        void Accept(const ModalAnswer&) override {}
    } plain;
    // Plain provides no dialog window, so the runner passes it to the plain runner, whose scripted
    // Cancel makes Run return false. The record's kind is the first field Describe gives.
    EXPECT_FALSE(runner.Run(plain));
    ASSERT_EQ(windowless.Records().size(), 1u);
    EXPECT_EQ(windowless.Records()[0].kind, "plain");
}

TEST_F(WindowSystemTest, RunEndsOnQuitOrWhenNothingIsLeftToHappen) {
    // With nothing due and nothing queued, Run returns 0 at once.
    EXPECT_EQ(system.Run(), 0);  // no timer, no input

    struct Quitter : LogWindow {
        using LogWindow::LogWindow;
        void OnTimer(unsigned id) override {
            LogWindow::OnTimer(id);
            if (CurrentWindowSystem().Now() >= 90)
                CurrentWindowSystem().Quit(3);
        }
    } quitter("quitter", &log);
    quitter.SetTimer(1, 30);
    // The timer fires at 30, 60 and 90; at 90 the quit returns 3, leaving three entries.
    EXPECT_EQ(system.Run(), 3);
    EXPECT_EQ(log.size(), 3u);
}

// A quit asked for in a box of the start-up, before the main loop runs,
// ends the main loop at once.
TEST_F(WindowSystemTest, AQuitBeforeTheMainLoopEndsItAtOnce) {
    main.SetTimer(1, 30);
    system.Quit(4);
    // The earlier quit makes Run return 4 before the timer due at 30 fires.
    EXPECT_EQ(system.Run(), 4);
    EXPECT_TRUE(log.empty());
}

// A termination signal that comes while a dialog runs ends its loop, the
// main loop and any dialog opened afterwards, as the program's quit does;
// timers that fall due with it fire no more.
TEST_F(WindowSystemTest, ATerminationSignalEndsEveryLoopWithZero) {
    TerminationRequests requests;
    struct Signaller : LogWindow {
        using LogWindow::LogWindow;
        void OnTimer(unsigned id) override {
            LogWindow::OnTimer(id);
            if (CurrentWindowSystem().Now() == 60)
                std::raise(SIGTERM);
        }
    } signaller("signaller", &log);
    // The opener's timer at 10 stops itself and opens the dialog. Inside that loop, the signaller
    // fires at 30 and 60 and raises the signal at 60, which ends the dialog with false and leaves
    // no later tick logged.
    signaller.SetTimer(1, 30);
    WindowDialog dialog(&log);
    class Opener : public LogWindow {
    public:
        Opener(std::vector<std::string>* log, WindowDialog& dialog) : LogWindow("opener", log), dialog_(dialog) {}
        void OnTimer(unsigned id) override {
            KillTimer(id);
            ranModal = CurrentWindowSystem().RunModal(dialog_);
            WindowDialog later(nullptr);
            // A dialog opened after the signal also returns false.
            laterRan = CurrentWindowSystem().RunModal(later);
        }
        bool ranModal = true, laterRan = true;

    private:
        WindowDialog& dialog_;
    } opener(&log, dialog);
    opener.SetTimer(2, 10);
    EXPECT_EQ(system.Run(), 0);
    EXPECT_TRUE(TerminationRequested());
    EXPECT_FALSE(opener.ranModal);
    EXPECT_FALSE(opener.laterRan);
    EXPECT_EQ(log, (std::vector<std::string>{"signaller@30 timer 1", "signaller@60 timer 1"}));
}

TEST_F(WindowSystemTest, MusicEndIsToldOnceAndOnlyForTheTitlePlaying) {
    std::string file = ::testing::TempDir() + "title.mp3";
    FILE* f = fopen(file.c_str(), "wb");
    ASSERT_TRUE(f);
    fclose(f);
    HeadlessSound& sound = system.Sound();

    // A missing file gives kMusicCannotOpen and adds no entry to Calls.
    EXPECT_EQ(sound.PlayMusic(file + ".missing", &main), SoundPlayer::kMusicCannotOpen);
    ASSERT_EQ(sound.PlayMusic(file, &main), 0);
    sound.EndTitle();
    // The second end of the same title tells main nothing more.
    sound.EndTitle();
    ASSERT_EQ(sound.PlayMusic(file, &main), 0);
    sound.StopMusic();
    // After StopMusic, ending the title sends no notice, so the log holds a single end.
    sound.EndTitle();
    EXPECT_EQ(log, (std::vector<std::string>{"main@0 music ended"}));
    EXPECT_EQ(sound.Calls(), (std::vector<std::string>{"music " + file, "music " + file, "stop music"}));
}

TEST(HeadlessSound, OnlyWaveFilesLoadAndPlay) {
    HeadlessSound sound;
    std::vector<uint8_t> wave{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // A single byte is refused as a wave.
    EXPECT_EQ(sound.LoadWave({0}), SoundPlayer::kNoWave);
    int id = sound.LoadWave(wave);
    ASSERT_NE(id, SoundPlayer::kNoWave);
    // Playing kNoWave adds nothing to Calls, and looping the loaded wave is recorded under the id
    // returned, 0.
    sound.PlayWave(SoundPlayer::kNoWave, false);
    sound.PlayWave(id, true);
    sound.StopWave();
    EXPECT_EQ(sound.Calls(), (std::vector<std::string>{"loop wave 0", "stop wave"}));
}

TEST_F(WindowSystemTest, TheMainWindowCoversTheScreenAndPaintsIntoItsSurface) {
    struct Red : Window {
        void OnPaint(DeviceContext& dc) override { dc.FillRect(ClientRect(), Rgb(255, 0, 0)); }
    } red;
    system.ShowMainWindow(red);
    system.Refresh();
    // Showing a window as the main window sizes it to the default screen, and its surface takes
    // the same width.
    EXPECT_EQ(red.WindowRect(), HeadlessWindowSystem::kDefaultScreen);
    EXPECT_EQ(red.Surface().Width(), HeadlessWindowSystem::kDefaultScreen.Width());
    // The red fill must reach the pixel at (1023, 767) of the surface.
    EXPECT_EQ(red.Surface().GetPixel(1023, 767), Rgb(255, 0, 0));
}

}  // namespace window_system_test

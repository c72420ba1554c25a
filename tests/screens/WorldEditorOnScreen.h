#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/EditWorldDlg.h"

// Runs one editor dialog (of the class Dialog) on a scripted screen and
// every other dialog (the editors it opens, the boxes) through the
// windowless runner, which records them and answers from its script; so a
// test clicks that editor alone.
template <typename Dialog>
class EditorOnScreen : public ModalRunner {
public:
    EditorOnScreen(ScriptedWindowSystem& screen, HeadlessModalRunner& windowless)
        : onScreen_(screen, windowless), windowless_(windowless) {}

    bool Run(ModalDialog& dialog) override {
        auto* editor = dynamic_cast<Dialog*>(&dialog);
        if (!editor)
            return windowless_.Run(dialog);
        shown_ = editor;
        const bool ok = onScreen_.Run(dialog);
        shown_ = nullptr;
        return ok;
    }
    void ShowModeless(ModalDialog& dialog) override { windowless_.ShowModeless(dialog); }
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog& dialog) override { windowless_.CloseModeless(dialog); }

    // The editor while it runs, else null.
    Dialog* Shown() const { return shown_; }

private:
    WindowModalRunner onScreen_;
    HeadlessModalRunner& windowless_;
    Dialog* shown_ = nullptr;
};

using WorldEditorOnScreen = EditorOnScreen<CEditWorldDlg>;

// A fixture that plays the editor `dlg` on the scripted screen, the other
// dialogs through `windowless`: steps run between the screen's paints,
// presses land at the centres of client rectangles.
template <typename Dialog>
class EditorOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    void Step(std::function<void()> step) { screen.AddStep(std::move(step)); }
    void PressAt(std::function<Point()> where, MouseButton button = MouseButton::Left, int clicks = 1) {
        Step([this, where, button, clicks] {
            const Point at = dlg.ClientToScreen(where());
            screen.Queue(InputEvent::Down(at, button, clicks));
            screen.Queue(InputEvent::Up(at, button));
        });
    }
    void Press(int id) {
        PressAt([this, id] { return dlg.ControlById(id)->GetRect().Center(); });
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    EditorOnScreen<Dialog> runner{screen, windowless};
    Dialog dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

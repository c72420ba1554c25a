#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/Input.h"
#include "tests/screens/EditorOnScreen.h"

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

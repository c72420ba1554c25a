#pragma once

#include "tests/screens/editor/EditorOnScreen.h"
#include "tests/screens/editor/EditorScriptFixture.h"

// A fixture that plays the editor (Dialog) on the scripted screen, the
// other dialogs through `windowless`, for the whole test: the scripted
// screen is the window system, `runner` the modal runner.
template <typename Dialog>
class EditorOnScreenTest : public EditorScriptTest<Dialog> {
protected:
    void SetUp() override {
        previousSystem_ = SetWindowSystem(&this->screen);
        previousRunner_ = SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // The editor while it runs.
    Dialog& Shown() override { return *runner.Shown(); }

    EditorOnScreen<Dialog> runner{this->screen, this->windowless};

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

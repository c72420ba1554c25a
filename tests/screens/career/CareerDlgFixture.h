#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CareerDlg.h"

// The career dialog run on a scripted screen: `whileOpen` looks at it and
// clicks it after its first paint, then OK closes the overview and cancel
// the page (whose OK would found the club). The boxes it opens
// meanwhile (input boxes, the value entry) take the answers scripted in
// `boxes`.
class CareerDlgFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    void Run(int mode, const std::function<void()>& whileOpen) {
        screen.AddStep([&, mode] {
            whileOpen();
            const Rect close = mode == CCareerDlg::kOverview ? CareerOkButton(dlg.ClientRect())
                                                             : CareerCancelButton(dlg.ClientRect());
            dlg.OnLButtonDown(0, close.Center());
        });
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.Open(mode);
        SetModalRunner(previous);
    }
    void Click(Point p) { dlg.OnLButtonDown(0, p); }
    void Wheel(int delta, Point p) { dlg.OnMouseWheel(0, delta, dlg.ClientToScreen(p)); }

    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;
    CCareerDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

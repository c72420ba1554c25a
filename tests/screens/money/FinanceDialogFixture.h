#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "tests/finance/LeagueOfSix.h"
#include "world/League.h"
#include "world/Team.h"

// A finance dialog of the first club of a league (MakeLeagueOfSix) run on a
// scripted screen: each step runs on the painted dialog, which is painted
// again after it, and the close picture closes it after the last. The boxes
// it opens, value entries and contract offers too, are answered by the
// script of `windowless`.
template <class Dialog>
class FinanceDialogFixture : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetWindowSystem(&screen); }
    void TearDown() override { SetWindowSystem(previous_); }

    CTeam& Club() { return *league.clubs[0]; }

    // `open` opens the dialog; it returns when the dialog has closed.
    void RunOnScreen(const std::vector<std::function<void()>>& steps, const std::function<void()>& open) {
        for (const auto& step : steps)
            screen.AddStep([this, step] {
                step();
                dlg.UpdateWindow();
            });
        screen.AddStep([this] { dlg.OnLButtonDown(0, dlg.CloseRect().Center()); });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        open();
        SetModalRunner(previous);
    }

    // The message boxes shown, as "title: text".
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : windowless.Records())
            if (r.kind == "message")
                texts.push_back(r.title + ": " + r.text);
        return texts;
    }

    CLeague league;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    Dialog dlg;

private:
    WindowSystem* previous_ = nullptr;
};

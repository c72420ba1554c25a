#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenState.h"
#include "tests/finance/FinanceSamples.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

// A professional club, the first of a league of four that the manager
// knows, with one of its finance screens painted at a fixed place into a
// recording surface and clicked through the club's handler; the dialogs it
// opens are answered by the script of `runner`.
class FinanceScreenFixture : public ::testing::Test {
protected:
    FinanceScreenFixture(int screenId, Rect area) : screenId_(screenId), area_(area) {}

    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            league.clubs.push_back(std::make_unique<CTeam>());
        league.ValidateSettings();
        Club().account = ProfessionalAccount();
        g_manager.league = &league;
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previous_); }

    CTeam& Club() { return *league.clubs[0]; }
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        Club().DrawScreen(area_, screenId_, dc, full);
        return RecordedTexts(dc);
    }
    // The redraw flag starts as `redrawBefore`, so the test sees what the
    // handler made of it.
    bool ClickAt(Point p, bool redrawBefore) {
        redraw = redrawBefore;
        return Club().OnScreenLButtonDown(p, screenId_, &redraw);
    }
    bool Click(int entry, bool redrawBefore) {
        return ClickAt(g_screenButtonRects[static_cast<size_t>(entry)].Center(), redrawBefore);
    }

    Bitmap surface{1000, 700, kBlack};
    CLeague league;
    HeadlessModalRunner runner;
    bool redraw = false;

private:
    int screenId_;
    Rect area_;
    ModalRunner* previous_ = nullptr;
};

/*
 * Tests the squad evaluation dialog on a scripted window system: SetUp takes the sample world's
 * first club of its first league, clears every player's on-trial bit and installs the scripted
 * screen, and TearDown puts back the screen, the dialog background and the manager's world
 * pointer. Each test queues steps that act on the dialog's last painted layout while EvaluateTeam
 * runs modally. Results are read afterwards from the scroll position, the selection, the
 * evaluation, the surface pixels, or from headless runners that record the boxes opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/SquadEvaluationDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace squad_evaluation_dlg_test {

using L = SquadEvaluationLayout;
// The page size: the last page starts at Listed() - kShown.
constexpr int kShown = CSquadEvaluationDlg::kShownPlayers;

// The first club of the sample world's first league, nobody on trial; the
// dialog runs on a scripted screen.
class SquadEvaluationDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        league = world->continents[0]->nations[0]->leagues[0].get();
        club = league->clubs[0].get();
        // The mask keeps every other style bit of the player.
        for (const auto& p : club->squad)
            p->styleTraits &= static_cast<uint16_t>(~CPlayer::kOnTrial);
        previous_ = SetWindowSystem(&screen);
        // Saved because a test replaces the dialog background; TearDown restores it even after a
        // failed expectation.
        savedBackground_ = g_bmpBackDialog;
    }
    void TearDown() override {
        g_bmpBackDialog = savedBackground_;
        SetWindowSystem(previous_);
        // Dropped before the fixture's own world is destroyed with the members.
        g_manager.world = nullptr;
    }

    // The window runner makes the queued steps run while EvaluateTeam is modal; the previous
    // runner comes back once the dialog returns.
    bool Run() {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.EvaluateTeam(*club, *league);
        SetModalRunner(previous);
        return ok;
    }
    int Listed() const { return dlg.Evaluation().Listed(); }
    // Copies all Width() * Height() pixels, so two calls can be compared before and after a step.
    std::vector<uint32_t> Picture() {
        const Bitmap& surface = dlg.Surface();
        return {surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height()};
    }

    std::unique_ptr<CWorld> world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CSquadEvaluationDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
    Bitmap savedBackground_;
};

// What a step does to the dialog, at a point of its last layout.
using Action = std::function<void(CSquadEvaluationDlg&, const L&)>;

// The point is computed from the layout when the step runs, so it follows the table after a
// scroll.
Action Left(std::function<Point(const L&)> at) {
    return [at](CSquadEvaluationDlg& d, const L& l) { d.OnLButtonDown(0, at(l)); };
}
Action Row(int row) {
    return Left([row](const L& l) { return l.Row(row).Center(); });
}
Action BarTop() {
    return Left([](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.top}; });
}
// bottom is exclusive, so bottom - 1 is the bar's last row of pixels.
Action BarBottom() {
    return Left([](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; });
}
// Only the wheel takes its point in screen coordinates, converted from the table's centre.
Action Wheel(int delta) {
    return [delta](CSquadEvaluationDlg& d, const L& l) {
        d.OnMouseWheel(0, delta, d.ClientToScreen(l.table.Center()));
    };
}

// What the last click painted: nothing new, the table alone straight onto
// the window's picture (the picture a whole paint gives), or the whole window.
enum class Painted { kNothing, kTable, kWhole };

// Each case runs its clicks on a fresh dialog; the last one's repaint is
// checked, then the first row and the selection. -1 in the expectations
// stands for the last page's first row.
TEST_F(SquadEvaluationDlgTest, ClicksScrollAndSelect) {
    struct Case {
        const char* what;
        std::vector<Action> actions;
        Painted painted;
        int scrollPos;
        int selected;  // from the last page's first row when scrolled there
    };
    constexpr int kLastPage = -1;
    // A plain background, so that a whole paint clears the player's label.
    g_bmpBackDialog.Create(16, 16, Rgb(60, 80, 120));
    // Row 0 is the header, so Row(r) selects the player at scroll position + r - 1: Row(3) selects
    // 2, and on the last page Row(2) selects lastPage + 1 while Row(0) selects lastPage - 1. Two
    // wheel notches down scroll two rows.
    const Case cases[] = {
        {"a row selects its player", {Row(3)}, Painted::kWhole, 0, 2},
        {"the header at the top selects the first", {Row(0)}, Painted::kWhole, 0, 0},
        {"the bar's bottom shows the last page", {BarBottom()}, Painted::kTable, kLastPage, 0},
        {"the bar's top shows the first page", {BarBottom(), BarTop()}, Painted::kTable, 0, 0},
        {"a row of the last page", {BarBottom(), Row(2)}, Painted::kWhole, kLastPage, 1},
        {"the header selects the row above the page", {BarBottom(), Row(0)}, Painted::kWhole, kLastPage, -1},
        {"the wheel scrolls down a row a notch", {Wheel(-2 * kWheelDelta)}, Painted::kTable, 2, 0},
        {"the wheel stops at the top", {Wheel(kWheelDelta)}, Painted::kNothing, 0, 0},
        {"the wheel stops at the last page", {Wheel(-100 * kWheelDelta)}, Painted::kTable, kLastPage, 0},
        {"a click beside everything", {Left([](const L& l) { return Point{l.detail.left + 1, l.detail.top + 1}; })},
         Painted::kNothing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Painted painted = Painted::kNothing;
        for (const Action& a : c.actions)
            screen.AddStep([&, a] {
                const std::vector<uint32_t> before = Picture();
                a(dlg, dlg.PaintedLayout());
                const std::vector<uint32_t> after = Picture();
                // An invalidated window counts as a whole repaint; otherwise a changed picture
                // means the action drew the table straight onto the surface.
                painted = dlg.IsInvalid() ? Painted::kWhole : after != before ? Painted::kTable : Painted::kNothing;
                // A forced whole paint must give the same picture as the table drawn alone.
                dlg.Invalidate();
                dlg.UpdateWindow();
                if (painted == Painted::kTable) {
                    EXPECT_TRUE(Picture() == after) << "the table painted alone";
                }
            });
        // Clicking close ends the modal loop, so Run returns true.
        screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        EXPECT_TRUE(Run());
        const int lastPage = Listed() - kShown;
        // Above 2, the two-notch wheel case cannot land on the last page by accident.
        ASSERT_GT(lastPage, 2);
        EXPECT_EQ(painted, c.painted);
        EXPECT_EQ(dlg.ScrollPos(), c.scrollPos == kLastPage ? lastPage : c.scrollPos);
        // After the single BarBottom the selection stays at 0 as an absolute index; only a later
        // click on the last page counts from lastPage.
        EXPECT_EQ(dlg.Selected(), c.scrollPos == kLastPage && c.actions.size() > 1 ? lastPage + c.selected
                                                                                    : c.selected);
    }
}

// With no more players than rows the bar has nowhere to go.
TEST_F(SquadEvaluationDlgTest, AShortListStaysAtItsTop) {
    // From index kShown - 1 on, players are marked as youth trials, which the evaluation leaves
    // out, leaving kShown - 1 listed.
    for (size_t i = kShown - 1; i < club->squad.size(); ++i)
        club->squad[i]->styleTraits |= CPlayer::kTrialFromYouth;
    screen.AddStep([&] {
        BarBottom()(dlg, dlg.PaintedLayout());
        EXPECT_EQ(dlg.ScrollPos(), 0);
        // Row(kShown) lies past the list and yields the last listed player, kShown - 2.
        Row(kShown)(dlg, dlg.PaintedLayout());
        EXPECT_EQ(dlg.Selected(), kShown - 2);
        Wheel(-kWheelDelta)(dlg, dlg.PaintedLayout());
        EXPECT_EQ(dlg.ScrollPos(), 0);
    });
    Run();
    EXPECT_EQ(Listed(), kShown - 1);
}

TEST_F(SquadEvaluationDlgTest, PaintsTheTableAndTheSelectedPlayersBreakdown) {
    screen.AddStep([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        // order maps a table position to an index into the squad.
        const CPlayer& first = *club->squad[dlg.Evaluation().order[0]];
        std::string label;
        // Built with the same average strength and match days the dialog uses, so the texts must
        // match exactly.
        first.MakeCharacterisation(label, dlg.Evaluation().AverageStrength(), dlg.Evaluation().matchDaysPlayed);
        EXPECT_TRUE(Shows(texts, label)) << label;
        for (const std::string& text :
             {std::string("players evaluation"), std::string("pos."), std::string("cost per point"),
              std::string("contract"), std::string("1."), std::string("7."), first.GetDisplayName(true),
              std::string("points"), std::string("benefit"), std::string("normal condition"),
              std::string("100,0 %"), std::string("total points")})
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, "8."));
    });
    Run();
}

// The card of the row's player opens over the dialog; the header and the
// rows past the list open none.
TEST_F(SquadEvaluationDlgTest, ARightClickShowsTheRowsPlayersCard) {
    // Installed only inside the step, so the dialog itself keeps running on the window runner.
    HeadlessModalRunner cards;
    screen.AddStep([&] {
        ModalRunner* previous = SetModalRunner(&cards);
        const L& l = dlg.PaintedLayout();
        dlg.OnRButtonDown(0, l.Row(0).Center());
        dlg.OnRButtonDown(0, l.Row(2).Center());
        dlg.OnRButtonDown(0, l.close.Center());
        SetModalRunner(previous);
    });
    Run();
    ASSERT_EQ(cards.Records().size(), 1u);
    EXPECT_EQ(cards.Records()[0].kind, "player card");
    // Row(2) is the second listed player, order[1]; the header and the close button open no card,
    // hence the single record.
    EXPECT_EQ(cards.Records()[0].title, club->squad[dlg.Evaluation().order[1]]->GetDisplayName(true));
    EXPECT_EQ(cards.Records()[0].extra, CPlayer::kOwnPlayerCard);
}

// The navigation's sub-button presses the pool's button 4, which opens the
// evaluation of the club in the manager's league and asks no repaint.
TEST_F(SquadEvaluationDlgTest, ThePlayerPoolsButtonOpensIt) {
    HeadlessModalRunner boxes;
    ModalRunner* previousRunner = SetModalRunner(&boxes);
    CLeague* previousLeague = g_manager.league;
    g_manager.league = league;
    // Placed at negative coordinates, so (-5, -5) hits the button and (5, 5) misses it.
    const Rect button{-10, -10, 0, 0};
    g_screenButtonRects[kPlayersEvaluationButton] = button;
    bool redraw = true;
    EXPECT_FALSE(club->OnScreenLButtonDown({-5, -5}, kScreenContracts, &redraw));
    EXPECT_FALSE(club->OnScreenLButtonDown({5, 5}, kScreenContracts, &redraw));
    // Clears the screen state the click left behind before the globals are restored.
    ResetScreenState();
    g_manager.league = previousLeague;
    SetModalRunner(previousRunner);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].kind, "players evaluation");
    EXPECT_EQ(boxes.Records()[0].text, club->name);
    // The box's extra value carries the number of squad players evaluated.
    EXPECT_EQ(static_cast<size_t>(boxes.Records()[0].extra), club->squad.size());
}

}  // namespace squad_evaluation_dlg_test

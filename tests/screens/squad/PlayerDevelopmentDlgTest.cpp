/*
 * Drives the player development report through its handlers: with the fixture's windowless runner
 * there is no event loop, and where a test installs a WindowModalRunner the checks run as scripted
 * steps inside the modal loop. The fixture builds a squad whose rows differ by index and hands it
 * to CollectPlayers. It then feeds ticks, clicks and wheel turns and reads back the animated row,
 * each row's step, the first row shown and the painted texts or pixels. SetUp installs the
 * scripted screen and the windowless runner as the global window system and modal runner, and
 * TearDown restores the previous ones in reverse order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/PlayerDevelopmentDlg.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_development_dlg_test {

using L = PlayerDevelopmentLayout;
constexpr int kLimit = 8;
// The step value every completed row ends on, whether the timer or the first OK completed it.
constexpr int kDone = CPlayerDevelopmentDlg::kLastPictureStep + 1;

// Packs a row's result byte with the kind in the high four bits and the picture count in the low
// four, so Result(2, 10) is 0x2A and Result(3, 1) is 0x31; each value must fit four bits.
uint8_t Result(int kind, int pictures) { return static_cast<uint8_t>(kind << 4 | pictures); }

// A club of `size` players, each a row of the report: player i was of class
// 5 + i % 5 with a trend of 125 - 50 x (i % 4) per mille; every third
// changed his class.
class PlayerDevelopmentReport : public ::testing::Test {
protected:
    void SetUp() override {
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&windowless);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    void MakeSquad(int size) {
        // Reassigning squad drops the rows of an earlier call, but club keeps every player it was
        // given, which is why the scroll test empties club.squad between cases.
        squad = {&club, kLimit, 30, {}};
        for (int i = 0; i < size; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->firstName = "First";
            p->lastName = "Player" + std::to_string(i);
            p->positions = static_cast<uint8_t>(i % 7);
            const int before = 5 + i % 5;
            const bool changed = i % 3 == 0;
            const int trend = 125 - 50 * (i % 4);
            // The stored class goes in the high four bits of strengthTalent. For i = 3 the class
            // was 8 with trend -25 and changed, so it becomes 7 with kind 3 and ten pictures. For
            // i = 1 the class was 6 with trend 75 and is unchanged, giving kind 2 and 1 + 1 = 2
            // pictures.
            p->strengthTalent = static_cast<uint8_t>((changed ? before + (trend < 0 ? -1 : 1) : before) << 4);
            squad.players.push_back({p.get(), trend, before, Result(trend < 0 ? 3 : 2, changed ? 10 : 1 + i % 9)});
            club.AddPlayer(std::move(p));
        }
    }
    // The report as it opens, without a window: laid out, nothing animated yet.
    void Open(int size) {
        // With the windowless runner, CollectPlayers only records the dialog and returns, so
        // OnInitDialog is called here to lay the report out.
        MakeSquad(size);
        dlg.CollectPlayers(squad);
        dlg.OnInitDialog();
    }
    void Click(const Rect& r) { dlg.OnLButtonDown(0, r.Center()); }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k)
            dlg.OnTimer(CPlayerDevelopmentDlg::kTimerId);
    }
    // Paints the whole dialog onto its own surface through a recording context and returns every
    // text drawn, in drawing order.
    std::vector<TextRecord> Paint() {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        return dc.Texts();
    }

    CTeam club;
    SquadDevelopment squad;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CPlayerDevelopmentDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// Returns the first text whose UTF-8 equals the argument exactly, or nullptr. Later duplicates
// need a scan of their own, as the falling-trend check does.
const TextRecord* Find(const std::vector<TextRecord>& texts, const std::string& text) {
    for (const TextRecord& t : texts)
        if (t.utf8 == text)
            return &t;
    return nullptr;
}

TEST_F(PlayerDevelopmentReport, ARunnerWithoutAWindowRecordsTheReport) {
    MakeSquad(3);
    club.name = "SC Kelwell";
    dlg.CollectPlayers(squad);
    ASSERT_EQ(windowless.Records().size(), 1u);
    EXPECT_EQ(windowless.Records()[0].kind, "player development");
    EXPECT_EQ(windowless.Records()[0].title, "player's development");
    EXPECT_EQ(windowless.Records()[0].text, "SC Kelwell");
    // extra carries the number of rows handed over, three players here.
    EXPECT_EQ(windowless.Records()[0].extra, 3);
}

// Each tick grows the animated row by one picture; after its last one it
// waits a tick, shows its new class, and the next row begins.
TEST_F(PlayerDevelopmentReport, TheTimerFillsTheRowsOneAfterTheOther) {
    Open(3);  // pictures: 10, 2, 3
    struct Case {
        int ticks;
        int animRow;
        std::vector<int> steps;
    };
    // Tick counts add up, so the fourth case is checked after 1 + 8 + 1 + 2 = 12 ticks. Row 1,
    // with two pictures, shows 2 after tick 12, jumps to 9 on tick 13 and completes at 10 on tick
    // 14, when row 2 begins. Row 2 ends the same way on tick 19, leaving animRow at 3, past the
    // last row, and the last three ticks change nothing.
    const Case cases[] = {
        {1, 0, {1, 0, 0}},  {8, 0, {9, 0, 0}},  {1, 1, {10, 0, 0}}, {2, 1, {10, 2, 0}},
        {1, 1, {10, 9, 0}}, {1, 2, {10, 10, 0}}, {5, 3, {10, 10, 10}}, {3, 3, {10, 10, 10}},
    };
    int total = 0;
    for (const Case& c : cases) {
        Ticks(c.ticks);
        total += c.ticks;
        EXPECT_EQ(dlg.AnimatedRow(), c.animRow) << "after " << total << " ticks";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dlg.Steps(i), c.steps[static_cast<size_t>(i)]) << "row " << i << " after " << total;
    }
    EXPECT_FALSE(dlg.IsAnimating());
}

TEST_F(PlayerDevelopmentReport, TheAnimatedRowIsScrolledIntoSight) {
    Open(25);
    // Stops once row 17 is the animated row but has no picture yet; rows 0 to 16 still fit, so
    // nothing has scrolled.
    while (dlg.AnimatedRow() < 17)
        Ticks(1);
    EXPECT_EQ(dlg.FirstRow(), 0);
    Ticks(1);  // row 17 begins
    EXPECT_EQ(dlg.FirstRow(), 1);
    // Scrolling back by hand does not stop the following: the next tick brings row 17 into sight
    // again.
    Click(dlg.PaintedLayout().arrows[0]);
    EXPECT_EQ(dlg.FirstRow(), 0);
    Ticks(1);
    EXPECT_EQ(dlg.FirstRow(), 1);
}

TEST_F(PlayerDevelopmentReport, ClicksAndTheWheelScrollWithinTheRows) {
    struct Case {
        const char* what;
        int size;
        int firstBefore;
        std::function<void(CPlayerDevelopmentDlg&)> act;
        int firstAfter;
    };
    // Turns a layout-to-rectangle function into an action that presses at that rectangle's centre,
    // as laid out by the dialog's last paint.
    const auto click = [](std::function<Rect(const L&)> where) {
        return [where](CPlayerDevelopmentDlg& d) { d.OnLButtonDown(0, where(d.PaintedLayout()).Center()); };
    };
    // Each notch is one kWheelDelta. Negative values turn away from the user, and the cases show
    // one row of scrolling per notch.
    const auto wheel = [](int notches) {
        return [notches](CPlayerDevelopmentDlg& d) { d.OnMouseWheel(0, notches * kWheelDelta, {}); };
    };
    const auto up = click([](const L& l) { return l.arrows[0]; });
    const auto down = click([](const L& l) { return l.arrows[1]; });
    // Presses a one-pixel strip at eighths/8 of the scroll column's height. The clamp keeps
    // eighths = 8 on the column's last pixel row rather than just below it.
    const auto columnAt = [click](int eighths) {
        return click([eighths](const L& l) {
            const Rect& c = l.scrollColumn;
            const int y = std::min(c.top + c.Height() * eighths / 8, c.bottom - 1);
            return Rect{c.left, y, c.right, y + 1};
        });
    };
    const Case cases[] = {
        {"down one row", 25, 0, down, 1},
        {"down stops at the last full page", 25, 8, down, 8},
        {"up one row", 25, 3, up, 2},
        {"up stops at the top", 25, 0, up, 0},
        {"the column's middle", 25, 0, columnAt(4), 4},  // (25 - 16) x 1/2
        {"the column's bottom end", 25, 0, columnAt(8), 8},
        {"a notch away from the user scrolls down", 25, 2, wheel(-1), 3},
        {"three notches toward him scroll up", 25, 5, wheel(3), 2},
        {"the wheel stops at the last page", 25, 7, wheel(-5), 8},
        {"seventeen rows do not scroll by the wheel", 17, 0, wheel(-1), 0},
        {"nor by the arrows", 17, 0, down, 0},
        {"nor by the column", 10, 0, columnAt(7), 0},
    };
    for (const Case& c : cases) {
        // The club still holds the players added by earlier cases, so it is emptied before this
        // case's squad is made.
        club.squad.clear();
        CPlayerDevelopmentDlg d;
        MakeSquad(c.size);
        d.CollectPlayers(squad);
        d.OnInitDialog();
        // Reaches firstBefore with down-arrow clicks, and the ASSERT stops the case if the arrows
        // cannot get there.
        for (int k = 0; k < c.firstBefore; ++k)
            d.OnLButtonDown(0, d.PaintedLayout().arrows[1].Center());
        ASSERT_EQ(d.FirstRow(), c.firstBefore) << c.what;
        c.act(d);
        EXPECT_EQ(d.FirstRow(), c.firstAfter) << c.what;
    }
}

TEST_F(PlayerDevelopmentReport, TheFirstOkCompletesTheRowsTheSecondCloses) {
    MakeSquad(4);
    WindowModalRunner onScreen(screen, windowless);
    SetModalRunner(&onScreen);
    const auto ok = [this] { dlg.OnLButtonDown(0, dlg.PaintedLayout().ok.Center()); };
    // Runs inside the modal loop that CollectPlayers starts. The first OK completes every row and
    // stops the animation, and the second closes the dialog so that CollectPlayers returns.
    screen.AddStep([&] {
        dlg.OnTimer(CPlayerDevelopmentDlg::kTimerId);
        EXPECT_TRUE(dlg.IsAnimating());
        ok();
        EXPECT_FALSE(dlg.IsAnimating());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dlg.Steps(i), kDone) << i;
        ok();
    });
    dlg.CollectPlayers(squad);
    EXPECT_FALSE(dlg.IsVisible());
    // The on-screen runner took the dialog, so the windowless one recorded nothing.
    EXPECT_TRUE(windowless.Records().empty());
}

// The timer paints its row alone, the arrows, the wheel and the first OK the
// table alone, each straight onto the window's picture: nothing waits for a
// whole paint, and the picture is the one a whole paint gives.
TEST_F(PlayerDevelopmentReport, EachStepPaintsItsRowOrTheTableAlone) {
    MakeSquad(25);
    WindowModalRunner onScreen(screen, windowless);
    SetModalRunner(&onScreen);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a tick", [this] { dlg.OnTimer(CPlayerDevelopmentDlg::kTimerId); }},
        {"the down arrow", [this] { Click(dlg.PaintedLayout().arrows[1]); }},
        {"the wheel", [this] { dlg.OnMouseWheel(0, -240, {}); }},
        {"the scroll column", [this] { Click(dlg.PaintedLayout().scrollColumn); }},
        {"the first OK", [this] { Click(dlg.PaintedLayout().ok); }},
    };
    screen.AddStep([&] {
        // The window is brought up to date first, so any invalidation pending after the step comes
        // from the step itself. The pixels the step left are then compared with a forced full
        // repaint.
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(what);
            dlg.UpdateWindow();
            step();
            EXPECT_FALSE(dlg.IsInvalid());
            const Bitmap& surface = dlg.Surface();
            const std::vector<uint32_t> painted(surface.Pixels(),
                                                surface.Pixels() + surface.Width() * surface.Height());
            dlg.Invalidate();
            dlg.UpdateWindow();
            EXPECT_TRUE(std::equal(painted.begin(), painted.end(), surface.Pixels()));
        }
        // The last listed step was the first OK; this second press closes the dialog.
        Click(dlg.PaintedLayout().ok);
    });
    dlg.CollectPlayers(squad);
}

// Left alone on the screen, the timer completes every row and stops; the
// loop ends with nothing left to do.
TEST_F(PlayerDevelopmentReport, OnTheScreenTheTimerCompletesTheReportAlone) {
    MakeSquad(20);
    WindowModalRunner onScreen(screen, windowless);
    SetModalRunner(&onScreen);
    dlg.CollectPlayers(squad);
    EXPECT_FALSE(dlg.IsAnimating());
    // With twenty rows and seventeen in sight, following the animated row to the end leaves the
    // first row at 20 - 17 = 3.
    EXPECT_EQ(dlg.FirstRow(), 3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(dlg.Steps(i), kDone) << i;
}

TEST_F(PlayerDevelopmentReport, PaintsTheHeadsAndEachRowsValuesInTheirColours) {
    Open(5);
    club.squad[1]->nickname = "Bolle";
    Ticks(kDone + 1);  // row 0 complete, row 1 has its first picture
    const std::vector<TextRecord> texts = Paint();
    for (const char* text : {"player's development", "pos", "player", "Pb", "st.", "development", "new", "GK",
                             "RW", "First Player0", "Bolle", "First Player2"})
        EXPECT_TRUE(Find(texts, text)) << text;
    EXPECT_FALSE(Find(texts, "First Player1"));

    struct Case {
        const char* text;
        Colour colour;
    };
    // Trends show the per-mille value divided by ten with a decimal comma: 125 gives 12,5 and 25
    // gives 2,5, with rises in green. Row 4 had class 5 + 4 = 9 and trend 125.
    const Case cases[] = {
        {"12,5", Rgb(128, 255, 128)},  // row 0: 125 per mille
        {"7,5", Rgb(128, 255, 128)},   // row 1
        {"2,5", Rgb(128, 255, 128)},   // row 2
        {"5", kWhite},  // row 0: class 5, not above the limit
        {"9", Rgb(255, 128, 128)},  // row 4: class 9 above 8 and a rise damped
    };
    for (const Case& c : cases) {
        const TextRecord* t = Find(texts, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->colour, c.colour) << c.text;
    }
    // Rows 2 and 3 both show 2,5 (trends 25 and -25). Find returns the upper one, row 2, so any
    // lower 2,5 must be row 3's falling trend.
    const TextRecord* falling = Find(texts, "2,5");
    for (const TextRecord& t : texts) {
        if (t.utf8 == "2,5" && t.rect.top > falling->rect.top) {
            EXPECT_EQ(t.colour, Rgb(255, 128, 128)) << "row 3: -25 per mille";
        }
    }
    // Only the complete row shows its class now: row 0 rose from 5 to 6.
    const Rect newColumn = dlg.PaintedLayout().Cell(L::kNewColumn, dlg.PaintedLayout().Row(0));
    const TextRecord* now = Find(texts, "6");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->rect, newColumn);
    // Counts the texts that start at the new column's left edge below the heads; only row 0's 6
    // may be there.
    int inNewColumn = 0;
    for (const TextRecord& t : texts)
        inNewColumn += t.rect.left == newColumn.left && t.rect.top > dlg.PaintedLayout().heads.top;
    EXPECT_EQ(inNewColumn, 1);
}

// The kinds' pictures are solid squares of their own colour over a black
// mask, so the pictures a row shows can be counted along its column.
TEST_F(PlayerDevelopmentReport, ARowShowsItsPicturesUpToItsStepsAndAChangeOneMore) {
    // The destructor restores the shared picture bitmap even when an assertion fails.
    struct PicturesScope {
        Bitmap saved = g_bmpPics;
        ~PicturesScope() { g_bmpPics = saved; }
    } scope;
    // A black 520 by 40 bitmap with only x 400 to 439 coloured kKind2, so any sampled pixel of
    // that colour lies in a drawn kind 2 picture.
    g_bmpPics = Bitmap(520, 40, kBlack);
    constexpr Colour kKind2 = Rgb(0, 200, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 400; x < 440; ++x)
            g_bmpPics.SetPixel(x, y, kKind2);
    Open(1);  // ten pictures of kind 2: the class rose
    const auto picturesShown = [this] {
        Paint();
        const L& l = dlg.PaintedLayout();
        const Rect cell = l.Cell(L::kPicturesColumn, l.Row(0));
        // Each square is taken as a tenth of the cell's width, capped by the cell's height, and is
        // sampled at its centre.
        const int side = std::min(cell.Width() / 10, cell.Height());
        int shown = 0;
        for (int k = 0; k < 10; ++k)
            shown += dlg.Surface().GetPixel(cell.left + k * side + side / 2, cell.top + side / 2) == kKind2;
        // A change adds one more picture at the right end of the new column, sampled two pixels in
        // from that cell's top-right corner.
        const Rect last = l.Cell(L::kNewColumn, l.Row(0));
        const int extra = dlg.Surface().GetPixel(last.right - 2, last.top + 2) == kKind2;
        return std::pair{shown, extra};
    };
    // Nothing is drawn before the first tick. Four ticks show four pictures, and after ten the row
    // is complete and its class change adds the extra picture.
    EXPECT_EQ(picturesShown(), std::pair(0, 0));
    Ticks(4);
    EXPECT_EQ(picturesShown(), std::pair(4, 0));
    Ticks(6);
    EXPECT_EQ(picturesShown(), std::pair(10, 1));
}

}  // namespace player_development_dlg_test

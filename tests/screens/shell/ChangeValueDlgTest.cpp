/*
 * Tests the dialog that changes a number one digit column at a time, through two paths. In the
 * headless path, OpenHeadless opens the dialog under a modal runner that answers at once, so the
 * test can query shown and changeable columns or step a digit directly. In the windowed path, the
 * fixture installs a scripted window system, queues steps with Step, and then calls Run, which
 * opens the dialog modally; each queued step runs inside that modal loop and is followed by a
 * paint. The tests cover which columns show and change, turning digits without carry, capping at
 * the maximum, typed answers, mouse clicks, and the frame-by-frame roll of a digit wheel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/ChangeValueDlg.h"
#include "tests/screens/shell/PaintedTexts.h"

namespace change_value_dlg_test {

// The five arguments Open takes, in its order; a layout is a money layout unless it says
// otherwise, and is a rate only when it says so.
struct Layout {
    int scale;
    int digits;
    int lowestPlace;
    bool money = true;
    bool rate = false;
};

// Columns are counted from the left, so the units stand in column 8 at scale 0; these eight places
// therefore fill columns 1 to 8.
constexpr Layout kWholeEuros{0, 8, 0};
// Seven places fill columns 2 to 8; with lowest place 3 only the thousands and up (columns 2 to 5)
// may change.
constexpr Layout kUpperEuros{0, 7, 3};
constexpr Layout kFiveUpper{0, 5, 2};
// At scale -2 the hundredths stand in column 10, so three whole places and two fractional ones
// fill columns 6 to 10.
constexpr Layout kCents{-2, 3, -2};
// Same places as kCents, but with lowest place -1 the hundredths in column 10 stay fixed.
constexpr Layout kTenthsOfCents{-2, 3, -1};
constexpr Layout kTwoPlaces{0, 2, 0, false, false};
constexpr Layout kRate{0, 5, 0, false, true};

// Opens the dialog without a window, so the layout is stored and the
// value is what the caller set.
void OpenHeadless(CChangeValueDlg& dlg, const Layout& l, uint32_t value, uint32_t maximum) {
    HeadlessModalRunner runner;
    // Cancel as the default answer keeps the value the caller set, because a cancelled Open leaves
    // the value unchanged (see the cancel case below).
    runner.SetDefaultAnswer(ModalAnswer::Cancel());
    ModalRunner* previous = SetModalRunner(&runner);
    // The value and maximum must be set before Open, which reads them; the windowless test sees
    // "300" prefilled from value.
    dlg.value = value;
    dlg.maximum = maximum;
    dlg.Open(l.scale, l.digits, l.lowestPlace, l.money, l.rate);
    // Puts back whatever runner was active, so later tests are not answered by this runner.
    SetModalRunner(previous);
}

// Returns, in ascending order, each column index below kDigitColumns for which the member
// predicate holds, so the result compares directly with the expected vectors.
std::vector<int> Columns(const CChangeValueDlg& dlg, bool (CChangeValueDlg::*test)(int) const) {
    std::vector<int> columns;
    for (int j = 0; j < ChangeValueLayout::kDigitColumns; ++j)
        if ((dlg.*test)(j))
            columns.push_back(j);
    return columns;
}

class ChangeValueDlgWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Every windowed test runs on the scripted screen; TearDown restores the previous window
        // system.
        previous_ = SetWindowSystem(&screen);
        windowless.LeaveWindowedDialogsToTheirWindows(true);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    // Steps queued before this call run inside the modal loop of Open. Open's result is returned,
    // which is true for OK and false for cancel in these tests.
    bool Run(const Layout& l, uint32_t value, uint32_t maximum) {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.value = value;
        dlg.maximum = maximum;
        const bool ok = dlg.Open(l.scale, l.digits, l.lowestPlace, l.money, l.rate);
        SetModalRunner(previous);
        return ok;
    }
    void Step(std::function<void()> step) {
        screen.AddStep([this, step] {
            step();
            // The paint after each step means the next step reads a surface and a layout that
            // reflect what the last step did.
            dlg.UpdateWindow();
        });
    }
    // Calls the handler directly with client coordinates and no flags, bypassing the window
    // system's event queue.
    void ClickAt(Point p) { dlg.OnLButtonDown(0, p); }
    // The layout of the last paint; every click position below is computed from it.
    const ChangeValueLayout& L() const { return dlg.PaintedLayout(); }
    // Ticks the roll timer until the wheel stands; the number of ticks.
    int RollToEnd() {
        int ticks = 0;
        // The cap of 10000 ticks ends the loop even if a wheel never stands, so a broken roll
        // fails the test instead of hanging it.
        while (dlg.RollState().rolling && ticks < 10000) {
            dlg.OnTimer(CChangeValueDlg::kRollTimer);
            ++ticks;
        }
        return ticks;
    }

    // One tick of the roll timer, and the paint of whatever it left invalid,
    // as the main loop does.
    void TickAndPaint() {
        dlg.OnTimer(CChangeValueDlg::kRollTimer);
        dlg.UpdateWindow();
    }
    // Whether the row y of a column's wheel stands in its reference cell,
    // whose green shading no other cell, the panel or the text has.
    bool ShowsReferenceCell(const Rect& column, int y) {
        int green = 0;
        for (int x = column.left; x < column.right; ++x) {
            const Colour c = dlg.Surface().GetPixel(x, y);
            // Counts a pixel only when its green exceeds both red and blue by more than
            // kGreenLead; for example, (60, 140, 80) counts and (100, 130, 100) does not.
            green += GreenOf(c) > RedOf(c) + kGreenLead && GreenOf(c) > BlueOf(c) + kGreenLead;
        }
        // More than half the width must be green: 21 of 40 pixels passes, 20 does not.
        return green * 2 > column.Width();
    }
    // Assumes both bitmaps have the same size; pixels that skip contains are left out of the
    // count.
    static int ChangedPixelsOutside(const Bitmap& a, const Bitmap& b, const Rect& skip) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                changed += !skip.Contains({x, y}) && a.GetPixel(x, y) != b.GetPixel(x, y);
        return changed;
    }
    static constexpr int kGreenLead = 40;

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CChangeValueDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

TEST(ChangeValueDlg, ShowsAndChangesTheColumnsOfItsLayout) {
    const struct {
        const char* what;
        Layout layout;
        std::vector<int> shown;
        std::vector<int> changeable;
    } cases[] = {
        {"hundredths in three places", kCents, {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10}},
        {"hundredths changed down to tenths", kTenthsOfCents, {6, 7, 8, 9, 10}, {6, 7, 8, 9}},
        {"whole euros in eight places", kWholeEuros, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"thousands and up of seven places", kUpperEuros, {2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5}},
        {"hundreds and up of five places", kFiveUpper, {4, 5, 6, 7, 8}, {4, 5, 6}},
        {"a period of two places", kTwoPlaces, {7, 8}, {7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CChangeValueDlg dlg;
        OpenHeadless(dlg, c.layout, 0, 1000);
        EXPECT_EQ(Columns(dlg, &CChangeValueDlg::IsShown), c.shown);
        EXPECT_EQ(Columns(dlg, &CChangeValueDlg::IsChangeable), c.changeable);
    }
}

// One digit turns; the next place never carries, and no step passes the maximum.
TEST(ChangeValueDlg, AStepTurnsOneDigitWithoutCarry) {
    // Worked cases: 95 with the tens stepped up gives 05; units 2 stepped by -4 gives (2 - 4 + 10)
    // % 10 = 8. Stepping the millions of 5500000 gives 6500000, which is held to the maximum of
    // 6000000. At kCents, 123 hundredths change in column 10 (124), column 9 (133) or column 8
    // (223).
    const struct {
        const char* what;
        Layout layout;
        uint32_t value;
        uint32_t maximum;
        int column;
        int delta;
        uint32_t after;
    } cases[] = {
        {"units 9 up gives 0, tens stay", kWholeEuros, 19, 99999, 8, 1, 10},
        {"tens 9 up gives 0, hundreds stay", kWholeEuros, 95, 99999, 7, 1, 5},
        {"units 0 down gives 9, tens stay", kWholeEuros, 10, 99999, 8, -1, 19},
        {"a band three below the digit", kWholeEuros, 5, 99999, 8, 3, 8},
        {"a band four above the digit wraps", kWholeEuros, 2, 99999, 8, -4, 8},
        {"a step past the maximum stops at it", kUpperEuros, 5500000, 6000000, 2, 1, 6000000},
        {"the hundredths", kCents, 123, 99999, 10, 1, 124},
        {"the tenths", kCents, 123, 99999, 9, 1, 133},
        {"the whole euros of hundredths", kCents, 123, 99999, 8, 1, 223},
        {"hundredths that may not change", kTenthsOfCents, 123, 99999, 10, 1, 123},
        {"a place below the lowest changeable", kUpperEuros, 0, 6000000, 7, 1, 0},
        {"a column not shown", kFiveUpper, 0, 6000000, 3, 1, 0},
        {"the rate's units", kRate, 75, 200, 8, 1, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CChangeValueDlg dlg;
        OpenHeadless(dlg, c.layout, c.value, c.maximum);
        dlg.StepDigit(c.column, c.delta);
        EXPECT_EQ(dlg.value, c.after);
    }
}

// A runner without a window answers with a typed number.
TEST(ChangeValueDlg, AWindowlessAnswerTypesTheValue) {
    // Every case opens with value 300 and maximum 6000. Numbers above the maximum, including one
    // too large for 32 bits, become 6000; text that is not a number, or OK alone, keeps 300 but
    // still returns true.
    const struct {
        const char* what;
        ModalAnswer answer;
        bool ok;
        uint32_t after;
    } cases[] = {
        {"a number", ModalAnswer::Input("4500"), true, 4500},
        {"above the maximum", ModalAnswer::Input("9999999"), true, 6000},
        {"beyond 32 bits", ModalAnswer::Input("99999999999"), true, 6000},
        {"not a number", ModalAnswer::Input("12a"), true, 300},
        {"OK alone", ModalAnswer::Ok(), true, 300},
        {"cancel", ModalAnswer::Cancel(), false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessModalRunner runner;
        runner.Script(c.answer);
        ModalRunner* previous = SetModalRunner(&runner);
        CChangeValueDlg dlg;
        dlg.caption = "change amount";
        dlg.value = 300;
        dlg.maximum = 6000;
        // The same arguments as kUpperEuros, passed directly.
        EXPECT_EQ(dlg.Open(0, 7, 3, true, false), c.ok);
        SetModalRunner(previous);
        EXPECT_EQ(dlg.value, c.after);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "change amount");
        // The input field is prefilled with the current value, and the title is the caption.
        EXPECT_EQ(runner.Records()[0].inputText, "300");
    }
}

TEST_F(ChangeValueDlgWindow, ClicksTurnTheDigitsAndOkTakesTheValue) {
    enum class Press { kPlus, kMinus, kWheelBand, kOk, kCancel };
    struct Click {
        Press press;
        int column = 0;
        int band = 0;
    };
    const struct {
        const char* what;
        uint32_t value;
        uint32_t maximum;
        std::vector<Click> clicks;
        bool ok;
        uint32_t after;
    } cases[] = {
        {"plus of the thousands, then OK", 25000, 6000000, {{Press::kPlus, 5}, {Press::kOk}}, true, 26000},
        {"minus of the hundred thousands", 25000, 6000000, {{Press::kMinus, 3}, {Press::kOk}}, true, 925000},
        {"the grey plus of a place below the lowest", 25000, 6000000, {{Press::kPlus, 7}, {Press::kOk}}, true, 25000},
        {"a digit shown below on the wheel", 25000, 6000000, {{Press::kWheelBand, 4, 7}, {Press::kOk}}, true,
         55000},
        {"the wheel's own digit", 25000, 6000000, {{Press::kWheelBand, 4, 4}, {Press::kOk}}, true, 25000},
        {"OK brings a value above the maximum down", 700000, 500000, {{Press::kOk}}, true, 500000},
        {"cancel", 25000, 6000000, {{Press::kPlus, 5}, {Press::kCancel}}, false, 26000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Click& k : c.clicks)
            Step([this, k] {
                const auto j = static_cast<size_t>(k.column);
                const Rect wheel = L().Wheel(k.column);
                // A click lands in the middle of band k, k × bandHeight + bandHeight / 2 below the
                // panel's top.
                const int bandHeight = L().panel.Height() / 10;
                switch (k.press) {
                case Press::kPlus: ClickAt(L().plus[j].Center()); break;
                case Press::kMinus: ClickAt(L().minus[j].Center()); break;
                case Press::kWheelBand:
                    ClickAt({wheel.Center().x, L().panel.top + k.band * bandHeight + bandHeight / 2});
                    break;
                case Press::kOk: ClickAt(L().ok.Center()); break;
                case Press::kCancel: ClickAt(L().cancel.Center()); break;
                }
            });
        EXPECT_EQ(Run(kUpperEuros, c.value, c.maximum), c.ok);
        EXPECT_EQ(dlg.value, c.after);
        EXPECT_FALSE(dlg.RollState().rolling) << "closing stops the roll";
    }
}

// Four quick clicks arrive as single and double clicks in turn; each turns
// the digit, as four slow ones do.
TEST_F(ChangeValueDlgWindow, QuickClicksOnAPlusEachTurnTheDigit) {
    // In the kUpperEuros layout the units are in column 8, so column 4 is 10^4; four turns of its
    // 2 give 6, and the value becomes 65000.
    constexpr int kTenThousands = 4;
    for (const int clicks : {1, 2, 1, 2})
        Step([this, clicks] {
            // Queued events go through the window system in screen coordinates, unlike ClickAt.
            const Point at = dlg.ClientToScreen(L().plus[kTenThousands].Center());
            screen.Queue(InputEvent::Down(at, MouseButton::Left, clicks));
            screen.Queue(InputEvent::Up(at, MouseButton::Left));
        });
    // The final step presses OK so that Run returns.
    Step([this] { dlg.OnOK(); });
    EXPECT_TRUE(Run(kUpperEuros, 25000, 6000000));
    EXPECT_EQ(dlg.value, 65000u);
}

// The wheel rolls a pixel a tick, a digit and a half's height per digit,
// the shorter way round, and stands at the new digit.
TEST_F(ChangeValueDlgWindow, TheWheelRollsThroughEachDigitToTheNewOne) {
    // Direction -1 means a step up and 1 a step down. The tick count is digitsPassed × (digit
    // height × 3 / 2): with a digit height of 20, "three up" takes 3 × 30 = 90 ticks. A step of
    // five goes up.
    const struct {
        const char* what;
        int delta;
        int direction;
        int digitsPassed;
    } cases[] = {
        {"one up", 1, -1, 1},
        {"one down", -1, 1, 1},
        {"three up", 3, -1, 3},
        {"four down", -4, 1, 4},
        {"five up, the tie", 5, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step([this, c] {
            // Column 8 holds the units of kWholeEuros, whose value 2 gives the target (2 + delta +
            // 10) % 10.
            dlg.StepDigit(8, c.delta);
            ASSERT_TRUE(dlg.RollState().rolling);
            EXPECT_EQ(dlg.RollState().direction, c.direction);
            EXPECT_EQ(dlg.RollState().target, (2 + c.delta + 10) % 10);
            const int step = L().DigitHeight() * 3 / 2;
            EXPECT_EQ(RollToEnd(), c.digitsPassed * step);
            EXPECT_EQ(dlg.RollState().digit, (2 + c.delta + 10) % 10);
            dlg.OnOK();
        });
        EXPECT_TRUE(Run(kWholeEuros, 2, 99));
    }
}

// While a wheel rolls, the gaps between its cells show the panel, not the
// scan lines of the digit row.
TEST_F(ChangeValueDlgWindow, ARollingWheelShowsNoScanLinesBetweenItsCells) {
    constexpr int kUnits = 8;
    Step([this] {
        dlg.StepDigit(kUnits, 1);
        const Rect& row = L().columns[kUnits];
        const int x = row.Center().x;
        const int e = row.Height();
        const int step = e * 3 / 2;
        int gapRows = 0;
        while (dlg.RollState().rolling) {
            // The reference cell's top as this tick shows it; the others stand whole steps from it.
            const int top = row.top + dlg.RollState().offset;
            TickAndPaint();
            // Once the wheel stands, the whole row is painted as digits, so that frame has no gaps
            // to check.
            if (!dlg.RollState().rolling)
                break;
            for (int y = row.top; y <= row.bottom; ++y) {
                // Adding step before the second modulo keeps rows above top non-negative. With e =
                // 20 and step = 30, y - top = -5 gives 25, which is at least e and so lies in a
                // gap.
                if (((y - top) % step + step) % step < e)
                    continue;
                ++gapRows;
                EXPECT_NE(dlg.Surface().GetPixel(x, y), CChangeValueDlg::kWholeColour) << "row " << y;
            }
        }
        // Requires that at least one gap row was checked, so the loop cannot pass without looking.
        EXPECT_GT(gapRows, 0);
        dlg.OnOK();
    });
    EXPECT_TRUE(Run(kWholeEuros, 2, 99));
}

// Each tick shows the wheel where it stands before moving it a pixel, so the
// first frame is the wheel at its start. The rest of the body, the picture
// and any digit the maximum changed, keeps the old value until the wheel
// stands, and then shows what a whole paint shows.
TEST_F(ChangeValueDlgWindow, TheRollShowsEachFrameAndTheNewValueOnlyAtItsEnd) {
    const struct {
        const char* what;
        uint32_t value;
        uint32_t maximum;
        int column;
        int delta;
        bool showsElsewhere;  // the new value, beside the rolling wheel
    } cases[] = {
        {"the units up", 25002, 99999999, 8, 1, false},
        {"the units down", 25002, 99999999, 8, -1, false},
        {"the thousands three up", 25002, 99999999, 5, 3, false},
        {"the millions up, the thousands cut back by the maximum", 5500000, 6000000, 2, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step([this, c] {
            dlg.UpdateWindow();
            const Bitmap before = dlg.Surface();
            const Rect strip = L().Wheel(c.column);
            const Rect& row = L().columns[static_cast<size_t>(c.column)];
            const int bandHeight = L().panel.Height() / 10;
            // Band 4 is the current digit, so band 4 + delta selects the digit delta steps away,
            // as in the click test.
            ClickAt({strip.Center().x, L().panel.top + (4 + c.delta) * bandHeight + bandHeight / 2});
            ASSERT_TRUE(dlg.RollState().rolling);
            bool firstFrame = true;
            while (dlg.RollState().rolling) {
                const int top = row.top + dlg.RollState().offset;
                TickAndPaint();
                if (!dlg.RollState().rolling)
                    break;
                // The reference cell begins exactly at top: that row is green and the row above it
                // is not.
                ASSERT_TRUE(ShowsReferenceCell(row, top)) << "offset " << top - row.top;
                ASSERT_FALSE(ShowsReferenceCell(row, top - 1)) << "offset " << top - row.top;
                if (firstFrame) {
                    // An upward roll starts one and a half cell heights down (30 for a height of
                    // 20); a downward roll starts at offset 0.
                    EXPECT_EQ(top - row.top, c.delta > 0 ? row.Height() * 3 / 2 : 0);
                    firstFrame = false;
                }
                // While the wheel rolls, nothing outside its strip may change.
                ASSERT_EQ(ChangedPixelsOutside(before, dlg.Surface(), strip), 0);
            }
            const Bitmap atEnd = dlg.Surface();
            dlg.Invalidate();
            dlg.UpdateWindow();
            // The last frame of the roll must match a full repaint pixel for pixel.
            EXPECT_EQ(ChangedPixelsOutside(atEnd, dlg.Surface(), Rect{}), 0);
            // Outside the strip, the picture changes only when the maximum altered other digits.
            EXPECT_EQ(ChangedPixelsOutside(before, dlg.Surface(), strip) > 0, c.showsElsewhere);
            dlg.OnOK();
        });
        EXPECT_TRUE(Run(kWholeEuros, c.value, c.maximum));
    }
}

TEST_F(ChangeValueDlgWindow, ShowsTheCaptionTheUnitAndThePlaces) {
    const struct {
        const char* what;
        Layout layout;
        std::vector<std::string> texts;
    } cases[] = {
        {"money", kUpperEuros, {"change value", "\x80", "100000", "10000", "1000", "100", "10"}},
        {"hundredths", kCents, {"change value", "\x80", "1000", "1", "0,10"}},
        {"a count", kTwoPlaces, {"change value", "P", "1000", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Step([this, c] {
            const std::vector<std::string> texts = PaintedTexts(dlg);
            for (const std::string& text : c.texts)
                EXPECT_TRUE(Shows(texts, text)) << text;
            dlg.OnCancel();
        });
        // Run's result is ignored, since each case closes the dialog with cancel once the texts
        // are read.
        Run(c.layout, 0, 100);
    }
}

}  // namespace change_value_dlg_test

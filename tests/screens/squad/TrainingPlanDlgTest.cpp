/*
 * Tests the dialog that sets the kind of one unit in the week's training row. The fixture swaps in
 * a scripted window system and restores the globals it changes on teardown. Queue schedules clicks
 * as scripted steps. Run opens the dialog through EditUnit, and the steps run inside that modal
 * loop. Each step reads its targets from the layout of the last paint. The tests check the
 * returned choice, the row, repainting, the layout's geometry and headless answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/TrainingPlanDlg.h"
#include "squad/Training.h"
#include "ui/SkinBitmaps.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/screens/shell/DialogButtonCells.h"
#include "world/Team.h"

namespace training_plan_dlg_test {

// The edited unit lies inside every week used here, and unit kUnit + 1 is checked to stay
// untouched.
constexpr int kUnit = 6;
// Kinds count from 1: kind k's label is labels[k - 1], and a headless Choice(k - 1) answers kind
// k.
constexpr uint8_t kTough = 3;
constexpr uint8_t kPassing = 9;
constexpr uint8_t kTacticsMatch = 28;

enum class Press { kLabel, kDoubleLabel, kOk, kCancel, kEscape };

struct Click {
    Press press;
    // Stays 0 for OK, Cancel and Escape, which then need no label.
    int kind = 0;
    bool redraw = false;  // whether the click painted the dialog anew
};

class TrainingPlanDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saves the previous window system so TearDown can put it back after every test, passed or
        // failed.
        previous_ = SetWindowSystem(&screen);
        // A full week with every unit free, so each case starts from the same row.
        g_trainingUnitsPerWeek = kMaxUnitsPerWeek;
        g_weekTrainingRow.fill(kFreeUnit);
        // A plain background, so that a whole paint clears what lay there.
        g_bmpBackDialog.Create(16, 16, Rgb(60, 80, 120));
    }
    void TearDown() override {
        g_bmpBackDialog = savedBackground_;
        SetWindowSystem(previous_);
        g_trainingUnitsPerWeek = savedUnits_;
        g_weekTrainingRow = savedRow_;
    }

    // Copies all Width() × Height() pixels, so two snapshots compared with != catch any change.
    std::vector<uint32_t> Picture() {
        const Bitmap& surface = dlg.Surface();
        return {surface.Pixels(), surface.Pixels() + surface.Width() * surface.Height()};
    }
    // Each click goes to the handler at the centre of what the last paint
    // placed and notes whether it changed the picture. A label click paints
    // the two labels and the picture alone, straight onto the window's
    // picture: nothing waits for a whole paint, and the picture is the one
    // a whole paint gives.
    void Queue(const std::vector<Click>& clicks, std::vector<bool>& redraws) {
        for (const Click& c : clicks)
            screen.AddStep([this, c, &redraws] {
                // Read when the step runs, not when it is queued, so earlier clicks' paints are
                // already reflected.
                const TrainingPlanLayout& l = dlg.PaintedLayout();
                const std::vector<uint32_t> before = Picture();
                // Kind 0 gives an unused default point; kind 9 clicks the centre of labels[8].
                const Point label = c.kind > 0 ? l.labels[static_cast<size_t>(c.kind - 1)].Center() : Point{};
                switch (c.press) {
                case Press::kLabel: dlg.OnLButtonDown(0, label); break;
                case Press::kDoubleLabel: dlg.OnLButtonDblClk(0, label); break;
                case Press::kOk: dlg.OnLButtonDown(0, l.ok.Center()); break;
                case Press::kCancel: dlg.OnLButtonDown(0, l.cancel.Center()); break;
                case Press::kEscape: dlg.OnCancel(); break;
                }
                // Only single label clicks are measured; the other presses end the dialog.
                if (c.press != Press::kLabel)
                    return;
                const std::vector<uint32_t> after = Picture();
                redraws.push_back(after != before);
                // A label click must leave nothing pending. The forced whole paint must then match
                // the partial one pixel for pixel.
                EXPECT_FALSE(dlg.IsInvalid());
                dlg.Invalidate();
                dlg.UpdateWindow();
                EXPECT_TRUE(Picture() == after) << "the labels and the picture painted alone";
            });
    }
    // WindowModalRunner pairs the scripted screen with the headless runner. The previous runner
    // comes back once EditUnit returns, and the bool tells whether a kind was chosen.
    bool Run(int unit) {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool chosen = dlg.EditUnit(unit, club);
        SetModalRunner(previous);
        return chosen;
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CTrainingPlanDlg dlg;
    CTeam club;

private:
    WindowSystem* previous_ = nullptr;
    // Member initialisers run before SetUp, so these hold the globals as they stood before the
    // test.
    uint32_t savedUnits_ = g_trainingUnitsPerWeek;
    std::array<uint8_t, kMaxUnitsPerWeek> savedRow_ = g_weekTrainingRow;
    Bitmap savedBackground_ = g_bmpBackDialog;
};

// How far the rectangle's nearest point lies from the point.
double DistanceToCentre(const Rect& r, Point c) {
    // Clamping the point into the rectangle gives its nearest point. For rectangle (0,0,10,10) and
    // point (13,14) the nearest point is (10,10), at distance 5; a point inside gives 0.
    const int x = std::clamp(c.x, r.left, r.right), y = std::clamp(c.y, r.top, r.bottom);
    return std::hypot(x - c.x, y - c.y);
}

TEST_F(TrainingPlanDlgTest, ClicksChooseTheUnitsKindOrPutItBack) {
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        bool chosen;
        uint8_t kindAfter;
    };
    // A case lists its clicks, the expected return of EditUnit and unit kUnit's kind afterwards.
    // Cancel and Escape return false and restore the kind held when the dialog opened.
    const Case cases[] = {
        {"OK without a click keeps the kind", {{Press::kOk}}, true, kFreeUnit},
        {"a label, then OK", {{Press::kLabel, kPassing, true}, {Press::kOk}}, true, kPassing},
        {"a double click chooses and closes", {{Press::kDoubleLabel, kTacticsMatch}}, true, kTacticsMatch},
        {"two labels, the last counts", {{Press::kLabel, kPassing, true}, {Press::kLabel, kTough, true}, {Press::kOk}},
         true, kTough},
        {"the chosen label again paints nothing", {{Press::kLabel, kFreeUnit, false}, {Press::kOk}}, true,
         kFreeUnit},
        {"cancel puts the old kind back", {{Press::kLabel, kPassing, true}, {Press::kCancel}}, false, kFreeUnit},
        {"Escape puts the old kind back", {{Press::kLabel, kTough, true}, {Press::kEscape}}, false, kFreeUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset per case, because a chosen kind is written into the row at once and would leak
        // into the next case.
        g_weekTrainingRow.fill(kFreeUnit);
        // A season plan of 4 everywhere shows any write the dialog makes outside the week row.
        club.trainingPlan.fill(4);
        std::vector<bool> redraws;
        Queue(c.clicks, redraws);
        EXPECT_EQ(Run(kUnit), c.chosen);
        EXPECT_EQ(g_weekTrainingRow[kUnit], c.kindAfter);
        EXPECT_EQ(g_weekTrainingRow[kUnit + 1], kFreeUnit) << "the other units stay";
        EXPECT_EQ(club.trainingPlan[0], 4) << "the season's plans stay";
        // Built from label clicks only, in order. "two labels" expects {true, true}; clicking the
        // already chosen kFreeUnit label expects {false}.
        std::vector<bool> expected;
        for (const Click& click : c.clicks)
            if (click.press == Press::kLabel)
                expected.push_back(click.redraw);
        EXPECT_EQ(redraws, expected);
    }
}

// While a kind is chosen its label is the one shown inverted and its
// picture stands in the circle; the row takes it at once.
TEST_F(TrainingPlanDlgTest, AChosenKindIsWrittenIntoTheWeekAtOnce) {
    screen.AddStep([&] {
        // The row and Kind() change on the click itself, before OK is pressed.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().labels[kPassing - 1].Center());
        EXPECT_EQ(g_weekTrainingRow[kUnit], kPassing);
        EXPECT_EQ(dlg.Kind(), kPassing);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().ok.Center());
    });
    EXPECT_TRUE(Run(kUnit));
}

// The labels stand on the dialog's background, the chosen one inverted.
TEST_F(TrainingPlanDlgTest, TheLabelsStandOnTheBackgroundTheChosenOneInverted) {
    // A uniform 4 × 4 background makes every label corner read the same colour.
    constexpr Colour kBackground = 0x00305070;
    const Bitmap savedBackground = g_bmpBackDialog;
    g_bmpBackDialog.Create(4, 4, kBackground);
    g_weekTrainingRow[kUnit] = kPassing;
    screen.AddStep([&] {
        const TrainingPlanLayout& l = dlg.PaintedLayout();
        const Bitmap& surface = dlg.Surface();
        for (int kind : {static_cast<int>(kTough), static_cast<int>(kPassing), static_cast<int>(kTacticsMatch)}) {
            // A corner of the label, clear of its centred text.
            const Rect& label = l.labels[static_cast<size_t>(kind - 1)];
            // The chosen label is inverted by XOR with kColourMask. The mask on the read pixel
            // ignores bits outside it.
            const Colour expected = kind == kPassing ? kBackground ^ kColourMask : kBackground;
            EXPECT_EQ(surface.GetPixel(label.left, label.top) & kColourMask, expected) << kind;
            EXPECT_EQ(surface.GetPixel(label.right - 1, label.bottom - 1) & kColourMask, expected) << kind;
        }
        // Closes the dialog so Run returns; the expectations inside the step are already recorded.
        dlg.OnOK();
    });
    EXPECT_TRUE(Run(kUnit));
    g_bmpBackDialog = savedBackground;
}

TEST_F(TrainingPlanDlgTest, ShowsTheGroupsAndAllKinds) {
    screen.AddStep([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"change training unit", "Strength/fitness", "technique", "relax", "game situations",
                                 "tactics"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        for (const char* name : g_trainingUnitNames)
            EXPECT_TRUE(Shows(texts, name)) << name;
        dlg.OnOK();
    });
    EXPECT_TRUE(Run(kUnit));
}

// Labels that overlapped would take each other's clicks.
TEST_F(TrainingPlanDlgTest, TheRingsLabelsLieApartAndInsideTheDialog) {
    // Three client sizes, including a smaller one, so the layout is checked as it scales.
    for (const Size size : {Size{600, 553}, Size{800, 600}, Size{400, 360}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const Rect client{0, 0, size.width, size.height};
        const TrainingPlanLayout l = LayOutTrainingPlan(client);
        std::vector<Rect> parts(l.labels.begin(), l.labels.end());
        parts.insert(parts.end(), l.captions.begin(), l.captions.end());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_FALSE(parts[i].IsEmpty()) << i;
            EXPECT_EQ(parts[i].Intersect(client), parts[i]) << i;
            // Each label and caption stays outside the circle: its nearest point is at least the
            // radius from the centre.
            EXPECT_GE(DistanceToCentre(parts[i], l.circle.Center()), l.circle.Width() / 2) << i;
            EXPECT_TRUE(parts[i].Intersect(l.ok).IsEmpty()) << i;
            EXPECT_TRUE(parts[i].Intersect(l.cancel).IsEmpty()) << i;
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(parts[i].Intersect(parts[j]).IsEmpty()) << i << " and " << j;
        }
        // Hit testing maps every label centre back to its own kind and the circle's centre to 0.
        for (int kind = 1; kind <= kTrainingUnitKindCount; ++kind)
            EXPECT_EQ(l.KindAt(l.labels[static_cast<size_t>(kind - 1)].Center()), kind);
        EXPECT_EQ(l.KindAt(l.circle.Center()), 0);
    }
}

// A runner without a window answers with a kind, or cancels; a unit
// beyond the week opens nothing.
TEST_F(TrainingPlanDlgTest, AnsweredWithoutAWindow) {
    struct Case {
        const char* what;
        int units;
        int unit;
        ModalAnswer answer;
        bool chosen;
        uint8_t kindAfter;
        size_t boxes;
    };
    // "boxes" counts the modal boxes the runner recorded. A unit at or past the week's length, or
    // negative, opens none and returns false. Choice(kTrainingUnitKindCount) names no kind, so the
    // call returns true but the row stays free.
    const Case cases[] = {
        {"a kind", 15, kUnit, ModalAnswer::Choice(kTough - 1), true, kTough, 1},
        {"cancel", 15, kUnit, ModalAnswer::Cancel(), false, kFreeUnit, 1},
        {"a choice that is no kind", 15, kUnit, ModalAnswer::Choice(kTrainingUnitKindCount), true, kFreeUnit, 1},
        {"a unit beyond a 13-unit week", 13, 13, ModalAnswer::Choice(kTough - 1), false, kFreeUnit, 0},
        {"no unit", 15, -1, ModalAnswer::Choice(kTough - 1), false, kFreeUnit, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_trainingUnitsPerWeek = static_cast<uint32_t>(c.units);
        g_weekTrainingRow.fill(kFreeUnit);
        HeadlessModalRunner runner;
        runner.Script(c.answer);
        ModalRunner* previous = SetModalRunner(&runner);
        CTrainingPlanDlg headless;
        EXPECT_EQ(headless.EditUnit(c.unit, club), c.chosen);
        SetModalRunner(previous);
        EXPECT_EQ(runner.Records().size(), c.boxes);
        // Every non-free entry must be the expected kind, so no other unit received one.
        for (uint8_t kind : g_weekTrainingRow) {
            if (kind != kFreeUnit) {
                EXPECT_EQ(kind, c.kindAfter);
            }
        }
        // The unit itself is indexed only when it lies inside the week.
        if (c.unit >= 0 && c.unit < c.units) {
            EXPECT_EQ(g_weekTrainingRow[static_cast<size_t>(c.unit)], c.kindAfter);
        }
    }
}

// OK and cancel show the dialog buttons' OK and cancel cells.
TEST_F(TrainingPlanDlgTest, TheButtonsShowTheOkAndCancelCells) {
    // Built before the step so CellShownOn can compare the buttons' pixels with the known cells.
    const DialogButtonCells cells;
    screen.AddStep([&] {
        const TrainingPlanLayout& l = dlg.PaintedLayout();
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.ok), DialogButtonCells::kOk);
        EXPECT_EQ(CellShownOn(dlg.Surface(), l.cancel), DialogButtonCells::kCancel);
        dlg.OnOK();
    });
    EXPECT_TRUE(Run(kUnit));
}

}  // namespace training_plan_dlg_test

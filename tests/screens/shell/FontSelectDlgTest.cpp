/*
 * Tests of the font selection dialog, run either by a headless modal runner scripted to answer
 * Cancel, or by a scripted window system whose queued steps click the dialog while Open runs its
 * modal loop. Each test installs its runner with SetModalRunner before Open and puts the previous
 * one back after Open returns, so scripts and steps must be in place before Open is called. The
 * checks cover how the list is filled and which row is selected, which installed families are
 * offered, what a click and the OK or cancel picture give back, and which parts are repainted
 * after a face change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/FontEngine.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FontSelectDlg.h"
#include "tests/platform/WholePaint.h"
#include "tests/screens/shell/PaintedTexts.h"

namespace font_select_dlg_test {

// Copies the rows of a list box in display order so whole lists can be compared as vectors; an
// empty list gives an empty vector.
std::vector<std::string> Rows(const ListBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i)
        rows.push_back(list.Row(i));
    return rows;
}

// A family that comes for many character sets or styles is listed once,
// in order; the current face is selected.
TEST(FontSelectDlg, ListsEachFamilyOnceInOrderWithTheCurrentFaceSelected) {
    HeadlessModalRunner windowless;
    ModalRunner* previous = SetModalRunner(&windowless);
    // The scripted Cancel answers the Open below without a window, so the dialog is built and
    // filled and then returns at once.
    windowless.Script(ModalAnswer::Cancel());
    CFontSelectDlg dlg;
    dlg.Open("Liberation Serif");
    // Put back right after Open because the headless runner is a local and must not stay installed
    // once the test ends.
    SetModalRunner(previous);
    // Six unsorted entries with repeats give three sorted rows; "Liberation Serif", the face given
    // to Open, lands at index 1 and is the selected row.
    dlg.FillFontList({"Tahoma", "Arial", "Liberation Serif", "Arial", "Tahoma", "Arial"});
    EXPECT_EQ(Rows(dlg.FontList()), (std::vector<std::string>{"Arial", "Liberation Serif", "Tahoma"}));
    EXPECT_EQ(dlg.FontList().Selected(), 1);
    // The face given to Open is kept across refills; because it is not among the new families, no
    // row is selected.
    dlg.FillFontList({"Tahoma"});
    EXPECT_EQ(dlg.FontList().Selected(), ListBox::kNone) << "no row for a face that is not installed";
}

// The families installed come from the font layer, each once.
TEST(FontSelectDlg, OffersTheInstalledFamilies) {
    HeadlessModalRunner windowless;
    ModalRunner* previous = SetModalRunner(&windowless);
    windowless.Script(ModalAnswer::Cancel());
    CFontSelectDlg dlg;
    // Open returns false because the scripted answer is Cancel.
    EXPECT_FALSE(dlg.Open("Verdana"));
    SetModalRunner(previous);
    const std::vector<std::string> rows = Rows(dlg.FontList());
    ASSERT_FALSE(InstalledFontFamilies().empty());
    EXPECT_FALSE(rows.empty());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "DejaVu Sans"), rows.end());
    // With the rows sorted, finding no two equal neighbours means that no family is listed twice.
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    // The headless runner records the choices the dialog offered, and these must be exactly the
    // list's rows.
    EXPECT_EQ(windowless.Records().at(0).choiceLabels, rows);
}

// A row clicked shows its face in the line and the sample; the OK picture
// keeps it, the cancel picture ends without a choice.
TEST(FontSelectDlg, AClickedFamilyIsChosenByTheOkPicture) {
    // Runs the same script twice, once ending on the OK picture and once on the cancel picture.
    for (const bool ok : {true, false}) {
        ScriptedWindowSystem screen;
        HeadlessModalRunner windowless;
        WindowModalRunner onScreen(screen, windowless);
        CFontSelectDlg dlg;
        // Adds a step that works out the client point only when the step runs, because the dialog
        // is laid out only while Open is running. It then queues a press and a release at that
        // point in screen coordinates. where is copied into the step because press returns before
        // the step runs.
        const auto press = [&](auto where) {
            screen.AddStep([&, where] {
                const Point at = dlg.ClientToScreen(where());
                screen.Queue(InputEvent::Down(at));
                screen.Queue(InputEvent::Up(at));
            });
        };
        int row = -1;
        // If "DejaVu Serif" is missing, the index equals Count and the assert stops the step;
        // SetTopRow scrolls the row into view so that its RowRect falls inside the list.
        screen.AddStep([&] {
            const std::vector<std::string> rows = Rows(dlg.FontList());
            row = static_cast<int>(std::find(rows.begin(), rows.end(), "DejaVu Serif") - rows.begin());
            ASSERT_LT(row, dlg.FontList().Count());
            dlg.FontList().SetTopRow(row);
        });
        // row is taken by reference, so the click uses the index found by the previous step.
        press([&] { return dlg.FontList().RowRect(row).Center(); });
        screen.AddStep([&] {
            EXPECT_EQ(dlg.FaceName(), "DejaVu Serif");
            const std::vector<std::string> texts = PaintedTexts(dlg);
            for (const char* text : {"Schriftart ausw\xE4hlen", "DejaVu Serif", "abcdefghijklmn"})
                EXPECT_TRUE(Shows(texts, text)) << text;
        });
        press([&] { return ok ? dlg.OkPicture().Center() : dlg.CancelPicture().Center(); });
        ModalRunner* previous = SetModalRunner(&onScreen);
        // Open with "Verdana" returns true only when the OK picture ends it.
        EXPECT_EQ(dlg.Open("Verdana"), ok);
        SetModalRunner(previous);
        // FaceName keeps the clicked family after a cancel as well, so only Open's result tells
        // whether a choice was made.
        EXPECT_EQ(dlg.FaceName(), "DejaVu Serif");
    }
}

// A new face paints the sample, the list and the face line again, and
// nothing else; the picture is then what a whole paint shows.
TEST(FontSelectDlg, ANewFacePaintsOnlyTheSampleTheListAndTheLine) {
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    WindowModalRunner onScreen(screen, windowless);
    CFontSelectDlg dlg;
    const std::string longName = "A family whose name runs far beyond the sample's bands";
    // Calls the mouse handler directly with the client centre of a row, without going through the
    // screen queue.
    const auto clickRow = [&dlg](int row) { dlg.OnLButtonDown(0, dlg.FontList().RowRect(row).Center()); };
    // The cases run in order and each one builds on the one before. The list sorts to the long
    // name, DejaVu Sans, DejaVu Serif, Liberation Sans, so clicking row 2 gives DejaVu Serif. The
    // down key then gives Liberation Sans, clicking row 0 gives the long name, and the down key
    // from there gives DejaVu Sans.
    const struct {
        const char* what;
        std::function<void()> act;
        std::string face;
    } cases[] = {
        {"a click on a row", [&] { clickRow(2); }, "DejaVu Serif"},
        {"the down key", [&] { dlg.OnKeyDown(Key::kDown, 1, 0); }, "Liberation Sans"},
        {"a click on a long name", [&] { clickRow(0); }, longName},
        {"the down key from the long name", [&] { dlg.OnKeyDown(Key::kDown, 1, 0); }, "DejaVu Sans"},
    };
    screen.AddStep([&] {
        // Filled inside the step because the dialog exists only while Open runs; the dialog is
        // painted whole once so that nothing is left invalid before the cases start.
        dlg.FillFontList({"DejaVu Sans", "DejaVu Serif", "Liberation Sans", longName});
        dlg.Invalidate();
        screen.Refresh();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.act();
            EXPECT_EQ(dlg.FaceName(), c.face);
            // After each action no invalidation of the whole dialog may be pending; the changed
            // parts must already be painted in place.
            EXPECT_FALSE(dlg.IsInvalid()) << "the dialog is not painted whole";
            // The result of the partial paint must equal a fresh whole paint, so every part that
            // was not repainted must already be right.
            EXPECT_TRUE(ShowsAsAWholePaint(dlg));
        }
        // Ends the modal loop through the cancel picture, which makes Open below return false.
        dlg.OnLButtonDown(0, dlg.CancelPicture().Center());
    });
    ModalRunner* previous = SetModalRunner(&onScreen);
    EXPECT_FALSE(dlg.Open("DejaVu Sans"));
    SetModalRunner(previous);
}

}  // namespace font_select_dlg_test

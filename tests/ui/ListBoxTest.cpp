/*
 * Tests ListBox by calling its input handlers directly with clicks, keys, wheel turns and typed
 * characters, then checking the selection, the top row and the returned Reaction. Most tests walk
 * a table of steps against one list, so each step's expectation depends on the state the steps
 * before it left behind. The fixture's Fill sizes the list to show exactly six rows, and the
 * paging, scrolling and selection numbers are worked out from that height. Sorted insertion and
 * tab-stop painting are checked through the recorded texts and row order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/RecordingDeviceContext.h"
#include "ui/ControlLook.h"
#include "ui/ListBox.h"

namespace list_box_test {

// Page Up/Down, End and wheel expectations below are all worked out from six rows in sight.
constexpr int kShownRows = 6;

// A list six rows high holding `count` rows "row 0", "row 1", ...
class ListBoxTest : public ::testing::Test {
protected:
    void Fill(int count) {
        // Six line heights plus two pixels of height; the first test asserts that this gives
        // exactly kShownRows visible rows.
        list.SetRect({20, 20, 220, 20 + kShownRows * ControlLineHeight() + 2});
        for (int i = 0; i < count; ++i)
            list.AddString("row " + std::to_string(i));
    }
    // Clicking a row's centre hits that row whatever the line height is.
    Point Centre(int row) const { return list.RowRect(row).Center(); }

    ListBox list;
};

TEST_F(ListBoxTest, SingleSelectionFollowsClicksAndKeys) {
    Fill(20);
    ASSERT_EQ(list.ShownRows(), kShownRows);
    EXPECT_EQ(list.Selected(), ListBox::kNone);
    struct Step {
        bool click;
        int rowOrKey;
        int selected;
        Reaction::Kind reaction;
    };
    // Trace: a second click on the selected row reports Taken, not Changed; Up at row 0 and Down
    // at row 19 are Ignored; Page Down from 0 goes to 5, the last of six rows in sight; Page Up
    // from 19 goes back five rows, to 14.
    const Step steps[] = {
        {true, 2, 2, Reaction::Changed},        {true, 2, 2, Reaction::Taken},
        {false, Key::kDown, 3, Reaction::Changed}, {false, Key::kHome, 0, Reaction::Changed},
        {false, Key::kUp, 0, Reaction::Ignored},   {false, Key::kPageDown, 5, Reaction::Changed},
        {false, Key::kEnd, 19, Reaction::Changed}, {false, Key::kDown, 19, Reaction::Ignored},
        {false, Key::kPageUp, 14, Reaction::Changed},
    };
    for (const Step& s : steps) {
        const Reaction r = s.click ? list.OnLButtonDown(0, Centre(s.rowOrKey)) : list.OnKeyDown(s.rowOrKey, 0);
        EXPECT_EQ(list.Selected(), s.selected) << s.rowOrKey;
        EXPECT_EQ(r.kind, s.reaction) << s.rowOrKey;
        EXPECT_EQ(list.SelectedRows(), (std::vector<int>{s.selected})) << s.rowOrKey;
    }
    EXPECT_EQ(list.TopRow(), 14);  // End showed the last rows; Page Up left them in sight
}

TEST_F(ListBoxTest, MultipleSelectionTakesCtrlAndShift) {
    Fill(10);
    list.SetSelectionMode(ListBox::Selection::Multiple);
    struct Step {
        bool click;
        int rowOrKey;
        unsigned flags;
        std::vector<int> selected;
    };
    // The anchor is the last plainly clicked or Ctrl-clicked row, so Shift-click on 5 from anchor
    // 3 replaces the selection with 3..5, dropping row 1; Ctrl+arrows move only the focus row, and
    // Ctrl+Space then turns that row over.
    const Step steps[] = {
        {true, 1, 0, {1}},
        {true, 3, MK_CONTROL, {1, 3}},
        {true, 5, MK_SHIFT, {3, 4, 5}},              // from the anchor, the Ctrl-clicked row
        {true, 4, MK_CONTROL, {3, 5}},               // turned over
        {false, Key::kDown, MK_SHIFT, {4, 5}},       // anchor 4 to row 5
        {false, Key::kUp, MK_CONTROL, {4, 5}},       // the focus row alone moves, to 4
        {false, Key::kUp, MK_CONTROL, {4, 5}},       // and to 3
        {false, Key::kSpace, MK_CONTROL, {3, 4, 5}},
        {false, Key::kHome, 0, {0}},
        {false, Key::kEnd, MK_SHIFT, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {true, 7, 0, {7}},                           // End scrolled rows 4-9 into sight
    };
    for (const Step& s : steps) {
        if (s.click)
            list.OnLButtonDown(s.flags, Centre(s.rowOrKey));
        else
            list.OnKeyDown(s.rowOrKey, s.flags);
        EXPECT_EQ(list.SelectedRows(), s.selected) << s.rowOrKey << " " << s.flags;
    }
    // SetSelected marks and unmarks single rows directly, leaving {7} replaced by {2}.
    list.SetSelected(2, true);
    list.SetSelected(7, false);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2}));
}

// Marks set before stay when more rows are clicked: each click turns its
// row over, whatever the keys held; the arrows only move the focus row.
TEST_F(ListBoxTest, ToggledSelectionTurnsEachClickedRowOver) {
    Fill(10);
    list.SetSelectionMode(ListBox::Selection::Toggled);
    list.SetSelected(2, true);
    struct Step {
        bool click;
        int rowOrKey;
        unsigned flags;
        std::vector<int> selected;
    };
    // Shift makes no difference here: clicking 4 with Shift adds only row 4, and clicking 2 again
    // removes it.
    const Step steps[] = {
        {true, 5, 0, {2, 5}},
        {true, 4, MK_SHIFT, {2, 4, 5}},
        {true, 2, 0, {4, 5}},
        {false, Key::kDown, 0, {4, 5}},   // focus from row 2 to row 3
        {false, Key::kSpace, 0, {3, 4, 5}},
        {false, Key::kSpace, 0, {4, 5}},
    };
    for (const Step& s : steps) {
        if (s.click)
            list.OnLButtonDown(s.flags, Centre(s.rowOrKey));
        else
            list.OnKeyDown(s.rowOrKey, s.flags);
        EXPECT_EQ(list.SelectedRows(), s.selected) << s.rowOrKey << " " << s.flags;
    }
    // In Toggled mode a drag does not extend or change the marks.
    EXPECT_EQ(list.OnMouseMove(MK_LBUTTON, Centre(0)).kind, Reaction::Ignored);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{4, 5}));
}

TEST_F(ListBoxTest, ADragSelectsAsShiftDoesAndADoubleClickIsReported) {
    Fill(10);
    list.SetSelectionMode(ListBox::Selection::Multiple);
    list.OnLButtonDown(0, Centre(1));
    EXPECT_EQ(list.OnMouseMove(MK_LBUTTON, Centre(3)).kind, Reaction::Changed);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.OnLButtonDblClk(0, Centre(4)).kind, Reaction::DoubleClicked);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{4}));
    // Worked out before Clear: a point just inside the bottom edge, where no row lies once only
    // one row is left.
    const Rect below{list.GetRect().left + 5, list.GetRect().bottom - 1, 0, 0};
    list.Clear();
    list.AddString("only");
    EXPECT_EQ(list.OnLButtonDblClk(0, Point{below.left, below.top}).kind, Reaction::Taken);  // no row there
}

TEST_F(ListBoxTest, TheWheelAndTheScrollBarMoveTheTopRowWithinTheRows) {
    Fill(20);
    struct Case {
        int delta;
        int top;
        bool taken;
    };
    // One notch moves three rows: up at the top is not taken, three notches reach 9, and ten more
    // stop at 14 (20 rows less 6 shown), after which another notch down is not taken.
    const Case cases[] = {{kWheelDelta, 0, false},       {-kWheelDelta, 3, true}, {-2 * kWheelDelta, 9, true},
                          {-10 * kWheelDelta, 14, true}, {-kWheelDelta, 14, false}, {kWheelDelta, 11, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<bool>(list.OnMouseWheel(0, c.delta, Centre(list.TopRow()))), c.taken) << c.delta;
        EXPECT_EQ(list.TopRow(), c.top) << c.delta;
    }
    // The bar's arrows at the top and bottom of its right edge.
    const Rect& r = list.GetRect();
    // The bottom arrow moves the top row down by one, 11 to 12; the top arrow moves it back.
    list.OnLButtonDown(0, Point{r.right - 5, r.bottom - 5});
    EXPECT_EQ(list.TopRow(), 12);
    list.OnLButtonDown(0, Point{r.right - 5, r.top + 5});
    EXPECT_EQ(list.TopRow(), 11);
    EXPECT_EQ(list.Selected(), ListBox::kNone);  // scrolling chooses nothing
}

TEST_F(ListBoxTest, ATypedLetterMovesToTheNextRowBeginningWithIt) {
    list.SetRect({0, 0, 200, 100});
    for (const char* name : {"Aalborg", "Berlin", "Bietigheim", "Celje", "bjerringbro"})
        list.AddString(name);
    // 'b' matches without regard to case and cycles through Berlin (1), Bietigheim (2),
    // bjerringbro (4), then wraps back to Berlin.
    const int expected[] = {1, 2, 4, 1};
    for (int row : expected) {
        EXPECT_TRUE(list.OnChar('b', 0));
        EXPECT_EQ(list.Selected(), row);
    }
    // With no match the call returns false and the selection stays where it was.
    EXPECT_FALSE(list.OnChar('z', 0));
    EXPECT_EQ(list.Selected(), 1);
}

TEST_F(ListBoxTest, ASortedListPlacesRowsWithoutRegardToCase) {
    list.SetSorted(true);
    // AddString returns the index the row was placed at in sorted order.
    EXPECT_EQ(list.AddString("Veszprem"), 0);
    EXPECT_EQ(list.AddString("aalborg"), 0);
    EXPECT_EQ(list.AddString("Kielce"), 1);
    list.Select(2);  // Veszprem
    // Inserting above the selected row shifts the selection with it, from 2 to 3.
    EXPECT_EQ(list.AddString("Barcelona"), 1);
    EXPECT_EQ(list.Selected(), 3);  // still Veszprem
    std::vector<std::string> rows;
    for (int i = 0; i < list.Count(); ++i)
        rows.push_back(list.Row(i));
    EXPECT_EQ(rows, (std::vector<std::string>{"aalborg", "Barcelona", "Kielce", "Veszprem"}));
}

TEST_F(ListBoxTest, ATabMovesTheTextOnToTheNextStop) {
    Bitmap picture(600, 200);
    RecordingDeviceContext dc(&picture);
    list.SetRect({10, 10, 590, 190});
    list.AddString("7\t12\t++\tLW");  // each part shorter than the stops are apart
    list.Select(0);
    struct Case {
        std::vector<int> stops;
        std::vector<int> lefts;  // of the four parts in pixels, from the row's text start
    };
    // Stops are in dialog units times 1.5, rounded: 135 gives 202.5, shown as 203. The stop at 0
    // already lies behind "7", so the first tab goes to 135.
    const Case cases[] = {
        {{0, 135, 155, 175}, {0, 203, 233, 263}},  // a dialog unit is 1.5 pixels, rounded
        {{30}, {0, 45, 90, 135}},                  // every 30 units
        {{}, {0, 48, 96, 144}},                    // every 32 units
    };
    // The text of a row begins three pixels inside the list's left edge at 10.
    const int textStart = 10 + 1 + 2;
    for (const Case& c : cases) {
        list.SetTabStops(c.stops);
        dc.ClearTexts();
        list.Paint(dc);
        ASSERT_EQ(dc.Texts().size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(dc.Texts()[i].rect.left - textStart, c.lefts[i]) << i;
            // Every part of the selected row is drawn in the selection text colour.
            EXPECT_EQ(dc.Texts()[i].colour, kSelectionText);
        }
    }
    EXPECT_EQ(dc.Texts()[1].utf8, "12");
}

}  // namespace list_box_test

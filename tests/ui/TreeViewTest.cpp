/*
 * Tests a tree control and the image list it draws with. The fixture places a tree tall enough for
 * exactly kShownRows rows inside a frame. Build fills it as continents, nations, leagues and teams
 * whose item data are their loop indices. Find, LabelPoint and Depth locate items by data path or
 * on screen. The tests drive the tree through its mouse, wheel and key handlers, or through a
 * ControlSet, and check the returned Reaction kind, the selection, which items are open, the top
 * row and whether the selected item lies in sight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Input.h"
#include "tests/ui/ControlInput.h"
#include "ui/ControlLook.h"
#include "ui/ImageList.h"
#include "ui/PushButton.h"
#include "ui/TreeView.h"

namespace tree_view_test {

// The fixture sizes the tree to this many rows, and the scroll test asserts that ShownRows reports
// it.
constexpr int kShownRows = 8;

// A world in small: continents 0-1, each with nations 0-2, each with
// leagues 0-1, each with teams 0-3; the item data is the index, as the
// world editor gives it.
class TreeViewTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The 2 extra pixels leave a one-pixel frame above and below the rows; the scroll test
        // relies on the inner rect {11, 11, 309, bottom - 1} that this frame gives.
        tree.SetRect({10, 10, 310, 10 + kShownRows * RowHeight() + 2});
    }
    // The height of one row, from the shared control line height plus one pixel, which SetUp and
    // LabelPoint both depend on.
    static int RowHeight() { return ControlLineHeight() + 1; }
    // `firstNation` shifts the nations' data, as an inserted nation would.
    void Build(uint32_t firstNation = 0) {
        // Clearing first lets a test call Build again, so the same tree is rebuilt with fresh
        // items.
        tree.DeleteAllItems();
        for (uint32_t c = 0; c < 2; ++c) {
            // Each call makes 2 continents, 6 nations, 12 leagues and 48 teams, 68 items in all.
            const int continent = tree.InsertItem(TreeView::kNone, "continent " + std::to_string(c), 0, c);
            for (uint32_t n = firstNation; n < firstNation + 3; ++n) {
                const int nation = tree.InsertItem(continent, "nation " + std::to_string(n), 1, n);
                for (uint32_t l = 0; l < 2; ++l) {
                    const int league = tree.InsertItem(nation, "league " + std::to_string(l), 2, l);
                    for (uint32_t t = 0; t < 4; ++t)
                        tree.InsertItem(league, "team " + std::to_string(t), 3, t);
                }
            }
        }
    }
    // A linear scan that compares each item's Path with the wanted one and returns the first
    // match, or kNone when nothing matches.
    int Find(const std::vector<uint32_t>& path) {
        for (int i = 0; i < tree.Count(); ++i)
            if (tree.Path(i) == path)
                return i;
        return TreeView::kNone;
    }
    Point LabelPoint(int item) const {
        const Rect r = tree.ItemRect(item);
        // Moving kIndent per level plus one more steps past the expand box at the item's depth,
        // and the 10 extra pixels land inside the label. A click here therefore selects the item
        // and does not toggle it.
        return {r.left + TreeView::kIndent * (Depth(item) + 1) + 10, r.Center().y};
    }
    // Counts ancestors through Parent until kNone, so a root item has depth 0 and a team has depth
    // 3.
    int Depth(int item) const {
        int depth = 0;
        for (int up = tree.Parent(item); up != TreeView::kNone; up = tree.Parent(up))
            ++depth;
        return depth;
    }

    TreeView tree;
};

TEST_F(TreeViewTest, APathFindsTheSamePlaceAfterTheTreeIsBuiltAnew) {
    Build();
    // Continent 1, nation 2, league 1, team 3, all given as item data and not as positions.
    const int team = Find({1, 2, 1, 3});
    ASSERT_NE(team, TreeView::kNone);
    tree.Select(team);
    EXPECT_TRUE(tree.IsExpanded(tree.Parent(team))) << "selecting opens the ancestors";
    EXPECT_NE(tree.ItemRect(team), Rect{}) << "and scrolls the item into sight";
    const std::vector<uint32_t> path = tree.SelectedPath();
    EXPECT_EQ(path, (std::vector<uint32_t>{1, 2, 1, 3}));

    struct Case {
        uint32_t firstNation;
        bool found;
    };
    // With firstNation 1 the nations carry data 1 to 3, so nation 2 still exists. With 3 they
    // carry 3 to 5, so the path finds no nation and nothing is selected.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{3, false}}) {
        Build(c.firstNation);
        EXPECT_EQ(tree.Selected(), TreeView::kNone) << "building anew forgets the selection";
        EXPECT_EQ(tree.SelectPath(path), c.found) << c.firstNation;
        if (c.found) {
            EXPECT_EQ(tree.SelectedPath(), path);
            EXPECT_EQ(tree.Label(tree.Selected()), "team 3");
            EXPECT_NE(tree.ItemRect(tree.Selected()), Rect{});
        } else {
            EXPECT_EQ(tree.Selected(), TreeView::kNone);
        }
    }
    // An empty path matches no item.
    EXPECT_FALSE(tree.SelectPath({}));
}

// Seven items nested one inside the other carry data 0 to 6.
TEST_F(TreeViewTest, APathHoldsAtMostFiveValuesNearestTheItem) {
    int parent = TreeView::kNone;
    for (uint32_t depth = 0; depth < 7; ++depth)
        parent = tree.InsertItem(parent, "level", 0, depth);
    // Only the five values nearest the item are kept, so 0 and 1 drop out.
    EXPECT_EQ(tree.Path(parent), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(tree.Path(TreeView::kNone).empty());
}

// Clicks on the box open and close, on the label select; a double click
// opens an item with children and reports one without; a right click
// anywhere on the rows reports, for the item already selected.
TEST_F(TreeViewTest, ClicksOpenSelectAndReport) {
    // The first continent, its second nation, that nation's first league and the league's third
    // team.
    Build();
    const int continent = tree.Children(TreeView::kNone)[0];
    const int nation = tree.Children(continent)[1];
    const int league = tree.Children(nation)[0];
    const int team = tree.Children(league)[2];
    enum Press { Box, Label, Double, Right };
    struct Step {
        Press press;
        int item;
        Reaction::Kind reaction;
        int selected;
        bool continentOpen;
    };
    // A box click opens or closes and leaves the selection alone. A right click reports without
    // selecting. A label click selects with Changed, or gives Taken when the item is already
    // selected. A double click opens the nation and the league, but a team has no children, so it
    // is reported. Closing the continent while a team inside it is selected moves the selection to
    // the continent.
    const Step steps[] = {
        {Box, continent, Reaction::Changed, TreeView::kNone, true},
        {Right, nation, Reaction::RightClicked, TreeView::kNone, true},
        {Label, nation, Reaction::Changed, nation, true},
        {Label, nation, Reaction::Taken, nation, true},
        {Double, nation, Reaction::Changed, nation, true},  // opens the nation
        {Double, league, Reaction::Changed, league, true},
        {Right, team, Reaction::RightClicked, league, true},  // the league stays selected
        {Label, team, Reaction::Changed, team, true},
        {Right, team, Reaction::RightClicked, team, true},
        {Double, team, Reaction::DoubleClicked, team, true},
        {Box, continent, Reaction::Changed, continent, false},  // closing takes the selection up
        {Right, continent, Reaction::RightClicked, continent, false},
    };
    for (const Step& s : steps) {
        // Box presses aim at the centre of the expand box; the other presses aim at the label.
        const Point at = s.press == Box ? tree.ExpandBoxRect(s.item).Center() : LabelPoint(s.item);
        const Reaction r = s.press == Double ? tree.OnLButtonDblClk(0, at)
                           : s.press == Right ? tree.OnRButtonDown(0, at)
                                              : tree.OnLButtonDown(0, at);
        EXPECT_EQ(r.kind, s.reaction) << s.press << " on " << tree.Label(s.item);
        EXPECT_EQ(tree.Selected(), s.selected) << s.press << " on " << tree.Label(s.item);
        EXPECT_EQ(tree.IsExpanded(continent), s.continentOpen) << s.press << " on " << tree.Label(s.item);
    }
    // Once the continent is closed only two rows are shown, so 3 pixels above the bottom lies in
    // empty row space and still counts as a right click on the rows.
    EXPECT_EQ(tree.OnRButtonDown(0, {20, tree.GetRect().bottom - 3}).kind, Reaction::RightClicked) << "below the rows";
    // The last pixel row is the frame, so the press is only taken and does not change the
    // selection.
    EXPECT_EQ(tree.OnRButtonDown(0, {20, tree.GetRect().bottom - 1}).kind, Reaction::Taken) << "on the frame";
    EXPECT_EQ(tree.Selected(), continent);
}

// The set passes the press to the control under the point and hands it the focus.
TEST_F(TreeViewTest, TheRightButtonReachesTheTreeThroughItsSet) {
    Build();
    PushButton button;
    button.SetRect({400, 10, 480, 30});
    ControlSet set;
    set.Add({&button, &tree});
    const int continent = tree.Children(TreeView::kNone)[1];
    const ControlEvent e = set.OnRButtonDown(0, LabelPoint(continent));
    EXPECT_TRUE(e.Is(tree, Reaction::RightClicked));
    EXPECT_EQ(set.Focused(), &tree);
    // A point outside every control in the set gives an event that tests false.
    EXPECT_FALSE(set.OnRButtonDown(0, {600, 600}));
}

// The rows of the open items scroll by wheel, bar and keys; the keys walk
// the rows, right and left open, step in, close and step out.
TEST_F(TreeViewTest, OpenRowsScrollByWheelBarAndKeys) {
    Build();
    // Opening the continents and the nations shows 2 + 6 + 12 rows, and the leagues stay closed.
    for (int i = 0; i < tree.Count(); ++i)
        if (tree.Path(i).size() < 3)
            tree.Expand(i, true);
    ASSERT_EQ(tree.ShownRows(), kShownRows);
    const int rows = tree.RowCount();
    ASSERT_EQ(rows, 2 + 6 + 12);
    // One notch down scrolls by 3 rows. Two notches up would go past the top and stop at row 0.
    EXPECT_EQ(tree.OnMouseWheel(0, -kWheelDelta, {}).kind, Reaction::Taken);
    EXPECT_EQ(tree.TopRow(), 3);
    EXPECT_EQ(tree.OnMouseWheel(0, 2 * kWheelDelta, {}).kind, Reaction::Taken);
    EXPECT_EQ(tree.TopRow(), 0);
    EXPECT_EQ(tree.OnMouseWheel(0, kWheelDelta, {}).kind, Reaction::Ignored) << "at the top";
    // The scroll strip lies inside the framed rect, and a press 2 pixels above its bottom hits the
    // down arrow, which moves by one row.
    const Rect strip = ScrollStripRect(Rect{11, 11, 309, tree.GetRect().bottom - 1});
    tree.OnLButtonDown(0, {strip.Center().x, strip.bottom - 2});  // the down arrow
    EXPECT_EQ(tree.TopRow(), 1);
    // SetTopRow clamps to the last full page: 20 rows minus 8 shown gives 12.
    tree.SetTopRow(100);
    EXPECT_EQ(tree.TopRow(), rows - kShownRows);

    tree.SetTopRow(0);
    struct Step {
        unsigned key;
        std::vector<uint32_t> path;
        bool open;  // the selected item's
    };
    // Down from no selection picks the first row. Right on a closed item opens it, and on an open
    // item it steps to the first child. Left on an open item closes it, and on a closed item or a
    // leaf it steps to the parent. End selects the last shown row, which is continent 1, nation 2,
    // league 1.
    const Step steps[] = {
        {Key::kDown, {0}, true},          {Key::kDown, {0, 0}, true},        {Key::kRight, {0, 0, 0}, false},
        {Key::kRight, {0, 0, 0}, true},   {Key::kRight, {0, 0, 0, 0}, false}, {Key::kLeft, {0, 0, 0}, true},
        {Key::kLeft, {0, 0, 0}, false},   {Key::kLeft, {0, 0}, true},         {Key::kLeft, {0, 0}, false},
        {Key::kEnd, {1, 2, 1}, false},    {Key::kHome, {0}, true},
    };
    for (const Step& s : steps) {
        tree.OnKeyDown(s.key, 0);
        ASSERT_NE(tree.Selected(), TreeView::kNone);
        EXPECT_EQ(tree.SelectedPath(), s.path) << s.key;
        EXPECT_EQ(tree.IsExpanded(tree.Selected()), s.open) << s.key;
        // Each key that moves the selection also scrolls the selected item into sight.
        EXPECT_NE(tree.ItemRect(tree.Selected()), Rect{}) << "in sight after " << s.key;
    }
    // Up on the first row returns Ignored and leaves the selection where it is.
    EXPECT_EQ(tree.OnKeyDown(Key::kUp, 0).kind, Reaction::Ignored) << "nothing above the first";
}

// The mask colour leaves what lies below; the other pixels are the picture's.
TEST(ImageList, TheMaskColourLeavesTheBackground) {
    // A 4 x 2 strip split into two 2 x 2 images. Image 1 is the right half, so strip pixel (2, 0)
    // lands at (0, 0) and (3, 1) lands at (1, 1).
    const Colour mask = Rgb(216, 216, 216);
    Bitmap strip(4, 2, mask);
    strip.SetPixel(2, 0, Rgb(200, 0, 0));
    strip.SetPixel(3, 1, kBlack);
    ImageList images;
    images.Create(strip, 2, mask);
    ASSERT_EQ(images.Count(), 2);
    Bitmap target(2, 2, Rgb(10, 20, 30));
    DeviceContext dc(&target);
    images.Draw(dc, 1, {0, 0});
    // Drawing an index past the count leaves the target as it was, which the checks below confirm.
    images.Draw(dc, 2, {0, 0});  // none such
    EXPECT_EQ(target.GetPixel(0, 0), Rgb(200, 0, 0));
    EXPECT_EQ(target.GetPixel(1, 1), kBlack);
    EXPECT_EQ(target.GetPixel(1, 0), Rgb(10, 20, 30));
    EXPECT_EQ(target.GetPixel(0, 1), Rgb(10, 20, 30));
}

}  // namespace tree_view_test

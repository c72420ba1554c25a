#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/Input.h"
#include "screens/editor/EditArenaDlg.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Arena.h"

namespace edit_arena_dlg_test {

using Dlg = CEditArenaDlg;

// The arena's grid nibbles as the dialog's spins see them.
struct Grid {
    int columnsBefore, columnsAfter, rowsBefore, rowsAfter;
    bool operator==(const Grid&) const = default;
};

Grid GridOf(const CArena& a) {
    return {a.GetFieldColumn(), a.GetColumnCount() - a.GetFieldColumn(), a.GetFieldRow(),
            a.GetRowCount() - a.GetFieldRow()};
}

int NibbleOf(int spin, const Grid& g) {
    switch (spin) {
    case Dlg::kColumnsBefore:
        return g.columnsBefore;
    case Dlg::kColumnsAfter:
        return g.columnsAfter;
    case Dlg::kRowsBefore:
        return g.rowsBefore;
    default:
        return g.rowsAfter;
    }
}

// The dialog on a scripted screen, editing one arena through CArena::Edit.
class EditArenaDlg : public EditorScriptTest<Dlg> {
protected:
    Dlg& Shown() override { return dlg; }
    bool Edit() {
        return OnScreen([this] { return arena.Edit(dlg); });
    }
    void PressArrow(int spin, bool up, int times = 1) {
        for (int i = 0; i < times; ++i)
            Click([spin, up](Dlg& d) {
                const Spin& s = d.SpinById(spin);
                return up ? s.UpRect().Center() : s.DownRect().Center();
            });
    }
    // The centre of a block of the grid as drawn.
    void PressBlock(int column, int row) {
        Click([this, column, row](Dlg& d) {
            const Rect g = d.GridRect();
            const int w = g.Width() / arena.GetColumnCount(), h = g.Height() / arena.GetRowCount();
            return Point{g.left + column * w + w / 2, g.top + row * h + h / 2};
        });
    }
    void PressBack() {
        Click([](Dlg& d) { return d.BackButton().GetRect().Center(); });
    }

    CArena arena;  // a 3 x 3 grid: the field and a row below it
    Dlg dlg;
};

// Each grid spin stops at both ends of its range, and the block list keeps
// the grid's size on the way.
TEST_F(EditArenaDlg, TheGridSpinsStopAtTheirEnds) {
    struct Case {
        int spin;
        bool up;
        Grid expected;
    };
    const Case cases[] = {
        {Dlg::kColumnsBefore, false, {5, 3, 0, 3}}, {Dlg::kColumnsBefore, true, {0, 3, 0, 3}},
        {Dlg::kColumnsAfter, true, {0, 8, 0, 3}},   {Dlg::kColumnsAfter, false, {0, 3, 0, 3}},
        {Dlg::kRowsBefore, true, {0, 3, 5, 3}},     {Dlg::kRowsBefore, false, {0, 3, 0, 3}},
        {Dlg::kRowsAfter, false, {0, 3, 0, 7}},     {Dlg::kRowsAfter, true, {0, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        PressArrow(c.spin, c.up, 8);
        Step([this, c] {
            EXPECT_EQ(GridOf(arena), c.expected) << c.spin << (c.up ? " up" : " down");
            EXPECT_EQ(arena.GetBlockKinds().size(), size_t(arena.GetColumnCount() * arena.GetRowCount())) << c.spin;
            EXPECT_EQ(dlg.SpinById(c.spin).Position(), NibbleOf(c.spin, c.expected)) << c.spin;
        });
    }
    PressBack();
    EXPECT_TRUE(Edit());
}

// The part spin wraps round at both ends, its up arrow going back a part;
// "seats" shows the part's places.
TEST_F(EditArenaDlg, ThePartSpinWrapsRound) {
    struct Turn {
        bool up;
        int part;
        const char* seats;
    };
    for (const Turn s : {Turn{true, 6, "50"}, Turn{false, 0, "0"}, Turn{false, 1, "200"}, Turn{false, 2, "100"}}) {
        PressArrow(Dlg::kPartSpin, s.up);
        Step([this, s] {
            EXPECT_EQ(dlg.Part(), s.part);
            EXPECT_EQ(dlg.SeatsLine().GetText(), s.seats) << s.part;
        });
    }
    PressBack();
    Edit();
}

// A spin or a block click paints at once what it changes, as a whole paint
// would, without painting the dialog again as a whole.
TEST_F(EditArenaDlg, AChangePaintsOnlyWhatItShows) {
    struct Case {
        const char* what;
        Point (*where)(Dlg&);
    };
    const Case cases[] = {
        {"a grid spin", [](Dlg& d) { return d.SpinById(Dlg::kRowsAfter).DownRect().Center(); }},
        {"the part spin", [](Dlg& d) { return d.SpinById(Dlg::kPartSpin).DownRect().Center(); }},
        {"a block", [](Dlg& d) { return Point{d.GridRect().left + 5, d.GridRect().bottom - 5}; }},
        {"the field", [](Dlg& d) { return Point{d.GridRect().left + 5, d.GridRect().top + 5}; }},
    };
    for (const Case& c : cases)
        Step([this, c] {
            SCOPED_TRACE(c.what);
            dlg.UpdateWindow();
            ASSERT_FALSE(dlg.IsInvalid());
            dlg.OnLButtonDown(0, c.where(dlg));
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
        });
    PressBack();
    Edit();
}

// Removing the bottom row of a six-column grid takes exactly its last six
// blocks; the others keep their kinds and places.
TEST_F(EditArenaDlg, RemovingTheBottomRowTakesTheLastSixBlocks) {
    ASSERT_TRUE(arena.AddGridLine(false, false, false, true, kBlockEmpty));
    ASSERT_TRUE(arena.AddGridLine(false, false, false, true, kBlockEmpty));
    ASSERT_TRUE(arena.AddGridLine(false, true, false, false, kBlockEmpty));
    ASSERT_TRUE(arena.AddGridLine(false, false, true, false, kBlockEmpty));
    ASSERT_EQ(arena.GetColumnCount(), 6);
    for (size_t i = 0; i < arena.GetBlockKinds().size(); ++i)
        if (!arena.IsFieldBlock(static_cast<int>(i % 6), static_cast<int>(i / 6)))
            arena.SetBlockKind(i, static_cast<uint8_t>(1 + i % 7));
    std::vector<uint8_t> expected = arena.GetBlockKinds();
    expected.resize(expected.size() - 6);
    PressArrow(Dlg::kRowsAfter, true);
    PressBack();
    Edit();
    EXPECT_EQ(arena.GetBlockKinds(), expected);
}

// A click on a block gives it the part (none empties it); the field's blocks
// stay; "total seats" counts seats and standing places alike.
TEST_F(EditArenaDlg, ClicksSetBlocksButNotTheField) {
    struct Click {
        int turns;  // presses of the part spin's down arrow before the click
        int part;
        int column, row;
        std::vector<uint8_t> kinds;
        const char* total;
    };
    const Click clicks[] = {
        {1, 1, 0, 2, {0, 0, 0, 0, 0, 0, 6, 2, 2}, "400"},  // 200 seats beside 2 x 100 standing
        {3, 4, 1, 0, {0, 0, 0, 0, 0, 0, 6, 2, 2}, "400"},  // the field
        {0, 4, 1, 1, {0, 0, 0, 0, 0, 0, 6, 2, 2}, "400"},
        {3, 0, 2, 2, {0, 0, 0, 0, 0, 0, 6, 2, 0}, "300"},
    };
    for (const Click& c : clicks) {
        PressArrow(Dlg::kPartSpin, false, c.turns);
        Step([this, c] { ASSERT_EQ(dlg.Part(), c.part); });
        PressBlock(c.column, c.row);
        Step([this, c] {
            EXPECT_EQ(arena.GetBlockKinds(), c.kinds) << c.column << "," << c.row;
            EXPECT_EQ(dlg.TotalSeatsLine().GetText(), c.total) << c.column << "," << c.row;
        });
    }
    PressBack();
    Edit();
}

// The name and score board go back to the arena however the dialog ends.
TEST_F(EditArenaDlg, NameAndScoreBoardGoBackEitherWay) {
    arena.SetName("Old Hall");
    Step([this] {
        EXPECT_EQ(dlg.NameLine().GetText(), "Old Hall");
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"edit stadium", "seats", "total seats", "back"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        dlg.NameLine().SetText("New Hall");
        dlg.ScoreBoardList().Select(4);
    });
    Step([this] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); });
    EXPECT_FALSE(Edit());
    EXPECT_EQ(arena.GetName(), "New Hall");
    EXPECT_EQ(arena.GetScoreBoard(), 4);
}

// The name line takes a name as long as a file keeps one, and no longer.
TEST_F(EditArenaDlg, TheNameTakesWhatAFileKeeps) {
    Step([this] {
        dlg.NameLine().SetText("");
        for (int i = 0; i < 300; ++i)
            dlg.NameLine().OnChar('A');
    });
    Step([this] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); });
    Edit();
    EXPECT_EQ(arena.GetName(), std::string(kLongestStoredString, 'A'));
}

}  // namespace edit_arena_dlg_test

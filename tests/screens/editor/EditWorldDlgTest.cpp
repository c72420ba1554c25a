#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditContext.h"
#include "editor/PlayerCache.h"
#include "editor/WorldPartFiles.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "screens/editor/EditWorldDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorOnScreenFixture.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/IntegerExchange.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace edit_world_dlg_test {

using Dlg = CEditWorldDlg;

class EditWorldDlg : public EditorOnScreenTest<Dlg> {
protected:
    void SetUp() override {
        EditorOnScreenTest::SetUp();
        world->startYear = 2011;
    }

    // Brings the item of the path into sight with nothing selected, then
    // presses it; a right click comes after a left click that selects it,
    // as the player does.
    void PressItem(std::vector<uint32_t> path, MouseButton button, int clicks = 1) {
        Step([this, path] {
            ASSERT_TRUE(dlg.Tree().SelectPath(path));
            dlg.Tree().Select(TreeView::kNone);
            dlg.Invalidate();
        });
        if (button == MouseButton::Right)
            ClickItem(path, MouseButton::Left);
        ClickItem(path, button, clicks);
    }
    void ClickItem(std::vector<uint32_t> path, MouseButton button, int clicks = 1) {
        Click([this, path](Dlg& d) { return d.Tree().ItemRect(Item(path)).Center(); }, button, clicks);
    }
    int Item(const std::vector<uint32_t>& path) {
        TreeView& tree = dlg.Tree();
        int item = TreeView::kNone;
        for (uint32_t value : path)
            for (int child : tree.Children(item))
                if (tree.Data(child) == value) {
                    item = child;
                    break;
                }
        return item;
    }
    std::string Label(const std::vector<uint32_t>& path) {
        const int item = Item(path);
        return item == TreeView::kNone ? "" : dlg.Tree().Label(item);
    }
    CTeam& Team(size_t continent, size_t nation, size_t league, size_t club) {
        return *world->continents[continent]->nations[nation]->leagues[league]->clubs[club];
    }

    Dlg dlg;
    std::unique_ptr<CWorld> world = MakeSampleWorld();
};

// The tree shows the world as its table has it: continents, then the two
// world tournaments; under a nation its leagues, then its two cups; under a
// club its squad by position and name. The game date is the first
// season's start, and the cache is the dialog's while it runs.
TEST_F(EditWorldDlg, ShowsTheWorldFromTheFirstSeasonsStartAndOwnsTheCache) {
    const CNation& nation = *world->continents[1]->nations[0];
    const CPlayer& player = *Team(1, 0, 1, 2).squad[3];
    Step([&] {
        EXPECT_EQ(g_gameDate, Date(2011, 7, 15));
        ASSERT_NE(g_playerCache, nullptr);
        EXPECT_TRUE(g_playerCache->empty());
        g_playerCache->players.push_back(std::make_unique<CPlayer>());
        g_playerCache->clubs.push_back("left behind");
        const TreeView& tree = dlg.Tree();
        ASSERT_EQ(tree.Children(TreeView::kNone).size(), world->continents.size() + 2);
        EXPECT_EQ(Label({256}), world->worldCup.name);
        EXPECT_EQ(Label({257}), world->olympia.name);
        EXPECT_EQ(Label({1}), world->continents[1]->name);
        EXPECT_EQ(Label({1, 0}), g_nationNames[nation.nationNumber]);
        EXPECT_EQ(Label({1, 258}), world->continents[1]->clubCup.name);
        EXPECT_EQ(Label({1, 0, 1}), nation.leagues[1]->name);
        EXPECT_EQ(Label({1, 0, 257}), nation.cups[1]->name);
        EXPECT_EQ(Label({1, 0, 1, 2}), Team(1, 0, 1, 2).name);
        const std::string code(g_positionCodes + 2 * player.GetPosition(), 2);
        EXPECT_EQ(Label({1, 0, 1, 2, 3}), code + " - " + player.firstName + " " + player.lastName);
        EXPECT_EQ(dlg.ContinentList().Row(1),
                  std::to_string(world->continents[1]->nations.size()) + "\t" + world->continents[1]->name);
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(world->Edit(dlg));
    EXPECT_EQ(g_playerCache, nullptr);

    Dlg again;
    bool emptyAgain = false;
    Step([&] { emptyAgain = g_playerCache && g_playerCache->empty(); });
    Step([&] { again.EndModal(false); });
    world->Edit(again);
    EXPECT_TRUE(emptyAgain) << "the players left behind went with the first dialog";
}

TEST_F(EditWorldDlg, DeleteRemovesTheSelectedContinentFromListAndTree) {
    const std::string second = world->continents[1]->name;
    const size_t before = world->continents.size();
    ClickControl(Dlg::kDeleteContinent);  // nothing selected: nothing happens
    Click([](Dlg& d) { return d.ContinentList().RowRect(0).Center(); });
    ClickControl(Dlg::kDeleteContinent);
    Step([&] {
        EXPECT_EQ(dlg.ContinentList().Count(), static_cast<int>(before - 1));
        EXPECT_EQ(dlg.Tree().Children(TreeView::kNone).size(), before - 1 + 2);
        EXPECT_EQ(Label({0}), second);
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(world->Edit(dlg));
    ASSERT_EQ(world->continents.size(), before - 1);
    EXPECT_EQ(world->continents[0]->name, second);
}

// A continent exported from the list comes back by "import" at the end of
// the list and of the tree, as it was; without a row nothing is exported.
TEST_F(EditWorldDlg, AContinentExportedComesBackByImport) {
    TempFolder folder;
    SetProgramFolder(folder.Path());
    const size_t before = world->continents.size();
    ClickControl(Dlg::kExportContinent);  // nothing selected: no file browser
    Click([](Dlg& d) { return d.ContinentList().RowRect(1).Center(); });
    Step([this] { windowless.Script(ModalAnswer::Input("second")); });
    ClickControl(Dlg::kExportContinent);
    Step([this] { windowless.Script(ModalAnswer::Input("second")); });
    ClickControl(Dlg::kImportContinent);
    Step([&] {
        EXPECT_EQ(dlg.ContinentList().Count(), static_cast<int>(before + 1));
        EXPECT_EQ(Label({static_cast<uint32_t>(before)}), world->continents[1]->name);
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(world->Edit(dlg));
    ResetProgramFolder();
    ASSERT_EQ(world->continents.size(), before + 1);
    EXPECT_EQ(WorldPartBytes(*world->continents.back()), WorldPartBytes(*world->continents[1]));
    EXPECT_EQ(windowless.Records().size(), 2u) << "one file browser each for export and import";
}

// The start year comes back within 1901-9999; a year outside them (once
// taken by OK and silently dropped) and a text that is no number are
// refused with a warning, and the dialog stays open.
TEST_F(EditWorldDlg, TheStartYearComesBackOnlyWithinItsRange) {
    struct Case {
        const char* typed;
        int year;
    };
    for (const Case c : {Case{"1901", 1901}, Case{"9999", 9999}, Case{"2015", 2015}}) {
        world->startYear = 2011;
        Dlg edit;
        screen.AddStep([&] {
            static_cast<EditLine*>(edit.ControlById(Dlg::kStartYear))->SetText(c.typed);
            edit.OnOK();
        });
        EXPECT_TRUE(world->Edit(edit)) << c.typed;
        EXPECT_EQ(world->startYear, c.year) << c.typed;
    }
    struct Refusal {
        const char* typed;
        const char* title;
        const char* text;
    };
    constexpr const char* kOutside = "The starting year must lie between 1901 and 9999.";
    for (const Refusal r : {Refusal{"20x1", kIntegerRefusalTitle, kIntegerRefusalText},
                            Refusal{"-1", "edit world", kOutside}, Refusal{"1900", "edit world", kOutside},
                            Refusal{"10000", "edit world", kOutside}}) {
        world->startYear = 2011;
        windowless.ClearRecords();
        Dlg refused;
        bool stayedOpen = false;
        screen.AddStep([&] {
            static_cast<EditLine*>(refused.ControlById(Dlg::kStartYear))->SetText(r.typed);
            refused.OnOK();
        });
        screen.AddStep([&] {
            stayedOpen = true;
            refused.EndModal(false);
        });
        EXPECT_FALSE(world->Edit(refused)) << r.typed;
        EXPECT_TRUE(stayedOpen) << r.typed;
        EXPECT_EQ(world->startYear, 2011) << r.typed;
        ASSERT_EQ(windowless.Records().size(), 1u) << r.typed;
        EXPECT_EQ(windowless.Records()[0].title, r.title) << r.typed;
        EXPECT_EQ(windowless.Records()[0].text, r.text) << r.typed;
    }
}

// A right click on a club opens its editor with the club's place set and
// builds the tree anew; a double click on a player opens his and leaves
// the tree as it was.
TEST_F(EditWorldDlg, ARightClickOnAClubRebuildsADoubleClickOnAPlayerDoesNot) {
    CTeam& club = Team(0, 1, 1, 4);
    const CNation& nation = *world->continents[0]->nations[1];
    Step([&] { club.name = "Renamed One"; });
    PressItem({0, 1, 1, 4}, MouseButton::Right);
    Step([&] {
        EXPECT_EQ(g_editNationNumber, nation.nationNumber);
        EXPECT_EQ(g_editLeague, nation.leagues[1].get());
        EXPECT_EQ(g_editLeagueProfessional, nation.leagues[1]->IsProfessional());
        EXPECT_EQ(Label({0, 1, 1, 4}), "Renamed One");
        EXPECT_EQ(dlg.Tree().SelectedPath(), (std::vector<uint32_t>{0, 1, 1, 4})) << "the same club again";
        club.name = "Renamed Twice";
    });
    PressItem({0, 1, 1, 4, 2}, MouseButton::Left, 2);
    Step([&] {
        EXPECT_EQ(Label({0, 1, 1, 4}), "Renamed One");
        EXPECT_EQ(dlg.Tree().SelectedPath(), (std::vector<uint32_t>{0, 1, 1, 4, 2}));
    });
    ClickControl(Dlg::kCancel);
    world->Edit(dlg);
}

// A right click opens the editor the item's path names: the league's and
// the national cup's with their nation's number and leagues set as the
// place being edited. List and tree are built anew afterwards, with the
// same item selected again, except after a cup's editor.
TEST_F(EditWorldDlg, ARightClickOpensTheEditorOfThePathInItsPlace) {
    CContinent& continent = *world->continents[1];
    CNation& nation = *continent.nations[0];
    struct Case {
        std::vector<uint32_t> path;
        std::string* name;  // what the item shows, renamed before the click
        bool rebuilt;
        const CNation* place;
    };
    const Case cases[] = {
        {{1, 0}, nullptr, true, nullptr},
        {{1, 0, 1}, &nation.leagues[1]->name, true, &nation},
        {{1, 0, 256}, &nation.cups[0]->name, false, &nation},
        {{1, 0, 257}, &nation.cups[1]->name, false, &nation},
        {{1, 258}, &continent.clubCup.name, false, nullptr},
        {{257}, &world->olympia.name, false, nullptr},
        {{0}, &world->continents[0]->name, true, nullptr},
    };
    // The steps run later, while the editor does: what they keep lives here.
    std::string shown[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case* c = &cases[i];
        std::string* label = &shown[i];
        Step([this, c, label] {
            g_editNationNumber = 999;
            g_editLeagueList = nullptr;
            windowless.ClearRecords();
            *label = Label(c->path);
            if (c->name)
                *c->name = "Renamed";
        });
        PressItem(c->path, MouseButton::Right);
        Step([this, c, label] {
            EXPECT_EQ(dlg.Tree().SelectedPath(), c->path) << *label;
            EXPECT_EQ(Label(c->path), c->rebuilt && c->name ? "Renamed" : *label) << *label;
            EXPECT_EQ(g_editNationNumber, c->place ? c->place->nationNumber : 999) << *label;
            EXPECT_EQ(g_editLeagueList, c->place ? &c->place->leagues : nullptr) << *label;
        });
    }
    Step([&] {
        ASSERT_EQ(windowless.Records().size(), 1u);
        EXPECT_EQ(windowless.Records()[0].kind, "edit continent");
        EXPECT_EQ(windowless.Records()[0].text, "Renamed");
    });
    // A league's item opens the league editor, a cup's the cup editor on that cup.
    Step([&] { windowless.ClearRecords(); });
    PressItem({1, 0, 1}, MouseButton::Right);
    PressItem({1, 0, 256}, MouseButton::Right);
    Step([&] {
        ASSERT_GE(windowless.Records().size(), 2u);
        EXPECT_EQ(windowless.Records().front().kind, "edit league");
        EXPECT_EQ(windowless.Records().back().kind, "edit cup");
        EXPECT_EQ(windowless.Records().back().text, nation.cups[0]->name);
    });
    ClickControl(Dlg::kCancel);
    world->Edit(dlg);
}

// A right click is for the item already selected, wherever on the tree it
// falls: on another item it opens the selected nation's editor and leaves
// the nation selected; with nothing selected it opens nothing.
TEST_F(EditWorldDlg, ARightClickOpensTheSelectedItemsEditorWhereverItFalls) {
    PressItem({1, 0}, MouseButton::Left);
    ClickItem({1}, MouseButton::Right);
    Step([&] {
        ASSERT_EQ(windowless.Records().size(), 1u);
        EXPECT_EQ(windowless.Records()[0].kind, "edit nation");
        EXPECT_EQ(dlg.Tree().SelectedPath(), (std::vector<uint32_t>{1, 0}));
        windowless.ClearRecords();
        dlg.Tree().Select(TreeView::kNone);
    });
    ClickItem({1}, MouseButton::Right);
    Step([&] {
        EXPECT_TRUE(windowless.Records().empty());
        EXPECT_EQ(dlg.Tree().Selected(), TreeView::kNone);
    });
    ClickControl(Dlg::kCancel);
    world->Edit(dlg);
}

// "new" keeps the continent its editor ended with OK, at the end of list
// and tree; "edit" and a double click open the selected one's editor and
// keep its row selected.
TEST_F(EditWorldDlg, NewAndEditOpenTheContinentEditor) {
    const size_t before = world->continents.size();
    Step([this] { windowless.Script(ModalAnswer::Cancel()); });
    ClickControl(Dlg::kNewContinent);
    Step([&] { EXPECT_EQ(dlg.ContinentList().Count(), static_cast<int>(before)); });
    ClickControl(Dlg::kNewContinent);
    Step([&] {
        EXPECT_EQ(dlg.ContinentList().Count(), static_cast<int>(before + 1));
        EXPECT_EQ(dlg.Tree().Children(TreeView::kNone).size(), before + 1 + 2);
        windowless.ClearRecords();
    });
    ClickControl(Dlg::kEditContinent);  // nothing selected: no editor
    Click([](Dlg& d) { return d.ContinentList().RowRect(1).Center(); });
    ClickControl(Dlg::kEditContinent);
    Step([&] { EXPECT_EQ(dlg.ContinentList().Selected(), 1); });
    Click([](Dlg& d) { return d.ContinentList().RowRect(0).Center(); }, MouseButton::Left, 2);
    Step([&] {
        ASSERT_EQ(windowless.Records().size(), 2u);
        EXPECT_EQ(windowless.Records()[0].text, world->continents[1]->name);
        EXPECT_EQ(windowless.Records()[1].text, world->continents[0]->name);
        EXPECT_EQ(windowless.Records()[1].kind, "edit continent");
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(world->Edit(dlg));
    EXPECT_EQ(world->continents.size(), before + 1);
}

}  // namespace edit_world_dlg_test

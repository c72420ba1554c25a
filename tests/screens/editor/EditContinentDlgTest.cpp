#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditContext.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Path.h"
#include "platform/Text.h"
#include "screens/editor/EditContinentDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorOnScreenFixture.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/EditLine.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace edit_continent_dlg_test {

using Dlg = CEditContinentDlg;

class EditContinentDlg : public EditorOnScreenTest<Dlg> {
protected:
    // Three further cups "A", "B" and "C" with 0, 1 and 2 places.
    void GiveFurtherCups() {
        continent.clubCups.clear();
        for (const char* name : {"A", "B", "C"}) {
            auto cup = std::make_unique<CCup>(kCupContinental);
            cup->name = name;
            cup->participants.resize(continent.clubCups.size());
            continent.clubCups.push_back(std::move(cup));
        }
    }
    std::string CupNames() const {
        std::string names;
        for (const auto& cup : continent.clubCups)
            names += cup->name;
        return names;
    }
    std::vector<uint16_t> NationNumbers() const {
        std::vector<uint16_t> numbers;
        for (const auto& n : continent.nations)
            numbers.push_back(n->nationNumber);
        return numbers;
    }

    Dlg dlg;
    std::unique_ptr<CWorld> world = MakeSampleWorld({.nations = 5});
    CContinent& continent = *world->continents[0];
};

// A coefficient of points / clubs over the three finished seasons.
void SetCoefficient(CNation& nation, int points, int clubs) {
    nation.seasonPoints = {0, static_cast<uint16_t>(points), 0, 0};
    nation.clubCounts = {0, static_cast<uint8_t>(clubs), 0, 0};
}

// The list shows the nations by coefficient, equal ones in list order; OK
// takes the typed values and puts the nations in the order of their names,
// a number without a name counting as the last; Cancel keeps both.
TEST_F(EditContinentDlg, ListsByCoefficientAndOrdersByNameOnOk) {
    // Coefficients 1.5, 3.0, 3.0, 0, 0; numbers whose names stand 51st,
    // 2nd, 1st, beyond the table and last.
    const int coefficients[][2] = {{3, 2}, {3, 1}, {6, 2}, {0, 1}, {0, 1}};
    const uint16_t numbers[] = {1, 2, 0, 250, 196};
    for (size_t n = 0; n < continent.nations.size(); ++n) {
        SetCoefficient(*continent.nations[n], coefficients[n][0], coefficients[n][1]);
        continent.nations[n]->nationNumber = numbers[n];
    }
    const std::string oldName = continent.name;
    for (const bool ok : {false, true}) {
        Dlg edit;
        screen.AddStep([&] {
            EXPECT_EQ(edit.NationRows(), (std::vector<uint8_t>{1, 2, 0, 3, 4}));
            const CNation& top = *continent.nations[1];
            EXPECT_EQ(edit.NationList().Row(0), Format("3.0\t%d\t%.1f\t", top.GetMaxDivision(),
                                                       top.GetAverageLeagueStrength()) +
                                                    g_nationNames[2]);
            EXPECT_EQ(edit.NationList().Row(2).substr(0, 4), "1.5\t");
            static_cast<EditLine*>(edit.ControlById(Dlg::kName))->SetText("Renamed");
            static_cast<EditLine*>(edit.ControlById(Dlg::kShorthand))->SetText("RN");
            if (ok)
                edit.OnOK();
            else
                edit.EndModal(false);
        });
        EXPECT_EQ(continent.Edit(edit), ok);
        if (!ok) {
            EXPECT_EQ(NationNumbers(), (std::vector<uint16_t>{1, 2, 0, 250, 196}));
            EXPECT_EQ(continent.name, oldName);
        }
    }
    EXPECT_EQ(NationNumbers(), (std::vector<uint16_t>{0, 2, 1, 250, 196}));
    EXPECT_EQ(continent.name, "Renamed");
    EXPECT_EQ(continent.shortName, "RN");
}

// "position up" and "position down" swap the selected further cup with its
// neighbour and keep it selected; at the ends, or without a row, nothing
// moves.
TEST_F(EditContinentDlg, MovesAFurtherCupWithinTheList) {
    struct Case {
        int row;
        int button;
        const char* order;
        int selected;
    };
    for (const Case c : {Case{0, Dlg::kCupUp, "ABC", 0}, Case{2, Dlg::kCupDown, "ABC", 2},
                         Case{1, Dlg::kCupUp, "BAC", 0}, Case{1, Dlg::kCupDown, "ACB", 2},
                         Case{ListBox::kNone, Dlg::kCupDown, "ABC", ListBox::kNone}}) {
        GiveFurtherCups();
        if (c.row != ListBox::kNone)
            ClickRow(Dlg::kCupList, c.row);
        ClickControl(c.button);
        Step([&] {
            EXPECT_EQ(CupNames(), c.order) << c.row << " " << c.button;
            EXPECT_EQ(dlg.CupList().Selected(), c.selected) << c.row << " " << c.button;
        });
        ClickControl(Dlg::kCancel);
        continent.Edit(dlg);
    }
    GiveFurtherCups();
    Step([&] { EXPECT_EQ(dlg.CupList().Row(2), "3\t2\tC"); });
    ClickControl(Dlg::kCancel);
    continent.Edit(dlg);
}

// "delete" removes the nation of the selected row (the list's order is not
// the continent's) and the selected further cup at once; without a row it
// does nothing.
TEST_F(EditContinentDlg, DeleteRemovesTheSelectedNationAndCup) {
    GiveFurtherCups();
    for (const auto& n : continent.nations)
        SetCoefficient(*n, 0, 1);
    SetCoefficient(*continent.nations[3], 9, 1);
    const CNation* shownFirst = continent.nations[3].get();
    ClickControl(Dlg::kDeleteNation);
    ClickControl(Dlg::kDeleteCup);
    Step([&] {
        EXPECT_EQ(continent.nations.size(), 5u);
        EXPECT_EQ(CupNames(), "ABC");
    });
    ClickRow(Dlg::kNationList, 0);
    ClickControl(Dlg::kDeleteNation);
    ClickRow(Dlg::kCupList, 1);
    ClickControl(Dlg::kDeleteCup);
    Step([&] {
        ASSERT_EQ(continent.nations.size(), 4u);
        for (const auto& n : continent.nations)
            EXPECT_NE(n.get(), shownFirst);
        EXPECT_EQ(dlg.NationList().Count(), 4);
        EXPECT_EQ(CupNames(), "AC");
        EXPECT_EQ(dlg.CupList().Row(1), "2\t2\tC");
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(continent.Edit(dlg));
    EXPECT_EQ(CupNames(), "AC") << "the lists keep their changes after Cancel";
}

// A new nation or further cup whose editor is cancelled is not kept.
TEST_F(EditContinentDlg, ANewPartWhoseEditorIsCancelledIsNotKept) {
    GiveFurtherCups();
    windowless.SetDefaultAnswer(ModalAnswer::Cancel());
    ClickControl(Dlg::kNewNation);
    ClickControl(Dlg::kNewCup);
    Step([&] {
        EXPECT_EQ(continent.nations.size(), 5u);
        EXPECT_EQ(dlg.NationList().Count(), 5);
        EXPECT_EQ(CupNames(), "ABC");
    });
    ClickControl(Dlg::kCancel);
    continent.Edit(dlg);
}

// A nation and a further cup exported from their lists come back by
// "import" at the end of the continent's lists.
TEST_F(EditContinentDlg, ANationAndACupExportedComeBackByImport) {
    TempFolder folder;
    SetProgramFolder(folder.Path());
    GiveFurtherCups();
    struct Case {
        int list, exportButton, importButton;
    };
    for (const Case c : {Case{Dlg::kNationList, Dlg::kExportNation, Dlg::kImportNation},
                         Case{Dlg::kCupList, Dlg::kExportCup, Dlg::kImportCup}}) {
        ClickRow(c.list, 1);
        Step([this] { windowless.Script(ModalAnswer::Input("part")); });
        ClickControl(c.exportButton);
        Step([this] { windowless.Script(ModalAnswer::Input("part")); });
        ClickControl(c.importButton);
    }
    Step([&] {
        EXPECT_EQ(dlg.NationList().Count(), 6);
        EXPECT_EQ(dlg.CupList().Count(), 4);
    });
    ClickControl(Dlg::kCancel);
    continent.Edit(dlg);
    ResetProgramFolder();
    ASSERT_EQ(continent.nations.size(), 6u);
    EXPECT_EQ(CupNames(), "ABCB");
}

// After a nation's or a cup's editor, opened by "edit" or a double click,
// the lists are filled again with the same row selected.
TEST_F(EditContinentDlg, EditingARowKeepsItSelected) {
    GiveFurtherCups();
    ClickRow(Dlg::kNationList, 2, 2);
    ClickRow(Dlg::kCupList, 1);
    ClickControl(Dlg::kEditCup);
    Step([&] {
        EXPECT_EQ(dlg.NationList().Selected(), 2);
        EXPECT_EQ(dlg.CupList().Selected(), 1);
    });
    ClickRow(Dlg::kNationList, 3);
    ClickControl(Dlg::kEditNation);
    ClickRow(Dlg::kCupList, 2, 2);
    Step([&] {
        EXPECT_EQ(dlg.NationList().Selected(), 3);
        EXPECT_EQ(dlg.CupList().Selected(), 2);
    });
    ClickControl(Dlg::kCancel);
    continent.Edit(dlg);
}

// The three fixed cups' buttons and "edit" open the cup editor on their
// cup; "new" keeps a cup its editor ended with OK, a continental club cup.
TEST_F(EditContinentDlg, TheCupButtonsOpenTheCupEditorOnTheirCup) {
    GiveFurtherCups();
    continent.clubCup.name = "club cup";
    continent.superCup.name = "super";
    continent.championship.name = "championship";
    ClickControl(Dlg::kCupOfCupChampions);
    ClickControl(Dlg::kSuperCup);
    ClickControl(Dlg::kChampionship);
    ClickRow(Dlg::kCupList, 2);
    ClickControl(Dlg::kEditCup);
    ClickControl(Dlg::kNewCup);
    Step([&] {
        std::vector<std::string> opened;
        for (const ModalRecord& r : windowless.Records()) {
            EXPECT_EQ(r.kind, "edit cup");
            opened.push_back(r.text);
        }
        EXPECT_EQ(opened, (std::vector<std::string>{"club cup", "super", "championship", "C", ""}));
        ASSERT_EQ(continent.clubCups.size(), 4u);
        EXPECT_EQ(continent.clubCups.back()->kind, kCupContinental);
        EXPECT_EQ(dlg.CupList().Count(), 4);
    });
    ClickControl(Dlg::kCancel);
    continent.Edit(dlg);
}

}  // namespace edit_continent_dlg_test

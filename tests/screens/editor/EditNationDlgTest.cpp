/*
 * Drives the nation editor through CNation::Edit on a scripted screen and checks both what it
 * shows and what it writes back to the nation. The fixture installs NationEditorOnScreen as the
 * modal runner. The nation dialog then plays on the scripted screen, and each person editor it
 * opens is recorded and answered from a queue. Every other dialog goes to the windowless runner,
 * whose records the tests inspect. Scripted tests queue steps with At, ClickControl and ClickRow,
 * then call Edit, which plays them in order and returns whether the dialog ended with OK. The free
 * functions for row text, league order and moving pool entries into and out of a person editor are
 * tested directly, without a dialog.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditContext.h"
#include "editor/WorldPartFiles.h"
#include "engine/ScreenWords.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditNationDlg.h"
#include "screens/editor/EditPersonDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Referee.h"
#include "world/Sponsor.h"
#include "world/Vocabulary.h"

namespace edit_nation_dlg_test {

using Dlg = CEditNationDlg;

// Builds a bare league. The division is narrowed to the byte-sized field, and passive sets
// kLeaguePassive, which the league list shows as status I(n) instead of A.
std::unique_ptr<CLeague> MakeLeague(const char* name, int division, bool passive = false) {
    auto league = std::make_unique<CLeague>();
    league->name = name;
    league->division = static_cast<uint8_t>(division);
    if (passive)
        league->flags |= kLeaguePassive;
    return league;
}

// A nation with three leagues of the levels 2, 1, 2 and two entries in each
// pool.
std::unique_ptr<CNation> MakeNation() {
    // Every pool gets two entries, so a test can delete, edit or append and still tell the first
    // entry from the second. The figures are chosen to give the rows checked in
    // ShowsTheNationAndSetsTheEditContext.
    auto n = std::make_unique<CNation>();
    // 54 is the number the nation combo must show selected when the dialog opens.
    n->nationNumber = 54;
    n->president = "Hanne Dahl";
    n->shorthand = "NHF";
    n->presidentBirthday = 0x07A2050C;  // 12 May 1954
    // Only indices 1 to 3 of these two arrays appear in the dialog's fields, so kFirstSeasonPoints
    // + i edits seasonPoints[i + 1]. The values 7 and 2 at index 0 are never shown.
    n->seasonPoints = {7, 310, 280, 265};
    n->clubCounts = {2, 5, 4, 3};
    n->leagues.push_back(MakeLeague("North", 2));
    n->leagues.push_back(MakeLeague("Premier", 1));
    // The passive level-2 league is stored last, so the list shows it after the active level-2
    // league.
    n->leagues.push_back(MakeLeague("South", 2, true));
    for (const char* pair : {"Berg", "Lund"}) {
        auto r = std::make_unique<CReferee>();
        // A referee pair holds two names, which its list row joins with " / ".
        r->names = {std::string(pair) + " A", std::string(pair) + " B"};
        r->competence = 7;
        r->toughness = 3;
        n->referees.push_back(std::move(r));
    }
    // A coach's code holds competence in the low nibble and attitude in the high one. 0x26 is
    // competence 6 with attitude 2 and shows an attitude word; 0x05 has attitude 0 and shows none.
    // The birthdays pack year, month and day (0x07B2 is 1970), giving ages 41 and 51 at the pinned
    // game date.
    n->coachPool = {{"Ole", "Brandt", 0x07B20304, 0x26}, {"Pit", "Holm", 0x07A80101, 0x05}};
    // A manager's code is its competence alone. Born in October 1957 and January 1980, the two are
    // 53 (birthday not yet reached in the pinned year) and 31.
    n->managerPool = {{"Ute", "Lind", 0x07A50A0B, 8}, {"Kai", "Moe", 0x07BC0101, 3}};
    for (const char* name : {"Nordbank", "Fjordoil"}) {
        auto s = std::make_unique<CSponsor>();
        s->name = name;
        // Financial situation 6 is listed with the word "rich".
        s->financialSituation = 6;
        s->logoFile = std::string(name) + ".bmp";
        n->sponsors.push_back(std::move(s));
    }
    // A goalkeeper coach's number is listed as stored, and the person editor shows it one lower.
    n->keeperCoachPool = {{"Arne Wik", 4}, {"Tor Sand", 9}};
    n->dissolvedTeamNames = {"IL Vik", "SK Bru"};
    n->nationalTeam.coachFirstName = "Lars";
    n->nationalTeam.coachSurname = "Eide";
    // The national coach packs like a pool coach: code 0x38 opens the person editor with
    // competence row 7 and attitude 3.
    n->nationalTeam.coachBirthday = 0x07AE0214;
    n->nationalTeam.coachCode = 0x38;
    return n;
}

// The person editor's fields as it was opened with them.
struct PersonFields {
    // mode is compared against the CEditPersonDlg mode constants, one per pool.
    uint16_t mode = 0;
    std::string name, firstName, secondName, logoFile;
    // The -1 defaults match a fresh editor's competence and attitude, which are -1 until a combo
    // row is chosen.
    int toughness = -1, competence = -1, attitude = -1, financialSituation = -1;
    Date birthday;

    // Memberwise comparison, so a whole opening is checked with one EXPECT_EQ.
    bool operator==(const PersonFields&) const = default;
};

// The braced list follows PersonFields' declaration order. A field added to one side must go in at
// the same place on the other, or values end up paired with the wrong fields.
PersonFields FieldsOf(const CEditPersonDlg& dlg) {
    return {dlg.mode,         dlg.name,       dlg.firstName, dlg.secondName,         dlg.logoFile,
            dlg.toughness,    dlg.competence, dlg.attitude,  dlg.financialSituation, dlg.birthday};
}

// Runs the nation editor on a scripted screen; the person editors it opens
// are recorded as opened and answered by the test's script (Cancel when
// it has none left); every other dialog goes to the windowless runner.
class NationEditorOnScreen : public ModalRunner {
public:
    // The screen runner is also given the windowless runner; this runner keeps its own reference
    // for every dialog that is neither the nation editor nor a person editor.
    NationEditorOnScreen(ScriptedWindowSystem& screen, HeadlessModalRunner& windowless)
        : onScreen_(screen, windowless), windowless_(windowless) {}

    // Dispatches by the dialog's dynamic type. A person editor is snapshotted before any answer
    // touches it. It is then cancelled if the queue is empty, or accepted and changed by the next
    // answer. The bool returned is the dialog's OK.
    bool Run(ModalDialog& dialog) override {
        if (dynamic_cast<Dlg*>(&dialog))
            return onScreen_.Run(dialog);
        auto* person = dynamic_cast<CEditPersonDlg*>(&dialog);
        if (!person)
            return windowless_.Run(dialog);
        persons.push_back(FieldsOf(*person));
        if (personAnswers.empty()) {
            person->Accept(ModalAnswer::Cancel());
            return false;
        }
        // The answer is copied out before pop_front, which destroys the queued function it would
        // otherwise be called through.
        const std::function<void(CEditPersonDlg&)> answer = personAnswers.front();
        personAnswers.pop_front();
        // The answer runs after Accept with OK, so its field values are what the editor holds when
        // Run returns true.
        person->Accept(ModalAnswer::Ok());
        answer(*person);
        return true;
    }
    void ShowModeless(ModalDialog& dialog) override { windowless_.ShowModeless(dialog); }
    // There is nothing to redraw in these tests, so refresh does nothing.
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog& dialog) override { windowless_.CloseModeless(dialog); }

    std::deque<std::function<void(CEditPersonDlg&)>> personAnswers;  // each ends with OK
    // One snapshot per person editor opened, in opening order, cancelled openings included.
    std::vector<PersonFields> persons;

private:
    WindowModalRunner onScreen_;
    HeadlessModalRunner& windowless_;
};

// The nation editor plays on a scripted screen through CNation::Edit.
class EditNationDlg : public EditorScriptTest<Dlg> {
protected:
    // The runner must be in place before any Edit call. The game date is pinned so that ages in
    // the rows, such as 41 and 51, stay fixed.
    void SetUp() override {
        previous_ = SetModalRunner(&runner);
        g_gameDate = Date(2011, 7, 15);
    }
    // Puts the earlier runner back, so later suites see the runner they had before.
    void TearDown() override { SetModalRunner(previous_); }

    // These look a control up by id and cast it to the control type the test expects at that id.
    static ListBox& List(Dlg& dlg, int id) { return *dynamic_cast<ListBox*>(dlg.ControlById(id)); }
    static EditLine& Line(Dlg& dlg, int id) { return *dynamic_cast<EditLine*>(dlg.ControlById(id)); }
    static CheckBox& Passive(Dlg& dlg) { return *dynamic_cast<CheckBox*>(dlg.ControlById(Dlg::kPassiveCountry)); }
    static ComboBox& NationCombo(Dlg& dlg) { return *dynamic_cast<ComboBox*>(dlg.ControlById(Dlg::kNation)); }
    // Collects each row's tab-separated text, in list order.
    static std::vector<std::string> Rows(Dlg& dlg, int id) {
        std::vector<std::string> rows;
        for (int row = 0; row < List(dlg, id).Count(); ++row)
            rows.push_back(List(dlg, id).Row(row));
        return rows;
    }
    // Reads the nation's stored league order, which some dialog actions rearrange.
    std::vector<std::string> LeagueNames() const {
        std::vector<std::string> names;
        for (const auto& league : nation->leagues)
            names.push_back(league->name);
        return names;
    }

    // A test may replace nation before calling Edit. The steps reach it through this, so they act
    // on whichever nation is current.
    std::unique_ptr<CNation> nation = MakeNation();
    // Binds to the base fixture's screen and windowless runner, which are constructed before this
    // member.
    NationEditorOnScreen runner{screen, windowless};

private:
    ModalRunner* previous_ = nullptr;
};

// The combo names the nation, the fields hold its values (the seasons
// before the running one), the lists its leagues by level and its pools,
// under their headings; the edit context is the nation's.
TEST_F(EditNationDlg, ShowsTheNationAndSetsTheEditContext) {
    // The step runs while the dialog is open. Combo rows follow g_nationDisplayOrder, so row 0 is
    // the first displayed nation, not nation 0.
    At([this](Dlg& dlg) {
        ComboBox& combo = NationCombo(dlg);
        ASSERT_EQ(combo.Count(), kNationCount);
        EXPECT_EQ(combo.Row(0), g_nationNames[g_nationDisplayOrder[0]]);
        EXPECT_EQ(combo.Row(combo.Selected()), g_nationNames[54]);
        EXPECT_EQ(Line(dlg, Dlg::kPresident).GetText(), "Hanne Dahl");
        EXPECT_EQ(Line(dlg, Dlg::kShorthand).GetText(), "NHF");
        EXPECT_EQ(dynamic_cast<DatePicker*>(dlg.ControlById(Dlg::kBirthday))->GetDate(), Date(1954, 5, 12));
        // The six fields show seasonPoints[1..3] and then clubCounts[1..3].
        const char* const figures[] = {"310", "280", "265", "5", "4", "3"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Line(dlg, Dlg::kFirstSeasonPoints + i).GetText(), figures[i]) << i;
        // Columns are level, club count, status, strength and name. Premier (level 1) comes first,
        // then the level-2 leagues in stored order. The passive one shows I(0) because its stored
        // club count is 0.
        EXPECT_EQ(Rows(dlg, Dlg::kLeagueList),
                  (std::vector<std::string>{"1\t0\tA\t0.0\tPremier", "2\t0\tA\t0.0\tNorth", "2\t0\tI(0)\t0.0\tSouth"}));
        EXPECT_EQ(Rows(dlg, Dlg::kRefereeList),
                  (std::vector<std::string>{"7\t3\tBerg A / Berg B", "7\t3\tLund A / Lund B"}));
        // Competence 6 and attitude 2 come from code 0x26. Code 0x05 leaves the attitude column
        // empty but keeps its tab.
        EXPECT_EQ(Rows(dlg, Dlg::kCoachList),
                  (std::vector<std::string>{std::string("6\t41\t") + g_staffAttitudeNames[2] + "\tOle Brandt",
                                            "5\t51\t\tPit Holm"}));
        EXPECT_EQ(Rows(dlg, Dlg::kManagerList), (std::vector<std::string>{"8\t53\tUte Lind", "3\t31\tKai Moe"}));
        EXPECT_EQ(Rows(dlg, Dlg::kSponsorList), (std::vector<std::string>{"rich\tNordbank", "rich\tFjordoil"}));
        EXPECT_EQ(Rows(dlg, Dlg::kKeeperCoachList), (std::vector<std::string>{"4\tArne Wik", "9\tTor Sand"}));
        EXPECT_EQ(Rows(dlg, Dlg::kAmateurTeamList), (std::vector<std::string>{"IL Vik", "SK Bru"}));
        EXPECT_FALSE(Passive(dlg).IsIndeterminate());
        EXPECT_FALSE(Passive(dlg).IsEnabled()) << "nothing reads it";
        // Opening the editor sets the edit context to this nation's number and league list.
        EXPECT_EQ(g_editNationNumber, 54);
        EXPECT_EQ(g_editLeagueList, &nation->leagues);
        const std::vector<std::string> texts = PaintedTexts(dlg);
        // Each heading and button label must appear among the painted texts.
        for (const char* text : {"edit nation", "rank", "TM", "status", "str.", "auth", "toughn.", "names", "co",
                                 "age", "atti.", "financial situation", "comp.", "name", "free goalkeeper coaches",
                                 "unemployed manager", "passive country", "edit national supercup", "national coach"})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    // Cancel is queued before Edit plays the steps, so Edit returns false.
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(nation->Edit());
}

// Every coach's name stands at the names' stop: no attitude word runs
// past it and pushes his name one stop further.
TEST_F(EditNationDlg, EveryAttitudeKeepsTheCoachesNamesInLine) {
    // Attitude 0 is skipped because it prints no word. Each other attitude puts its word on the
    // first coach only, and the second coach's name serves as the reference position.
    for (int attitude = 1; attitude < kStaffAttitudeCount; ++attitude) {
        // attitude << 4 | 5 sets the high nibble and keeps competence 5; attitude 3, for example,
        // gives 0x35.
        nation->coachPool = {{"Ole", "Brandt", 0x07B20304, static_cast<uint8_t>(attitude << 4 | 5)},
                             {"Pit", "Holm", 0x07A80101, 0x05}};
        At([attitude](Dlg& dlg) {
            // Paints into a recording context to get the left edge of every text drawn.
            RecordingDeviceContext dc(&dlg.Surface());
            dlg.OnPaint(dc);
            const auto leftOf = [&dc](const std::string& text) {
                for (const TextRecord& t : dc.Texts())
                    if (t.utf8 == text)
                        return t.rect.left;
                // -1 means the text was not drawn, which the ASSERT below rules out for the
                // reference name.
                return -1;
            };
            ASSERT_GE(leftOf("Pit Holm"), 0);
            EXPECT_EQ(leftOf("Ole Brandt"), leftOf("Pit Holm")) << g_staffAttitudeNames[attitude];
        });
        // Each pass queues its own Cancel and runs its own Edit on the changed pool.
        ClickControl(Dlg::kCancel);
        nation->Edit();
    }
}

// Indeterminate when every league is passive, also with none; one active
// league clears it.
TEST_F(EditNationDlg, PassiveCountryShowsWhetherEveryLeagueIsPassive) {
    struct Case {
        std::vector<bool> passive;
        bool indeterminate;
    };
    // The empty list counts as all passive. A single active league among passive ones clears the
    // indeterminate state.
    for (const Case& c : {Case{{}, true}, Case{{true}, true}, Case{{true, true, true}, true},
                          Case{{true, false, true}, false}, Case{{false}, false}}) {
        nation->leagues.clear();
        for (const bool passive : c.passive)
            nation->leagues.push_back(MakeLeague("L", 1, passive));
        At([&c](Dlg& dlg) {
            EXPECT_EQ(Passive(dlg).IsIndeterminate(), c.indeterminate) << c.passive.size();
            // The box is never checked; it is only indeterminate or clear.
            EXPECT_FALSE(Passive(dlg).IsChecked());
        });
        ClickControl(Dlg::kCancel);
        nation->Edit();
    }
}

// Another nation in the combo is the edit context's at once, and the
// nation's own number only on OK.
TEST_F(EditNationDlg, TheNationComboMovesTheContextAtOnceAndTheNumberOnOk) {
    for (const bool ok : {true, false}) {
        // A fresh nation each pass, because the OK pass changes the number.
        nation = MakeNation();
        int chosen = -1;
        At([this](Dlg& dlg) {
            // The combo has focus at open, so a Down key moves its selection one row.
            EXPECT_TRUE(NationCombo(dlg).HasFocus());
            screen.Queue(InputEvent::KeyDown(Key::kDown));
        });
        At([&chosen](Dlg& dlg) {
            // The selected row is mapped back through the display order to a nation number.
            chosen = g_nationDisplayOrder[NationCombo(dlg).Selected()];
            EXPECT_NE(chosen, 54);
            EXPECT_EQ(g_editNationNumber, chosen);
        });
        ClickControl(ok ? Dlg::kOk : Dlg::kCancel);
        EXPECT_EQ(nation->Edit(), ok);
        EXPECT_EQ(nation->nationNumber, ok ? chosen : 54) << ok;
        // Cancel does not restore g_editNationNumber to 54.
        EXPECT_EQ(g_editNationNumber, chosen) << "the context keeps it";
    }
}

// Each field reaches the nation on OK, the figures within their stored
// range; Cancel after the same change leaves the nation as it was.
TEST_F(EditNationDlg, OkGivesBackEachFieldAndCancelNone) {
    // Each change names itself, acts on the dialog and states what the nation must hold
    // afterwards. The figure fields start at index 1, so kFirstSeasonPoints + 2 lands on
    // seasonPoints[3]. Out-of-range figures are clamped: 70000 becomes 65535, 300 becomes 255 and
    // -2 becomes 0. Surrounding spaces are accepted. The date 1960-12-31 packs as 0x07A8 for the
    // year, 0x0C for the month and 0x1F for the day.
    const std::vector<FieldChange<Dlg, CNation>> changes = {
        {"president", [](Dlg& d) { Line(d, Dlg::kPresident).SetText("Eva Rud"); },
         [](CNation& n) { n.president = "Eva Rud"; }},
        {"shorthand", [](Dlg& d) { Line(d, Dlg::kShorthand).SetText("NHB"); }, [](CNation& n) { n.shorthand = "NHB"; }},
        {"birthday", [](Dlg& d) { dynamic_cast<DatePicker*>(d.ControlById(Dlg::kBirthday))->SetDate(1960, 12, 31); },
         [](CNation& n) { n.presidentBirthday = 0x07A80C1F; }},
        {"points", [](Dlg& d) { Line(d, Dlg::kFirstSeasonPoints + 2).SetText(" 1234 "); },
         [](CNation& n) { n.seasonPoints[3] = 1234; }},
        {"points beyond 16 bits", [](Dlg& d) { Line(d, Dlg::kFirstSeasonPoints).SetText("70000"); },
         [](CNation& n) { n.seasonPoints[1] = 65535; }},
        {"clubs", [](Dlg& d) { Line(d, Dlg::kFirstClubCount + 1).SetText("0"); },
         [](CNation& n) { n.clubCounts[2] = 0; }},
        {"clubs beyond 8 bits", [](Dlg& d) { Line(d, Dlg::kFirstClubCount + 2).SetText("300"); },
         [](CNation& n) { n.clubCounts[3] = 255; }},
        {"negative clubs", [](Dlg& d) { Line(d, Dlg::kFirstClubCount).SetText("-2"); },
         [](CNation& n) { n.clubCounts[1] = 0; }},
    };
    // Passes MakeNation as the source of fresh nations, Edit as the action, and
    // WorldPartBytes<CNation> as the way to compare nations.
    ExpectOkTakesEachChangeAndCancelNone(changes, MakeNation, [](CNation& n) { return n.Edit(); },
                                         WorldPartBytes<CNation>);
}

// A figure that is no integer: OK tells the player and the dialog stays
// open with the figure's text selected; mended, OK takes it.
TEST_F(EditNationDlg, OkRefusesAFigureWithoutAnInteger) {
    // One season figure and one club count, each checked on its own fresh nation.
    for (const int id : {Dlg::kFirstSeasonPoints + 1, Dlg::kFirstClubCount + 2}) {
        nation = MakeNation();
        // The mending step also sets the president. That proves the same dialog stayed open after
        // the refusal and kept its other edits.
        ExpectOkRefusesTheLine(id, "1x", [id](Dlg& dlg) {
            Line(dlg, Dlg::kPresident).SetText("still open");
            Line(dlg, id).SetText("9");
        });
        ASSERT_TRUE(nation->Edit()) << id;
        EXPECT_EQ(nation->president, "still open");
        // kFirstSeasonPoints + 1 maps to seasonPoints[2], and kFirstClubCount + 2 maps to
        // clubCounts[3].
        EXPECT_EQ(id == Dlg::kFirstClubCount + 2 ? nation->clubCounts[3] : nation->seasonPoints[2], 9) << id;
    }
}

// "edit" on a league puts the nation's leagues in the order the list shows
// (levels 1, 2, 2, the two of level 2 as they were stored); "delete" takes
// the league the row shows, also out of the edit context; both stay after
// Cancel, and a new league whose editor gives no OK is not added.
TEST_F(EditNationDlg, LeagueButtonsWorkOnTheLeagueTheRowShows) {
    // Every windowless dialog answers Cancel, so the league editors opened here change nothing
    // themselves.
    windowless.SetDefaultAnswer(ModalAnswer::Cancel());
    ClickControl(Dlg::kEditLeague);  // no row: nothing
    ClickControl(Dlg::kDeleteLeague);
    At([this](Dlg& dlg) {
        EXPECT_EQ(dlg.LeagueList().Count(), 3);
        EXPECT_EQ(LeagueNames(), (std::vector<std::string>{"North", "Premier", "South"}));
        // Row 0 shows stored league 1 (Premier, level 1), and row 2 shows stored league 2 (the
        // passive South).
        EXPECT_EQ(dlg.LeagueAtRow(0), 1);
        EXPECT_EQ(dlg.LeagueAtRow(2), 2);
    });
    ClickRow(Dlg::kLeagueList, 1, 2);  // a double click is "edit"
    // After the edit the stored order matches the list, and the selection stays on the edited row.
    At([this](Dlg& dlg) {
        EXPECT_EQ(LeagueNames(), (std::vector<std::string>{"Premier", "North", "South"}));
        EXPECT_EQ(dlg.LeagueList().Selected(), 1);
    });
    ClickControl(Dlg::kNewLeague);
    // Points the edit context at South, the league about to be deleted, so the delete has to clear
    // it.
    At([this](Dlg&) { g_editLeague = nation->leagues[2].get(); });
    // Row 2 is South, because the stored order now equals the display order.
    ClickRow(Dlg::kLeagueList, 2);
    ClickControl(Dlg::kDeleteLeague);
    At([](Dlg& dlg) {
        EXPECT_EQ(g_editLeague, nullptr) << "the context keeps no deleted league";
        EXPECT_EQ(dlg.LeagueList().Count(), 2);
        EXPECT_EQ(dlg.LeagueList().Row(1), "2\t0\tA\t0.0\tNorth");
        // With South gone no passive league remains, so the box is neither checked nor
        // indeterminate.
        EXPECT_TRUE(Passive(dlg).IsChecked() == false && !Passive(dlg).IsIndeterminate());
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(nation->Edit());
    // The reorder and the deletion survive Cancel. The cancelled new league left nothing behind.
    EXPECT_EQ(LeagueNames(), (std::vector<std::string>{"Premier", "North"}));
}

// A new league given OK by its editor joins the nation's leagues, which
// are then in level order, the new one behind those of its level.
TEST_F(EditNationDlg, ANewLeagueJoinsInLevelOrder) {
    windowless.SetDefaultAnswer(ModalAnswer::Ok());
    ClickControl(Dlg::kNewLeague);
    // The new league has level 1 and the name "league", so it sits in row 1, behind Premier.
    At([](Dlg& dlg) { EXPECT_EQ(dlg.LeagueList().Row(1), "1\t0\tA\t0.0\tleague"); });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(nation->Edit());
    EXPECT_EQ(LeagueNames(), (std::vector<std::string>{"Premier", "league", "North", "South"}));
}

// On a nation with as many leagues as the file form can count, "new"
// opens no league editor, whose work would be lost.
TEST_F(EditNationDlg, AFullLeagueListOpensNoLeagueEditor) {
    // Fills the list up to kMaxListSize with level-3 leagues.
    while (nation->leagues.size() < CNation::kMaxListSize)
        nation->leagues.push_back(MakeLeague("Lower", 3));
    windowless.SetDefaultAnswer(ModalAnswer::Ok());
    ClickControl(Dlg::kNewLeague);
    ClickControl(Dlg::kCancel);
    // The records are cleared before Edit plays the queued clicks, so only boxes from this run are
    // inspected.
    windowless.ClearRecords();
    EXPECT_FALSE(nation->Edit());
    for (const ModalRecord& box : windowless.Records())
        EXPECT_NE(box.kind, "edit league");
    EXPECT_EQ(nation->leagues.size(), CNation::kMaxListSize);
}

// A league exported from its row comes back by "import" behind the leagues
// of its own level.
TEST_F(EditNationDlg, AnImportedLeagueStandsBehindTheLeaguesOfItsLevel) {
    // The temporary folder becomes the program folder, so the export writes its file there.
    TempFolder folder;
    SetProgramFolder(folder.Path());
    ClickControl(Dlg::kExportLeague);  // no row: no file browser
    ClickRow(Dlg::kLeagueList, 1);     // "North"
    // The answer is scripted inside a step, so it is queued only when this point of the run is
    // reached and is taken by the export's file browser.
    screen.AddStep([this] { windowless.Script(ModalAnswer::Input("north")); });
    ClickControl(Dlg::kExportLeague);
    screen.AddStep([this] { windowless.Script(ModalAnswer::Input("north")); });
    ClickControl(Dlg::kImportLeague);
    At([](Dlg& dlg) {
        ASSERT_EQ(dlg.LeagueList().Count(), 4);
        EXPECT_EQ(dlg.LeagueList().Row(3), "2\t0\tA\t0.0\tNorth");
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(nation->Edit());
    // Reset before the temporary folder goes out of scope.
    ResetProgramFolder();
    // The imported copy of North is appended at the end of the stored list, behind the other
    // level-2 leagues.
    EXPECT_EQ(LeagueNames(), (std::vector<std::string>{"Premier", "North", "South", "North"}));
    EXPECT_EQ(windowless.Records().size(), 2u) << "one file browser each for export and import";
}

// "delete" takes the selected entry out of every list of its pool, asks
// nothing and stays after Cancel; without a row it does nothing.
TEST_F(EditNationDlg, DeleteTakesTheSelectedEntryOfEachPool) {
    // size reads the pool's length, and secondLeft checks that the former second entry is now
    // first.
    struct Case {
        int list;
        std::function<size_t(const CNation&)> size;
        std::function<bool(const CNation&)> secondLeft;
    };
    const Case cases[] = {
        {Dlg::kRefereeList, [](const CNation& n) { return n.referees.size(); },
         [](const CNation& n) { return n.referees[0]->names[0] == "Lund A"; }},
        {Dlg::kCoachList, [](const CNation& n) { return n.coachPool.size(); },
         [](const CNation& n) { return n.coachPool[0].surname == "Holm"; }},
        {Dlg::kManagerList, [](const CNation& n) { return n.managerPool.size(); },
         [](const CNation& n) { return n.managerPool[0].surname == "Moe"; }},
        {Dlg::kSponsorList, [](const CNation& n) { return n.sponsors.size(); },
         [](const CNation& n) { return n.sponsors[0]->name == "Fjordoil"; }},
        {Dlg::kKeeperCoachList, [](const CNation& n) { return n.keeperCoachPool.size(); },
         [](const CNation& n) { return n.keeperCoachPool[0].name == "Tor Sand"; }},
        {Dlg::kAmateurTeamList, [](const CNation& n) { return n.dissolvedTeamNames.size(); },
         [](const CNation& n) { return n.dissolvedTeamNames[0] == "SK Bru"; }},
    };
    for (const Case& c : cases) {
        nation = MakeNation();
        windowless.ClearRecords();
        // The list id + 3 is the pool's delete button. This first click has no row selected and
        // must do nothing.
        ClickControl(c.list + 3);
        ClickRow(c.list, 0);
        ClickControl(c.list + 3);
        // Only the first row is deleted, so one row remains.
        At([&c](Dlg& dlg) { EXPECT_EQ(List(dlg, c.list).Count(), 1) << c.list; });
        ClickControl(Dlg::kCancel);
        EXPECT_FALSE(nation->Edit());
        ASSERT_EQ(c.size(*nation), 1u) << c.list;
        EXPECT_TRUE(c.secondLeft(*nation)) << c.list;
        // Neither delete opened any windowless box, so nothing asked for confirmation.
        EXPECT_TRUE(windowless.Records().empty()) << "no question";
    }
}

// "new" opens the person editor in the pool's mode with a new entry's
// fields and appends what it gives on OK; a double click opens the row's
// entry and puts back what it gives at its place; a cancelled "new" adds
// nothing. The entries stay after Cancel of the nation editor.
TEST_F(EditNationDlg, NewAndEditGoThroughThePersonEditorInThePoolsMode) {
    struct Case {
        int list;
        NationPool pool;
        uint16_t mode;
        // Where the person editor takes a surname, name is the surname.
        const char* firstName;  // the name the editor shows for the first entry
    };
    const Case cases[] = {
        {Dlg::kRefereeList, NationPool::kReferees, CEditPersonDlg::kRefereePair, "Berg A"},
        {Dlg::kCoachList, NationPool::kCoaches, CEditPersonDlg::kCoach, "Brandt"},
        {Dlg::kManagerList, NationPool::kManagers, CEditPersonDlg::kManager, "Lind"},
        {Dlg::kSponsorList, NationPool::kSponsors, CEditPersonDlg::kSponsor, "Nordbank"},
        {Dlg::kKeeperCoachList, NationPool::kKeeperCoaches, CEditPersonDlg::kGoalkeeperCoach, "Arne Wik"},
        {Dlg::kAmateurTeamList, NationPool::kAmateurTeams, CEditPersonDlg::kAmateurTeam, "IL Vik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        nation = MakeNation();
        runner.persons.clear();
        // The first answer goes to the first new, the second to the double-clicked edit. The third
        // opening, another new, finds the queue empty and is cancelled.
        runner.personAnswers = {[](CEditPersonDlg& d) { d.name = "Neu"; }, [](CEditPersonDlg& d) { d.name = "Zed"; }};
        // The list id + 1 is the pool's new button.
        ClickControl(c.list + 1);
        ClickRow(c.list, 0, 2);
        At([&c](Dlg& dlg) {
            EXPECT_EQ(List(dlg, c.list).Count(), 3);
            // The new entry was appended, so the double-clicked row 0 stays selected.
            EXPECT_EQ(List(dlg, c.list).Selected(), 0);
        });
        ClickControl(c.list + 1);
        ClickControl(Dlg::kCancel);
        EXPECT_FALSE(nation->Edit());
        // Three openings, in order: the first new (empty name), the edit of row 0, and the
        // cancelled new.
        ASSERT_EQ(runner.persons.size(), 3u);
        for (const PersonFields& shown : runner.persons)
            EXPECT_EQ(shown.mode, c.mode);
        EXPECT_EQ(runner.persons[0].name, "");
        EXPECT_EQ(runner.persons[1].name, c.firstName);
        ASSERT_EQ(PoolSize(*nation, c.pool), 3u);
        // Row 0 holds the edit's answer and row 2 the first new entry; the cancelled new added no
        // fourth entry.
        EXPECT_NE(PoolRowText(*nation, c.pool, 0).find("Zed"), std::string::npos);
        EXPECT_NE(PoolRowText(*nation, c.pool, 2).find("Neu"), std::string::npos);
    }
}

// "edit" without a row opens nothing, nor does "new" on a pool that holds
// as many entries as its file form can count.
TEST_F(EditNationDlg, NoRowOrAFullPoolOpensNoPersonEditor) {
    // A full pool of amateur teams.
    nation->dissolvedTeamNames.assign(CNation::kMaxListSize, "IL Vik");
    runner.personAnswers = {[](CEditPersonDlg& d) { d.name = "Neu"; }};
    // + 1 is new, which a full pool refuses; + 2 is edit, here on the coaches with no row
    // selected.
    ClickControl(Dlg::kAmateurTeamList + 1);
    ClickControl(Dlg::kCoachList + 2);
    ClickControl(Dlg::kCancel);
    nation->Edit();
    // Neither click opened a person editor, so the queued answer is never taken.
    EXPECT_TRUE(runner.persons.empty());
    EXPECT_EQ(nation->dissolvedTeamNames.size(), CNation::kMaxListSize);
}

// "national coach" opens the national team's coach as a free coach and
// stores what the editor gives on OK.
TEST_F(EditNationDlg, TheNationalCoachIsEditedAsACoach) {
    // One answer for the single opening; surname and birthday stay as they were.
    runner.personAnswers = {[](CEditPersonDlg& d) {
        d.firstName = "Siri";
        d.competence = 0;
        d.attitude = 1;
    }};
    ClickControl(Dlg::kNationalCoach);
    ClickControl(Dlg::kCancel);
    nation->Edit();
    ASSERT_EQ(runner.persons.size(), 1u);
    EXPECT_EQ(runner.persons[0].mode, CEditPersonDlg::kCoach);
    EXPECT_EQ(runner.persons[0].name, "Eide");
    // Code 0x38 opens with attitude 3.
    EXPECT_EQ(runner.persons[0].attitude, 3);
    EXPECT_EQ(nation->nationalTeam.coachFirstName, "Siri");
    // Competence row 0 stores 1 and attitude 1 fills the high nibble, giving 0x11.
    EXPECT_EQ(nation->nationalTeam.coachCode, 0x11);
}

// "edit national cup" and "edit national supercup" open the cup editor on
// the nation's first and second cup.
TEST_F(EditNationDlg, TheCupButtonsOpenTheNationsCups) {
    nation->cups[CNation::kNationalCup]->name = "Nordcup";
    nation->cups[CNation::kNationalSuperCup]->name = "Nordsuper";
    windowless.SetDefaultAnswer(ModalAnswer::Cancel());
    ClickControl(Dlg::kEditNationalCup);
    ClickControl(Dlg::kEditNationalSuperCup);
    ClickControl(Dlg::kCancel);
    nation->Edit();
    // Each record holds the dialog kind and the cup's name as its text, in click order.
    ASSERT_EQ(windowless.Records().size(), 2u);
    EXPECT_EQ(windowless.Records()[0].kind, "edit cup");
    EXPECT_EQ(windowless.Records()[0].text, "Nordcup");
    EXPECT_EQ(windowless.Records()[1].text, "Nordsuper");
}

TEST(EditNationLists, ACoachRowNamesTheAttitudeOnlyForACodeAbove15) {
    g_gameDate = Date(2011, 7, 15);
    struct Case {
        uint8_t code;
        std::string row;
    };
    // The low nibble is the competence, and the high nibble picks the attitude word. 0x0F still
    // has attitude 0 and shows 15 with no word, while 0x10 shows competence 0 with attitude 1.
    const Case cases[] = {
        {0x05, "5\t41\t\tOle Brandt"},
        {0x0F, "15\t41\t\tOle Brandt"},
        {0x10, std::string("0\t41\t") + g_staffAttitudeNames[1] + "\tOle Brandt"},
        {0x25, std::string("5\t41\t") + g_staffAttitudeNames[2] + "\tOle Brandt"},
        {0x7A, std::string("10\t41\t") + g_staffAttitudeNames[7] + "\tOle Brandt"},
    };
    for (const Case& c : cases) {
        CNation n;
        n.coachPool = {{"Ole", "Brandt", 0x07B20304, c.code}};
        // The row's age, 41, comes from the fixed birthday and the game date pinned above.
        EXPECT_EQ(PoolRowText(n, NationPool::kCoaches, 0), c.row) << int{c.code};
    }
}

TEST(EditNationLists, ALeagueRowShowsLevelClubsStatusStrengthAndName) {
    struct Case {
        bool passive;
        int storedClubs;
        int clubs;
        std::string row;
    };
    // The second column counts the league's clubs, not storedClubCount. A passive league shows
    // storedClubCount inside I(n), including 0.
    for (const Case& c : {Case{true, 12, 3, "3\t3\tI(12)\t0.0\tWest"}, Case{false, 12, 2, "3\t2\tA\t0.0\tWest"},
                          Case{true, 0, 0, "3\t0\tI(0)\t0.0\tWest"}}) {
        std::unique_ptr<CLeague> league = MakeLeague("West", 3, c.passive);
        league->storedClubCount = static_cast<uint8_t>(c.storedClubs);
        for (int i = 0; i < c.clubs; ++i)
            league->clubs.push_back(std::make_unique<CTeam>());
        EXPECT_EQ(LeagueRowText(*league), c.row);
    }
}

// By level, the stored order kept within one.
TEST(EditNationLists, LeaguesListByLevel) {
    struct Case {
        std::vector<int> levels;
        std::vector<uint8_t> rows;
    };
    // Levels {2, 1, 2} list stored leagues 1, 0 and 2. Ties keep stored order, as the two level-3
    // leagues 0 and 1 do at the end of the second case. Levels compare as plain numbers, so 0
    // comes before 255.
    for (const Case& c : {Case{{2, 1, 2}, {1, 0, 2}}, Case{{3, 3, 1, 2, 1}, {2, 4, 3, 0, 1}}, Case{{}, {}},
                          Case{{0, 255, 0}, {0, 2, 1}}}) {
        CNation n;
        for (const int level : c.levels)
            n.leagues.push_back(MakeLeague("L", level));
        EXPECT_EQ(LeagueDisplayOrder(n), c.rows) << c.levels.size();
    }
}

// Each pool's entry in the person editor: the stored values from 1 on as
// rows one lower, a coach's attitude as the high nibble; a new entry's
// defaults; the fields back into the entry, a combo without a row as its
// first.
TEST(EditNationPools, EntriesGoIntoThePersonEditorAndBack) {
    struct Case {
        const char* what;
        NationPool pool;
        size_t index;
        std::function<void(PersonFields&)> shown;  // on a fresh editor's fields
        std::function<void(CEditPersonDlg&)> change;
        std::function<void(const CNation&)> check;
    };
    // An index equal to the pool's size (2 here) stands for a new entry, which PutEntry fills with
    // defaults and TakeEntry appends.
    const std::vector<Case> cases = {
        {"referee pair", NationPool::kReferees, 0,
         [](PersonFields& f) {
             f.name = "Berg A";
             f.secondName = "Berg B";
             // Stored toughness 3 and competence 7 open one lower, as rows 2 and 6.
             f.toughness = 2;
             f.competence = 6;
         },
         [](CEditPersonDlg& d) {
             d.name = "Eng";
             d.secondName = "Ask";
             d.toughness = 9;
             d.competence = 0;
         },
         [](const CNation& n) {
             const CReferee& r = *n.referees[0];
             EXPECT_EQ(r.names[0] + r.names[1], "EngAsk");
             // Rows 9 and 0 are stored as 10 and 1.
             EXPECT_EQ(r.toughness, 10);
             EXPECT_EQ(r.competence, 1);
         }},
        {"new referee pair", NationPool::kReferees, 2,
         [](PersonFields& f) {
             f.toughness = 4;
             f.competence = 4;
         },
         [](CEditPersonDlg& d) { d.name = "Vik"; },
         [](const CNation& n) {
             ASSERT_EQ(n.referees.size(), 3u);
             EXPECT_EQ(n.referees[2]->names[0], "Vik");
             // The new pair's default competence row 4 is stored as 5.
             EXPECT_EQ(n.referees[2]->competence, 5);
         }},
        {"coach", NationPool::kCoaches, 0,
         [](PersonFields& f) {
             f.name = "Brandt";
             f.firstName = "Ole";
             f.competence = 5;
             f.attitude = 2;
             f.birthday = Date(1970, 3, 4);
         },
         [](CEditPersonDlg& d) {
             d.competence = 9;
             d.attitude = 7;
             d.birthday = Date(1965, 6, 7);
         },
         [](const CNation& n) {
             // Row 9 becomes 10 (0xA), and attitude 7 fills the high nibble, giving 0x7A. The
             // surname survives although only other fields changed.
             EXPECT_EQ(n.coachPool[0].code, 0x7A);
             EXPECT_EQ(n.coachPool[0].birthday, 0x07AD0607u);
             EXPECT_EQ(n.coachPool[0].surname, "Brandt");
         }},
        {"new coach", NationPool::kCoaches, 2,
         [](PersonFields& f) {
             f.competence = 4;
             f.attitude = 0;
             f.birthday = Date(1960, 1, 1);
         },
         [](CEditPersonDlg& d) { d.name = "Ny"; },
         [](const CNation& n) {
             ASSERT_EQ(n.coachPool.size(), 3u);
             // Default competence row 4 and attitude 0 give 0x05. The default birthday 1960-01-01
             // packs as 0x07A80101.
             EXPECT_EQ(n.coachPool[2].code, 0x05);
             EXPECT_EQ(n.coachPool[2].birthday, 0x07A80101u);
         }},
        {"coach without rows", NationPool::kCoaches, 1, nullptr,
         [](CEditPersonDlg& d) {
             // -1 is a combo with no row chosen. Both fall back to their first rows, competence 1
             // and attitude 0, so the code is 0x01. The null shown skips checking the opened
             // fields.
             d.competence = -1;
             d.attitude = -1;
         },
         [](const CNation& n) { EXPECT_EQ(n.coachPool[1].code, 0x01); }},
        {"manager", NationPool::kManagers, 1,
         [](PersonFields& f) {
             f.name = "Moe";
             f.firstName = "Kai";
             // The manager's stored 3 opens as row 2.
             f.competence = 2;
             f.birthday = Date(1980, 1, 1);
         },
         [](CEditPersonDlg& d) {
             d.competence = 7;
             d.firstName = "Kari";
         },
         [](const CNation& n) {
             // Row 7 is stored as 8.
             EXPECT_EQ(n.managerPool[1].code, 8);
             EXPECT_EQ(n.managerPool[1].firstName, "Kari");
         }},
        {"sponsor", NationPool::kSponsors, 1,
         [](PersonFields& f) {
             f.name = "Fjordoil";
             // Financial situation is shown as stored, not one lower.
             f.financialSituation = 6;
             f.logoFile = "Fjordoil.bmp";
         },
         [](CEditPersonDlg& d) {
             d.financialSituation = 0;
             d.logoFile = "oil.bmp";
         },
         [](const CNation& n) {
             EXPECT_EQ(n.sponsors[1]->financialSituation, 0);
             EXPECT_EQ(n.sponsors[1]->logoFile, "oil.bmp");
         }},
        {"new sponsor", NationPool::kSponsors, 2, [](PersonFields& f) { f.financialSituation = 4; },
         [](CEditPersonDlg& d) { d.name = "Havbruk"; },
         [](const CNation& n) {
             ASSERT_EQ(n.sponsors.size(), 3u);
             EXPECT_EQ(n.sponsors[2]->name, "Havbruk");
         }},
        {"goalkeeper coach", NationPool::kKeeperCoaches, 0,
         [](PersonFields& f) {
             f.name = "Arne Wik";
             // Stored 4 opens as row 3.
             f.competence = 3;
         },
         [](CEditPersonDlg& d) { d.competence = 9; },
         [](const CNation& n) { EXPECT_EQ(n.keeperCoachPool[0].code, 10); }},
        {"new goalkeeper coach", NationPool::kKeeperCoaches, 2, [](PersonFields& f) { f.competence = 4; },
         [](CEditPersonDlg& d) { d.name = "Ny"; },
         [](const CNation& n) {
             ASSERT_EQ(n.keeperCoachPool.size(), 3u);
             // The default row 4 is stored as 5.
             EXPECT_EQ(n.keeperCoachPool[2].code, 5);
         }},
        {"amateur team", NationPool::kAmateurTeams, 1, [](PersonFields& f) { f.name = "SK Bru"; },
         [](CEditPersonDlg& d) { d.name = "SK Nes"; },
         [](const CNation& n) { EXPECT_EQ(n.dissolvedTeamNames[1], "SK Nes"); }},
        {"new amateur team", NationPool::kAmateurTeams, 2, [](PersonFields&) {},
         [](CEditPersonDlg& d) { d.name = "IL Ny"; },
         [](const CNation& n) {
             // The new amateur team is appended behind the two stored names.
             EXPECT_EQ(n.dissolvedTeamNames, (std::vector<std::string>{"IL Vik", "SK Bru", "IL Ny"}));
         }},
    };
    // expected starts as a fresh editor's fields, so each case states only what PutEntry changes,
    // and every other field must keep its fresh value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CNation> n = MakeNation();
        CEditPersonDlg dlg;
        PersonFields expected = FieldsOf(dlg);
        PutEntry(*n, c.pool, c.index, dlg);
        if (c.shown) {
            c.shown(expected);
            EXPECT_EQ(FieldsOf(dlg), expected);
        }
        // The change acts on the same editor that PutEntry filled, and TakeEntry writes it back at
        // the same index.
        c.change(dlg);
        TakeEntry(*n, c.pool, c.index, dlg);
        c.check(*n);
    }
}

// A coach saved from combos that never had a row chosen takes their first
// rows: competence 1, no attitude, never a code beyond the tables.
TEST(EditNationPools, ACoachFromUntouchedCombosTakesTheirFirstRows) {
    std::unique_ptr<CNation> n = MakeNation();
    CEditPersonDlg dlg;
    ASSERT_EQ(dlg.competence, -1);
    ASSERT_EQ(dlg.attitude, -1);
    dlg.name = "Ny";
    TakeEntry(*n, NationPool::kCoaches, 2, dlg);
    ASSERT_EQ(n->coachPool.size(), 3u);
    // Competence -1 falls back to row 0 and is stored as 1. Attitude -1 falls back to 0, leaving
    // the high nibble clear.
    EXPECT_EQ(n->coachPool[2].GetCompetence(), 1);
    EXPECT_EQ(n->coachPool[2].code >> 4, 0);
}

TEST(EditNationPools, EachPoolHasItsPersonEditorMode) {
    // Each pool's mode is a different single bit.
    EXPECT_EQ(PersonMode(NationPool::kReferees), 1);
    EXPECT_EQ(PersonMode(NationPool::kSponsors), 2);
    EXPECT_EQ(PersonMode(NationPool::kCoaches), 4);
    EXPECT_EQ(PersonMode(NationPool::kManagers), 8);
    EXPECT_EQ(PersonMode(NationPool::kAmateurTeams), 16);
    EXPECT_EQ(PersonMode(NationPool::kKeeperCoaches), 32);
}

// The national team's coach goes in as a free coach does and back.
TEST(EditNationPools, TheNationalCoachGoesInAndBack) {
    std::unique_ptr<CNation> n = MakeNation();
    CEditPersonDlg dlg;
    PutNationalCoach(*n, dlg);
    EXPECT_EQ(dlg.name, "Eide");
    EXPECT_EQ(dlg.firstName, "Lars");
    // Code 0x38 opens as competence row 7 (from low nibble 8) and attitude 3 (from the high
    // nibble).
    EXPECT_EQ(dlg.competence, 7);
    EXPECT_EQ(dlg.attitude, 3);
    // The stored birthday 0x07AE0214 opens as 1966-02-20.
    EXPECT_EQ(dlg.birthday, Date(1966, 2, 20));
    dlg.name = "Aas";
    dlg.competence = 1;
    dlg.attitude = 0;
    TakeNationalCoach(*n, dlg);
    EXPECT_EQ(n->nationalTeam.coachSurname, "Aas");
    // The first name and birthday were left alone in the editor and come back unchanged.
    EXPECT_EQ(n->nationalTeam.coachFirstName, "Lars");
    // Competence row 1 is stored as 2, and attitude 0 leaves the high nibble clear, giving 0x02.
    EXPECT_EQ(n->nationalTeam.coachCode, 0x02);
    EXPECT_EQ(n->nationalTeam.coachBirthday, 0x07AE0214u);
}

}  // namespace edit_nation_dlg_test

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "screens/editor/EditPersonDlg.h"
#include "screens/shell/FileBrowserDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/shell/PaintedTexts.h"

namespace edit_person_dlg_test {

using Dlg = CEditPersonDlg;

constexpr int kFieldIds[] = {Dlg::kName,     Dlg::kFirstName,          Dlg::kSecondName, Dlg::kBirthday,
                             Dlg::kCompetence, Dlg::kToughness,        Dlg::kAttitude,   Dlg::kFinancialSituation,
                             Dlg::kLogoFile,  Dlg::kSearch,            Dlg::kOk,         Dlg::kCancel};

// A person with something in every field, so that a field that comes back
// changed or unchanged shows.
void Fill(Dlg& dlg) {
    dlg.name = "Brandt";
    dlg.firstName = "Ole";
    dlg.secondName = "Voss";
    dlg.toughness = 1;
    dlg.competence = 2;
    dlg.attitude = 3;
    dlg.financialSituation = 4;
    dlg.logoFile = "old.bmp";
    dlg.birthday = Date(1970, 3, 4);
}

struct Fields {
    std::string name, firstName, secondName, logoFile;
    int toughness, competence, attitude, financialSituation;
    Date birthday;
    bool operator==(const Fields&) const = default;
};
Fields FieldsOf(const Dlg& d) {
    return {d.name,       d.firstName,  d.secondName, d.logoFile,          d.toughness,
            d.competence, d.attitude,   d.financialSituation, d.birthday};
}

// The dialog plays on a scripted screen with a program folder of its own;
// the steps work its controls through their handlers.
class EditPersonDlg : public EditorScriptTest<Dlg> {
protected:
    void SetUp() override {
        SetProgramFolder(temp.Path());
        windowless.LeaveWindowedDialogsToTheirWindows(true);
    }
    void TearDown() override { ResetProgramFolder(); }

    Dlg& Shown() override { return dlg; }
    bool Open(uint16_t mode) {
        return OnScreen([this, mode] { return dlg.Open(mode); });
    }
    // Clicks into the innermost dialog: the person editor or the file
    // browser it opened.
    void ClickAt(std::function<Point()> where, int clicks = 1) {
        Step([this, where, clicks] { QueueClick(*screen.InnermostModal(), where(), MouseButton::Left, clicks); });
    }
    void Choose(int id, int row) {
        ClickAt([this, id] { return Combo(id).BoxRect().Center(); });
        ClickAt([this, id, row] { return Combo(id).DroppedRowRect(row).Center(); });
    }
    // Clicks into the line, empties it and types the text.
    void Type(int id, const std::string& text) {
        ClickControl(id);
        Step([this] { screen.Queue(InputEvent::KeyDown(Key::kEnd)); });
        for (int i = 0; i < 12; ++i)
            Step([this] { screen.Queue(InputEvent::Char(Key::kBack)); });
        for (const char c : text)
            Step([this, c] { screen.Queue(InputEvent::Char(static_cast<unsigned char>(c))); });
    }
    ComboBox& Combo(int id) { return *dynamic_cast<ComboBox*>(dlg.ControlById(id)); }

    TempFolder temp;
    Dlg dlg;
};

// Each mode has its caption and shows its fields with their labels, one
// under the other without a gap; the value entry only the line "value".
TEST_F(EditPersonDlg, EachModeShowsItsCaptionAndFields) {
    struct Case {
        uint16_t mode;
        const char* caption;
        std::set<int> fields;  // besides name, OK and Cancel
    };
    const Case cases[] = {
        {Dlg::kRefereePair, "referee team", {Dlg::kSecondName, Dlg::kCompetence, Dlg::kToughness}},
        {Dlg::kSponsor, "sponsor", {Dlg::kFinancialSituation, Dlg::kLogoFile, Dlg::kSearch}},
        {Dlg::kCoach, "coach", {Dlg::kFirstName, Dlg::kCompetence, Dlg::kAttitude, Dlg::kBirthday}},
        {Dlg::kManager, "manager", {Dlg::kFirstName, Dlg::kCompetence, Dlg::kBirthday}},
        {Dlg::kAmateurTeam, "amateur team", {}},
        {Dlg::kGoalkeeperCoach, "goalkeeper coach", {Dlg::kCompetence}},
        {Dlg::kValue, "type in value", {}},
    };
    for (const Case& c : cases) {
        Step([&, this] {
            for (const int id : kFieldIds) {
                const bool expected = c.fields.count(id) || id == Dlg::kName || id == Dlg::kOk || id == Dlg::kCancel;
                EXPECT_EQ(dlg.ControlById(id)->IsVisible(), expected) << c.caption << ' ' << id;
                if (const StaticText* label = dlg.LabelOf(id)) {
                    EXPECT_EQ(label->IsVisible(), expected) << c.caption << ' ' << id;
                }
            }
            EXPECT_EQ(dlg.LabelOf(Dlg::kName)->GetText(), c.mode == Dlg::kValue ? "value" : "name");
            EXPECT_EQ(dlg.LabelOf(Dlg::kSecondName)->GetText(), "name");
            // The shown lines follow each other at one step; the buttons lie under the last.
            std::vector<int> tops;
            for (const int id : kFieldIds)
                if (id != Dlg::kSearch && id != Dlg::kOk && id != Dlg::kCancel && dlg.ControlById(id)->IsVisible())
                    tops.push_back(dlg.ControlById(id)->GetRect().top);
            std::sort(tops.begin(), tops.end());
            for (size_t i = 2; i < tops.size(); ++i)
                EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1) << c.caption;
            const Rect ok = dlg.ControlById(Dlg::kOk)->GetRect();
            EXPECT_GT(ok.top, tops.back()) << c.caption;
            EXPECT_LE(ok.bottom, dlg.ClientRect().bottom) << c.caption;
            // Only a combo's dropped list may need more room below the fields.
            const bool combos = c.fields.count(Dlg::kCompetence) || c.fields.count(Dlg::kFinancialSituation);
            if (!combos) {
                EXPECT_LT(ok.top - tops.back(), 2 * (tops.size() > 1 ? tops[1] - tops[0] : 30)) << c.caption;
            }
            // A dropped list lies inside the dialog and shows several rows.
            for (const int id : {Dlg::kCompetence, Dlg::kToughness, Dlg::kAttitude, Dlg::kFinancialSituation})
                if (c.fields.count(id)) {
                    EXPECT_LE(Combo(id).DroppedRect().bottom, dlg.ClientRect().bottom) << c.caption << ' ' << id;
                    EXPECT_LE(Combo(id).DroppedRowRect(4).bottom, Combo(id).DroppedRect().bottom) << c.caption;
                }
            EXPECT_TRUE(Shows(PaintedTexts(dlg), c.caption)) << c.caption;
        });
        ClickControl(Dlg::kCancel);
        EXPECT_FALSE(Open(c.mode)) << c.caption;
        EXPECT_EQ(dlg.mode, c.mode);
    }
}

TEST_F(EditPersonDlg, TheListsHoldTheirRows) {
    Step([this] {
        for (const int id : {Dlg::kCompetence, Dlg::kToughness}) {
            ASSERT_EQ(Combo(id).Count(), 10);
            for (int row = 0; row < 10; ++row)
                EXPECT_EQ(Combo(id).Row(row), std::to_string(row + 1));
        }
        const std::vector<std::string> attitudes = {"none",      "tactician",  "gamelover",  "tough",
                                                    "authority", "showmaster", "motivating", "cholar"};
        const std::vector<std::string> situations = {"very poor", "poor", "acceptable", "under average",
                                                     "normal",    "good", "rich",       "very rich"};
        for (const auto& [id, rows] : {std::pair{Dlg::kAttitude, attitudes}, {Dlg::kFinancialSituation, situations}}) {
            ASSERT_EQ(Combo(id).Count(), static_cast<int>(rows.size()));
            for (int row = 0; row < Combo(id).Count(); ++row)
                EXPECT_EQ(Combo(id).Row(row), rows[static_cast<size_t>(row)]);
        }
        // A caller's -1 shows no row.
        EXPECT_EQ(Combo(Dlg::kAttitude).Selected(), ListBox::kNone);
    });
    ClickControl(Dlg::kCancel);
    Open(Dlg::kCoach);
}

// What the user changes comes back on OK, the mode's hidden fields as they
// went in; after Cancel every field is as it was.
TEST_F(EditPersonDlg, OkTakesTheChangesCancelKeepsThem) {
    struct Case {
        const char* what;
        uint16_t mode;
        std::function<void()> change;
        std::function<void(Fields&)> expected;
    };
    const std::vector<Case> cases = {
        {"name", Dlg::kAmateurTeam, [this] { Type(Dlg::kName, "TuS II"); }, [](Fields& f) { f.name = "TuS II"; }},
        {"first name", Dlg::kManager, [this] { Type(Dlg::kFirstName, "Ute"); },
         [](Fields& f) { f.firstName = "Ute"; }},
        {"second name", Dlg::kRefereePair, [this] { Type(Dlg::kSecondName, "Lind"); },
         [](Fields& f) { f.secondName = "Lind"; }},
        {"competence", Dlg::kGoalkeeperCoach, [this] { Choose(Dlg::kCompetence, 6); },
         [](Fields& f) { f.competence = 6; }},
        {"toughness", Dlg::kRefereePair, [this] { Choose(Dlg::kToughness, 4); }, [](Fields& f) { f.toughness = 4; }},
        {"attitude", Dlg::kCoach, [this] { Choose(Dlg::kAttitude, 7); }, [](Fields& f) { f.attitude = 7; }},
        {"birthday", Dlg::kCoach,
         [this] { Step([this] { dynamic_cast<DatePicker&>(*dlg.ControlById(Dlg::kBirthday)).SetDate(1961, 12, 31); }); },
         [](Fields& f) { f.birthday = Date(1961, 12, 31); }},
        {"financial situation", Dlg::kSponsor, [this] { Choose(Dlg::kFinancialSituation, 7); },
         [](Fields& f) { f.financialSituation = 7; }},
        {"logo file", Dlg::kSponsor, [this] { Type(Dlg::kLogoFile, "new.bmp"); },
         [](Fields& f) { f.logoFile = "new.bmp"; }},
        {"a value", Dlg::kValue, [this] { Type(Dlg::kName, "12"); }, [](Fields& f) { f.name = "12"; }},
    };
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            Fill(dlg);
            Fields expected = FieldsOf(dlg);
            if (ok)
                c.expected(expected);
            c.change();
            ClickControl(ok ? Dlg::kOk : Dlg::kCancel);
            EXPECT_EQ(Open(c.mode), ok) << c.what;
            const Fields got = FieldsOf(dlg);
            EXPECT_TRUE(got == expected) << c.what << (ok ? " OK" : " Cancel") << ": " << got.name << '/'
                                         << got.firstName << '/' << got.secondName << '/' << got.logoFile << '/'
                                         << got.toughness << '/' << got.competence << '/' << got.attitude << '/'
                                         << got.financialSituation;
        }
    }
}

// "search" lists the sponsors' logos; the one chosen goes into the logo
// line as its file name; a cancelled search leaves the line.
TEST_F(EditPersonDlg, SearchPutsTheChosenLogoIntoTheLine) {
    for (const char* file : {"Sponsoren/acme.bmp", "Sponsoren/zeta.bmp", "Sponsoren/note.txt"}) {
        std::filesystem::create_directories((temp / file).parent_path());
        std::ofstream(temp / file, std::ios::binary) << "BM";
    }
    for (const bool choose : {true, false}) {
        Fill(dlg);
        ClickControl(Dlg::kSearch);
        Step([this] {
            const auto* browser = dynamic_cast<CFileBrowserDlg*>(screen.InnermostModal());
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(browser->title, "search for icon");
            EXPECT_EQ(browser->Entries(), (std::vector<std::string>{"acme", "zeta"}));
        });
        if (choose) {
            for (const int clicks : {1, 2})
                ClickAt([this] {
                    return dynamic_cast<CFileBrowserDlg*>(screen.InnermostModal())->PaintedLayout().Row(0).Center();
                }, clicks);
        } else {
            Step([this] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); });
        }
        Step([this, choose] {
            ASSERT_EQ(screen.InnermostModal(), &dlg);
            EXPECT_EQ(dynamic_cast<EditLine&>(*dlg.ControlById(Dlg::kLogoFile)).GetText(),
                      choose ? "acme.bmp" : "old.bmp");
        });
        ClickControl(Dlg::kOk);
        EXPECT_TRUE(Open(Dlg::kSponsor));
        EXPECT_EQ(dlg.logoFile, choose ? "acme.bmp" : "old.bmp");
    }
}

// A logo whose stored name is longer than a stored string (84 Latin-1
// bytes, each stored as an escape) would make every write of the world
// and of each save game fail: chosen, it is told and the line keeps its
// name.
TEST_F(EditPersonDlg, ALogoNameTooLongToBeStoredIsToldAndNotTaken) {
    const std::filesystem::path logo = temp / "Sponsoren" / (std::string(84, '\xE9') + ".bmp");
    std::filesystem::create_directories(logo.parent_path());
    std::ofstream(logo, std::ios::binary) << "BM";
    Fill(dlg);
    ClickControl(Dlg::kSearch);
    for (const int clicks : {1, 2})
        ClickAt([this] { return dynamic_cast<CFileBrowserDlg*>(screen.InnermostModal())->PaintedLayout().Row(0).Center(); },
                clicks);
    Step([this] {
        ASSERT_EQ(screen.InnermostModal(), &dlg);
        EXPECT_EQ(dynamic_cast<EditLine&>(*dlg.ControlById(Dlg::kLogoFile)).GetText(), "old.bmp");
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(Open(Dlg::kSponsor));
    EXPECT_EQ(dlg.logoFile, "old.bmp");
    ASSERT_EQ(windowless.Records().size(), 1u);
    EXPECT_EQ(windowless.Records()[0].title, "search for icon");
    EXPECT_NE(windowless.Records()[0].text.find("is too long to be kept"), std::string::npos);
}

// A runner without a window answers any mode with the name line's text;
// the other fields stay as they came.
TEST(EditPersonDlgScripted, ARunnerAnswersTheNameLine) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    Dlg dlg;
    Fill(dlg);
    Fields expected = FieldsOf(dlg);
    expected.name = "Meier";
    runner.Script(ModalAnswer::Input("Meier"));
    EXPECT_TRUE(dlg.Open(Dlg::kCoach));
    EXPECT_TRUE(FieldsOf(dlg) == expected);
    runner.Script(ModalAnswer::Cancel());
    EXPECT_FALSE(dlg.Open(Dlg::kCoach));
    EXPECT_EQ(dlg.name, "Meier");
    ASSERT_EQ(runner.Records().size(), 2u);
    const ModalRecord& r = runner.Records().front();
    EXPECT_EQ(r.title, "coach");
    EXPECT_EQ(r.inputText, "Brandt");
    EXPECT_EQ(r.extra, Dlg::kCoach);
    SetModalRunner(previous);
}

// The value entry offers the current number and gives back the integer
// typed; Cancel and text that is no integer give nothing.
TEST(EditPersonDlgScripted, EnterNumberReadsTheTypedInteger) {
    struct Case {
        ModalAnswer answer;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {ModalAnswer::Input("17"), 17},
        {ModalAnswer::Input(" -3 "), -3},
        {ModalAnswer::Ok(), 42},
        {ModalAnswer::Input("abc"), std::nullopt},
        {ModalAnswer::Input("4x"), std::nullopt},
        {ModalAnswer::Input(""), std::nullopt},
        {ModalAnswer::Input("99999999999"), std::nullopt},
        {ModalAnswer::Cancel(), std::nullopt},
    };
    for (const Case& c : cases) {
        HeadlessModalRunner runner;
        ModalRunner* previous = SetModalRunner(&runner);
        runner.Script(c.answer);
        EXPECT_EQ(EnterNumber(42), c.expected) << c.answer.inputText.value_or("(none)");
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "type in value");
        EXPECT_EQ(runner.Records()[0].inputText, "42");
        SetModalRunner(previous);
    }
}

}  // namespace edit_person_dlg_test

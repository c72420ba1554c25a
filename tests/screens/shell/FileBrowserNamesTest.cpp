#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Path.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WholeFile.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FileBrowserDlg.h"
#include "tests/FolderSnapshot.h"
#include "tests/TempFolder.h"

namespace file_browser_names_test {

namespace fs = std::filesystem;

constexpr uint64_t kLongestFile = 1000;

// A save game as the disk may name it, holding `what`, and the row that
// shows it: the letters of code page 1252 as themselves, every other byte
// as "%" and two digits.
struct Named {
    std::string what;
    std::string disk;
    std::string shown;
};

const std::vector<Named>& SaveGames() {
    static const std::vector<Named> games = {
        {"ordinary", "Season 1.ksv", "Season 1"},
        {"the automatic save", "Auto.ksv", "Auto"},
        {"UTF-8 letters of the code page", "K\xC3\xB6ln \xE2\x82\xAC.ksv", "K\xF6ln \x80"},
        {"UTF-8 accent", "Caf\xC3\xA9.ksv", "Caf\xE9"},
        {"Latin-1 accent", "Caf\xE9.ksv", "Caf%E9"},
        {"Latin-1 control", "M\xFCller.ksv", "M%FCller"},
        {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.ksv", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
        {"Cyrillic of the same length", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0.ksv",
         "%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%D0%B0"},
        {"a byte code page 1252 lacks", "\x81.ksv", "%81"},
        {"overlong dots and slash", "\xE0\x80\xAE\xE0\x80\xAE\xE0\x80\xAFOutside.ksv",
         "%E0%80%AE%E0%80%AE%E0%80%AFOutside"},
        {"overlong NUL", "Auto.ksv\xE0\x80\x80.ksv", "Auto.ksv%E0%80%80"},
        {"overlong slash", "x\xE0\x80\xAFy.ksv", "x%E0%80%AFy"},
        {"backslash", "a\\b.ksv", "a%5Cb"},
        {"percent sign", "100%41.ksv", "100%2541"},
        {"255 bytes", std::string(251, 'L') + ".ksv", std::string(251, 'L')},
        {"251 bytes", std::string(247, 'l') + ".ksv", std::string(247, 'l')},
        {"type in capitals", "Twice.KSV", "Twice"},
        {"type in small letters", "Twice.ksv", "Twice"},
    };
    return games;
}

// What one run of the dialog chose: the rows it listed, the path it gave
// and the questions it asked.
struct BrowserRun {
    std::vector<std::string> rows;
    bool chosen = false;
    std::string path;
    size_t questions = 0;
};

// A program folder of the test's own holding the save games and, beside
// them, the files a name read wrongly would reach.
class FileBrowserNames : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Named& game : SaveGames())
            Write("Save/" + game.disk, game.what);
        Write("Outside.ksv", "the program folder's");
        Write("Save/x/y.ksv", "a sub-folder's");
        Write("Save/a/b.ksv", "another sub-folder's");
        SetProgramFolder(temp_.Path());
    }
    void TearDown() override { ResetProgramFolder(); }

    void Write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((temp_ / relative).parent_path());
        std::ofstream(temp_ / relative, std::ios::binary) << bytes;
    }

    // Every entry of the program folder, each file with what it holds.
    FolderSnapshot Files() const { return SnapshotOf(temp_.Path()); }

    // A name typed into the save browser's name line and confirmed: the
    // path chosen, or nothing when the name was refused (and told).
    static std::optional<std::string> SaveTyped(const std::string& typed, size_t& refusals) {
        HeadlessModalRunner asked;
        ModalRunner* previousRunner = SetModalRunner(&asked);
        asked.Script(ModalAnswer::Input(typed));
        CFileBrowserDlg browser;
        const bool chosen = browser.Open(FileBrowserMode::Save, "ksv", "Save\\");
        refusals = static_cast<size_t>(std::count_if(asked.Records().begin(), asked.Records().end(),
                                                     [](const ModalRecord& r) { return r.title == "invalid file name"; }));
        SetModalRunner(previousRunner);
        return chosen ? std::optional<std::string>(browser.GetFullPath()) : std::nullopt;
    }

    // The dialog in a window of its own: the arrow brings the row into
    // sight, a click selects it, the OK picture takes it, and each question
    // is answered with OK.
    static BrowserRun ChooseRow(FileBrowserMode mode, int row) {
        ScriptedWindowSystem screen;
        HeadlessModalRunner asked;
        WindowModalRunner runner{screen, asked};
        WindowSystem* previousSystem = SetWindowSystem(&screen);
        ModalRunner* previousRunner = SetModalRunner(&runner);
        asked.Script(ModalAnswer::Ok());
        CFileBrowserDlg browser;
        auto press = [&](std::function<Rect()> where) {
            screen.AddStep([&screen, &browser, where] {
                const Point at = browser.ClientToScreen(where().Center());
                screen.Queue(InputEvent::Down(at));
                screen.Queue(InputEvent::Up(at));
            });
        };
        for (int i = 0; i < row; ++i)
            press([&] { return browser.PaintedLayout().down; });
        press([&browser, row] { return browser.PaintedLayout().Row(row - browser.FirstRow()); });
        press([&] { return browser.PaintedLayout().ok; });
        BrowserRun run;
        run.chosen = browser.Open(mode, "ksv", "Save\\");
        run.rows = browser.Entries();
        run.path = browser.GetFullPath();
        run.questions = asked.Records().size();
        SetModalRunner(previousRunner);
        SetWindowSystem(previousSystem);
        return run;
    }

    TempFolder temp_;
};

// Each row reads one save game, no two rows the same, and its text is that
// game's name as shown; saved over, the row writes that very file and no
// other file of the program folder changes, a name of 255 bytes among them.
TEST_F(FileBrowserNames, EachRowReadsAndWritesTheVeryFileItWasListedFrom) {
    const std::vector<std::string> rows = ChooseRow(FileBrowserMode::Load, 0).rows;
    ASSERT_EQ(rows.size(), SaveGames().size());
    std::set<std::string> reached;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        SCOPED_TRACE(rows[row]);
        const BrowserRun load = ChooseRow(FileBrowserMode::Load, row);
        ASSERT_TRUE(load.chosen);
        EXPECT_EQ(load.questions, 0u);
        // As the save games are read: the whole file at the path.
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(ResolvePath(load.path), kLongestFile);
        ASSERT_TRUE(bytes);
        const std::string what(bytes->begin(), bytes->end());
        const auto game = std::find_if(SaveGames().begin(), SaveGames().end(),
                                       [&](const Named& g) { return g.what == what; });
        ASSERT_NE(game, SaveGames().end()) << "the row read no save game";
        EXPECT_EQ(rows[row], game->shown) << game->what;
        EXPECT_TRUE(reached.insert(game->what).second) << "two rows read " << game->what;

        std::map<std::string, std::string> files = Files();
        const BrowserRun save = ChooseRow(FileBrowserMode::Save, row);
        ASSERT_TRUE(save.chosen);
        EXPECT_EQ(save.questions, 1u) << "no question before " << game->what << " was written over";
        std::unique_ptr<DiskFile> written = DiskFile::OpenWrite(save.path);
        const std::string saved = "saved over " + game->what;
        ASSERT_TRUE(written && written->WriteBytes(saved.data(), saved.size()) && written->Commit());
        files["Save/" + game->disk] = FileEntry(saved);
        EXPECT_EQ(Files(), files) << game->what;
    }
}

// A typed name is judged as the name it writes, its escapes decoded: one
// that would write a name of dots or blanks alone, or a character no file
// name may hold, is refused and nothing is written (such files once listed
// as " ", ".", ".." or "?" and could not be saved over). Every name taken
// writes a file whose row is saved over as that very file.
TEST_F(FileBrowserNames, ATypedNameIsJudgedAsTheNameItWritesAndItsRowIsSavedOver) {
    struct Case {
        const char* typed;
        const char* disk;  // nullptr: refused
    };
    const Case cases[] = {
        {"%20", nullptr},         {"%2E", nullptr},          {"%2E%2E", nullptr},     {"%2e%2E%2E", nullptr},
        {"%3F", nullptr},         {"a%3Fb", nullptr},        {"%20%2E", nullptr},     {"a%3Ab", nullptr},
        {"%01", nullptr},         {"%41", "A.ksv"},          {"x%2E", "x..ksv"},      {"a%5Cc", "a\\c.ksv"},
        {"%2F", "%2F.ksv"},       {"tea%C3%A9", "tea\xC3\xA9.ksv"}, {"tea%E9", "tea\xE9.ksv"}, {"100%", "100%.ksv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FolderSnapshot files = Files();
        const std::vector<std::string> rowsBefore = ChooseRow(FileBrowserMode::Load, 0).rows;
        size_t refusals = 0;
        const std::optional<std::string> path = SaveTyped(c.typed, refusals);
        if (!c.disk) {
            EXPECT_FALSE(path);
            EXPECT_EQ(refusals, 1u);
            EXPECT_EQ(Files(), files);
            continue;
        }
        ASSERT_TRUE(path);
        EXPECT_EQ(refusals, 0u);
        std::unique_ptr<DiskFile> written = DiskFile::OpenWrite(*path);
        const std::string typed = std::string("typed ") + c.typed;
        ASSERT_TRUE(written && written->WriteBytes(typed.data(), typed.size()) && written->Commit());
        files["Save/" + std::string(c.disk)] = FileEntry(typed);
        EXPECT_EQ(Files(), files);

        const std::vector<std::string> rows = ChooseRow(FileBrowserMode::Load, 0).rows;
        ASSERT_EQ(rows.size(), rowsBefore.size() + 1);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
            return std::count(rows.begin(), rows.end(), r) > std::count(rowsBefore.begin(), rowsBefore.end(), r);
        });
        ASSERT_NE(row, rows.end());
        const BrowserRun save = ChooseRow(FileBrowserMode::Save, static_cast<int>(row - rows.begin()));
        ASSERT_TRUE(save.chosen) << "the row " << *row << " cannot be saved over";
        EXPECT_EQ(save.questions, 1u);
        written = DiskFile::OpenWrite(save.path);
        const std::string saved = std::string("saved over ") + c.typed;
        ASSERT_TRUE(written && written->WriteBytes(saved.data(), saved.size()) && written->Commit());
        files["Save/" + std::string(c.disk)] = FileEntry(saved);
        EXPECT_EQ(Files(), files);
    }
}

}  // namespace file_browser_names_test

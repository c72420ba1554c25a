/*
 * Tests exporting and importing world parts (continent, nation, league, team, cup), each as a file
 * in the Export folder of the program folder, with the file browser and boxes answered by the
 * headless runner's script. The fixture points the program folder at a temporary folder and
 * installs the runner for each test, restoring both afterwards. EveryKind gives, per kind, the
 * part exported, the parent it is imported into and where the imported part then stands, each
 * compared in its byte form. The tests cover the round trip, refused files and cancel, and exports
 * that cannot be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "platform/BinaryFile.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Path.h"
#include "screens/editor/WorldPartTransfer.h"
#include "tests/TempFolder.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace world_part_transfer_test {

// The sample world in a program folder of its own; the file browser and
// the boxes are answered by the windowless runner's script.
class WorldPartTransfer : public ::testing::Test {
protected:
    // The program folder is set before the sample world is made; TearDown undoes the two settings
    // in reverse order.
    void SetUp() override {
        SetProgramFolder(temp_.Path());
        previousRunner_ = SetModalRunner(&runner);
        world = MakeSampleWorld();
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        ResetProgramFolder();
    }

    // The whole world's file form written to memory, so a test can compare the world before and
    // after a refused import byte for byte.
    std::vector<uint8_t> WorldBytes() const {
        MemoryFile f;
        EXPECT_TRUE(world->Write(f, 0));
        return f.Bytes();
    }
    std::filesystem::path ExportFolder() const { return temp_ / "Export"; }

    // Answers each browser and box from its script in order and records each one shown, which the
    // tests read back through Records.
    HeadlessModalRunner runner;
    std::unique_ptr<CWorld> world;

private:
    TempFolder temp_;
    ModalRunner* previousRunner_ = nullptr;
};

// Per kind: the part exported, the import into its parent, and where the
// imported part then stands.
struct KindCase {
    WorldPartKind kind;
    // Byte form of the part as it stands before export, to compare with the imported copy.
    std::function<std::vector<uint8_t>(CWorld&)> original;
    std::function<bool(CWorld&)> exportPart;
    std::function<bool(CWorld&)> importPart;
    // Byte form of wherever the imported part lands, read after the import.
    std::function<std::vector<uint8_t>(CWorld&)> imported;
    // The file name the export's browser is expected to propose.
    std::string proposedName;
};

// The sample world's second continent, its second nation and that nation's first league are the
// parts exported.
CContinent& Continent(CWorld& w) { return *w.continents[1]; }
CNation& Nation(CWorld& w) { return *Continent(w).nations[1]; }
CLeague& League(CWorld& w) { return *Nation(w).leagues[0]; }

std::vector<KindCase> EveryKind(CWorld& w) {
    return {
        {WorldPartKind::Continent, [](CWorld& w) { return WorldPartBytes(Continent(w)); },
         [](CWorld& w) { return ExportContinent(Continent(w)); }, [](CWorld& w) { return ImportContinent(w); },
         [](CWorld& w) { return WorldPartBytes(*w.continents.back()); }, Continent(w).name},
        {WorldPartKind::Nation, [](CWorld& w) { return WorldPartBytes(Nation(w)); },
         [](CWorld& w) { return ExportNation(Nation(w)); }, [](CWorld& w) { return ImportNation(*w.continents[0]); },
         [](CWorld& w) { return WorldPartBytes(*w.continents[0]->nations.back()); },
         NationName(Nation(w).nationNumber)},
        // The top league goes behind both leagues of level 1 and 2 there.
        {WorldPartKind::League, [](CWorld& w) { return WorldPartBytes(League(w)); },
         [](CWorld& w) { return ExportLeague(League(w)); },
         [](CWorld& w) { return ImportLeague(*w.continents[0]->nations[0]); },
         [](CWorld& w) { return WorldPartBytes(*w.continents[0]->nations[0]->leagues[1]); }, League(w).name},
        {WorldPartKind::Team, [](CWorld& w) { return WorldPartBytes(*League(w).clubs[2]); },
         [](CWorld& w) { return ExportTeam(*League(w).clubs[2]); },
         [](CWorld& w) { return ImportTeam(*Nation(w).leagues[1]); },
         [](CWorld& w) {
             const CLeague& league = *Nation(w).leagues[1];
             // The imported club is appended and takes the last table place, whose value equals
             // the new club count; with 10 clubs, tableOrder ends in 10.
             EXPECT_EQ(league.tableOrder.back(), league.clubs.size()) << "the last table place";
             return WorldPartBytes(*league.clubs.back());
         },
         League(w).clubs[2]->name},
        {WorldPartKind::Cup, [](CWorld& w) { return WorldPartBytes(*Continent(w).clubCups[0]); },
         [](CWorld& w) { return ExportCup(*Continent(w).clubCups[0]); },
         [](CWorld& w) { return ImportCup(*w.continents[0]); },
         [](CWorld& w) { return WorldPartBytes(*w.continents[0]->clubCups.back()); }, Continent(w).clubCups[0]->name},
    };
}

TEST_F(WorldPartTransfer, ExportThenImportGivesTheOriginalBackInItsPlace) {
    // Each kind is exported and imported under the same name "part". The export's browser record
    // must show the kind's caption, the mask "Export\*.<extension>" and the proposed name; the
    // original is read after the export, so the comparison also shows that exporting leaves the
    // part unchanged.
    for (const KindCase& c : EveryKind(*world)) {
        const WorldPartForm& form = FormOf(c.kind);
        runner.ClearRecords();
        runner.Script(ModalAnswer::Input("part"));
        ASSERT_TRUE(c.exportPart(*world)) << form.name;
        ASSERT_EQ(runner.Records().size(), 1u) << form.name;
        EXPECT_EQ(runner.Records()[0].title, form.exportCaption);
        EXPECT_EQ(runner.Records()[0].text, std::string("Export\\*.") + form.extension);
        EXPECT_EQ(runner.Records()[0].inputText, c.proposedName);
        const std::vector<uint8_t> original = c.original(*world);

        // A second scripted answer for the import's browser; the previous one was used up by the
        // export.
        runner.Script(ModalAnswer::Input("part"));
        ASSERT_TRUE(c.importPart(*world)) << form.name;
        EXPECT_EQ(runner.Records().back().title, form.importCaption);
        EXPECT_EQ(c.imported(*world), original) << form.name;
    }
    // The level-1 league stands between the two of levels 1 and 2.
    const auto& leagues = world->continents[0]->nations[0]->leagues;
    // The nation has three leagues: the two it held and the imported top league between them.
    ASSERT_EQ(leagues.size(), 3u);
    EXPECT_EQ(leagues[0]->division, 1);
    EXPECT_EQ(leagues[2]->division, 2);
}

// A cut file and a file of another kind are told and change nothing; so
// does cancel, which leaves no box behind.
TEST_F(WorldPartTransfer, ARefusedFileOrCancelChangesNothing) {
    // Exports club 0 as whole.kmn, then makes refused files from it: a copy named as a league file
    // (.klg) and a copy cut short by 3 bytes.
    runner.Script(ModalAnswer::Input("whole"));
    ASSERT_TRUE(ExportTeam(*League(*world).clubs[0]));
    std::filesystem::copy_file(ExportFolder() / "whole.kmn", ExportFolder() / "league.klg");
    std::filesystem::copy_file(ExportFolder() / "whole.kmn", ExportFolder() / "cut.kmn");
    std::filesystem::resize_file(ExportFolder() / "cut.kmn", std::filesystem::file_size(ExportFolder() / "cut.kmn") - 3);
    // A file that cannot be read (here a pipe in a team file's place) once
    // was passed over without a word, and a sparse terabyte took a buffer
    // of its length and ended the game.
    ASSERT_EQ(::mkfifo((ExportFolder() / "pipe.kmn").c_str(), 0600), 0);
    std::ofstream(ExportFolder() / "huge.kmn").close();
    // Sets the file's size to 2^40 bytes without writing its data.
    std::filesystem::resize_file(ExportFolder() / "huge.kmn", uintmax_t{1} << 40);
    const std::vector<uint8_t> before = WorldBytes();

    struct Case {
        const char* what;
        ModalAnswer answer;
        std::function<bool(CWorld&)> import;
        const char* box;  // the caption of the box told, none when empty
    } const cases[] = {
        {"a cut team", ModalAnswer::Input("cut"), [](CWorld& w) { return ImportTeam(League(w)); }, "import team"},
        {"a team as a league", ModalAnswer::Input("league"),
         [](CWorld& w) { return ImportLeague(Nation(w)); }, "import league"},
        {"a pipe", ModalAnswer::Input("pipe"), [](CWorld& w) { return ImportTeam(League(w)); }, "import team"},
        {"a terabyte", ModalAnswer::Input("huge"), [](CWorld& w) { return ImportTeam(League(w)); }, "import team"},
        {"cancel", ModalAnswer::Cancel(), [](CWorld& w) { return ImportContinent(w); }, ""},
    };
    // Each import must answer false and leave the world's bytes as they were.
    for (const Case& c : cases) {
        runner.ClearRecords();
        runner.Script(c.answer);
        EXPECT_FALSE(c.import(*world)) << c.what;
        EXPECT_EQ(WorldBytes(), before) << c.what;
        const auto& records = runner.Records();
        // The browser is always the first record; a told refusal adds a message box, cancel adds
        // nothing, giving 2 or 1 records.
        ASSERT_EQ(records.size(), std::string(c.box).empty() ? 1u : 2u) << c.what;
        if (records.size() == 2) {
            EXPECT_EQ(records[1].kind, "message") << c.what;
            EXPECT_EQ(records[1].title, c.box) << c.what;
        }
    }
}

// An export whose file cannot be written once ended without a word; it is
// told as a failed save is, whatever stands in the folder's place.
TEST_F(WorldPartTransfer, AnExportThatCannotBeWrittenIsTold) {
    // Each blocker puts something that is not a folder at the Export folder's path: a plain file,
    // or a symlink to "gone", a target that does not exist.
    const std::function<void(const std::filesystem::path&)> blockers[] = {
        [](const std::filesystem::path& folder) { std::ofstream(folder) << "a plain file"; },
        [](const std::filesystem::path& folder) { std::filesystem::create_symlink("gone", folder); },
    };
    for (const auto& block : blockers) {
        // Clears what the previous blocker left, file or symlink, before the next one is placed.
        std::filesystem::remove_all(ExportFolder());
        block(ExportFolder());
        for (const KindCase& c : EveryKind(*world)) {
            const WorldPartForm& form = FormOf(c.kind);
            runner.ClearRecords();
            runner.Script(ModalAnswer::Input("part"));
            EXPECT_FALSE(c.exportPart(*world)) << form.name;
            const auto& records = runner.Records();
            // The browser first, then one message box about the failed save.
            ASSERT_EQ(records.size(), 2u) << form.name;
            EXPECT_EQ(records[1].kind, "message");
            EXPECT_EQ(records[1].title, form.exportCaption);
            EXPECT_EQ(records[1].text, std::string("Error while saving, the file 'Export\\part.") + form.extension +
                                           "'couldn't be saved.");
        }
    }
}

TEST_F(WorldPartTransfer, CancelledExportWritesNothing) {
    // is_empty throws when the folder is absent, so the check also expects the Export folder to
    // exist after a cancelled browser.
    runner.Script(ModalAnswer::Cancel());
    EXPECT_FALSE(ExportCup(*Continent(*world).clubCups[0]));
    EXPECT_TRUE(std::filesystem::is_empty(ExportFolder()));
}

}  // namespace world_part_transfer_test

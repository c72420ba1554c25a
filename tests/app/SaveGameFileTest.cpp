#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/SaveGameFile.h"
#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "platform/Text.h"
#include "tests/FolderSnapshot.h"
#include "tests/TempFolder.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Manager.h"
#include "world/World.h"

namespace save_game_file_test {

namespace fs = std::filesystem;

constexpr size_t kBlock = 4096;

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 31 + seed);
    return bytes;
}

class SaveGameFiles : public ::testing::Test {
protected:
    SaveGameFiles() { SetProgramFolder(folder.Path()); }
    ~SaveGameFiles() override { ResetProgramFolder(); }
    TempFolder folder;
};

TEST_F(SaveGameFiles, AFileIsWholeBlocksAndReadsBackItsStream) {
    struct Case {
        size_t streamSize;
        size_t fileSize;
    };
    for (const Case c : {Case{1, kBlock}, Case{8192, 8192}, Case{8193, 12288}}) {
        const std::vector<uint8_t> stream = Pattern(c.streamSize, 7);
        ASSERT_TRUE(WriteSaveFile("Save\\game.ksv", stream, {}));
        const fs::path file = folder / "Save/game.ksv";
        EXPECT_EQ(fs::file_size(file), c.fileSize) << c.streamSize;
        // Scrambled: the stream is not to be read in the file.
        if (c.streamSize > kBlock) {
            EXPECT_FALSE(std::equal(stream.begin(), stream.end(), FileBytes(file).begin())) << c.streamSize;
        }
        std::vector<uint8_t> back;
        ASSERT_TRUE(ReadSaveFile("Save\\game.ksv", back, {}));
        ASSERT_EQ(back.size(), c.fileSize);
        EXPECT_TRUE(std::equal(stream.begin(), stream.end(), back.begin())) << c.streamSize;
    }
}

TEST_F(SaveGameFiles, ProgressRisesThroughTheBlocks) {
    std::vector<int> shown;
    ASSERT_TRUE(WriteSaveFile("Save\\p.ksv", Pattern(10 * kBlock, 1), [&](int p) { shown.push_back(p); }));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.front(), 50);
    EXPECT_EQ(shown.back(), 95);
    shown.clear();
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadSaveFile("Save\\p.ksv", back, [&](int p) { shown.push_back(p); }));
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 45);
}

TEST_F(SaveGameFiles, AFileThatIsMissingOrNotWholeBlocksIsNotRead) {
    std::vector<uint8_t> back = {1, 2, 3};
    EXPECT_FALSE(ReadSaveFile("Save\\none.ksv", back, {}));
    fs::create_directories(folder / "Save");
    std::ofstream(folder / "Save/cut.ksv", std::ios::binary) << std::string(kBlock + 10, 'x');
    EXPECT_FALSE(ReadSaveFile("Save\\cut.ksv", back, {}));
    // A sparse terabyte, whole blocks, once took a buffer of its length.
    std::ofstream(folder / "Save/huge.ksv").close();
    fs::resize_file(folder / "Save/huge.ksv", uintmax_t{1} << 40);
    EXPECT_FALSE(ReadSaveFile("Save\\huge.ksv", back, {}));
    EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
}

// A write that cannot be finished leaves the old file as it was: here the
// name beside the target, which the write needs, is taken by a folder.
TEST_F(SaveGameFiles, AFailedWriteLeavesTheOldFile) {
    const std::vector<uint8_t> old = Pattern(100, 3);
    ASSERT_TRUE(WriteSaveFile("Save\\keep.ksv", old, {}));
    const std::vector<uint8_t> before = FileBytes(folder / "Save/keep.ksv");
    fs::create_directories(folder / "Save/keep.ksv.part/blocked");
    EXPECT_FALSE(WriteSaveFile("Save\\keep.ksv", Pattern(100, 9), {}));
    EXPECT_EQ(FileBytes(folder / "Save/keep.ksv"), before);
}

TEST_F(SaveGameFiles, AutomaticSavesRotateTwoFiles) {
    const fs::path newest = folder / "Save/Auto.ksv";
    const fs::path older = folder / "Save/Auto2.ksv";
    ASSERT_TRUE(WriteAutosave(Pattern(10, 1), {}));
    EXPECT_TRUE(fs::exists(newest));
    EXPECT_FALSE(fs::exists(older));
    const std::vector<uint8_t> first = FileBytes(newest);
    ASSERT_TRUE(WriteAutosave(Pattern(10, 2), {}));
    EXPECT_EQ(FileBytes(older), first);
    const std::vector<uint8_t> second = FileBytes(newest);
    EXPECT_NE(second, first);
    ASSERT_TRUE(WriteAutosave(Pattern(10, 3), {}));
    EXPECT_EQ(FileBytes(older), second);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Save"), fs::directory_iterator{}), 2);
}

// A kill between the automatic save's steps once left the newest save as
// "Auto.new", which the load dialog does not list and nothing removed. The
// next start or automatic save finishes the rotation with the whole new
// file; without a newest (the first move done) the older one stays.
TEST_F(SaveGameFiles, AnAutomaticSaveCutBetweenItsStepsIsFinished) {
    const fs::path save = folder / "Save";
    struct Case {
        const char* name;
        std::vector<const char*> before;  // files holding their own names
        std::vector<const char*> newest;  // Auto.ksv, Auto2.ksv afterwards (nullptr: none)
    };
    const Case cases[] = {
        {"written, nothing moved", {"Auto.new", "Auto.ksv", "Auto2.ksv"}, {"Auto.new", "Auto.ksv"}},
        {"older removed", {"Auto.new", "Auto.ksv"}, {"Auto.new", "Auto.ksv"}},
        {"newest moved", {"Auto.new", "Auto2.ksv"}, {"Auto.new", "Auto2.ksv"}},
        {"first save written", {"Auto.new"}, {"Auto.new", nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(save);
        fs::create_directories(save);
        for (const char* file : c.before)
            std::ofstream(save / file) << file;
        FinishAutosave();
        const auto contents = [&](const char* file) -> std::optional<std::string> {
            if (!fs::exists(save / file))
                return std::nullopt;
            std::ifstream in(save / file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        EXPECT_EQ(contents("Auto.ksv"), c.newest[0] ? std::optional<std::string>(c.newest[0]) : std::nullopt);
        EXPECT_EQ(contents("Auto2.ksv"), c.newest[1] ? std::optional<std::string>(c.newest[1]) : std::nullopt);
        EXPECT_FALSE(fs::exists(save / "Auto.new"));
    }
    // The next automatic save finishes a cut one before it rotates.
    fs::remove_all(save);
    fs::create_directories(save);
    std::ofstream(save / "Auto.new") << "Auto.new";
    std::ofstream(save / "Auto.ksv") << "Auto.ksv";
    ASSERT_TRUE(WriteAutosave(Pattern(10, 4), {}));
    EXPECT_EQ(FileBytes(save / "Auto2.ksv"), (std::vector<uint8_t>{'A', 'u', 't', 'o', '.', 'n', 'e', 'w'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(save), fs::directory_iterator{}), 2);
}

// Only plain files are the game's own: a link under the new file's name is
// not finished (it once became the newest save, pointing outside the
// program folder), and a link or a folder under the newest's or the older
// one's name stops the rotation before anything moves (an empty folder was
// removed, a full one cost the newest save). An automatic save over any of
// them fails and leaves every entry as it was, outside the folder too.
TEST_F(SaveGameFiles, LinksAndFoldersInTheRotationAreLeftAndNoSaveIsLost) {
    const fs::path program = folder / "program";
    const fs::path save = program / "Save";
    const fs::path outside = folder / "outside";
    const auto file = [](const fs::path& path) { std::ofstream(path) << path.filename().string(); };
    const auto link = [&](const fs::path& path) { fs::create_symlink(outside / "Elsewhere.ksv", path); };
    const auto emptyFolder = [](const fs::path& path) { fs::create_directory(path); };
    const auto fullFolder = [&](const fs::path& path) {
        fs::create_directory(path);
        file(path / "keep.txt");
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> fresh, newest, older;  // null: none
    };
    const Case cases[] = {
        {"new file a link", link, file, file},
        {"new file a link, no saves", link, nullptr, nullptr},
        {"new file a folder", fullFolder, file, file},
        {"older an empty folder", file, file, emptyFolder},
        {"older a full folder", file, file, fullFolder},
        {"older a link", file, file, link},
        {"newest a folder", file, fullFolder, file},
        {"newest a link", file, link, nullptr},
    };
    SetProgramFolder(program);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path());
        fs::create_directories(save);
        fs::create_directories(outside);
        file(outside / "Elsewhere.ksv");
        for (const auto& [make, name] : {std::pair{c.fresh, "Auto.new"}, {c.newest, "Auto.ksv"}, {c.older, "Auto2.ksv"}})
            if (make)
                make(save / name);
        const FolderSnapshot before = SnapshotOf(folder.Path());
        FinishAutosave();
        EXPECT_EQ(SnapshotOf(folder.Path()), before) << "finished";
        EXPECT_FALSE(WriteAutosave(Pattern(10, 5), {}));
        EXPECT_EQ(SnapshotOf(folder.Path()), before) << "saved";
    }
}

TEST(AutosaveInterval, FollowsBits24And25OfTheOptionWord) {
    struct Case {
        uint32_t bits;
        uint32_t week;
        bool due;
    };
    for (const Case c : {Case{0, 4, false}, Case{1, 2, true}, Case{1, 3, false}, Case{2, 8, true},
                         Case{2, 6, false}, Case{3, 4, false}}) {
        EXPECT_EQ(AutosaveDue(c.bits << 24 | 0x00840000, c.week), c.due) << c.bits << " " << c.week;
    }
}

TEST(GameStream, WritesTheCareerListsAndReadsThemOnlyWhenTheOptionWordSaysSo) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    CManager manager;
    manager.world = world.get();
    manager.clubCareerRows = {1, 2, 3};
    manager.clubCareerNames = {"SV Alpha"};
    manager.statisticsBookmarks = {7};
    manager.statisticsBookmarkNames = {"mine"};
    StateBlock state;
    state.options = 0;
    state.gameDate = Date(world->startYear, 7, 4);
    MemoryFile f;
    ASSERT_TRUE(WriteGameStream(f, *world, manager, state, {}));
    EXPECT_TRUE(state.options & kOptCareerLists);

    LoadedGame game;
    f.Rewind();
    ASSERT_TRUE(ReadGameStream(f, game, {}));
    EXPECT_EQ(game.manager->clubCareerRows, manager.clubCareerRows);
    EXPECT_EQ(game.manager->statisticsBookmarkNames, manager.statisticsBookmarkNames);

    // The same stream with the option bit taken out of the state block
    // loads with the lists empty.
    MemoryFile without;
    ASSERT_TRUE(world->Write(without, 1) && manager.Write(without));
    state.options &= ~kOptCareerLists;
    ASSERT_TRUE(WriteStateBlock(without, state) && WriteCareerLists(without, manager));
    LoadedGame plain;
    plain.manager->clubCareerRows = {9};
    without.Rewind();
    ASSERT_TRUE(ReadGameStream(without, plain, {}));
    EXPECT_TRUE(plain.manager->clubCareerRows.empty());
    EXPECT_TRUE(plain.manager->statisticsBookmarks.empty());
}

// The saved date must be a day of the world's years: from its start year
// for as many years as the highscore counts. One flipped byte made it the
// year 1899 once.
TEST(GameStream, ADateOutsideTheGamesYearsMarksADamagedFile) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    world->startYear = 2011;
    CManager manager;
    manager.world = world.get();
    struct Case {
        Date date;
        bool read;
    };
    const Case cases[] = {
        {Date(2011, 7, 4), true},     {Date(2266, 6, 30), true},  {Date(), false},
        {Date(2010, 12, 31), false},  {Date(2267, 1, 1), false},  {Date(2012, 2, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("%d-%02d-%02d", c.date.Year(), c.date.Month(), c.date.Day()));
        StateBlock state;
        state.gameDate = c.date;
        MemoryFile f;
        ASSERT_TRUE(WriteGameStream(f, *world, manager, state, {}));
        LoadedGame game;
        f.Rewind();
        EXPECT_EQ(ReadGameStream(f, game, {}), c.read);
    }
}

}  // namespace save_game_file_test

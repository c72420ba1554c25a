/*
 * Checks how the game's music picks titles from the Sound folder of the test's program folder:
 * which names count as music, how the folder is scanned and sorted, how the two title lists in
 * MusicSettings are refreshed against it, which file each Play call asks the headless sound system
 * for, and when a modal box is shown. Plays are observed through system.Sound().Calls(), where a
 * played file appears as "music " plus its full path and a stop as "stop music". The fixture
 * clears settings.random, and the order tests expect titles in list order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/GameMusic.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "tests/app/HeadlessGame.h"

namespace game_music_test {

namespace fs = std::filesystem;

class GameMusicTest : public ::testing::Test, protected HeadlessGame {
protected:
    void SetUp() override {
        fs::create_directories(folder / "Sound");
        settings.random = false;
    }

    // Each title is a small text file; the tests need only the name to exist, never a real sound.
    void AddTitle(const std::string& name) { std::ofstream(folder / "Sound" / name) << "music"; }
    // Resolves the backslash-separated game path through ResolvePath, so expected calls carry the
    // same full path the app plays.
    std::string Played(const std::string& name) const {
        return "music " + ResolvePath(std::string("Sound\\") + name).string();
    }

    Window listener;
    MusicSettings settings;
};

// The type is the text after the first point, compared without regard to case, so "live.2004.mp3"
// fails on "2004.mp3", and a name with nothing before or nothing after the point fails too.
TEST(MusicFileType, IsTheTextAfterTheFirstPoint) {
    struct Case {
        const char* name;
        bool music;
    };
    for (const Case& c : {Case{"song.mp3", true}, Case{"SONG.MiDi", true}, Case{"a.wmv", true},
                          Case{"song.ogg", false}, Case{"live.2004.mp3", false}, Case{".mp3", false},
                          Case{"mp3", false}, Case{"song.", false}})
        EXPECT_EQ(IsMusicFileType(c.name), c.music) << c.name;
}

// A non-music file and a directory named like music are both left out, and a missing folder gives
// an empty list.
TEST_F(GameMusicTest, FolderScanKeepsMusicFilesOrderedByFirstCharacter) {
    AddTitle("b.mp3");
    AddTitle("notes.txt");
    fs::create_directories(folder / "Sound" / "sub.mp3");
    AddTitle("Alpha.wav");
    const std::vector<std::string> found = ScanMusicFolder("Sound\\");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "Alpha.wav");
    EXPECT_EQ(found[1], "b.mp3");
    EXPECT_TRUE(ScanMusicFolder("NoSuchFolder\\").empty());
}

// Each title of the folder's list plays the very file it was listed from:
// names alike in code page 1252 (UTF-8 and Latin-1), names it cannot spell
// and names that a lax reading would turn into a path each have a title of
// their own.
TEST_F(GameMusicTest, EachTitlePlaysTheVeryFileItWasListedFrom) {
    // The names are taken byte for byte as they stand; each must be listed and played as a file of
    // its own.
    const std::vector<std::string> names = {
        "Caf\xC3\xA9.mp3", "Caf\xE9.mp3", "\xD0\x9F\xD1\x80.mp3", "\xD0\x9C\xD0\xBE.mp3", "\x81.mp3",
        "x\xE0\x80\xAFy.mp3", "a\\b.mp3", "Song.mp3",
    };
    for (const std::string& name : names)
        AddTitle(name);
    fs::create_directories(folder / "Sound" / "x");
    fs::create_directories(folder / "Sound" / "a");
    // These two are files inside the subdirectories x and a; only the eight names above count as
    // titles, and the directories are not music.
    AddTitle("x/y.mp3");
    AddTitle("a/b.mp3");
    GameMusic music(settings, listener);
    music.RefreshMusicLists();
    ASSERT_EQ(settings.titles.size(), names.size());
    // One Play per title; comparing the set of played calls with the set of expected paths shows
    // no two titles landed on the same file.
    for (size_t k = 0; k < names.size(); ++k)
        music.Play(GameMusic::kFolderList, false, true);
    std::set<std::string> played;
    for (const std::string& call : system.Sound().Calls())
        if (call != "stop music")
            played.insert(call);
    std::set<std::string> files;
    for (const std::string& name : names)
        files.insert("music " + (folder / "Sound" / name).string());
    EXPECT_EQ(played, files);
}

TEST_F(GameMusicTest, StartTitleThenListOrderThatWrapsAndRestartsBeyondTheList) {
    AddTitle("Start.mp3");
    AddTitle("a.mp3");
    AddTitle("b.mp3");
    settings.titles2 = {"b.mp3"};
    GameMusic music(settings, listener);
    music.RefreshMusicLists();
    // "Start.mp3" sorts after a and b, so the order ignores case: by byte value "S" would come
    // first.
    EXPECT_EQ(settings.titles, (std::vector<std::string>{"a.mp3", "b.mp3", "Start.mp3"}));

    // The first call plays Start.mp3; nextIndex[0] is then put past the three titles, so the next
    // four calls play a, b, Start.mp3 and, wrapping again at index 3, a.
    music.Play(GameMusic::kFolderList, true, false);
    settings.nextIndex[0] = 7;  // beyond the list: starts again at 0
    for (int i = 0; i < 4; ++i)
        music.Play(GameMusic::kFolderList, false, false);
    std::vector<std::string> played;
    for (const std::string& call : system.Sound().Calls())
        if (call != "stop music")
            played.push_back(call);
    EXPECT_EQ(played, (std::vector<std::string>{Played("Start.mp3"), Played("a.mp3"), Played("b.mp3"),
                                                Played("Start.mp3"), Played("a.mp3")}));
}

TEST_F(GameMusicTest, TitlesGoneFromTheFolderLeaveBothListsAndAnEmptyFolderListRefills) {
    AddTitle("a.mp3");
    AddTitle("b.mp3");
    settings.titles = {"b.mp3", "gone.mp3"};
    settings.titles2 = {"GONE.mp3", "A.MP3"};
    GameMusic music(settings, listener);
    // Titles missing from the folder leave both lists, the second compared without case:
    // "GONE.mp3" goes while "A.MP3" stays for a.mp3.
    music.RefreshMusicLists();
    EXPECT_EQ(settings.titles, (std::vector<std::string>{"b.mp3"}));
    EXPECT_EQ(settings.titles2, (std::vector<std::string>{"A.MP3"}));

    // A folder list that removal leaves empty is filled again with every music file in the folder.
    settings.titles = {"gone.mp3"};
    music.RefreshMusicLists();
    EXPECT_EQ(settings.titles, (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST_F(GameMusicTest, MissingMusicIsSilentAndMusicOffOpensNothing) {
    GameMusic music(settings, listener);
    music.RefreshMusicLists();  // no titles: no list, no start title
    music.Play(GameMusic::kFolderList, true, true);
    EXPECT_TRUE(runner.Records().empty());

    AddTitle("Start.mp3");
    settings.on = false;
    music.Play(GameMusic::kFolderList, true, true);
    EXPECT_FALSE(system.Sound().MusicPlaying());
    EXPECT_TRUE(runner.Records().empty());
}

// A pipe as the start title once held the start-up until a writer came;
// it is passed over without a box, and the list plays.
TEST_F(GameMusicTest, APipeAsTheStartTitleIsPassedOver) {
    // A FIFO stands as Start.mp3; the only call the sound system sees is a.mp3, not even a stop
    // before it.
    AddTitle("a.mp3");
    ASSERT_EQ(::mkfifo((folder / "Sound" / "Start.mp3").c_str(), 0600), 0);
    GameMusic music(settings, listener);
    music.RefreshMusicLists();
    music.Play(GameMusic::kFolderList, true, true);
    EXPECT_EQ(system.Sound().Calls(), (std::vector<std::string>{Played("a.mp3")}));
    EXPECT_TRUE(runner.Records().empty());
}

// The box names the title by its whole path on the disk.
TEST_F(GameMusicTest, AnUnplayableTitleAsksAndOkTurnsTheMusicOff) {
    // Both lists name a file that is not on disk; the scripted Cancel answers the first box and
    // keeps music on, and the second box, with no answer left, ends as OK does and turns it off.
    settings.titles = {"lost.mp3"};
    settings.titles2 = {"lost.mp3"};
    GameMusic music(settings, listener);
    runner.Script(ModalAnswer::Cancel());
    music.Play(GameMusic::kFolderList, false, false);
    EXPECT_TRUE(settings.on);
    music.Play(GameMusic::kFolderList, false, false);
    EXPECT_FALSE(settings.on);

    ASSERT_EQ(runner.Records().size(), 2u);
    const ModalRecord& box = runner.Records()[0];
    EXPECT_EQ(box.title, "sound error");
    const std::string onDisk = (folder / "Sound" / "lost.mp3").string();
    // Only the start of the text, with the full on-disk path, and its closing question are
    // checked.
    EXPECT_EQ(box.text.rfind("sound error with file '" + onDisk + "' occured ", 0), 0u) << box.text;
    EXPECT_TRUE(box.text.ends_with("Should the sound be turned off ?"));
    EXPECT_EQ(box.flags, 0x168u);
    EXPECT_EQ(box.extra, 4);
}

}  // namespace game_music_test

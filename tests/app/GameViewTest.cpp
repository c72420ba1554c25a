#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>

#include "app/ConfigFile.h"
#include "app/GameApp.h"
#include "app/MainWindowState.h"
#include "app/Navigation.h"
#include "app/StatusPanelLayout.h"
#include "platform/BinaryFile.h"
#include "platform/Date.h"
#include "platform/EffectSounds.h"
#include "platform/GameOptions.h"
#include "platform/PartialFiles.h"
#include "platform/Path.h"
#include "platform/SystemMessage.h"
#include "platform/WholeFile.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tests/FolderSnapshot.h"
#include "tests/app/HeadlessGame.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/PaintSettings.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/HighscoreList.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/World.h"

namespace game_view_test {

namespace fs = std::filesystem;

constexpr const char* kMissingWorld = "could not find game world, please indicate the location.";
constexpr const char* kUnreadableWorld = "The file 'Welt.kwl'cannot be loaded. It's not possible to play this game.";
constexpr int kNewGame = 0;
constexpr int kLoadGame = 1;
constexpr int kEditGameData = 2;
constexpr int kSoundOptionsControl = 4;
constexpr int kQuit = 5;

// A program folder of the test's own, a headless screen and a scripted
// dialog runner; what the start-up changes in the game's globals is put back.
class GameView : public ::testing::Test, protected HeadlessGame {
protected:
    void TearDown() override {
        g_fontFaceName = savedFace_;
        g_optShowEvents = true;
    }

    void WriteSampleWorld(const std::string& name, int startYear = 2011) {
        std::unique_ptr<CWorld> world = MakeSampleWorld();
        world->startYear = startYear;
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(name);
        ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << bytes;
    }

    // The texts of the boxes of one kind the runner was shown.
    std::vector<std::string> Boxes(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : runner.Records())
            if (r.kind == kind)
                texts.push_back(r.text);
        return texts;
    }

    // The start picture stands over the middle of the menu until it goes.
    void WaitForTheStartScreen(CGameView& view) {
        system.AdvanceTime(6 * CStartPictureDlg::kTickMs);
        ASSERT_FALSE(view.StartPicture().IsVisible());
        system.Refresh();
    }

    void Click(CGameView& view, int control) {
        const Rect r = view.Controls()[control];
        system.Deliver(InputEvent::Down({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    }

private:
    std::string savedFace_ = g_fontFaceName;
};

TEST_F(GameView, StartsWithTheWorldFileAndPublishesItsMembers) {
    WriteSampleWorld("Welt.kwl");
    CMainFrame frame;
    CGameView& view = frame.View();
    EXPECT_TRUE(Boxes("message").empty());
    EXPECT_TRUE(Boxes("file browser").empty());
    EXPECT_FALSE(view.World().continents.empty());
    EXPECT_EQ(g_gameDate, Date(2011, 7, 7));
    EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
    EXPECT_TRUE(view.StartPicture().IsVisible());

    EXPECT_EQ(g_pOptions, &view.State().options);
    EXPECT_EQ(*g_pOptions, kDefaultOptions);
    EXPECT_EQ(g_manager.world, &view.World());
    ASSERT_NE(g_pRunning, nullptr);
    EXPECT_FALSE(*g_pRunning);
    EXPECT_EQ(*g_pUserTeamSlot, &g_noClubTeam);
    EXPECT_EQ(g_noClubTeam.defenceSystem, 1);
    // The manager's news come under the status panel's calendar in their
    // colour.
    g_manager.AddNews("press conference successfully", 0x004000);
    ASSERT_EQ(g_pStatusLines->size(), 1u);
    EXPECT_EQ(StatusLineText(g_pStatusLines->back()), "press conference successfully");
    EXPECT_EQ(StatusLineColour(g_pStatusLines->back()), Rgb(0, 0x40, 0));
    // A first start writes the options file: the default block fits one.
    ASSERT_TRUE(fs::exists(folder / kConfigFileName));
    EXPECT_EQ(fs::file_size(folder / kConfigFileName), 1024u);
}

// The manager's place decides the first screen; either way the first
// season is laid out, the statistics open on their first page and time
// runs from the first Monday of July.
TEST_F(GameView, ANewGameShowsTheTeamOrWithoutAClubTheGameMenu) {
    WriteSampleWorld("Welt.kwl");
    for (bool withClub : {false, true}) {
        CGameView view;
        CNation& nation = *view.World().continents[0]->nations[0];
        g_manager.club = withClub ? nation.leagues[0]->clubs[0].get() : &g_noClubTeam;
        g_manager.league = withClub ? nation.leagues[0].get() : nullptr;
        g_statisticsPage = 4;
        view.BeginNewGame();
        EXPECT_EQ(g_statisticsPage, 0);
        EXPECT_EQ(view.ScreenId(), withClub ? CGameView::kTeamScreen : CGameView::kNoClubScreen);
        EXPECT_EQ(g_gameDate, Date(2011, 7, 4));
        EXPECT_EQ(*g_pUserTeamSlot, g_manager.club);
        view.LetTimeRun();
        system.AdvanceTime(2 * view.TicksPerDay() * CGameView::kDayTickMs);
        EXPECT_EQ(g_gameDate, Date(2011, 7, 5));
        g_manager.club = nullptr;
        g_manager.league = nullptr;
    }
}

// The options file sets how long a day lasts: twice its ticks per day. The
// first tick of time begins the game's first day.
TEST_F(GameView, TheOptionsFileSetsTheTicksOfADay) {
    WriteSampleWorld("Welt.kwl");
    StateBlock stored;
    stored.ticksPerDay = 4;
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, stored));
    CGameView view;
    EXPECT_EQ(view.TicksPerDay(), 4);
    EXPECT_EQ(view.TicksIntoDay(), 0);
    CNation& nation = *view.World().continents[0]->nations[0];
    g_manager.club = nation.leagues[0]->clubs[0].get();
    g_manager.league = nation.leagues[0].get();
    view.BeginNewGame();
    view.SetDayTickBudget(std::chrono::hours(1));  // each day's work in its first tick
    view.LetTimeRun();
    const Date first = g_gameDate;
    struct Case {
        int ticks;  // from the start of time
        int days;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {8, 1}, {9, 2}, {17, 3}};
    int passed = 0;
    for (const Case& c : cases) {
        system.AdvanceTime(static_cast<uint64_t>(c.ticks - passed) * CGameView::kDayTickMs);
        passed = c.ticks;
        EXPECT_EQ(g_gameDate, first.AddDays(c.days)) << c.ticks << " ticks";
    }
    g_manager.club = nullptr;
    g_manager.league = nullptr;
}

// The first start, without an options file, writes it with the local date
// and time of the start.
TEST_F(GameView, TheFirstOptionsFileHoldsTheTimeOfTheStart) {
    WriteSampleWorld("Welt.kwl");
    Clock::SetForTests([] { return int64_t{1118059200}; });  // June 2005
    CGameView view;
    StateBlock written;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, written));
    EXPECT_EQ(written.gameDate, Clock::Now());
    EXPECT_EQ(written.gameDate.Year(), 2005);
}

// An options file cut short gives the settings it holds and is written
// anew, whole, without a word to the player.
TEST_F(GameView, AnOptionsFileCutShortKeepsWhatItHoldsAndIsWrittenWhole) {
    WriteSampleWorld("Welt.kwl");
    StateBlock stored;
    stored.ticksPerDay = 8;
    stored.fontFaceName = "Times New Roman";  // bytes 878 to 893 of the block
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, stored));
    fs::resize_file(folder / kConfigFileName, 880);
    CGameView view;
    EXPECT_TRUE(Boxes("message").empty());
    EXPECT_EQ(view.TicksPerDay(), 8);
    EXPECT_EQ(g_fontFaceName, "Verdana");
    EXPECT_EQ(view.TicksIntoDay(), 0);
    EXPECT_EQ(fs::file_size(folder / kConfigFileName), 1024u);
    StateBlock rewritten;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, rewritten));
    EXPECT_EQ(rewritten.ticksPerDay, 8u);
    EXPECT_EQ(rewritten.fontFaceName, "Verdana");
}

// An options file that stands there but cannot be read was replaced by the
// defaults without a word. It is told and left as it is, every entry of
// the program folder with it; it is written only when an option changes.
TEST_F(GameView, AnOptionsFileThatCannotBeReadIsToldAndLeftUntilAnOptionChanges) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("Gone.dat", p); }},
        {"a link to a folder", [&](const fs::path& p) { fs::create_symlink("Save", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.Path());
        fs::create_directories(folder / "Save");
        WriteSampleWorld("Welt.kwl");
        WriteSampleWorld("FWelt.kwl");
        c.make(folder / kConfigFileName);
        const FolderSnapshot before = SnapshotOf(folder.Path());
        runner.ClearRecords();
        CMainFrame frame;
        frame.Show();
        CGameView& view = frame.View();
        WaitForTheStartScreen(view);
        EXPECT_EQ(Boxes("message"), (std::vector<std::string>{
                                        "The file 'Config.dat'cannot be loaded. It is written again when an option is changed."}));
        EXPECT_EQ(SnapshotOf(folder.Path()), before);
        EXPECT_EQ(view.TicksPerDay(), static_cast<int>(kDefaultTicksPerDay));
    }
    // The player's change writes it, over the link to nothing.
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    WriteSampleWorld("Welt.kwl");
    WriteSampleWorld("FWelt.kwl");
    fs::create_symlink("Gone.dat", folder / kConfigFileName);
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    Click(view, kWorldSwitchControl);
    StateBlock saved;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, saved));
    EXPECT_TRUE(saved.options & kOptWomensGame);
}

// A music title whose stored name is longer than a stored string (its
// escapes make 43 Cyrillic letters, 28 Chinese characters or 84 Latin-1
// bytes that long) once went into the title lists, and every write of
// them failed: the options file at the start and at each change of the
// options, each save and each automatic save. Such a title is passed
// over; one of the longest name that fits is kept, and every file is
// written beside the music, which stays as it was.
TEST_F(GameView, AMusicTitleTooLongToBeStoredIsPassedOverAndEveryWriteSucceeds) {
    std::string cyrillic, chinese;
    for (int i = 0; i < 43; ++i)
        cyrillic += "\xD0\x96";
    for (int i = 0; i < 28; ++i)
        chinese += "\xE4\xB8\xAD";
    const std::string longest = std::string(251, 'm') + ".mp3";
    for (const std::string& title : {cyrillic + ".mp3", chinese + ".mp3", std::string(84, '\xE9') + ".mp3",
                                     std::string("Start.mp3"), std::string("short.mp3"), longest})
        WriteFile("Sound/" + title, "music");
    WriteSampleWorld("Welt.kwl");
    const FolderSnapshot before = SnapshotOf(folder.Path());
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    const std::vector<std::string> kept = {longest, "Start.mp3", "short.mp3"};
    StateBlock stored;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, stored)) << "written at the first start";

    fs::remove(folder / kConfigFileName);
    runner.Script(ModalAnswer::Ok());
    Click(view, kSoundOptionsControl);
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, stored)) << "written after the sound options";
    EXPECT_EQ(stored.music.titles, kept);
    runner.Script(ModalAnswer::Input("Season"));
    EXPECT_TRUE(view.SaveGame(false));
    EXPECT_TRUE(view.SaveGame(true));
    for (const ModalRecord& r : runner.Records())
        EXPECT_NE(r.title, "saving is not possible") << r.text;

    FolderSnapshot after = SnapshotOf(folder.Path());
    for (const char* written : {"Config.dat", "Save", "Save/Season.ksv", "Save/Auto.ksv"})
        EXPECT_EQ(after.erase(written), 1u) << written;
    EXPECT_EQ(after, before);
}

TEST_F(GameView, MembersAreUnpublishedWhenTheWindowGoes) {
    { CGameView view; }
    EXPECT_EQ(g_pOptions, nullptr);
    EXPECT_EQ(g_pRunning, nullptr);
    EXPECT_EQ(g_pStatusLines, nullptr);
    EXPECT_EQ(g_manager.newsList, nullptr);
    EXPECT_EQ(g_manager.world, nullptr);
}

// A missing world is asked for in the file browser, which starts in the
// program folder and may walk anywhere: cancelled, or no world, the start
// screen comes with an empty world; a readable pick becomes the world file
// of new games; an unreadable one is told in the system's plain box.
TEST_F(GameView, AMissingWorldIsAskedForInTheFileBrowser) {
    struct Case {
        const char* name;
        ModalAnswer answer;
        bool read;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"cancelled", ModalAnswer::Cancel(), false, {}},
        {"picked", ModalAnswer::Input("Other"), true, {}},
        {"unreadable", ModalAnswer::Input("Broken"), false, {"The file 'Broken.kwl'cannot be loaded. It's not possible to play this game."}},
    };
    WriteSampleWorld("Other.kwl");
    WriteFile("Broken.kwl", "not a world");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.ClearRecords();
        runner.Script(c.answer);
        CGameView view;
        ASSERT_FALSE(runner.Records().empty());
        const ModalRecord& browser = runner.Records().front();
        EXPECT_EQ(browser.kind, "file browser");
        EXPECT_EQ(browser.title, kMissingWorld);
        EXPECT_EQ(browser.choiceLabels, (std::vector<std::string>{"..", "Broken", "Other"}));
        EXPECT_EQ(Boxes(kSystemMessageKind), c.messages);
        EXPECT_TRUE(Boxes("message").empty()) << "no painted box";
        EXPECT_EQ(view.World().continents.empty(), !c.read);
        EXPECT_EQ(view.WorldFileName(), c.read ? "Other.kwl" : "Welt.kwl");
        EXPECT_EQ(view.WorldFolder(), "");
        EXPECT_EQ(view.StartPicture().IsVisible(), c.messages.empty());
        EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
    }
}

// A world picked outside the program folder, by its path from the root or
// from the program folder, is read from there, and so are its variant and
// each new game's world; the options and the highscore stay in the program
// folder.
TEST_F(GameView, AWorldPickedOutsideTheProgramFolderIsReadFromItsOwnFolder) {
    const fs::path program = folder / "program";
    const fs::path worlds = folder / "worlds";
    fs::create_directories(program / "Save");
    fs::create_directories(worlds);
    SetProgramFolder(program);
    WriteSampleWorld("..\\worlds\\Away.kwl", 2011);
    WriteSampleWorld("..\\worlds\\FAway.kwl", 1999);
    for (const std::string& typed : {(worlds / "Away.kwl").string(), std::string("../worlds/Away")}) {
        SCOPED_TRACE(typed);
        runner.Script(ModalAnswer::Input(typed));
        CMainFrame frame;
        frame.Show();
        CGameView& view = frame.View();
        EXPECT_FALSE(view.World().continents.empty());
        EXPECT_EQ(view.WorldFileName(), "Away.kwl");
        EXPECT_EQ(ResolvePath(view.WorldFilePath()), worlds / "Away.kwl");
        EXPECT_TRUE(fs::exists(program / kConfigFileName));
        EXPECT_FALSE(fs::exists(worlds / kConfigFileName));
        WaitForTheStartScreen(view);
        Click(view, kWorldSwitchControl);
        EXPECT_EQ(view.WorldFileName(), "FAway.kwl");
        runner.Script(ModalAnswer::Cancel());
        Click(view, kNewGame);
        EXPECT_EQ(view.World().startYear, 1999);
        system.Refresh();
        Click(view, kWorldSwitchControl);  // back, for the next start
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(worlds), fs::directory_iterator()), 2) << "nothing written there";
}

// Where the desktop has no message system (the box cancelled), the
// painted box tells it instead.
TEST_F(GameView, AnUnreadableWorldIsToldInThePlainSystemBoxAndSkipsPictureOptionsAndHighscore) {
    struct Case {
        const char* name;
        ModalAnswer systemBox;
        std::vector<std::string> painted;
    };
    const Case cases[] = {
        {"shown", ModalAnswer::Ok(), {}},
        {"no message system", ModalAnswer::Cancel(), {kUnreadableWorld}},
    };
    WriteFile("Welt.kwl", "not a world");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.ClearRecords();
        runner.Script(c.systemBox);
        CGameView view;
        EXPECT_EQ(Boxes(kSystemMessageKind), (std::vector<std::string>{kUnreadableWorld}));
        EXPECT_EQ(runner.Records().front().title, "Corvanta");
        EXPECT_EQ(Boxes("message"), c.painted);
        EXPECT_TRUE(view.World().continents.empty());
        EXPECT_FALSE(view.StartPicture().IsVisible());
        EXPECT_FALSE(fs::exists(folder / kConfigFileName));
        EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
    }
}

// A kill in the middle of a write leaves the write's temporary file beside
// its target, which keeps its last whole write. The next start removes
// every such file of the game's own, in any capitals and for a target of
// the longest name too, and finishes an automatic save cut between its
// steps; files the game does not write stay, whatever their names.
TEST_F(GameView, TheNextStartTidiesWhatKilledWritesLeft) {
    WriteSampleWorld("Welt.kwl");
    StateBlock options;
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, options));
    const std::string longest = std::string(251, 'L') + ".ksv";
    const std::vector<std::string> leftovers = {
        "Config.dat.part",     "Welt.kwl.part",           "Save/Season 1.ksv.part",  "Save/SAVE 2.KSV.part",
        "Save/Highscore.dat.part", "Save/Auto.new.part", "Export/Zellmouth.kmn.part", "Save/" + PartialFileName(longest),
    };
    const std::vector<std::string> others = {
        "Save/Season 1.ksv", "Save/" + longest,       "Save/notes.txt.part",  "Save/Season 1.ksv.part.old",
        "Sound/Start.mp3.part", "Export/readme.part", "Other.dat.part",        "Bitmaps/Welt.kwl.part",
    };
    for (const std::string& name : leftovers)
        WriteFile(name, "cut");
    for (const std::string& name : others)
        WriteFile(name, name);
    fs::create_directories(folder / "Save/Folder.ksv.part");
    WriteFile("Save/Auto.new", "whole");
    const std::vector<uint8_t> config = *ReadWholeFile(folder / kConfigFileName, kLongestConfigFile);

    CGameView view;
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : others) {
        std::ifstream in(folder / name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), name);
    }
    EXPECT_TRUE(fs::is_directory(folder / "Save/Folder.ksv.part"));
    EXPECT_EQ(ReadWholeFile(folder / kConfigFileName, kLongestConfigFile), config);
    std::ifstream autosave(folder / "Save/Auto.ksv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(autosave), {}), "whole");
    EXPECT_FALSE(fs::exists(folder / "Save/Auto.new"));
}

// A file far longer than any of its kind (a sparse terabyte) once took a
// buffer of its length and ended the program before its start screen. Each
// is refused unread as a damaged file of its kind: the world with its box,
// the options and the highscore with their defaults, a skin's picture or
// colours and an effect sound as if they were missing.
TEST_F(GameView, AFileLongerThanAnyOfItsKindIsRefusedAtStartUpAsADamagedOne) {
    struct Case {
        const char* file;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"Welt.kwl", {kUnreadableWorld}},
        {"Config.dat", {}},
        {"Save/Highscore.dat", {}},
        {"Bitmaps/Original/BGDIALOG.BMP", {}},
        {"Bitmaps/Original/Grafik.txt", {}},
        {"Effekte/Puls.wav", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        WriteSampleWorld("Welt.kwl");
        const fs::path huge = folder / c.file;
        fs::create_directories(huge.parent_path());
        std::ofstream(huge).close();
        fs::resize_file(huge, uintmax_t{1} << 40);
        runner.ClearRecords();
        g_highscores.names[0] = "before";
        CGameView view;
        EXPECT_EQ(Boxes(kSystemMessageKind), c.messages);
        EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
        EXPECT_EQ(view.World().continents.empty(), !c.messages.empty());
        if (c.messages.empty()) {
            EXPECT_EQ(view.TicksPerDay(), static_cast<int>(kDefaultTicksPerDay));
            EXPECT_EQ(fs::file_size(folder / kConfigFileName), 1024u) << "the options are written anew";
            EXPECT_EQ(g_highscores.names[0], "before") << "a refused list changes nothing";
        }
    }
}

// Over a world that is gone, was never read or has no club no game starts:
// the wizard does not open, no day runs and nothing is saved.
TEST_F(GameView, NoNewGameStartsOverAnEmptyWorld) {
    struct Case {
        const char* name;
        std::function<void()> makeWorld;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"a folder", [&] { fs::create_directory(folder / "Welt.kwl"); }},
        {"cut", [&] { WriteFile("Welt.kwl", "not a world"); }},
        {"no club", [&] {
             CWorld empty;
             std::unique_ptr<DiskFile> file = DiskFile::OpenWrite("Welt.kwl");
             ASSERT_TRUE(file && empty.Write(*file, 0) && file->Commit());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "Welt.kwl");
        c.makeWorld();
        CMainFrame frame;
        frame.Show();
        CGameView& view = frame.View();
        WaitForTheStartScreen(view);
        runner.ClearRecords();
        Click(view, kNewGame);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].kind, "message");
        EXPECT_EQ(runner.Records()[0].text, kUnreadableWorld);
        EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
        EXPECT_TRUE(view.World().continents.empty());
        EXPECT_FALSE(fs::exists(folder / "Save"));
    }
}

TEST_F(GameView, TheOptionsFileDecidesSettingsAndAStoredVariantNeedsItsFile) {
    WriteSampleWorld("Welt.kwl");
    StateBlock stored;
    stored.options = kDefaultOptions | kOptWomensGame;
    stored.fontFaceName = "Times New Roman";
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, stored));
    {
        CGameView view;
        EXPECT_EQ(g_fontFaceName, "Times New Roman");
        EXPECT_EQ(view.WorldFileName(), "Welt.kwl");  // no variant file: the option is dropped
        EXPECT_FALSE(IsWomensGame());
    }
    WriteSampleWorld("FWelt.kwl");
    CGameView view;
    EXPECT_EQ(view.WorldFileName(), "FWelt.kwl");
    EXPECT_TRUE(IsWomensGame());
}

TEST_F(GameView, TheWorldSwitchTogglesTheVariantAndKeepsTheChoice) {
    WriteSampleWorld("Welt.kwl");
    WriteSampleWorld("FWelt.kwl");
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    Click(view, kWorldSwitchControl);
    EXPECT_EQ(view.WorldFileName(), "FWelt.kwl");
    StateBlock saved;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, saved));
    EXPECT_TRUE(saved.options & kOptWomensGame);
    system.Refresh();
    Click(view, kWorldSwitchControl);
    EXPECT_EQ(view.WorldFileName(), "Welt.kwl");
    EXPECT_FALSE(IsWomensGame());
}

// A new game reads the world the switch chose, afresh.
TEST_F(GameView, ANewGameReadsTheChosenWorldFile) {
    WriteSampleWorld("Welt.kwl", 2011);
    WriteSampleWorld("FWelt.kwl", 1999);
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    runner.Script(ModalAnswer::Cancel());
    Click(view, kNewGame);
    EXPECT_EQ(view.World().startYear, 2011);
    system.Refresh();
    Click(view, kWorldSwitchControl);
    runner.Script(ModalAnswer::Cancel());
    Click(view, kNewGame);
    EXPECT_EQ(view.World().startYear, 1999);
}

// The options file is written quietly: a file that cannot be written, at
// the first start or at the switch of the world file, opens no box, and the
// switch still takes effect.
TEST_F(GameView, AnOptionsFileThatCannotBeWrittenIsNotTold) {
    WriteSampleWorld("Welt.kwl");
    WriteSampleWorld("FWelt.kwl");
    fs::create_directory(folder / kConfigFileName);  // in the way of the file
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    Click(view, kWorldSwitchControl);

    for (const ModalRecord& r : runner.Records())
        EXPECT_NE(r.title, "saving is not possible") << r.text;
    EXPECT_TRUE(fs::is_directory(folder / kConfigFileName));
    EXPECT_EQ(view.WorldFileName(), "FWelt.kwl");
}

TEST_F(GameView, LoadGameOpensTheFileBrowserTheEntriesAfterItTheirDialogsAndQuitEnds) {
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    runner.ClearRecords();
    // No save game yet: the browser lists none, and the start screen stays.
    Click(view, kLoadGame);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "file browser");
    EXPECT_EQ(runner.Records()[0].title, "load game");
    EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);
    for (int k = kEditGameData; k < kQuit; ++k) {
        runner.Script(ModalAnswer::Cancel());
        Click(view, k);
        ASSERT_EQ(runner.Records().size(), static_cast<size_t>(k));
        const char* kinds[] = {"edit world", "game options", "sound options"};
        EXPECT_EQ(runner.Records()[k - 1].kind, kinds[k - kEditGameData]);
        EXPECT_FALSE(system.QuitRequested());
    }
    Click(view, kQuit);
    EXPECT_EQ(runner.Records().size(), static_cast<size_t>(kQuit - 1));  // asks nothing
    EXPECT_TRUE(system.QuitRequested());
}

TEST_F(GameView, StartNewGameRunsTheWizardAndOnlyItsEndBeginsTheGame) {
    WriteSampleWorld("Welt.kwl");
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    runner.ClearRecords();
    runner.Script(ModalAnswer::Cancel());
    Click(view, kNewGame);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "new game");
    EXPECT_EQ(view.ScreenId(), CGameView::kStartScreen);

    Click(view, kNewGame);  // OK ends the wizard as it stands: a real career, no club
    // A career without a club begins with the offers of the season start,
    // then the information on his nation.
    const auto& records = runner.Records();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[1].kind, "new game");
    EXPECT_EQ(records[2].title, "inquiry of interested clubs");
    for (size_t i = 2; i + 1 < records.size(); ++i)
        EXPECT_EQ(records[i].kind, "job offers") << i;
    EXPECT_EQ(records.back().kind, "nation information");
    EXPECT_EQ(view.ScreenId(), CGameView::kNoClubScreen);
    // Without a club and a national team only the manager's own screens,
    // the statistics, the game menu and the time are there.
    view.UpdateWindow();
    for (int target = 1; target <= kNavTargetCount; ++target)
        EXPECT_EQ(view.ScreenAvailable()[static_cast<size_t>(target - 1)], target >= 13 && target != 18) << target;
}

TEST_F(GameView, EscapeAsksAndQuitsOnlyOnOk) {
    CMainFrame frame;
    frame.Show();
    runner.ClearRecords();
    runner.Script(ModalAnswer::Cancel());
    system.Deliver(InputEvent::KeyDown('Q'));
    system.Deliver(InputEvent::KeyDown(Key::kEscape));
    EXPECT_FALSE(system.QuitRequested());
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].title, "quit game");
    EXPECT_EQ(runner.Records()[0].text, "Do you really want to quit the game ?");
    EXPECT_EQ(runner.Records()[0].flags, 0x168u);
    EXPECT_EQ(runner.Records()[0].extra, 4);
    system.Deliver(InputEvent::KeyDown(Key::kEscape));
    EXPECT_TRUE(system.QuitRequested());
}

TEST_F(GameView, ShowingTheWindowStartsTheStartTitleAndItsEndTheNextTitle) {
    fs::create_directories(folder / "Sound");
    fs::create_directories(folder / "Effekte");
    std::ofstream(folder / "Sound" / "Start.mp3") << "music";
    std::ofstream(folder / "Sound" / "next.mp3") << "music";
    const std::string wave("RIFF\x24\0\0\0WAVEfmt ", 16);
    std::ofstream(folder / "Effekte" / "Pfiff.wav", std::ios::binary).write(wave.data(), wave.size());
    CMainFrame frame;
    EXPECT_NE(g_effectSounds[kEffectWhistle], SoundPlayer::kNoWave);
    EXPECT_EQ(g_effectSounds[kEffectPulse], SoundPlayer::kNoWave);
    frame.Show();
    system.AdvanceTime(CGameView::kDayTickMs);  // the music starts after the first picture
    system.Sound().EndTitle();
    system.AdvanceTime(1);
    std::vector<std::string> played;
    for (const std::string& call : system.Sound().Calls())
        if (call.starts_with("music "))
            played.push_back(call);
    ASSERT_EQ(played.size(), 2u);  // the start title, then a title of the folder
    EXPECT_TRUE(played[0].ends_with("Sound/Start.mp3"));
}

TEST_F(GameView, PaintsTheStartScreenWithTheSkinAndItsMenuWhereTheLayoutPutsIt) {
    fs::create_directory_symlink(fs::path(CORVANTA_PROGRAM_DIR) / "Bitmaps", folder / "Bitmaps");
    CMainFrame frame;
    frame.Show();
    CGameView& view = frame.View();
    WaitForTheStartScreen(view);
    const StartScreenLayout layout = LayOutStartScreen(view.ClientRect());
    EXPECT_EQ(view.Controls(), layout.controls);
    EXPECT_FALSE(view.IsInvalid());
    ASSERT_TRUE(view.Surface().SavePng(fs::path(CORVANTA_BINARY_DIR) / "main_window_start_screen.png"));
}

}  // namespace game_view_test

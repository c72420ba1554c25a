#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ConfigFile.h"
#include "app/GameMusic.h"
#include "app/GameView.h"
#include "app/SoundOptionsDlg.h"
#include "app/SoundTitleLists.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Path.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FileBrowserDlg.h"
#include "screens/shell/FileBrowserLayout.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/shell/ScreenState.h"
#include "tests/TempFolder.h"
#include "tests/app/HeadlessGame.h"
#include "tests/platform/WholePaint.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/DialogUnits.h"
#include "world/World.h"

namespace sound_options_test {

namespace fs = std::filesystem;

using Titles = std::vector<std::string>;
using Lists = SoundTitleLists;

Lists MakeLists(Titles all, Titles playlist, int allSelection, int playlistSelection) {
    Lists l;
    l.all = std::move(all);
    l.playlist = std::move(playlist);
    l.selection = {playlistSelection, allSelection};
    return l;
}

// Add puts the title at the playlist's selection, or at the end without
// one; a title already there leaves its old place, so it stands once.
TEST(SoundTitleLists, AddedTitlesStandOnceAtTheirNewPlace) {
    struct Case {
        Titles playlist;
        int allSelection;
        int playlistSelection;
        Titles after;
        int selectionAfter;
    };
    const Titles all = {"a.mp3", "b.mp3", "c.mp3", "d.mp3"};
    const Case cases[] = {
        {{}, 0, -1, {"a.mp3"}, -1},
        {{"a.mp3", "b.mp3"}, 2, -1, {"a.mp3", "b.mp3", "c.mp3"}, -1},
        {{"a.mp3", "b.mp3"}, 2, 0, {"c.mp3", "a.mp3", "b.mp3"}, 0},
        {{"a.mp3", "b.mp3"}, 0, -1, {"b.mp3", "a.mp3"}, -1},                  // added twice: moved to the end
        {{"a.mp3", "b.mp3", "c.mp3"}, 0, 2, {"b.mp3", "a.mp3", "c.mp3"}, 1},  // the selection behind moves up
        {{"a.mp3", "b.mp3", "c.mp3"}, 2, 0, {"c.mp3", "a.mp3", "b.mp3"}, 0},
        {{"a.mp3"}, -1, 0, {"a.mp3"}, 0},  // nothing selected in all sounds: nothing added
    };
    for (const Case& c : cases) {
        Lists l = MakeLists(all, c.playlist, c.allSelection, c.playlistSelection);
        EXPECT_EQ(l.Add(), c.allSelection >= 0);
        EXPECT_EQ(l.playlist, c.after) << c.allSelection << " at " << c.playlistSelection;
        EXPECT_EQ(l.selection[Lists::kPlaylist], c.selectionAfter);
    }
}

// Remove, move up and move down act on the playlist's selection; the top
// row follows a selection that would leave the twelve rows in sight.
TEST(SoundTitleLists, RemoveAndMoveActOnTheSelectedEntry) {
    Titles fifteen;
    for (char c = 'a'; c < 'a' + 15; ++c)
        fifteen.push_back(std::string(1, c) + ".mid");
    struct Case {
        bool (Lists::*act)();
        int selection;
        int top;
        bool acts;
        int selectionAfter;
        int topAfter;
        const char* at;  // what stands at the old selection afterwards
    };
    const Case cases[] = {
        {&Lists::MoveUp, 0, 0, false, 0, 0, "a.mid"},     {&Lists::MoveUp, 3, 3, true, 2, 2, "c.mid"},
        {&Lists::MoveUp, 5, 0, true, 4, 0, "e.mid"},      {&Lists::MoveDown, 14, 3, false, 14, 3, "o.mid"},
        {&Lists::MoveDown, 11, 0, true, 12, 1, "m.mid"},  {&Lists::MoveDown, -1, 0, false, -1, 0, nullptr},
        {&Lists::Remove, 14, 3, true, -1, 2, nullptr},    {&Lists::Remove, 4, 0, true, 4, 0, "f.mid"},
    };
    for (const Case& c : cases) {
        Lists l = MakeLists(fifteen, fifteen, -1, c.selection);
        l.top[Lists::kPlaylist] = c.top;
        EXPECT_EQ((l.*c.act)(), c.acts) << c.selection;
        EXPECT_EQ(l.selection[Lists::kPlaylist], c.selectionAfter) << c.selection;
        EXPECT_EQ(l.top[Lists::kPlaylist], c.topAfter) << c.selection;
        if (c.at) {
            EXPECT_EQ(l.playlist[static_cast<size_t>(c.selection)], c.at);
        }
    }
}

TEST(SoundTitleLists, TransferAllCopiesTheFolderAndClearAllEmptiesThePlaylist) {
    Lists l = MakeLists({"b.wav", "a.mp3"}, {}, -1, -1);
    l.second = {"a.mp3"};
    l.TransferOrClearAll();
    EXPECT_EQ(l.playlist, (Titles{"b.wav", "a.mp3"}));
    l.selection[Lists::kPlaylist] = 1;
    l.TransferOrClearAll();
    EXPECT_TRUE(l.playlist.empty());
    EXPECT_EQ(l.selection[Lists::kPlaylist], -1);
    EXPECT_EQ(l.second, (Titles{"a.mp3"})) << "the second list stays";
}

// A click selects a row up to one past the last, which selects nothing;
// the top row stays within 0 ... titles - 12.
TEST(SoundTitleLists, RowsAndTopRowsStayWithinTheTitles) {
    Lists l = MakeLists(Titles(14, "t.mp3"), {}, -1, -1);
    EXPECT_TRUE(l.SelectRow(Lists::kAllSounds, 13));
    EXPECT_TRUE(l.SelectRow(Lists::kAllSounds, 14));
    EXPECT_EQ(l.selection[Lists::kAllSounds], -1);
    EXPECT_FALSE(l.SelectRow(Lists::kAllSounds, 15));
    EXPECT_FALSE(l.SelectRow(Lists::kPlaylist, 1));
    EXPECT_TRUE(l.ScrollTo(Lists::kAllSounds, 2));
    EXPECT_FALSE(l.ScrollTo(Lists::kAllSounds, 3));
    EXPECT_FALSE(l.ScrollTo(Lists::kAllSounds, -1));
    EXPECT_FALSE(l.ScrollTo(Lists::kPlaylist, 1));
}

// A program folder with the program's "Sound\" (three titles and a file
// that is no music), a folder of the user's with two titles and one
// without music; the dialog runs on a scripted screen, the file browser
// above it, and the boxes go to the windowless runner.
class SoundOptions : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Sound/Start.mp3", "Sound/Derby.mp3", "Sound/halle.wav", "Sound/notes.txt",
                                 "Musik/Rock.mid", "Musik/Pop.mp3", "Leer/readme.txt"})
            Write(name);
        SetProgramFolder(temp_.Path());
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&runner);
        Fresh();
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
        ResetProgramFolder();
    }

    // The settings as each case begins.
    void Fresh() {
        music = MusicSettings{};
        music.titles = {"Derby.mp3", "Start.mp3"};
        music.titles2 = {"halle.wav"};
        options = kDefaultOptions;
    }
    std::vector<std::string> MusicCalls() {
        std::vector<std::string> calls;
        for (const std::string& call : screen.Sound().Calls())
            if (call.starts_with("music "))
                calls.push_back(call);
        return calls;
    }

    void Write(const std::string& relative) {
        fs::create_directories((temp_ / relative).parent_path());
        std::ofstream(temp_ / relative) << "sound";
    }

    void PressAt(std::function<Point()> where, int clicks = 1) {
        screen.AddStep([this, where, clicks] {
            const Point at = where();
            screen.Queue(InputEvent::Down(at, MouseButton::Left, clicks));
            screen.Queue(InputEvent::Up(at));
        });
    }
    // Queues a press at the centre of a part of the dialog.
    void Press(std::function<Rect()> where) {
        PressAt([this, where] { return dlg.ClientToScreen(where().Center()); });
    }
    void PressControl(Control& c) {
        Press([&c] { return c.GetRect(); });
    }
    void Key(unsigned key) { screen.AddStep([this, key] { screen.Queue(InputEvent::KeyDown(key)); }); }
    void Check(std::function<void()> check) { screen.AddStep(std::move(check)); }
    // The browser stands in the middle of the screen: a press on a part of it.
    void PressInBrowser(std::function<Rect(const FileBrowserLayout&)> part, int clicks = 1) {
        PressAt(
            [this, part] {
                const Size size = DialogUnits::ToPixels(CFileBrowserDlg::kSizeInDialogUnits);
                const Rect s = screen.ScreenRect();
                const Point origin{s.left + (s.Width() - size.width) / 2, s.top + (s.Height() - size.height) / 2};
                const Point c = part(LayOutFileBrowser(Rect{0, 0, size.width, size.height})).Center();
                return Point{origin.x + c.x, origin.y + c.y};
            },
            clicks);
    }
    void PressRowInBrowser(int row, int clicks = 1) {
        PressInBrowser([row](const FileBrowserLayout& l) { return l.Row(row); }, clicks);
    }
    // Its row is pressed, then Enter takes it.
    void ChooseInBrowser(int row) {
        PressRowInBrowser(row);
        Key(Key::kReturn);
    }
    // A folder is chosen from the program folder, where the walk goes first
    // by a double click on "..": its row pressed, then the OK picture.
    void ChooseFolderFromTheProgramFolder(int row) {
        PressRowInBrowser(0);
        PressRowInBrowser(0, 2);
        PressRowInBrowser(row);
        PressInBrowser([](const FileBrowserLayout& l) { return l.ok; });
    }
    void Type(const std::string& text) {
        screen.AddStep([this, text] {
            for (char c : text)
                screen.Queue(InputEvent::Char(static_cast<unsigned char>(c)));
        });
    }

    TempFolder temp_;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    WindowModalRunner runner{screen, windowless};
    CSoundOptionsDlg dlg;
    MusicSettings music;
    uint32_t options = kDefaultOptions;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

TEST_F(SoundOptions, ShowsTheFoldersMusicAndKeepsBothListsAtStart) {
    Check([&] {
        EXPECT_EQ(dlg.Titles().all, (Titles{"Derby.mp3", "halle.wav", "Start.mp3"}));
        EXPECT_EQ(dlg.Titles().playlist, music.titles);
        EXPECT_EQ(dlg.Titles().second, music.titles2);
        EXPECT_FALSE(dlg.StartTitleLine().IsEnabled());
        EXPECT_FALSE(dlg.FolderLine().IsEnabled());
        EXPECT_FALSE(dlg.FolderSearch().IsEnabled()) << "the standard folder needs no search";
    });
    Key(Key::kEscape);
    EXPECT_FALSE(dlg.Open(music, options));
}

// Every control changed, then the dialog ends: OK and Enter give it all
// back, the effects' bit of the option word among it; the cancel picture
// and Escape nothing.
TEST_F(SoundOptions, EnterAndOkWriteEverythingBackCancelNothing) {
    struct Case {
        const char* ending;
        bool ok;
    };
    for (const Case c : {Case{"enter", true}, Case{"ok", true}, Case{"cancel", false}, Case{"escape", false}}) {
        Fresh();
        const MusicSettings before = music;
        PressControl(dlg.MusicCheck());
        PressControl(dlg.EffectsCheck());
        PressControl(dlg.StandardFolderCheck());  // the folder is empty: the lists stay
        Press([&] { return dlg.PaintedLayout().random; });
        Press([&] { return dlg.PaintedLayout().Row(SoundTitleLists::kPlaylist, 1); });
        Press([&] { return dlg.PaintedLayout().moveUp; });
        const std::string ending = c.ending;
        if (ending == "enter")
            Key(Key::kReturn);
        else if (ending == "escape")
            Key(Key::kEscape);
        else
            Press([&, ending] { return ending == "ok" ? dlg.PaintedLayout().ok : dlg.PaintedLayout().cancel; });
        EXPECT_EQ(dlg.Open(music, options), c.ok) << c.ending;
        if (c.ok) {
            EXPECT_FALSE(music.on);
            EXPECT_FALSE(music.random);
            EXPECT_FALSE(music.defaultFolder);
            EXPECT_EQ(music.titles, (Titles{"Start.mp3", "Derby.mp3"}));
            EXPECT_EQ(music.titles2, before.titles2);
            EXPECT_EQ(options, kDefaultOptions & ~kOptSoundEffects) << c.ending;
        } else {
            EXPECT_EQ(music.on, before.on);
            EXPECT_EQ(music.random, before.random);
            EXPECT_EQ(music.defaultFolder, before.defaultFolder);
            EXPECT_EQ(music.titles, before.titles);
            EXPECT_EQ(options, kDefaultOptions) << c.ending;
        }
    }
}

// The folder's search begins in the shown folder and walks up to the
// program folder's sub-folders; another folder empties both lists, the
// same one keeps them. A folder without
// music leaves both panes empty, and the music then plays nothing and
// asks nothing.
TEST_F(SoundOptions, ANewFolderEmptiesBothListsAndOneWithoutMusicGivesSilence) {
    struct Case {
        int row;  // of Leer, Musik, Sound
        Titles all;
        bool emptied;
    };
    const Case cases[] = {
        {1, {"Pop.mp3", "Rock.mid"}, true},
        {2, {"Derby.mp3", "halle.wav", "Start.mp3"}, false},
        {0, {}, true},
    };
    for (const Case& c : cases) {
        Fresh();
        music.defaultFolder = false;
        music.folder = "Sound\\";
        Check([&] { EXPECT_TRUE(dlg.FolderSearch().IsEnabled()); });
        PressControl(dlg.FolderSearch());
        ChooseFolderFromTheProgramFolder(c.row + 1);  // below ".."
        Check([&] {
            EXPECT_EQ(dlg.Titles().all, c.all) << c.row;
            EXPECT_EQ(dlg.Titles().playlist.empty(), c.emptied) << c.row;
            EXPECT_EQ(dlg.Titles().second.empty(), c.emptied) << c.row;
        });
        Press([&] { return dlg.PaintedLayout().ok; });
        ASSERT_TRUE(dlg.Open(music, options));
        if (c.row == 0) {
            EXPECT_EQ(music.folder, "Leer\\");
            GameMusic player(music, dlg);
            player.Play(GameMusic::kFolderList, false, true);
            player.Play(GameMusic::kChosenList, false, true);
            EXPECT_TRUE(MusicCalls().empty());
        }
    }
    EXPECT_TRUE(windowless.Records().empty()) << "no box";
}

// The start title's search offers the music of its type in the shown
// folder, below ".."; Enter while the search button has the focus presses it again,
// and the OK picture keeps the chosen title.
TEST_F(SoundOptions, TheStartTitleIsChosenAmongTheFoldersTitlesOfItsType) {
    music.defaultFolder = false;
    music.folder = "Musik\\";
    PressControl(dlg.StartTitleSearch());
    ChooseInBrowser(1);
    Check([&] { EXPECT_EQ(dlg.StartTitleLine().GetText(), "Musik\\Pop.mp3"); });
    Key(Key::kReturn);
    Key(Key::kEscape);  // the browser opened again, and closed
    Check([&] { EXPECT_TRUE(dlg.IsVisible()); });
    Press([&] { return dlg.PaintedLayout().ok; });
    ASSERT_TRUE(dlg.Open(music, options));
    EXPECT_EQ(music.startTitle, "Musik\\Pop.mp3");
    EXPECT_EQ(music.titles, (Titles{"Derby.mp3", "Start.mp3"})) << "the folder stayed: so did the lists";
}

// A folder beside the program folder, gone again at the end of the test.
class OutsideFolder {
public:
    explicit OutsideFolder(const TempFolder& temp) : path_(temp.Path().string() + "-outside") {
        fs::create_directories(path_);
    }
    ~OutsideFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The searches walk out of the program folder: a folder typed from the root
// is entered and the OK picture takes it, a start title there is chosen by
// its row. Both are kept from the root, the options file keeps them, and the
// music plays from there.
TEST_F(SoundOptions, AFolderAndAStartTitleOutsideTheProgramFolderAreTaken) {
    const OutsideFolder outside(temp_);
    std::ofstream(outside.Path() / "Live.mp3") << "sound";
    std::ofstream(outside.Path() / "Jazz.wav") << "sound";
    music.defaultFolder = false;
    music.folder = "Sound\\";
    PressControl(dlg.FolderSearch());
    Type(outside.Path().string());
    Key(Key::kReturn);  // enters it
    PressInBrowser([](const FileBrowserLayout& l) { return l.ok; });
    Check([&] { EXPECT_EQ(dlg.Titles().all, (Titles{"Jazz.wav", "Live.mp3"})); });
    PressControl(dlg.StartTitleSearch());
    ChooseInBrowser(1);  // below ".."
    Press([&] { return dlg.PaintedLayout().ok; });
    ASSERT_TRUE(dlg.Open(music, options));

    const std::string stored = ToStoredPath(outside.Path(), true);
    ASSERT_TRUE(stored.starts_with("\\"));
    EXPECT_EQ(music.folder, stored);
    EXPECT_EQ(music.startTitle, stored + "Live.mp3");
    StateBlock block;
    block.music = music;
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, block));
    StateBlock read;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, read));
    EXPECT_EQ(read.music.folder, music.folder);
    EXPECT_EQ(read.music.startTitle, music.startTitle);
    GameMusic player(music, dlg);
    player.Play(GameMusic::kFolderList, true, false);
    EXPECT_EQ(MusicCalls(), (Titles{"music " + (outside.Path() / "Live.mp3").string()}));
    EXPECT_TRUE(windowless.Records().empty()) << "no box";
}

// The options file keeps a path of 255 characters at most: the folder's
// search takes one that long, a longer one it refuses with a word, and the
// folder stays.
TEST_F(SoundOptions, AFolderTooLongForTheOptionsFileIsRefused) {
    const OutsideFolder outside(temp_);
    const std::string prefix = ToStoredPath(outside.Path(), true);
    struct Case {
        size_t length;  // of the stored folder, its backslash included
        bool taken;
    };
    for (const Case c : {Case{kLongestStoredString, true}, Case{kLongestStoredString + 1, false}}) {
        SCOPED_TRACE(c.length);
        Fresh();
        windowless.ClearRecords();
        music.defaultFolder = false;
        music.folder = "Sound\\";
        // Folders of at most 100 characters, entered one by one.
        std::vector<std::string> names;
        for (size_t left = c.length - prefix.size(); left > 0;) {
            const size_t n = std::min<size_t>(left, 100);
            names.push_back(std::string(n - 1, static_cast<char>('a' + names.size())));
            left -= n;
        }
        fs::path deep = outside.Path();
        for (const std::string& name : names)
            deep /= name;
        fs::create_directories(deep);
        std::ofstream(deep / "Deep.mp3") << "sound";
        PressControl(dlg.FolderSearch());
        Type(outside.Path().string());
        Key(Key::kReturn);
        for (const std::string& name : names) {
            Type(name);
            Key(Key::kReturn);
        }
        PressInBrowser([](const FileBrowserLayout& l) { return l.ok; });
        Press([&] { return dlg.PaintedLayout().ok; });
        ASSERT_TRUE(dlg.Open(music, options));
        EXPECT_EQ(music.folder, c.taken ? ToStoredPath(deep, true) : "Sound\\");
        EXPECT_EQ(music.folder.size(), c.taken ? c.length : 6u);
        EXPECT_EQ(windowless.Records().size(), c.taken ? 0u : 1u);
        StateBlock block;
        block.music = music;
        EXPECT_TRUE(WriteConfigFile(kConfigFileName, block)) << "the options file keeps what was taken";
        fs::remove_all(outside.Path() / names.front());
    }
}

// Switching to the standard folder empties the lists only when a
// different folder of the user's was set.
TEST_F(SoundOptions, TheStandardFolderEmptiesTheListsOnlyForAnotherFolder) {
    struct Case {
        const char* folder;
        bool emptied;
    };
    for (const Case c : {Case{"", false}, Case{"sound\\", false}, Case{"Musik\\", true}}) {
        Fresh();
        music.defaultFolder = false;
        music.folder = c.folder;
        PressControl(dlg.StandardFolderCheck());
        Check([&] {
            EXPECT_EQ(dlg.Titles().playlist.empty(), c.emptied) << c.folder;
            EXPECT_EQ(dlg.Titles().all.size(), 3u);
            EXPECT_FALSE(dlg.FolderSearch().IsEnabled());
        });
        Key(Key::kEscape);
        dlg.Open(music, options);
    }
}

// Add, the wheel and a double click in the playlist after add, "transfer
// all" on the emptied list, and the search text scrolling all sounds.
TEST_F(SoundOptions, ThePanesTakeClicksDoubleClicksAndTheWheel) {
    for (int i = 0; i < 20; ++i)
        Write("Sound/t" + std::to_string(10 + i) + ".mp3");
    Check([&] { EXPECT_EQ(dlg.Titles().Count(SoundTitleLists::kAllSounds), 23); });
    Press([&] { return dlg.PaintedLayout().transferAll; });  // clear all
    Press([&] { return dlg.PaintedLayout().transferAll; });  // transfer all
    Check([&] { EXPECT_EQ(dlg.Titles().playlist, dlg.Titles().all); });
    screen.AddStep([&] {
        const Point at = dlg.ClientToScreen(dlg.PaintedLayout().insides[SoundTitleLists::kAllSounds].Center());
        screen.Queue(InputEvent::Wheel(at, -3 * kWheelDelta));
    });
    Check([&] { EXPECT_EQ(dlg.Titles().top[SoundTitleLists::kAllSounds], 3); });
    Press([&] { return dlg.PaintedLayout().Row(SoundTitleLists::kAllSounds, 0); });
    Press([&] { return dlg.PaintedLayout().Row(SoundTitleLists::kPlaylist, 1); });
    Press([&] { return dlg.PaintedLayout().add; });
    Check([&] {
        EXPECT_EQ(dlg.Titles().playlist.size(), 23u) << "the title stands once";
        EXPECT_EQ(dlg.Titles().playlist[1], dlg.Titles().all[3]);
    });
    PressAt([&] { return dlg.ClientToScreen(dlg.PaintedLayout().Row(SoundTitleLists::kPlaylist, 1).Center()); }, 2);
    Check([&] { EXPECT_EQ(dlg.Titles().playlist[0], dlg.Titles().all[3]) << "after add a double click moves up"; });
    PressControl(dlg.SearchText());
    for (char ch : std::string("t2"))
        screen.AddStep([this, ch] { screen.Queue(InputEvent::Char(static_cast<unsigned char>(ch))); });
    // The folder's order of names with the same first character is the
    // search's; the pane scrolls as far as it goes.
    Check([&] {
        const Titles& all = dlg.Titles().all;
        const auto first = std::find_if(all.begin(), all.end(), [](const std::string& t) { return t.starts_with("t2"); });
        EXPECT_EQ(dlg.Titles().top[SoundTitleLists::kAllSounds], std::min<int>(first - all.begin(), 11));
    });
    Key(Key::kEscape);
    EXPECT_FALSE(dlg.Open(music, options));
}

// Each change paints again only the panes it changed, the bottom button
// when the playlist's emptiness turns its label, and the controls when
// they took the input; "random" is inverted alone. The picture is then
// what a whole paint shows.
TEST_F(SoundOptions, AChangePaintsOnlyThePanesItChanges) {
    for (int i = 0; i < 20; ++i)
        Write("Musik/t" + std::to_string(10 + i) + ".mp3");
    music.defaultFolder = false;
    music.folder = "Musik\\";
    music.titles = {"Pop.mp3"};
    constexpr auto kAll = SoundTitleLists::kAllSounds;
    constexpr auto kOwn = SoundTitleLists::kPlaylist;
    const SoundOptionsLayout& l = dlg.PaintedLayout();
    const SoundTitleLists& t = dlg.Titles();
    const auto click = [this](const Rect& r) {
        dlg.OnLButtonDown(0, r.Center());
        dlg.OnLButtonUp(0, r.Center());
    };
    const auto doubleClick = [this](const Rect& r) {
        dlg.OnLButtonDown(0, r.Center());
        dlg.OnLButtonDblClk(0, r.Center());
    };
    const auto randomShown = [&] { return dlg.Surface().GetPixel(l.random.left + 2, l.random.top + 2); };
    Colour randomBefore = 0;
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<bool()> happened;
    } cases[] = {
        {"a row of all sounds", [&] { click(l.Row(kAll, 2)); }, [&] { return t.selection[kAll] == 2; }},
        {"add", [&] { click(l.add); }, [&] { return t.playlist.size() == 2; }},
        {"a row of the playlist", [&] { click(l.Row(kOwn, 1)); }, [&] { return t.selection[kOwn] == 1; }},
        {"move up", [&] { click(l.moveUp); }, [&] { return t.selection[kOwn] == 0; }},
        {"move down", [&] { click(l.moveDown); }, [&] { return t.selection[kOwn] == 1; }},
        {"remove", [&] { click(l.remove); }, [&] { return t.playlist.size() == 1; }},
        {"down arrow", [&] { click(l.down[kAll]); }, [&] { return t.top[kAll] == 1; }},
        {"track", [&] { dlg.OnLButtonDown(0, {l.tracks[kAll].Center().x, l.tracks[kAll].bottom - 1}); },
         [&] { return t.top[kAll] == t.LastTop(kAll); }},
        {"wheel", [&] { dlg.OnMouseWheel(0, 2 * kWheelDelta, dlg.ClientToScreen(l.insides[kAll].Center())); },
         [&] { return t.top[kAll] == t.LastTop(kAll) - 2; }},
        {"random on",
         [&] {
             randomBefore = randomShown();
             click(l.random);
         },
         [&] { return randomShown() != randomBefore; }},
        {"random off", [&] { click(l.random); }, [&] { return randomShown() == randomBefore; }},
        {"clear all", [&] { click(l.transferAll); }, [&] { return t.playlist.empty(); }},
        {"add to the empty playlist", [&] { click(l.add); }, [&] { return t.playlist.size() == 1; }},
        {"a double click on all sounds", [&] { doubleClick(l.Row(kAll, 0)); },
         [&] { return t.playlist.size() == 2; }},
        {"a double click on the playlist after add", [&] { doubleClick(l.Row(kOwn, 1)); },
         [&] { return t.selection[kOwn] == 0; }},
        {"remove twice", [&] {
             click(l.remove);
             click(l.Row(kOwn, 0));
             click(l.remove);
         },
         [&] { return t.playlist.empty(); }},
        {"transfer all", [&] { click(l.transferAll); }, [&] { return t.playlist.size() == t.all.size(); }},
        {"the search text", [&] {
             click(dlg.SearchText().GetRect());
             dlg.OnChar('t', 1, 0);
             dlg.OnChar('1', 1, 0);
         },
         [&] { return t.top[kAll] == 2; }},
        {"the standard folder", [&] { click(dlg.StandardFolderCheck().GetRect()); },
         [&] { return t.playlist.empty() && t.all.size() == 3; }},
    };
    Check([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.act();
            EXPECT_TRUE(c.happened());
            EXPECT_FALSE(dlg.IsInvalid()) << "the dialog is not painted whole";
            EXPECT_TRUE(ShowsAsAWholePaint(dlg));
        }
    });
    Key(Key::kEscape);
    EXPECT_FALSE(dlg.Open(music, options));
}

// The start screen's "sound options" keep the settings in the options
// file when they end with OK; the game menu's never write it. The program
// folder has no music: the panes are empty and nothing plays or asks.
class SoundOptionsInTheGame : public ::testing::Test, protected HeadlessGame {
protected:
    static constexpr Rect kClient{0, 0, 1280, 800};
    static constexpr int kStartScreenSoundOptions = 4;
    static constexpr int kGameMenuSoundOptions = 2;

    static void Paint(CGameView& view) {
        DeviceContext dc(&view.Surface());
        view.OnPaint(dc);
    }
    bool StoredRandomOrder() {
        StateBlock stored;
        EXPECT_TRUE(ReadConfigFile(kConfigFileName, stored));
        return stored.music.random;
    }
};

TEST_F(SoundOptionsInTheGame, TheStartScreenWritesTheOptionsFileAfterOkTheGameMenuNever) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(CGameView::kWorldFileName);
    ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
    CGameView view;
    view.MoveWindow(kClient);
    Paint(view);
    ASSERT_TRUE(StoredRandomOrder());
    view.State().music.random = false;
    const Point soundOptions = view.Controls()[kStartScreenSoundOptions].Center();
    runner.Script(ModalAnswer::Cancel());
    view.OnLButtonDown(0, soundOptions);
    ASSERT_EQ(runner.Records().back().kind, "sound options");
    EXPECT_TRUE(StoredRandomOrder());
    runner.ClearRecords();
    view.OnLButtonDown(0, soundOptions);
    EXPECT_FALSE(StoredRandomOrder());
    ASSERT_EQ(runner.Records().size(), 1u) << "no sound error";
    EXPECT_TRUE(runner.Records()[0].choiceLabels.empty()) << "an empty playlist";
    for (const std::string& call : system.Sound().Calls())
        EXPECT_FALSE(call.starts_with("music ")) << call;

    view.State().music.random = true;
    ASSERT_TRUE(view.AssignManagerTeams(PackWorldRef(0, 0, 0, 0), 0));
    view.BeginNewGame();
    Paint(view);
    view.OnLButtonDown(0, view.SurfaceLayout().navRects[kScreenGameMenu - 1].Center());
    ASSERT_EQ(view.ScreenId(), kScreenGameMenu);
    Paint(view);
    runner.ClearRecords();
    view.OnLButtonDown(0, g_screenButtonRects[kGameMenuSoundOptions].Center());
    ASSERT_FALSE(runner.Records().empty());
    EXPECT_EQ(runner.Records().back().kind, "sound options");
    EXPECT_FALSE(StoredRandomOrder());
}

}  // namespace sound_options_test

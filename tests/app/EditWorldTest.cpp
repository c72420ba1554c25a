/*
 * Drives the start screen's edit-game-data control headlessly against a world file written from
 * the sample world, and checks what each click leaves behind: the message boxes and editor runs
 * the modal runner recorded, and the file's bytes on disk. SetUp writes Welt.kwl, keeps its bytes
 * as original, shows the main frame and moves time past the start picture before clearing the
 * records, so each test sees only the records of its own click. Cases that cannot set up their
 * block return false and are skipped, and TearDown gives the owner all permissions on the folder
 * again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "platform/BinaryFile.h"
#include "tests/app/HeadlessGame.h"
#include "tests/screens/editor/WorldEditorOnScreen.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/World.h"

namespace edit_world_test {

namespace fs = std::filesystem;

// Index of the edit-game-data control in the start view's Controls(); ClickEditGameData presses
// the centre of that rectangle.
constexpr int kEditGameData = 2;
// Box texts are compared whole, so these must match the app's wording exactly, spacing included.
constexpr const char* kNotLoaded = "The file 'Welt.kwl'couldn't be loaded. No game possible.";
constexpr const char* kNotSaved = "The file 'Welt.kwl' couldn't be saved. No game possible.";

// The start screen of a program folder of the test's own, over the sample world's file.
class EditWorld : public ::testing::Test, protected HeadlessGame {
protected:
    void SetUp() override {
        std::unique_ptr<CWorld> world = MakeSampleWorld();
        // The bare name is opened through DiskFile, and the tests rely on it naming the same file
        // as folder / Welt.kwl, which Bytes reads.
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite("Welt.kwl");
        ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
        original = Bytes();
        frame.Show();
        system.AdvanceTime(6 * CStartPictureDlg::kTickMs);
        system.Refresh();
        runner.ClearRecords();
    }
    void TearDown() override { fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add); }

    // Reads the file as it stands now; a missing or unreadable file gives an empty vector, because
    // the stream then yields nothing.
    std::vector<char> Bytes() const {
        std::ifstream in(folder / "Welt.kwl", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void ClickEditGameData() {
        const Rect r = frame.View().Controls()[kEditGameData];
        // Only a press is delivered, and the checks right after it rely on any dialog it opens
        // having run and returned before Deliver does.
        system.Deliver(InputEvent::Down(r.Center()));
    }
    // Keeps the runner's records of one kind in recorded order, so message boxes can be counted
    // apart from editor runs.
    std::vector<ModalRecord> Records(const std::string& kind) const {
        std::vector<ModalRecord> records;
        for (const ModalRecord& r : runner.Records())
            if (r.kind == kind)
                records.push_back(r);
        return records;
    }

    CMainFrame frame;
    std::vector<char> original;
};

// A world file that cannot be read is told and opens no editor, so nothing
// writes over it.
TEST_F(EditWorld, AnUnreadableWorldIsToldAndOpensNoEditor) {
    // The eleven characters written here are the same ones compared below, so an unchanged file
    // shows the failed load wrote nothing.
    std::ofstream(folder / "Welt.kwl", std::ios::binary | std::ios::trunc) << "not a world";
    ClickEditGameData();
    const std::vector<ModalRecord> boxes = Records("message");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "world could not be loaded");
    EXPECT_EQ(boxes[0].text, kNotLoaded);
    EXPECT_EQ(boxes[0].flags, 0x128u);
    EXPECT_EQ(boxes[0].extra, 1);
    EXPECT_TRUE(Records("edit world").empty());
    EXPECT_EQ(Bytes(), (std::vector<char>{'n', 'o', 't', ' ', 'a', ' ', 'w', 'o', 'r', 'l', 'd'}));
    // Nothing of the unreadable file reached the world the view holds.
    EXPECT_TRUE(frame.View().World().continents.empty());
}

// A world file that stands there but does not open is told the same way
// and opens no editor: its OK would rename an empty world over the file.
TEST_F(EditWorld, AWorldThatDoesNotOpenIsToldAndOpensNoEditor) {
    struct Case {
        const char* name;
        std::function<bool()> block;  // false when the block cannot be set up here
    };
    const fs::path world = folder / "Welt.kwl";
    // Each case leaves something at the world's path that cannot be read as a world: a directory,
    // a dangling symlink, a file one byte over the longest allowed size, and a file with every
    // permission removed.
    const Case cases[] = {
        {"a folder", [&] { return fs::remove(world) && fs::create_directory(world); }},
        {"a link to nothing", [&] {
             fs::remove(world);
             fs::create_symlink(folder / "gone.kwl", world);
             return true;
         }},
        {"longer than any world", [&] {
             // resize_file pads the four-byte file with zero bytes up to kLongestFile + 1, the
             // smallest size over the limit.
             fs::resize_file(world, CWorld::kLongestFile + 1);
             return true;
         }},
        {"a file the player may not read", [&] {
             fs::permissions(world, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,
                             fs::perm_options::remove);
             // Whoever may read anyway (the superuser) cannot be stopped so.
             return ::access(world.c_str(), R_OK) != 0;
         }},
    };
    // Each pass removes whatever the last case left, a directory included, and writes a fresh
    // four-byte file; the error_code keeps a failed removal from throwing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove_all(world, ec);
        std::ofstream(world, std::ios::binary) << "kept";
        runner.ClearRecords();
        if (!c.block())
            continue;
        // symlink_status does not follow the link, so a link or directory compares by type alone
        // and only a regular file adds its size; equal pairs before and after show the click
        // neither replaced nor rewrote what stands there.
        const auto standing = [&] {
            const fs::file_type type = fs::symlink_status(world).type();
            return std::pair(type, type == fs::file_type::regular ? fs::file_size(world) : 0);
        };
        const auto before = standing();
        ClickEditGameData();
        const std::vector<ModalRecord> boxes = Records("message");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "world could not be loaded");
        EXPECT_EQ(boxes[0].text, kNotLoaded);
        EXPECT_TRUE(Records("edit world").empty());
        EXPECT_EQ(standing(), before) << "an empty world was written in its place";
    }
}

// The editor's dialogs live in the main window: it stays shown, as large
// as it was, while they run.
TEST_F(EditWorld, TheMainWindowStaysShownUnderTheEditor) {
    // Looks at the main window at the moment the editor dialog starts, then lets the headless
    // runner run the dialog as usual.
    struct Watch : HeadlessModalRunner {
        const Window* main = nullptr;
        std::vector<std::pair<bool, Rect>> underEditor;  // shown, where
        bool Run(ModalDialog& dialog) override {
            if (dialog.Describe().kind == "edit world")
                underEditor.emplace_back(main->IsVisible(), main->WindowRect());
            return HeadlessModalRunner::Run(dialog);
        }
    } watch;
    watch.main = &frame.View();
    const Rect before = frame.View().WindowRect();
    // SetModalRunner returns the runner it replaced, which is put back straight after the click so
    // later dialogs reach the fixture's runner again.
    ModalRunner* previous = SetModalRunner(&watch);
    ClickEditGameData();
    SetModalRunner(previous);
    ASSERT_EQ(watch.underEditor.size(), 1u);
    EXPECT_TRUE(watch.underEditor[0].first);
    EXPECT_EQ(watch.underEditor[0].second, before);
    EXPECT_TRUE(frame.View().IsVisible());
}

// OK writes the world back whole: it reads again and writes the same bytes.
TEST_F(EditWorld, OkWritesAWorldThatReadsAgainToTheSameBytes) {
    // A world with its start year set to 1999 replaces SetUp's file, and original is taken again
    // from this new file.
    fs::remove(folder / "Welt.kwl");
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    world->startYear = 1999;
    {
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite("Welt.kwl");
        ASSERT_TRUE(file && world->Write(*file, 0) && file->Commit());
    }
    original = Bytes();
    ClickEditGameData();
    ASSERT_EQ(Records("edit world").size(), 1u);
    EXPECT_TRUE(Records("message").empty());
    const std::vector<char> written = Bytes();
    EXPECT_EQ(written, original) << "nothing was changed, so nothing differs";
    CWorld again;
    // The file is read back capped at kLongestFile and must be consumed to its end; the world read
    // is then written to memory, and equal bytes show that reading and writing lose nothing.
    std::unique_ptr<DiskFile> file = DiskFile::OpenRead("Welt.kwl", CWorld::kLongestFile);
    ASSERT_TRUE(file && again.Read(*file, 0) && file->AtEnd());
    MemoryFile rewritten;
    ASSERT_TRUE(again.Write(rewritten, 0));
    EXPECT_EQ(std::vector<char>(rewritten.Bytes().begin(), rewritten.Bytes().end()), written);
    EXPECT_EQ(again.startYear, 1999);
}

// A world that cannot be written back is told, and the old file stays.
TEST_F(EditWorld, AWorldThatCannotBeWrittenIsToldAndTheOldFileKept) {
    struct Case {
        const char* name;
        std::function<bool()> block;  // false when the block cannot be set up here
    };
    const Case cases[] = {
        {"read-only folder",
         [this] {
             // Without write permission on the folder no file can be created or renamed in it; the
             // second case puts a directory where the file written beside the world goes.
             fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             // Whoever may write anyway (the superuser) cannot be stopped so.
             return ::access(folder.Path().c_str(), W_OK) != 0;
         }},
        {"a folder in the way of the file written beside",
         [this] { return fs::create_directory(folder / "Welt.kwl.part"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner.ClearRecords();
        if (!c.block())
            continue;
        ClickEditGameData();
        const std::vector<ModalRecord> boxes = Records("message");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "world could not be saved");
        EXPECT_EQ(boxes[0].text, kNotSaved);
        EXPECT_EQ(boxes[0].flags, 0x128u);
        // Permissions come back before Bytes reads, so the old file can be compared even after the
        // read-only case.
        fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(Bytes(), original);
    }
}

// Cancel leaves the file as it was, whatever was changed in the editor.
TEST_F(EditWorld, CancelLeavesTheFileByteIdentical) {
    // Shows the editor dialog on the fake screen; each step added with AddStep works on the dialog
    // shown, and press takes where by value because its step runs after press has returned.
    WorldEditorOnScreen onScreen(system, runner);
    SetModalRunner(&onScreen);
    size_t continents = 0;
    const auto press = [&](std::function<Rect(CEditWorldDlg&)> where) {
        system.AddStep([&, where] {
            CEditWorldDlg& dlg = *onScreen.Shown();
            const Point at = dlg.ClientToScreen(where(dlg).Center());
            system.Queue(InputEvent::Down(at));
            system.Queue(InputEvent::Up(at));
        });
    };
    // The steps select the first continent, delete it, count the continents the view's world then
    // holds, and press Cancel.
    press([](CEditWorldDlg& dlg) { return dlg.ContinentList().RowRect(0); });
    press([](CEditWorldDlg& dlg) { return dlg.ControlById(CEditWorldDlg::kDeleteContinent)->GetRect(); });
    system.AddStep([&] { continents = frame.View().World().continents.size(); });
    press([](CEditWorldDlg& dlg) { return dlg.ControlById(CEditWorldDlg::kCancel)->GetRect(); });
    ClickEditGameData();
    // The fixture's runner is put back before onScreen is destroyed at the end of the test.
    SetModalRunner(&runner);
    // The count was taken while the editor was open, so one continent there shows the delete took
    // effect before Cancel, and the unchanged bytes show Cancel wrote nothing.
    EXPECT_EQ(continents, 1u) << "the editor deleted a continent of two";
    EXPECT_EQ(Bytes(), original);
}

}  // namespace edit_world_test

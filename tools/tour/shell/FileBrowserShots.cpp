/*
 * Lays save games named after clubs into the program folder, then pictures the file browser
 * saving, loading, searching for a crest and walking for a missing world. Every dialog shares one
 * runner, installed first, and the laid files are removed after the last picture.
 */
#include "tools/tour/shell/FileBrowserShots.h"

#include <filesystem>
#include <fstream>

#include "app/GameView.h"
#include "app/WorldFileBoxes.h"
#include "platform/DeviceContext.h"
#include "platform/Path.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/FileBrowserDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace fs = std::filesystem;

namespace {

// More than the ten rows, so the list shows its thumb.
constexpr int kSaveGames = 14;
constexpr int kSelectedFileRow = 2;

std::vector<fs::path> LaySaveGames(const CWorld& world) {
    std::vector<fs::path> files;
    VisitClubs(world, [&](CNation&, CLeague&, CTeam& club) {
        // The club walk cannot be stopped, so clubs past the fourteenth are skipped by returning
        // early.
        if (files.size() >= kSaveGames)
            return;
        // Two clubs with one name write one file and list it twice; the second remove then fails
        // and its error is ignored.
        const fs::path file = ResolvePath("Save\\" + club.name + ".ksv");
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        std::ofstream(file, std::ios::binary) << club.name;
        files.push_back(file);
    });
    return files;
}

// The dialog runs on the window system until its first paint, then Escape
// ends it. It keeps its list and layout, so a click on a row through its
// handler and a paint show what the user sees after that click.
Bitmap Show(HeadlessGameWindow& game, CFileBrowserDlg& dlg, FileBrowserMode mode, const char* extension,
            const char* folder, int row) {
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(mode, extension, folder);
    // A row of −1 means no click, so the save and world pictures show no row chosen.
    if (row >= 0)
        dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(row).Center());
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowFileBrowser(HeadlessGameWindow& game) {
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    const std::vector<fs::path> saves = LaySaveGames(game.View().World());
    std::vector<DialogPicture> pictures;

    CFileBrowserDlg save;
    save.title = "save game";
    // The name field starts empty when there is no user club.
    save.chosenName = game.View().UserTeam() ? game.View().UserTeam()->name : "";
    pictures.push_back({"save game", "file-browser-save",
                        Show(game, save, FileBrowserMode::Save, "ksv", "Save\\", -1)});
    CFileBrowserDlg load;
    load.title = "load game";
    pictures.push_back({"load game", "file-browser-load",
                        Show(game, load, FileBrowserMode::Load, "ksv", "Save\\", kSelectedFileRow)});
    CFileBrowserDlg crest;
    crest.title = "search for an icon";
    pictures.push_back({"search for an icon", "file-browser-crest",
                        Show(game, crest, FileBrowserMode::Load, "bmp", "Wappen\\", kSelectedFileRow)});
    CFileBrowserDlg world;
    world.title = kMissingWorldTitle;
    world.walksFolders = true;
    pictures.push_back({"world file", "file-browser-world",
                        Show(game, world, FileBrowserMode::Load, kWorldExtension, "", -1)});

    // Removed only after the last picture, since the load browser lists them; failures are
    // ignored.
    for (const fs::path& file : saves) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    SetModalRunner(previous);
    return pictures;
}

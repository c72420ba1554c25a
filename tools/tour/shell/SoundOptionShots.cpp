/*
 * Pictures the sound options dialog twice on a copy of the window's music settings: once with rows
 * of both panes clicked, once with the playlist cleared by transfer all. ShowSoundOptions links
 * the shipped Sound folder into the program folder when none is there, and removes only a link it
 * made.
 */
#include "tools/tour/shell/SoundOptionShots.h"

#include "app/GameMusic.h"
#include "app/GameView.h"
#include "app/SoundOptionsDlg.h"
#include "platform/Path.h"
#include "platform/WindowModalRunner.h"
#include "tools/headless-game/HeadlessGameWindow.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSoundFolder = "Sound";

Bitmap SoundOptionsPicture(HeadlessGameWindow& game, bool cleared) {
    MusicSettings music = game.View().State().music;
    uint32_t options = game.View().State().options;
    music.defaultFolder = true;
    music.titles = ScanMusicFolder(kDefaultMusicFolder);
    // With an empty folder the second list keeps the titles copied from the window's settings.
    if (!music.titles.empty())
        music.titles2 = {music.titles.back()};
    music.random = true;
    CSoundOptionsDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(music, options);
    const SoundOptionsLayout& l = dlg.PaintedLayout();
    if (cleared) {
        dlg.OnLButtonDown(0, l.transferAll.Center());
    } else {
        // A playlist row and then a row of all sounds, so each pane shows a selected row.
        dlg.OnLButtonDown(0, l.Row(SoundTitleLists::kPlaylist, 1).Center());
        dlg.OnLButtonDown(0, l.Row(SoundTitleLists::kAllSounds, 0).Center());
    }
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowSoundOptions(HeadlessGameWindow& game, const fs::path& shipped) {
    const fs::path lent = ProgramFolder() / kSoundFolder;
    std::error_code failed;
    // Lends only when the program folder has no Sound entry and the shipped one is a folder; an
    // existing entry is never touched.
    const bool lend = !fs::exists(lent, failed) && fs::is_directory(shipped / kSoundFolder, failed);
    if (lend)
        fs::create_directory_symlink(fs::absolute(shipped / kSoundFolder), lent, failed);
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"sound options", "sound-options", SoundOptionsPicture(game, false)});
    pictures.push_back({"sound options: the playlist cleared", "sound-options-cleared", SoundOptionsPicture(game, true)});
    SetModalRunner(previous);
    // Removing the symlink leaves the shipped folder it points to in place.
    if (lend)
        fs::remove(lent, failed);
    return pictures;
}

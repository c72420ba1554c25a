// The start screen's "edit game data": the world file read, edited and written back.
#include "app/GameView.h"
#include "app/WorldFileBoxes.h"
#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "world/World.h"

// A file that is missing gives the editor an empty world, as the program
// always has. The window stays as it is: the editor's dialogs live in it.
// A file the editor could not replace is told, whether it could not be
// made or not be written, and the old one stays whole.
void CGameView::EditWorld() {
    dayWork_.Clear();
    world_->Clear();
    // No editor: its OK would write an empty world over the file it could
    // not read, or one that stands there but does not open (a folder, a file
    // the player may not read, one longer than any world).
    std::unique_ptr<DiskFile> read = DiskFile::OpenRead(WorldFilePath(), CWorld::kLongestFile);
    if (read ? !world_->Read(*read, 0) : EntryStands(WorldFilePath())) {
        TellWorldNotLoadedForEditing(worldFileName_);
        world_->Clear();
        Invalidate();
        return;
    }
    read.reset();
    if (world_->Edit()) {
        std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(WorldFilePath());
        if (!file || !world_->Write(*file, 0) || !file->Commit())
            TellWorldNotSaved(worldFileName_);
    }
    Invalidate();
}

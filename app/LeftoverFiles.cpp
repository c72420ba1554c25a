/*
 * Runs the start-up tidy. Four files of fixed path are handled by folder and name, the save folder
 * and the world part folder by extension, and the automatic save is finished last.
 */
#include "app/LeftoverFiles.h"

#include <vector>

#include "app/ConfigFile.h"
#include "app/Highscore.h"
#include "app/SaveGameFile.h"
#include "editor/WorldPartFiles.h"
#include "platform/PartialFiles.h"

namespace {

// A file of a fixed stored path: its folder and its name.
void RemovePartialFilesOf(const std::string& storedPath) {
    // A path with no backslash has an empty folder and is all name; "Save\\Highscore.dat" splits
    // into "Save\\" and "Highscore.dat".
    const size_t slash = storedPath.rfind('\\');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    RemovePartialFiles(storedPath.substr(0, name), {storedPath.substr(name)}, {});
}

}  // namespace

void TidyLeftoverFiles(const std::string& worldFolder, const std::string& worldFileName) {
    for (const std::string& path : {std::string(kConfigFileName), std::string(kHighscorePath),
                                    std::string(kFreshAutosavePath), worldFolder + worldFileName})
        RemovePartialFilesOf(path);
    RemovePartialFiles(kSaveFolder, {}, {kSaveExtension});
    std::vector<std::string> partTypes;
    // Each world part kind adds its extension, so one call tidies the export folder for all five
    // kinds.
    for (const WorldPartKind kind : {WorldPartKind::Continent, WorldPartKind::Nation, WorldPartKind::League,
                                     WorldPartKind::Team, WorldPartKind::Cup})
        partTypes.push_back(FormOf(kind).extension);
    RemovePartialFiles(kWorldPartFolder, {}, partTypes);
    FinishAutosave();
}

#include "screens/editor/WorldPartTransfer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "platform/Path.h"
#include "platform/PlayerMessages.h"
#include "platform/WholeFile.h"
#include "screens/shell/FileBrowserDlg.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

// A refused file is told like a refused name, and a failed export like a
// failed save: "message" lit, the warning face.
constexpr uint32_t kRefusedPartFlags = MSG_YELLOW | MSG_OK | MSG_MESSAGE;
constexpr int kRefusedPartIcon = 1;

// The program ships no Export folder, and without one no export could be written.
void MakePartFolder() {
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(kWorldPartFolder), ec);
}

std::optional<std::string> ChoosePartFile(WorldPartKind kind, FileBrowserMode mode, const std::string& proposed) {
    MakePartFolder();
    const WorldPartForm& form = FormOf(kind);
    CFileBrowserDlg browser;
    browser.title = mode == FileBrowserMode::Save ? form.exportCaption : form.importCaption;
    browser.chosenName = proposed;
    if (!browser.Open(mode, form.extension, kWorldPartFolder))
        return std::nullopt;
    return browser.GetFullPath();
}

// A file that could not be written is told as a failed save is; an older
// file of the name stays whole.
template <typename Part>
bool ExportPart(const Part& part, WorldPartKind kind, const std::string& proposed) {
    const std::optional<std::string> path = ChoosePartFile(kind, FileBrowserMode::Save, proposed);
    if (!path)
        return false;
    if (WriteWorldPartFile(part, *path))
        return true;
    TellPlayer({FormOf(kind).exportCaption, "Error while saving, the file '" + *path + "'couldn't be saved.",
                kRefusedPartFlags, kRefusedPartIcon});
    return false;
}

void TellPartRefused(WorldPartKind kind, const std::string& text) {
    TellPlayer({FormOf(kind).importCaption, text, kRefusedPartFlags, kRefusedPartIcon});
}

// The part of the chosen file; null after cancel or a refused file (told):
// one that cannot be read, one too long for any part, a damaged one.
template <typename Part>
std::unique_ptr<Part> ChooseImportedPart(WorldPartKind kind) {
    const std::optional<std::string> path = ChoosePartFile(kind, FileBrowserMode::Load, "");
    if (!path)
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(ResolvePath(*path), kLongestPartFile);
    std::unique_ptr<Part> part = bytes ? ReadWorldPart<Part>(std::move(*bytes)) : nullptr;
    if (!part)
        TellPartRefused(kind, "The file '" + *path + "' holds no " + FormOf(kind).name +
                              " or is damaged. Nothing was imported.");
    return part;
}

// Places the part with the kind's rule; a full list is told.
template <typename Part, typename Parent, typename Append>
bool ImportPart(Parent& parent, WorldPartKind kind, Append append) {
    std::unique_ptr<Part> part = ChooseImportedPart<Part>(kind);
    if (!part)
        return false;
    if (append(parent, std::move(part)))
        return true;
    TellPartRefused(kind, std::string("There is no room for another ") + FormOf(kind).name + ". Nothing was imported.");
    return false;
}

}  // namespace

bool ExportContinent(const CContinent& continent) {
    return ExportPart(continent, WorldPartKind::Continent, continent.name);
}

bool ImportContinent(CWorld& world) { return ImportPart<CContinent>(world, WorldPartKind::Continent, AppendContinent); }

// A nation file is named after the nation-name table, not its federation.
bool ExportNation(const CNation& nation) {
    return ExportPart(nation, WorldPartKind::Nation, NationName(nation.nationNumber));
}

bool ImportNation(CContinent& continent) { return ImportPart<CNation>(continent, WorldPartKind::Nation, AppendNation); }

bool ExportLeague(const CLeague& league) { return ExportPart(league, WorldPartKind::League, league.name); }

bool ImportLeague(CNation& nation) { return ImportPart<CLeague>(nation, WorldPartKind::League, AppendLeague); }

bool ExportTeam(const CTeam& team) { return ExportPart(team, WorldPartKind::Team, team.name); }

bool ImportTeam(CLeague& league) { return ImportPart<CTeam>(league, WorldPartKind::Team, AppendTeam); }

bool ExportCup(const CCup& cup) { return ExportPart(cup, WorldPartKind::Cup, cup.name); }

bool ImportCup(CContinent& continent) { return ImportPart<CCup>(continent, WorldPartKind::Cup, AppendCup); }

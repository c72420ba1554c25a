#include "app/SaveGameFile.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "app/BlockScrambler.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "world/Manager.h"
#include "world/World.h"

namespace {

constexpr size_t kFileShare = 50;
constexpr uint8_t kSaveGameForm = 1;

// A game's years begin with its world's start year; the highscore list
// counts the years a game has lasted in a byte.
constexpr int kLongestGameYears = std::numeric_limits<uint8_t>::max();

// A save game holds its world and the running season around it: the
// shipped world's saves are under three times its world file.
constexpr uint64_t kLongestSaveFile = 4 * CWorld::kLongestFile;

void Report(const SaveProgress& progress, int percent) {
    if (progress)
        progress(percent);
}

// The file's blocks as half of a save or a load: `base` to `base` + 50 per
// cent, reported whenever the shown value grows.
BlockCount BlockShare(const SaveProgress& progress, int base) {
    if (!progress)
        return {};
    return [&progress, base, shown = -1](size_t done, size_t blocks) mutable {
        const int percent = base + static_cast<int>(done * kFileShare / blocks);
        if (percent > shown) {
            shown = percent;
            progress(percent);
        }
    };
}

}  // namespace

LoadedGame::LoadedGame() : world(std::make_unique<CWorld>()), manager(std::make_unique<CManager>()) {
    manager->world = world.get();
}

LoadedGame::~LoadedGame() = default;

bool WriteCareerLists(BinaryFile& f, const CManager& m) {
    return WriteStringList(f, m.statisticsBookmarkNames) && WriteNumberArray(f, m.statisticsBookmarks) &&
           WriteNumberArray(f, m.clubCareerRows) && WriteStringList(f, m.clubCareerNames) &&
           WriteNumberArray(f, m.nationalCareerRows) && WriteStringList(f, m.nationalCareerNames);
}

bool ReadCareerLists(BinaryFile& f, CManager& m) {
    return ReadStringList(f, m.statisticsBookmarkNames) && ReadNumberArray(f, m.statisticsBookmarks) &&
           ReadNumberArray(f, m.clubCareerRows) && ReadStringList(f, m.clubCareerNames) &&
           ReadNumberArray(f, m.nationalCareerRows) && ReadStringList(f, m.nationalCareerNames);
}

bool IsDateOfTheGame(const Date& date, const CWorld& world) {
    return date.IsValid() && date.Year() >= world.startYear && date.Year() <= world.startYear + kLongestGameYears;
}

bool WriteGameStream(BinaryFile& f, const CWorld& world, const CManager& manager, StateBlock& state,
                     const SaveProgress& progress) {
    state.options |= kOptCareerLists;
    if (!world.Write(f, kSaveGameForm))
        return false;
    Report(progress, 40);
    if (!manager.Write(f))
        return false;
    Report(progress, 45);
    if (!WriteStateBlock(f, state))
        return false;
    Report(progress, 48);
    if (!WriteCareerLists(f, manager))
        return false;
    Report(progress, 50);
    return true;
}

bool ReadGameStream(BinaryFile& f, LoadedGame& game, const SaveProgress& progress) {
    if (!game.world->Read(f, kSaveGameForm))
        return false;
    Report(progress, 90);
    if (!game.manager->Read(f))
        return false;
    Report(progress, 95);
    if (!ReadStateBlock(f, game.state) || !IsDateOfTheGame(game.state.gameDate, *game.world))
        return false;
    Report(progress, 98);
    CManager& m = *game.manager;
    if (game.state.options & kOptCareerLists) {
        if (!ReadCareerLists(f, m))
            return false;
    } else {
        m.statisticsBookmarkNames.clear();
        m.statisticsBookmarks.clear();
        m.clubCareerRows.clear();
        m.clubCareerNames.clear();
        m.nationalCareerRows.clear();
        m.nationalCareerNames.clear();
    }
    Report(progress, 100);
    return true;
}

bool WriteSaveFile(const std::string& storedPath, const std::vector<uint8_t>& stream,
                   const SaveProgress& progress) {
    // A missing save folder is made: without it no game could ever be saved.
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(storedPath).parent_path(), ec);
    return WriteScrambledFile(storedPath, stream, kSaveGameBlockWords, BlockShare(progress, 50));
}

bool ReadSaveFile(const std::string& storedPath, std::vector<uint8_t>& stream, const SaveProgress& progress) {
    return ReadScrambledFile(storedPath, stream, kSaveGameBlockWords, kLongestSaveFile, BlockShare(progress, 0));
}

namespace {

// What stands under a name of the rotation: only a plain file is one the
// game wrote, and only such a file is moved or replaced.
enum class AutosaveEntry : uint8_t { None, PlainFile, Other };

AutosaveEntry EntryAt(const std::string& storedPath) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::symlink_status(ResolvePath(storedPath), ec).type();
    if (type == std::filesystem::file_type::not_found)
        return AutosaveEntry::None;
    return type == std::filesystem::file_type::regular ? AutosaveEntry::PlainFile : AutosaveEntry::Other;
}

// The written new save takes the newest's place, the newest the older's,
// each by a rename that replaces at most a plain file. A link or a folder
// under either name stops the rotation before anything moves, so no whole
// save is lost and nothing the game did not write goes. Without a newest
// (a rotation cut after its first move) the older stays.
bool RotateAutosaves() {
    const AutosaveEntry newest = EntryAt(kAutosavePath);
    if (newest == AutosaveEntry::Other ||
        (newest == AutosaveEntry::PlainFile && EntryAt(kOlderAutosavePath) == AutosaveEntry::Other))
        return false;
    if (newest == AutosaveEntry::PlainFile && !MoveFileDurably(kAutosavePath, kOlderAutosavePath))
        return false;
    return MoveFileDurably(kFreshAutosavePath, kAutosavePath);
}

}  // namespace

// The new save is whole on disk before the old ones move: a save that
// fails leaves both automatic saves as they were. A new file that could
// not be finished before, or anything else under its name, is not written
// over: the save fails instead.
bool WriteAutosave(const std::vector<uint8_t>& stream, const SaveProgress& progress) {
    FinishAutosave();
    return EntryAt(kFreshAutosavePath) == AutosaveEntry::None && WriteSaveFile(kFreshAutosavePath, stream, progress) &&
           RotateAutosaves();
}

// The new file gets its name only once it is whole on disk, so a plain
// file under that name is the newest save; the file it was written as is
// not, and a link or a folder under it is none of the game's.
void FinishAutosave() {
    if (EntryAt(kFreshAutosavePath) == AutosaveEntry::PlainFile)
        RotateAutosaves();
}

bool AutosaveDue(uint32_t options, uint32_t seasonWeek) {
    switch ((options & kOptAutosaveInterval) >> kAutosaveShift) {
    case kAutosaveEveryOtherWeek:
        return seasonWeek % 2 == 0;
    case kAutosaveEveryFourthWeek:
        return seasonWeek % 4 == 0;
    default:
        return false;
    }
}

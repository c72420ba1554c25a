#include <string>
#include <vector>

#include "app/BlockScrambler.h"
#include "app/GameView.h"
#include "app/SaveGameFile.h"
#include "fuzz/SeedFolder.h"
#include "platform/BinaryFile.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/sample-world/SampleManager.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Manager.h"
#include "world/World.h"

namespace {

// The stream in both of the fuzz target's forms: behind the flag byte 0
// the stream, behind 1 the file as stored.
bool WriteGameSeeds(const std::filesystem::path& folder, const std::string& name, const std::vector<uint8_t>& stream) {
    return WriteSeed(folder / (name + "-stream"), 0, stream) &&
           WriteSeed(folder / (name + "-file"), 1, ScrambleBlocks(stream, kSaveGameBlockWords));
}

bool WriteTinyGame(const std::filesystem::path& folder) {
    SampleWorldSize tiny;
    tiny.continents = 1;
    tiny.nations = 1;
    tiny.leagues = 1;
    tiny.clubs = 3;
    tiny.players = 4;
    tiny.extraTeams = 1;
    tiny.extraTeamPlayers = 1;
    tiny.nationalSquad = 2;
    const auto world = MakeSampleWorld(tiny);
    CManager manager;
    FillSampleManager(manager, *world);
    StateBlock state;
    MemoryFile stream;
    return WriteGameStream(stream, *world, manager, state, {}) && WriteGameSeeds(folder, "tiny", stream.Bytes());
}

// A new game at the first club of the shipped world: a save of the size
// the player's are.
bool WriteShippedGame(const std::filesystem::path& folder, const std::filesystem::path& worldFile) {
    HeadlessGameWindow game({worldFile, {}});
    if (!game.Error().empty() || !game.StartNewGame(HeadlessGameWindow::ClubToManage(game.View().World(), ""), 1))
        return false;
    MemoryFile stream;
    return WriteGameStream(stream, game.View().World(), g_manager, game.View().State(), {}) &&
           WriteGameSeeds(folder, "shipped", stream.Bytes());
}

}  // namespace

// The first corpus: a game of a tiny sample world with a filled-in manager,
// and a new game of the shipped world.
int main(int argc, char** argv) {
    const std::filesystem::path folder = SeedFolder(argc, argv, true);
    if (folder.empty())
        return 2;
    return WriteTinyGame(folder) && WriteShippedGame(folder, argv[2]) ? 0 : 1;
}

#include <string>
#include <vector>

#include "fuzz/SeedFolder.h"
#include "platform/BinaryFile.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/World.h"

// Writes the fuzz target's first corpus: small sample worlds and the
// shipped world, each as world file and as save game behind its flag byte.
int main(int argc, char** argv) {
    const std::filesystem::path folder = SeedFolder(argc, argv, true);
    if (folder.empty())
        return 2;
    SampleWorldSize small;
    small.continents = 1;
    small.clubs = 3;
    small.players = 4;
    SampleWorldSize tiny = small;
    tiny.leagues = 1;
    tiny.nations = 1;
    std::vector<std::unique_ptr<CWorld>> worlds;
    for (const SampleWorldSize& size : {small, tiny})
        worlds.push_back(MakeSampleWorld(size));
    worlds.push_back(ReadShippedWorld(argv));
    if (!worlds.back())
        return 1;
    int n = 0;
    for (const auto& world : worlds)
        for (uint8_t saveGame : {0, 1}) {
            MemoryFile file;
            if (!world->Write(file, saveGame) || !WriteSeed(folder / ("seed" + std::to_string(++n)), saveGame, file.Bytes()))
                return 1;
        }
    return 0;
}

/*
 * Builds a small sample world and exports its first continent and that continent's first nation,
 * league, club and cup. Each export is written as a seed file named after its kind's extension and
 * led by one byte holding the kind's value, the byte the fuzz target reads to pick the kind.
 */
#include <string>
#include <string_view>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "fuzz/SeedFolder.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

bool WriteKindSeed(const std::filesystem::path& folder, WorldPartKind kind, const std::vector<uint8_t>& bytes) {
    // An empty export writes no seed and returns false, which main turns into exit code 1.
    if (bytes.empty())
        return false;
    std::string seed(1, static_cast<char>(kind));
    seed.append(bytes.begin(), bytes.end());
    return WriteSeed(folder / (std::string("seed-") + FormOf(kind).extension), seed);
}

}  // namespace

// Writes the fuzz target's first corpus: one part of each kind from a small
// sample world, behind its kind's byte.
int main(int argc, char** argv) {
    const std::filesystem::path folder = SeedFolder(argc, argv);
    if (folder.empty())
        return 2;
    SampleWorldSize size;
    size.continents = 1;
    size.nations = 1;
    size.leagues = 1;
    size.clubs = 3;
    size.players = 4;
    const auto world = MakeSampleWorld(size);
    // The sample world is taken to hold at least one continent, nation, league, club and cup; each
    // is reached by index with no emptiness check.
    const CContinent& continent = *world->continents[0];
    const CNation& nation = *continent.nations[0];
    const CLeague& league = *nation.leagues[0];
    const bool written = WriteKindSeed(folder, WorldPartKind::Continent, WorldPartBytes(continent)) &&
                         WriteKindSeed(folder, WorldPartKind::Nation, WorldPartBytes(nation)) &&
                         WriteKindSeed(folder, WorldPartKind::League, WorldPartBytes(league)) &&
                         WriteKindSeed(folder, WorldPartKind::Team, WorldPartBytes(*league.clubs[0])) &&
                         WriteKindSeed(folder, WorldPartKind::Cup, WorldPartBytes(*continent.clubCups[0]));
    return written ? 0 : 1;
}

#include <string>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "fuzz/SeedFolder.h"
#include "fuzz/WorldPartKindOf.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/World.h"

namespace {

constexpr WorldPartKind kKind = CORVANTA_FUZZ_PART_KIND;

// The world's first part of the kind, as the game-data editor would export
// it: the first continent, its first nation, league and club, and its
// first further cup; null when the world has none.
template <WorldPartKind kind>
const PartOf<kind>* FirstPart(const CWorld& world) {
    if (world.continents.empty())
        return nullptr;
    const CContinent& continent = *world.continents[0];
    if constexpr (kind == WorldPartKind::Continent)
        return &continent;
    else if constexpr (kind == WorldPartKind::Cup)
        return continent.clubCups.empty() ? nullptr : continent.clubCups[0].get();
    else {
        if (continent.nations.empty())
            return nullptr;
        const CNation& nation = *continent.nations[0];
        if constexpr (kind == WorldPartKind::Nation)
            return &nation;
        else {
            if (nation.leagues.empty())
                return nullptr;
            const CLeague& league = *nation.leagues[0];
            if constexpr (kind == WorldPartKind::League)
                return &league;
            else
                return league.clubs.empty() ? nullptr : league.clubs[0].get();
        }
    }
}

}  // namespace

// Writes the fuzz target's first corpus: the first part of its kind from a
// small sample world and from the shipped world, exported.
int main(int argc, char** argv) {
    const std::filesystem::path folder = SeedFolder(argc, argv, true);
    if (folder.empty())
        return 2;
    SampleWorldSize size;
    size.continents = 1;
    size.nations = 1;
    size.leagues = 1;
    size.clubs = 3;
    size.players = 4;
    const auto sample = MakeSampleWorld(size);
    const auto shipped = ReadShippedWorld(argv);
    if (!shipped)
        return 1;
    const std::string extension = FormOf(kKind).extension;
    for (const auto& [name, world] : {std::pair{"sample", sample.get()}, std::pair{"shipped", shipped.get()}}) {
        const PartOf<kKind>* part = FirstPart<kKind>(*world);
        const std::vector<uint8_t> bytes = part ? WorldPartBytes(*part) : std::vector<uint8_t>{};
        const std::string_view seed(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (bytes.empty() || !WriteSeed(folder / (std::string(name) + "." + extension), seed))
            return 1;
    }
    return 0;
}

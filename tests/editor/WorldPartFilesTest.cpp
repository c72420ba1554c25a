/*
 * Checks the editor's files for single world parts. ReadWorldPart must accept only the exact bytes
 * that WorldPartBytes wrote for the same kind, and must refuse a count larger than the data behind
 * it. Further tests check where AppendLeague and AppendTeam place an imported league or team.
 * EveryKind takes one part of each of five kinds from the sample world and wraps it with a reader
 * for its own type, so any byte sequence can be tried against every kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"

namespace world_part_files_test {

// One part of each kind from the sample world, as its file holds it, and
// whether bytes read as that kind.
struct KindCase {
    WorldPartKind kind;
    std::vector<uint8_t> bytes;
    // Returns whether ReadWorldPart of this kind produced a part from the bytes it is given.
    std::function<bool(std::vector<uint8_t>)> reads;
};

// Uses the second continent, that continent's second nation, the nation's second league, the
// league's third club and the continent's first club cup, so the sample world must hold at least
// that many.
std::vector<KindCase> EveryKind(const CWorld& world) {
    const CContinent& continent = *world.continents[1];
    const CNation& nation = *continent.nations[1];
    const CLeague& league = *nation.leagues[1];
    return {
        {WorldPartKind::Continent, WorldPartBytes(continent),
         [](std::vector<uint8_t> b) { return ReadWorldPart<CContinent>(std::move(b)) != nullptr; }},
        {WorldPartKind::Nation, WorldPartBytes(nation),
         [](std::vector<uint8_t> b) { return ReadWorldPart<CNation>(std::move(b)) != nullptr; }},
        {WorldPartKind::League, WorldPartBytes(league),
         [](std::vector<uint8_t> b) { return ReadWorldPart<CLeague>(std::move(b)) != nullptr; }},
        {WorldPartKind::Team, WorldPartBytes(*league.clubs[2]),
         [](std::vector<uint8_t> b) { return ReadWorldPart<CTeam>(std::move(b)) != nullptr; }},
        {WorldPartKind::Cup, WorldPartBytes(*continent.clubCups[0]),
         [](std::vector<uint8_t> b) { return ReadWorldPart<CCup>(std::move(b)) != nullptr; }},
    };
}

// Only a whole file of its own kind counts: cut anywhere, with a byte
// more, or of another kind it is refused.
TEST(WorldPartFiles, OnlyAWholeFileOfItsOwnKindIsRead) {
    const auto world = MakeSampleWorld();
    const std::vector<KindCase> kinds = EveryKind(*world);
    for (const KindCase& c : kinds) {
        const std::string kind = FormOf(c.kind).name;
        ASSERT_FALSE(c.bytes.empty()) << kind;
        EXPECT_TRUE(c.reads(c.bytes)) << kind;
        // Lengths 0, 1, half and one short cover an empty file, a lone byte, a part cut in the
        // middle and a missing final byte.
        for (size_t length : {size_t{0}, size_t{1}, c.bytes.size() / 2, c.bytes.size() - 1})
            EXPECT_FALSE(c.reads({c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(length)}))
                << kind << " cut to " << length;
        std::vector<uint8_t> longer = c.bytes;
        // A trailing zero byte is also refused, so the reader must end exactly at the file's end.
        longer.push_back(0);
        EXPECT_FALSE(c.reads(longer)) << kind << " with a byte more";
        // Each kind's bytes are also offered to every other kind's reader, and none may accept
        // them.
        for (const KindCase& other : kinds) {
            if (other.kind != c.kind) {
                EXPECT_FALSE(c.reads(other.bytes)) << FormOf(other.kind).name << " read as " << kind;
            }
        }
    }
}

// A count far beyond the bytes behind it is refused without its elements
// being made in advance.
TEST(WorldPartFiles, ACountBeyondTheBytesIsRefused) {
    std::vector<uint8_t> bytes = WorldPartBytes(*MakeSampleWorld()->continents[0]);
    bytes[0] = 0xFF;  // the nation count
    EXPECT_EQ(ReadWorldPart<CContinent>(bytes), nullptr);
}

TEST(WorldPartFiles, ALeagueStandsBehindTheLeaguesOfItsLevel) {
    CNation nation;
    for (int level : {1, 2, 2, 3}) {
        nation.leagues.push_back(std::make_unique<CLeague>());
        nation.leagues.back()->division = static_cast<uint8_t>(level);
        nation.leagues.back()->name = "stored " + std::to_string(nation.leagues.size());
    }
    auto league = std::make_unique<CLeague>();
    league->division = 2;
    league->name = "imported";
    // The new level-2 league goes after the last stored level-2 league and before the level-3 one,
    // which keeps the list ordered by level.
    ASSERT_TRUE(AppendLeague(nation, std::move(league)));
    std::vector<std::string> names;
    for (const auto& l : nation.leagues)
        names.push_back(l->name);
    EXPECT_EQ(names, (std::vector<std::string>{"stored 1", "stored 2", "stored 3", "imported", "stored 4"}));
}

TEST(WorldPartFiles, ATeamTakesTheLastTablePlaceAndAFullListTakesNone) {
    CLeague league;
    for (uint8_t place : {2, 1}) {
        league.clubs.push_back(std::make_unique<CTeam>());
        league.tableOrder.push_back(place);
    }
    ASSERT_TRUE(AppendTeam(league, std::make_unique<CTeam>()));
    // The appended team gets table place 3, one past the two places already listed.
    EXPECT_EQ(league.tableOrder, (std::vector<uint8_t>{2, 1, 3}));

    // Clubs pushed directly get no table places, so the list fills up while the table order still
    // holds three entries.
    while (league.clubs.size() < kMaxTeamListSize)
        league.clubs.push_back(std::make_unique<CTeam>());
    // A full list refuses the team and leaves both the clubs and the table order unchanged.
    EXPECT_FALSE(AppendTeam(league, std::make_unique<CTeam>()));
    EXPECT_EQ(league.clubs.size(), kMaxTeamListSize);
    EXPECT_EQ(league.tableOrder.size(), 3u);
}

}  // namespace world_part_files_test

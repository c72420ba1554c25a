/*
 * Checks FindWorldTreeItem against a table of index paths into the sample world. Each case gives
 * the kind expected and, for a found item, the object the item must point to and the continent and
 * nation it records as owners. The loop picks the item's pointer field by the expected kind and
 * compares only that one with the case's object, so a case checks one kind's field together with
 * the two owner fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "screens/editor/WorldTreeItem.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace world_tree_item_test {

using Kind = WorldTreeItem::Kind;

// Each path names the object of its last value, with the owners on the way:
// a cup's owner is what stands above it; a value beyond its list, a value
// below a cup or a path too long names nothing.
TEST(WorldTreeItem, APathNamesItsObjectAndItsOwners) {
    // Continent 1, its nation 0, that nation's league 1 and that league's club 2 are the objects
    // the deeper paths reach; references keep their addresses to compare with what the search
    // returns.
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    CContinent& c1 = *world->continents[1];
    CNation& n0 = *c1.nations[0];
    CLeague& l1 = *n0.leagues[1];
    CTeam& t2 = *l1.clubs[2];
    // One club cup is added so that value 259 under continent 1 names clubCups[0]; the case with
    // 259 plus the list's size then lies just past the list's end.
    c1.clubCups.push_back(std::make_unique<CCup>(kCupContinental));
    struct Case {
        std::vector<uint32_t> path;
        Kind kind;
        const void* object;
        const CContinent* continent;
        const CNation* nation;
    };
    // In these cases a value of 256 or more names a cup: 256 and 257 at the top, 256 to 259 under
    // continent 1, and 256 and 257 under a nation. The cases after the empty path name nothing: a
    // cup value past its list, an index past its list, a value below a cup, and a path one step
    // longer than a player.
    const Case cases[] = {
        {{256}, Kind::Cup, &world->worldCup, nullptr, nullptr},
        {{257}, Kind::Cup, &world->olympia, nullptr, nullptr},
        {{1}, Kind::Continent, &c1, &c1, nullptr},
        {{1, 0}, Kind::Nation, &n0, &c1, &n0},
        {{1, 256}, Kind::Cup, &c1.championship, &c1, nullptr},
        {{1, 257}, Kind::Cup, &c1.superCup, &c1, nullptr},
        {{1, 258}, Kind::Cup, &c1.clubCup, &c1, nullptr},
        {{1, 259}, Kind::Cup, c1.clubCups[0].get(), &c1, nullptr},
        {{1, 0, 1}, Kind::League, &l1, &c1, &n0},
        {{1, 0, 256}, Kind::Cup, n0.cups[0].get(), &c1, &n0},
        {{1, 0, 257}, Kind::Cup, n0.cups[1].get(), &c1, &n0},
        {{1, 0, 1, 2}, Kind::Team, &t2, &c1, &n0},
        {{1, 0, 1, 2, 3}, Kind::Player, t2.squad[3].get(), &c1, &n0},
        {{}, Kind::None, nullptr, nullptr, nullptr},
        {{258}, Kind::None, nullptr, nullptr, nullptr},
        {{static_cast<uint32_t>(world->continents.size())}, Kind::None, nullptr, nullptr, nullptr},
        {{1, static_cast<uint32_t>(259 + c1.clubCups.size())}, Kind::None, nullptr, nullptr, nullptr},
        {{1, 0, 258}, Kind::None, nullptr, nullptr, nullptr},
        {{1, 258, 0}, Kind::None, nullptr, nullptr, nullptr},
        {{256, 0}, Kind::None, nullptr, nullptr, nullptr},
        {{1, 0, 256, 0}, Kind::None, nullptr, nullptr, nullptr},
        {{1, 0, 1, 2, 3, 0}, Kind::None, nullptr, nullptr, nullptr},
        {{1, 0, 1, static_cast<uint32_t>(l1.clubs.size())}, Kind::None, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const WorldTreeItem item = FindWorldTreeItem(*world, c.path);
        // The path is written as dotted values, e.g. {1, 0, 1} as "1.0.1.", so each failed check
        // names its case.
        std::string path;
        for (uint32_t v : c.path)
            path += std::to_string(v) + ".";
        // An assertion, not an expectation: with a wrong kind the pointer picked below would
        // belong to another field, and comparing it would mean nothing.
        ASSERT_EQ(item.kind, c.kind) << path;
        if (c.kind == Kind::None)
            continue;
        // Any kind other than Cup, Continent, Nation, League or Team falls to the player pointer;
        // only Player cases get there, since None cases have already continued.
        const void* object = c.kind == Kind::Cup         ? static_cast<const void*>(item.cup)
                             : c.kind == Kind::Continent ? static_cast<const void*>(item.continent)
                             : c.kind == Kind::Nation    ? static_cast<const void*>(item.nation)
                             : c.kind == Kind::League    ? static_cast<const void*>(item.league)
                             : c.kind == Kind::Team      ? static_cast<const void*>(item.team)
                                                         : static_cast<const void*>(item.player);
        EXPECT_EQ(object, c.object) << path;
        EXPECT_EQ(item.continent, c.continent) << path;
        EXPECT_EQ(item.nation, c.nation) << path;
    }
}

}  // namespace world_tree_item_test

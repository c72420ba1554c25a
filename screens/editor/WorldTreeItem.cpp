/*
 * Turns a path of the world editor's tree into the objects it names. It walks from the world
 * through continent, nation, league, club and player by list index, while values from 256 up name
 * cups instead. Each step sets that level's pointer and stops at the first missing object or at
 * the path's end. Found then sets the kind, or None when the last object is missing or the path
 * goes on past a cup or a player.
 */
#include "screens/editor/WorldTreeItem.h"

#include <memory>

#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

using WorldTreeItemKind = WorldTreeItem::Kind;

// The list's item at the value; null when the value is no index of it.
template <typename T, typename D>
T* WorldTreeItemAt(const std::vector<std::unique_ptr<T, D>>& list, uint32_t index) {
    // The index is unsigned, so one negative value is impossible and any value at or past the
    // list's size gives null.
    return index < list.size() ? list[index].get() : nullptr;
}

// The pointers set on the way stay in the item even when the kind falls to None.
WorldTreeItem Found(WorldTreeItem item, WorldTreeItemKind kind, bool found) {
    item.kind = found ? kind : WorldTreeItemKind::None;
    return item;
}

CCup* ContinentCup(CContinent& c, uint32_t value) {
    switch (value) {
    case world_tree::kChampionship: return &c.championship;
    case world_tree::kSuperCup: return &c.superCup;
    case world_tree::kCupOfCupChampions: return &c.clubCup;
    // Further cups count from 259: value 259 is clubCups[0] and 260 is clubCups[1]; past the
    // list's end, null.
    default: return WorldTreeItemAt(c.clubCups, value - world_tree::kFirstFurtherCup);
    }
}

// Below a nation: its leagues, its two fixed cups, then the league's clubs
// and a club's players.
WorldTreeItem FindInNation(WorldTreeItem item, const std::vector<uint32_t>& path) {
    CNation& nation = *item.nation;
    // Values from 256 name the nation's cups: 256 is cups[0] and 257 is cups[1]. Any value from
    // the fixed count on names nothing, even when the list is longer.
    if (path[2] >= world_tree::kFirstNationCup) {
        const uint32_t cup = path[2] - world_tree::kFirstNationCup;
        item.cup = cup < CNation::kFixedCupCount ? WorldTreeItemAt(nation.cups, cup) : nullptr;
        return Found(item, WorldTreeItemKind::Cup, path.size() == 3 && item.cup);
    }
    item.league = WorldTreeItemAt(nation.leagues, path[2]);
    if (!item.league || path.size() == 3)
        return Found(item, WorldTreeItemKind::League, item.league);
    item.team = WorldTreeItemAt(item.league->clubs, path[3]);
    if (!item.team || path.size() == 4)
        return Found(item, WorldTreeItemKind::Team, item.team);
    item.player = WorldTreeItemAt(item.team->squad, path[4]);
    return Found(item, WorldTreeItemKind::Player, path.size() == 5 && item.player);
}

}  // namespace

WorldTreeItem FindWorldTreeItem(CWorld& world, const std::vector<uint32_t>& path) {
    WorldTreeItem item;
    if (path.empty())
        return item;
    // These two cups belong to the world itself, so a path that goes on past them names nothing.
    if (path[0] == world_tree::kWorldCup || path[0] == world_tree::kOlympicGames) {
        item.cup = path[0] == world_tree::kWorldCup ? &world.worldCup : &world.olympia;
        return Found(item, WorldTreeItemKind::Cup, path.size() == 1);
    }
    item.continent = WorldTreeItemAt(world.continents, path[0]);
    if (!item.continent || path.size() == 1)
        return Found(item, WorldTreeItemKind::Continent, item.continent);
    // Under a continent, 256 to 258 are its three fixed cups and 259 on are its further cups.
    if (path[1] >= world_tree::kChampionship) {
        item.cup = ContinentCup(*item.continent, path[1]);
        return Found(item, WorldTreeItemKind::Cup, path.size() == 2 && item.cup);
    }
    item.nation = WorldTreeItemAt(item.continent->nations, path[1]);
    if (!item.nation || path.size() == 2)
        return Found(item, WorldTreeItemKind::Nation, item.nation);
    return FindInNation(item, path);
}

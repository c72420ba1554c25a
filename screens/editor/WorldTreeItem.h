#pragma once

#include <cstdint>
#include <vector>

class CContinent;
class CCup;
class CLeague;
class CNation;
class CPlayer;
class CTeam;
class CWorld;

// The world editor's tree names each item by the path of its values from
// the root: a continent, nation, league, club or player by its index in its
// owner's list; the cups after them by these values.
namespace world_tree {
constexpr uint32_t kWorldCup = 256;
constexpr uint32_t kOlympicGames = 257;
// Under a continent.
constexpr uint32_t kChampionship = 256;
constexpr uint32_t kSuperCup = 257;
constexpr uint32_t kCupOfCupChampions = 258;
constexpr uint32_t kFirstFurtherCup = 259;
// Under a nation: its national cup and supercup.
constexpr uint32_t kFirstNationCup = 256;
}  // namespace world_tree

// What a path of the tree stands for. The objects on the way are set too:
// a cup's owner is its nation when there is one, else its continent, else
// the world.
struct WorldTreeItem {
    enum class Kind { None, Continent, Nation, League, Team, Player, Cup };
    Kind kind = Kind::None;
    CContinent* continent = nullptr;
    CNation* nation = nullptr;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
    CPlayer* player = nullptr;
    CCup* cup = nullptr;
};

// Kind None for a path that names nothing of the world.
WorldTreeItem FindWorldTreeItem(CWorld& world, const std::vector<uint32_t>& path);

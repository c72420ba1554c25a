#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/Player.h"

class CTeam;

// Players parked between squads while the world is edited: the club editor
// puts a player in and takes chosen ones out into another squad. Each
// player keeps the name of the club he came from beside him.
struct PlayerCache {
    std::vector<std::unique_ptr<CPlayer>> players;
    std::vector<std::string> clubs;  // parallel to players

    bool empty() const { return players.empty(); }
};

// The open world editor's cache; null while no world editor is open. The
// world editor owns it, so players left in it are gone when it closes.
extern PlayerCache* g_playerCache;

// "in cache": the player leaves the club's squad for the cache, with the
// club's name beside him. False when he is not in the squad.
bool PutInCache(PlayerCache& cache, CTeam& team, const CPlayer* player);
// "from cache": the players of the chosen rows, the last row first, join
// the end of the squad with all their values (shirt numbers too); a row
// outside the cache ends the move.
void TakeFromCache(PlayerCache& cache, const std::vector<int>& rows, CTeam& team);

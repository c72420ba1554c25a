#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/Player.h"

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

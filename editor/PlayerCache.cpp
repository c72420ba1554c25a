/*
 * Moves players between a squad and the cache and keeps the two cache lists in step: each put
 * pushes to both lists, and each take erases both at the same index.
 */
#include "editor/PlayerCache.h"

#include "world/Team.h"

PlayerCache* g_playerCache = nullptr;

bool PutInCache(PlayerCache& cache, CTeam& team, const CPlayer* player) {
    PlayerPtr leaving = team.RemovePlayer(player);
    if (!leaving)
        return false;
    cache.players.emplace_back(leaving.release());
    cache.clubs.push_back(team.name);
    return true;
}

void TakeFromCache(PlayerCache& cache, const std::vector<int>& rows, CTeam& team) {
    // Working from the last row, each erase leaves the rows before it where they were, as long as
    // the rows rise.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < 0 || static_cast<size_t>(*row) >= cache.players.size())
            return;
        team.AppendPlayer(std::move(cache.players[*row]));
        cache.players.erase(cache.players.begin() + *row);
        cache.clubs.erase(cache.clubs.begin() + *row);
    }
}

#pragma once

#include <cstdint>
#include <vector>

#include "world/Team.h"
#include "world/WorldRef.h"

class CWorld;

// The world-wide top-20 pages of the statistics screen: page -1 the players
// of one nationality by international matches, 0 the players by their
// wage demand, 1 the clubs by team strength, 2 by success, 3 by budget,
// 4 by arena places.
constexpr int kWorldStatNationPage = -1;
constexpr int kWorldStatBestPlayers = 0;
constexpr int kWorldStatBestTeams = 1;
constexpr int kWorldStatMostSuccessful = 2;
constexpr int kWorldStatBudget = 3;
constexpr int kWorldStatArena = 4;

inline int TitleCount(const CTeam& team, TitleCounter counter) {
    return team.titles[static_cast<size_t>(counter)];
}

constexpr bool IsWorldStatPlayerPage(int page) {
    return page == kWorldStatNationPage || page == kWorldStatBestPlayers;
}

// One place of a page's ranking: its key, the club and, on the player
// pages, the player's place in the club's squad.
struct WorldStatSlot {
    uint32_t key = 0;
    WorldRef team = 0;
    uint8_t squadPlace = 0;
};

// A fixed number of places, all of key 0 at first. A candidate enters only
// with a key above the last place's, before the first place of a smaller
// key: a key of 0 never enters, and of equal keys the one offered first
// stays ahead.
class WorldStatRanking {
public:
    explicit WorldStatRanking(int places);
    void Offer(const WorldStatSlot& candidate);
    const std::vector<WorldStatSlot>& Slots() const { return slots_; }

private:
    std::vector<WorldStatSlot> slots_;
};

// The player at a ranked squad place; the placeholder player when the
// place lies beyond the squad.
const CPlayer& RankedPlayer(const CTeam& club, uint8_t squadPlace);

// Walks every league club of the world (and on the player pages every
// player of its squad) in the tree's order and ranks them by the page's
// key; nationNumber is read by page -1 only.
WorldStatRanking GatherWorldStatRanking(const CWorld& world, int page, int places, uint16_t nationNumber);


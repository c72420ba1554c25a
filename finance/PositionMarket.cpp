#include "finance/PositionMarket.h"

#include "world/League.h"
#include "world/Nation.h"
#include "world/PlayerSearchCriteria.h"
#include "world/Team.h"

namespace {

// The positions a player is searched under: his regular one and a
// different alternative; -1 for none.
std::array<int, 2> SearchedPositions(const CPlayer& player) {
    const int regular = player.GetPosition();
    const int alternative = player.GetAltPosition();
    return {regular < kPositionCount ? regular : -1,
            alternative >= 0 && alternative < kPositionCount && alternative != regular ? alternative : -1};
}

// The league clubs of the nation in the order of the world's player search.
template <typename Visit>
void VisitNationPlayers(const CNation& nation, Visit visit) {
    for (const auto& league : nation.leagues)
        for (const auto& club : league->clubs)
            for (const auto& player : club->squad)
                visit(*player);
}

}  // namespace

// Each list is made room for once, for every player of the nation.
PositionMarket::PositionMarket(const ComputerClub& club) {
    size_t players = 0;
    for (const auto& league : club.nation.leagues)
        for (const auto& team : league->clubs)
            players += team->squad.size();
    for (auto& list : players_)
        list.reserve(players);
    VisitNationPlayers(club.nation, [&](CPlayer& player) {
        for (const int position : SearchedPositions(player))
            if (position >= 0)
                players_[static_cast<size_t>(position)].push_back(&player);
    });
}

std::vector<CPlayer*> PositionMarket::Search(int position, const PlayerSearchFilter& filter) const {
    std::vector<CPlayer*> found;
    PlayerSearchCriteria(filter).Select(players_[position], found);
    return found;
}

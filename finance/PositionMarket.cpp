#include "finance/PositionMarket.h"

#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/PlayerSearchCriteria.h"
#include "world/Team.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace {

// The positions a player is searched under: his regular one and a
// different alternative; -1 for none.
std::array<int, 2> SearchedPositions(const CPlayer& player) {
    const int regular = player.GetPosition();
    const int alternative = player.GetAltPosition();
    return {regular < kPositionCount ? regular : -1,
            alternative >= 0 && alternative < kPositionCount && alternative != regular ? alternative : -1};
}

// The league clubs of the nations of the club's number - more than one
// nation may share it - in the order of the world's player search.
template <typename Visit>
void VisitNationClubs(const ComputerClub& club, Visit visit) {
    if (!g_manager.world)
        return;
    const int number = club.nation.nationNumber;
    VisitNations(*g_manager.world, [&](const CNation& nation) {
        if (nation.nationNumber != number)
            return;
        for (const auto& league : nation.leagues)
            for (const auto& team : league->clubs)
                visit(*team);
    });
}

}  // namespace

// One walk of the squads, each list made room for once for every player.
PositionMarket::PositionMarket(const ComputerClub& club) {
    size_t players = 0;
    VisitNationClubs(club, [&](const CTeam& team) { players += team.squad.size(); });
    for (auto& list : players_)
        list.reserve(players);
    VisitNationClubs(club, [&](const CTeam& team) {
        for (const auto& player : team.squad)
            for (const int position : SearchedPositions(*player))
                if (position >= 0)
                    players_[static_cast<size_t>(position)].push_back(player.get());
    });
}

std::vector<CPlayer*> PositionMarket::Search(int position, const PlayerSearchFilter& filter) const {
    std::vector<CPlayer*> found;
    PlayerSearchCriteria(filter).Select(players_[position], found);
    return found;
}

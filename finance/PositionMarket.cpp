#include "finance/PositionMarket.h"

#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/PlayerSearchCriteria.h"
#include "world/Team.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace {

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

// One walk of the squads puts every player in place: each position's list
// has room for all the nation's players, so no list grows on the way.
PositionMarket::PositionMarket(const ComputerClub& club) {
    size_t players = 0;
    VisitNationClubs(club, [&](const CTeam& team) { players += team.squad.size(); });
    room_ = players;
    players_ = std::make_unique_for_overwrite<CPlayer*[]>(players * kPositionCount);
    std::array<CPlayer**, kPositionCount> end;
    for (size_t p = 0; p < end.size(); ++p)
        end[p] = &players_[p * room_];
    VisitNationClubs(club, [&](const CTeam& team) {
        for (const auto& held : team.squad) {
            CPlayer* player = held.get();
            const int regular = player->GetPosition();
            const int alternative = player->GetAltPosition();
            if (regular < kPositionCount)
                *end[regular]++ = player;
            if (alternative >= 0 && alternative < kPositionCount && alternative != regular)
                *end[alternative]++ = player;
        }
    });
    for (size_t p = 0; p < end.size(); ++p)
        count_[p] = static_cast<size_t>(end[p] - &players_[p * room_]);
}

void PositionMarket::Search(int position, const PlayerSearchFilter& filter, std::vector<CPlayer*>& found) const {
    const PlayerSearchCriteria criteria(filter);
    CPlayer* const* const first = &players_[static_cast<size_t>(position) * room_];
    CPlayer* const* const last = first + count_[position];
    for (CPlayer* const* it = first; it != last; ++it)
        if (criteria.Passes(**it))
            found.push_back(*it);
}

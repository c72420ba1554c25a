/*
 * Gives access to the three ranked lists by role and reorders them in place for the user. Each
 * move checks its ranks with AreMovable before it swaps or rotates. An out-of-range rank, or a
 * former captain anywhere in the moved span, leaves the list unchanged.
 * CompleteResponsibilityLists appends every player a list lacks, which gives the moves all
 * eligible players to work on.
 */
#include "squad/ResponsibilityRanking.h"

#include <algorithm>

#include "world/Player.h"
#include "world/Team.h"

namespace {

template <typename Team>
auto& ListOfRole(Team& team, int role) {
    switch (role) {
    case kPenaltyTakerRole:
        return team.penaltyTakers;
    case kPenaltyKeeperRole:
        return team.penaltyKeepers;
    default:
        return team.captains;
    }
}

bool IsListed(const std::vector<uint8_t>& list, size_t squadIndex) {
    return std::find(list.begin(), list.end(), squadIndex) != list.end();
}

// A rank that names an entry whose player may change his place.
bool IsMovable(const CTeam& team, int role, int rank) {
    const std::vector<uint8_t>& list = ResponsibilityList(team, role);
    if (rank < 0 || rank >= static_cast<int>(list.size()))
        return false;
    const size_t squadIndex = list[static_cast<size_t>(rank)];
    // Outside the captain list every entry may move; an index past the squad has no player to ask
    // and counts as movable.
    return role != kCaptainRole || squadIndex >= team.squad.size() || !team.squad[squadIndex]->IsFormerCaptain();
}

// Every entry from rank first to rank last may change its place: a move
// also shifts the entries it passes, and a former captain must not go along.
bool AreMovable(const CTeam& team, int role, int first, int last) {
    for (int rank = first; rank <= last; ++rank)
        if (!IsMovable(team, role, rank))
            return false;
    return true;
}

}  // namespace

std::vector<uint8_t>& ResponsibilityList(CTeam& team, int role) { return ListOfRole(team, role); }

const std::vector<uint8_t>& ResponsibilityList(const CTeam& team, int role) { return ListOfRole(team, role); }

void CompleteResponsibilityLists(CTeam& team) {
    for (int role = 0; role < kResponsibilityRoleCount; ++role) {
        std::vector<uint8_t>& list = ResponsibilityList(team, role);
        for (size_t i = 0; i < team.squad.size(); ++i)
            if (!IsListed(list, i) && (role != kPenaltyKeeperRole || team.squad[i]->IsGoalkeeper()))
                list.push_back(static_cast<uint8_t>(i));
    }
}

bool MoveRankUp(CTeam& team, int role, int rank) {
    if (rank < 1 || !AreMovable(team, role, rank - 1, rank))
        return false;
    std::vector<uint8_t>& list = ResponsibilityList(team, role);
    std::swap(list[static_cast<size_t>(rank)], list[static_cast<size_t>(rank - 1)]);
    return true;
}

bool MoveRankDown(CTeam& team, int role, int rank) {
    std::vector<uint8_t>& list = ResponsibilityList(team, role);
    // A negative rank passes this test but fails in AreMovable; the last rank cannot go down.
    if (rank + 1 >= static_cast<int>(list.size()) || !AreMovable(team, role, rank, rank + 1))
        return false;
    std::swap(list[static_cast<size_t>(rank)], list[static_cast<size_t>(rank + 1)]);
    return true;
}

bool MoveToFirstRank(CTeam& team, int role, int rank) {
    if (rank < 1 || !AreMovable(team, role, 0, rank))
        return false;
    std::vector<uint8_t>& list = ResponsibilityList(team, role);
    // Example: a, b, c, d with rank 2 gives c, a, b, d.
    std::rotate(list.begin(), list.begin() + rank, list.begin() + rank + 1);
    return true;
}

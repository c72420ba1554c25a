#pragma once

#include <cstdint>
#include <vector>

class CTeam;

// The user's ordering of the three ranked lists the match picks its captain,
// 7m takers and 7m goalkeeper from (CTeam::captains, penaltyTakers,
// penaltyKeepers: squad indices, best first). A rank is a 0-based place in a
// list. In the captain list a former captain (CPlayer::kFormerCaptain) keeps
// his place: he is neither moved up or down nor to the first rank, and no
// move of another entry passes him.

// Indexed as g_responsibilityNames.
enum ResponsibilityRole : int { kCaptainRole, kPenaltyTakerRole, kPenaltyKeeperRole };
constexpr int kResponsibilityRoleCount = 3;

std::vector<uint8_t>& ResponsibilityList(CTeam& team, int role);
const std::vector<uint8_t>& ResponsibilityList(const CTeam& team, int role);

// Every squad player not yet in a list is appended to it in squad order, so
// the user can rank everybody the role is open to; the 7m goalkeeper list
// takes goalkeepers only.
void CompleteResponsibilityLists(CTeam& team);

// Each move answers whether the list changed.
// The entry at rank and the one above change places.
bool MoveRankUp(CTeam& team, int role, int rank);
// The entry at rank and the one below change places.
bool MoveRankDown(CTeam& team, int role, int rank);
// The entry at rank goes first; those above it move down by one.
bool MoveToFirstRank(CTeam& team, int role, int rank);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CNation;
class CPlayer;
class CTeam;

// The transfers agreed for the change of season as the planning shows
// them: of the club, its players who leave it, then those who join it; or
// every agreed transfer of the nation, in the nation's order.
struct TransferPlanRow {
    CPlayer* player = nullptr;
    std::string clubName;         // where he plays now
    std::string destinationName;  // where he goes
};

// The columns the planning sorts by: position (goalkeepers first),
// strength, talent (high first) and age (youngest first).
enum TransferPlanSort : int { kPlanByPosition = 1, kPlanByStrength = 2, kPlanByTalent = 3, kPlanByAge = 4 };

// Which list the planning opened with last: 0 the club's, 1 the nation's.
// It stays while the program runs.
extern uint8_t g_transferPlanShowsNation;
void ResetTransferPlanChoice();

std::vector<TransferPlanRow> FillTransferPlan(const CTeam& club, const CNation& nation, bool nationList);
// The rows' indexes by the column's key, high first; equal keys keep the
// rows' order.
std::vector<uint16_t> SortTransferPlan(const std::vector<TransferPlanRow>& rows, int sortColumn);

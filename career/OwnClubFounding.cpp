#include "career/OwnClubFounding.h"

// Stand-ins until the founding is built.
bool CanFoundOwnClub(const CManager&) { return false; }
uint32_t InvestmentAmount(uint32_t, uint32_t) { return 0; }
void RebalanceShares(std::array<uint32_t, OwnClubPlan::kShares>&, int, int) {}
CLeague* ChooseLeagueFromMap(CNation&, int, Point, Size) { return nullptr; }
std::string FoundOwnClub(CManager&, const OwnClubPlan&) { return "not built"; }

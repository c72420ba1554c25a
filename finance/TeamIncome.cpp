/*
 * Derives a club's spectator demand, its expected matches per squad player, and its squad and
 * youth wage bills; the squad bill pays each player's bonus once per expected match.
 */
#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Squad players beyond this many play fewer matches each.
constexpr size_t kRegularSquadSize = 12;

}  // namespace

int CTeam::GetSpectatorDemand(int leagueLevel) const { return CalcSpectatorDemand(leagueLevel, GetFanAmount()); }

uint32_t CTeam::GetExpectedMatches(const CLeague& league) const {
    uint32_t matches = static_cast<uint32_t>(std::max(league.GetMatchDayCount(true, true, true), 0));
    // Each squad player past the twelfth cuts the count by 3 percent, rounding down: with 34 match
    // days and 14 players, 34*97/100 = 32, then 32*97/100 = 31.
    for (size_t i = kRegularSquadSize; i < squad.size(); ++i)
        matches = matches * 97 / 100;
    return matches;
}

uint32_t CTeam::CalcSquadWageBill(const CLeague& league) const {
    const uint32_t matches = GetExpectedMatches(league);
    uint32_t bill = 0;
    for (const auto& p : squad)
        bill += p->GetSalary() + p->GetBonus() * matches;
    return bill;
}

uint32_t CTeam::GetYouthWageBill() const {
    uint32_t bill = 0;
    for (const auto& p : youth)
        bill += p->GetSalary();
    return bill;
}

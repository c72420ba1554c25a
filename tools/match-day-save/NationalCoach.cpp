/*
 * Gives the manager the national team of the world's first nation, at a salary for his coaching
 * level, then trims that team's squad.
 */
#include "tools/match-day-save/NationalCoach.h"

#include "career/NationalCoachJob.h"
#include "world/Continent.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

constexpr size_t kSquadLeft = 12;

}  // namespace

bool MakeNationalCoach() {
    CWorld* world = g_manager.world;
    if (!world || world->continents.empty() || world->continents[0]->nations.empty())
        return false;
    CTeam& team = world->continents[0]->nations[0]->nationalTeam;
    TakeNationalTeam(g_manager, team, static_cast<int32_t>(NationalCoachSalary(g_manager.coachingLevel)));
    // Players are removed from the back until twelve are left; a squad of twelve or fewer stays as
    // it is.
    while (team.squad.size() > kSquadLeft)
        team.RemovePlayer(team.squad.back().get());
    return true;
}

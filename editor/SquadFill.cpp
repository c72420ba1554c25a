#include "editor/SquadFill.h"

#include "editor/EditContext.h"
#include "editor/TeamBudget.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace {

constexpr size_t kFilledSquadSize = 12;

}  // namespace

void FillSquadWithRandomPlayers(int count, CTeam& team) {
    // The club's stored values, as its editor would show them unchanged. The
    // estimate reads the league's level and clubs; without a league there is none.
    const int32_t budget = g_editLeague ? EstimateTeamBudget(team, *g_editLeague, BudgetInputsOf(team)).budget : 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CPlayer> player = g_manager.CreateRandomPlayerForTeam(team, budget);
        if (!player)
            continue;
        team.AddPlayer(PlayerPtr(player.release()));
        team.MakePlayerNumbersUnique();
    }
}

void FillUpTeams(CWorld& world) {
    VisitClubs(world, [](CNation& nation, CLeague& league, CTeam& club) {
        if (club.squad.size() >= kFilledSquadSize)
            return;
        g_editNationNumber = nation.nationNumber;
        g_editLeague = &league;
        g_editLeagueProfessional = league.IsProfessional();
        FillSquadWithRandomPlayers(static_cast<int>(kFilledSquadSize - club.squad.size()), club);
    });
}

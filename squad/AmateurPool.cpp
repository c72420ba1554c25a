/*
 * Finds a club's amateurs: the nation's team named by the club's amateur team name, else the
 * club's own amateurs.
 */
#include "squad/AmateurPool.h"

#include "world/Nation.h"

CTeam* FindAmateurTeam(const CTeam& club, const CNation* nation) {
    CTeam* team = nullptr;
    // An empty name or missing nation skips the lookup.
    if (!nation || club.amateurTeamName.empty() || !nation->FindTeamByName(club.amateurTeamName, team))
        return nullptr;
    return team;
}

PlayerList& AmateurPool(CTeam& club, const CNation* nation) {
    CTeam* team = FindAmateurTeam(club, nation);
    return team ? team->squad : club.amateurs;
}

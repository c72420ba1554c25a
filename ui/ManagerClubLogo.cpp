/*
 * Stores the club's crest, or the no-club team's when there is no club, as the layout's club logo.
 */
#include "ui/SkinBitmaps.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

void CManager::LoadClubLogo() {
    const CTeam& team = club ? *club : g_noClubTeam;
    g_layoutPoints[kLayoutClubLogo] = team.GetCrestBitmap(clubLogo);
}

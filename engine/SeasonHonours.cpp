// The season honours of 14 June: the players of the year of every
// continent and nation, every nation's champion, every league's
// goal-getter and all-star team, counted on those who won them; the
// players of the year go into the history, and the user is shown the
// honours of his own continent, nation and league.
#include "engine/SeasonHonours.h"

#include "engine/CountUp.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/DummyPlayer.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

std::string RecordedName(const CPlayer* p) { return p ? p->GetDisplayName(false) : std::string(); }

// A nation without a champion counts the title on the no-club team, whose
// squad is empty.
void CountChampionship(CTeam& champion) {
    CountUp(champion.titles[kTitleChampionships]);
    for (const auto& player : champion.squad)
        CountUp(player->honours[kHonourChampionships]);
}

// Every league counts its goal-getter and its all-star team, a passive one
// too; the user's league is shown.
void HonourLeague(const CLeague& league, SeasonHonours& shown) {
    CPlayer* scorer = league.FindTopScorer();
    if (scorer)
        CountNibble(scorer->honours[kHonourLeague], true);
    // The placeholder stands in an empty place and is counted like anyone in
    // the team; his count stops at its top as everyone's does.
    const AllStarTeam allStars = league.PickAllStarTeam();
    for (CPlayer* player : allStars)
        CountNibble(player->honours[kHonourLeague], false);
    if (&league == g_manager.league) {
        shown.goalGetter = scorer ? scorer : &g_dummyPlayer;
        shown.allStars = allStars;
    }
}

void HonourNation(CHistory& history, const CNation& nation, SeasonHonours& shown) {
    CPlayer* best = nation.PickPlayerOfTheYear();
    if (best)
        CountNibble(best->honours[kHonourAwards], true);
    history.RecordPlayerOfTheYear(nation, RecordedName(best));
    CTeam* champion = nation.GetChampion();
    if (!champion)
        champion = &g_noClubTeam;
    CountChampionship(*champion);
    if (&nation == g_manager.nation) {
        shown.nationalPlayer = best ? best : &g_dummyPlayer;
        shown.champion = champion;
        shown.cupWinner = NationalCupWinnerShown(nation);
    }
    for (const auto& league : nation.leagues)
        HonourLeague(*league, shown);
}

}  // namespace

CTeam* NationalCupWinnerShown(const CNation& nation) {
    if (nation.cups.empty() || nation.cups.front()->ranking.empty())
        return &g_noClubTeam;
    return nation.cups.front()->ranking.front();
}

// All continents are recorded before the first nation: in the first season
// the history lines its columns up by that order.
void CWorld::AwardSeasonHonours() {
    CHistory& history = g_manager.history;
    SeasonHonours shown;
    for (const auto& continent : continents) {
        CPlayer* best = continent->PickCupPlayerOfTheYear();
        if (best)
            CountNibble(best->honours[kHonourAwards], false);
        history.RecordPlayerOfTheYear(*continent, RecordedName(best));
        if (best && continent.get() == g_manager.continent)
            shown.continentalPlayer = best;
    }
    for (const auto& continent : continents)
        for (const auto& nation : continent->nations)
            HonourNation(history, *nation, shown);
    LocateGoalGetter(shown);
    ShowSeasonHonours(shown);
}

#pragma once

#include <string>

#include "platform/ModalRunner.h"
#include "world/League.h"

class CContinent;
class CNation;
class CPlayer;
class CTeam;

// What the season honours of 14 June show the user: the honours of his
// own continent, nation and league (CWorld::AwardSeasonHonours). No
// player or team is null: an honour nobody won shows the placeholder
// player or the no-club team.
struct SeasonHonours {
    // Nobody honoured yet: the placeholders everywhere, no place.
    SeasonHonours();

    CPlayer* continentalPlayer = nullptr;
    CPlayer* nationalPlayer = nullptr;
    CPlayer* goalGetter = nullptr;
    AllStarTeam allStars{};  // by position, goalkeeper first
    CTeam* cupWinner = nullptr;
    CTeam* champion = nullptr;
    // The league, nation and continent of the goal-getter's club, which
    // head the columns: the user's own unless nobody scored and they are
    // taken from the manager directly.
    CLeague* league = nullptr;
    CNation* nation = nullptr;
    CContinent* continent = nullptr;
};

// Fills league, nation and continent from the goal-getter's club, or from
// the manager's place where the goal-getter has no club.
void LocateGoalGetter(SeasonHonours& honours);

// The winner of the nation's first cup, its national cup; the no-club
// team when it has none.
CTeam* NationalCupWinnerShown(const CNation& nation);

// The club a player of the world plays for; the no-club team for the
// placeholder or anyone else without one.
CTeam* ClubOfPlayer(const CPlayer* player);

// "honoring for the season %d/%d" with the game date's year and the one
// before.
std::string SeasonHonoursTitle();

// The honours in the words a runner without a window keeps: each honour
// a line, the all-star team by position on one.
ModalRecord SeasonHonoursRecord(const SeasonHonours& honours);

// How the user is shown his honours. The program installs its painted
// dialog behind it (screens/); with none installed the honours go to the
// dialog runner as a plain box ("season honours").
class SeasonHonoursDialog {
public:
    virtual ~SeasonHonoursDialog() = default;
    virtual void Show(const SeasonHonours& honours) = 0;
};

void ShowSeasonHonours(const SeasonHonours& honours);
// Installs the dialog (null: none); returns the one installed before.
SeasonHonoursDialog* SetSeasonHonoursDialog(SeasonHonoursDialog* dialog);

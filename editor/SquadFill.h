#pragma once

class CTeam;
class CWorld;

// Adds count random players made for the club, as the budget its stored
// values promise allows (as strong as its league without one), and makes
// the shirt numbers unique. The edit context names the club's nation and
// league.
void FillSquadWithRandomPlayers(int count, CTeam& team);
// Every league club with fewer than 12 players gets random players up to 12;
// the extra teams and national teams are left as they are. The edit context
// keeps the place of the last club filled. The world is the manager's: his
// random players are made through it.
void FillUpTeams(CWorld& world);

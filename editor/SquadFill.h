#pragma once

class CTeam;
class CWorld;

// Adds count random players made for the club, as its budget allows, and
// makes the shirt numbers unique. The edit context names the club's nation
// and league.
void FillSquadWithRandomPlayers(int count, CTeam& team);
// Every league club with fewer than 12 players gets random players up to 12.
void FillUpTeams(CWorld& world);

#pragma once

class CPlayer;
class CTeam;

// The market's dialogs that the player pool opens, each behind one call so
// that the screen knows nothing of them.

// The transfer list of the manager's nation, for the club.
void OpenTransferList(CTeam& club);
// The world-wide player search for the club.
void OpenPlayerSearch(CTeam& club);
// The world walked club by club for transfer talks.
void OpenClubSearch();
// The transfers agreed for the change of season, of the club or its nation.
void OpenTransferPlan(CTeam& club);
// Lets the user pick the day of a contract talk with the player, counted
// from the season day given, and books it in the manager's diary.
void ArrangeContractTalk(CPlayer& player, int seasonDay);

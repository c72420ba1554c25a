#pragma once

class CPlayer;
class CTeam;

// The transfer dialogs the player pool opens that belong to the market's
// own dialogs: each call stands here alone, so the screen does not change
// when they do.

// The transfer list of the manager's nation, for the club.
void OpenTransferList(CTeam& club);
// Lets the user pick the day of a contract talk with the player, counted
// from the season day given, and books it in the manager's diary.
void ArrangeContractTalk(CPlayer& player, int seasonDay);

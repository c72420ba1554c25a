#pragma once

#include "world/Player.h"

class CContractOfferDlg;

// A player's contract as the nine terms of the contract offer dialog:
// salary, match bonus, fixed transfer fee, (none), length, the league level
// the contract holds to, the club's option, the player's option and the
// professional flag.
void SetPlayerTerms(CContractOfferDlg& dlg, const PlayerContract& contract);
PlayerContract GetPlayerTerms(const CContractOfferDlg& dlg);
// The player's interest in each term: none in the fourth.
void SetPlayerInterest(CContractOfferDlg& dlg, const CPlayer& player);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class CPlayer;
class CTeam;
class HeadlessGameWindow;

// The player card over the main window as it stands, in each of its modes:
// a field player and the goalkeeper of the user's club with their skill
// values, and a player of another club of his league without them.
std::vector<DialogPicture> ShowPlayerCards(HeadlessGameWindow& game);

// The first squad player who is, or is not, a goalkeeper.
CPlayer* FirstPlayer(const CTeam& team, bool goalkeeper);

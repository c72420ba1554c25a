#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The lending and transfer status of players of the user's club over the
// main window as it stands: listing the first professional, and lending
// the first player who may be lent (else the first). Nobody is listed.
// None without a club in a league.
std::vector<DialogPicture> ShowLendPlayer(HeadlessGameWindow& game);

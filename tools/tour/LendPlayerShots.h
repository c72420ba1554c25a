#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The lending and transfer status of players of the user's club over the
// main window as it stands: listing the first professional, listing the
// first player without a professional contract when there is one, and
// lending the youngest professional. Nobody is listed. None without a club
// in a league.
std::vector<DialogPicture> ShowLendPlayer(HeadlessGameWindow& game);

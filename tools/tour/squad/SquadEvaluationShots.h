#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The players evaluation of the user's club in the manager's league over
// the main window as it stands, with the third listed player's breakdown.
// None without a club in a league.
std::vector<DialogPicture> ShowSquadEvaluation(HeadlessGameWindow& game);

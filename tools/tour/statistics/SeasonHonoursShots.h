#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The season honours of the manager's league: players of his nation, of
// another and of his own club honoured, the all-star team from the
// league's clubs; then the honours of a season in which nobody won
// anything, the placeholder everywhere. None without a league of two
// clubs.
std::vector<DialogPicture> ShowSeasonHonours(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The development report of the user's club over the main window as it
// stands, its rows from a half year's development of the squad worked out
// on the game's date: once while the rows fill in and once complete. The
// players' classes are put back afterwards. None without a club or league.
std::vector<DialogPicture> ShowPlayerDevelopment(HeadlessGameWindow& game);

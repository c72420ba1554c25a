#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The world check over the main window on the game's world: the first six
// clubs of its first league of six spoiled for the picture (people, names,
// the arena's name) and three of their players given one name, so that
// both lists have rows; a remark selected, the search done and a doubled player
// selected. The clubs are put back afterwards.
std::vector<DialogPicture> ShowWorldCheck(HeadlessGameWindow& game);

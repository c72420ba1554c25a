#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The skill selection of the user's club's first field player, with
// another choosable row highlighted, and of its first goalkeeper, over the
// main window as it stands. Nothing is applied. None without a club.
std::vector<DialogPicture> ShowSkillSelections(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The league editor on a league of the manager's nation, as the world
// editor's tree opens it, with the map's grid and the other leagues of its
// level shown.
std::vector<DialogPicture> ShowLeagueEditor(HeadlessGameWindow& game);

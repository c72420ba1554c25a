#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The league editor on the manager's league, as the world editor's tree
// opens it, with the map's grid, other leagues of the nation framed and
// the league's area drawn in; then with both play-offs checked.
std::vector<DialogPicture> ShowLeagueEditor(HeadlessGameWindow& game);

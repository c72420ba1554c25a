#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The club editor on the manager's club, as its league's editor opens it:
// once with a squad player selected (his card in place of the map), once
// with the map back.
std::vector<DialogPicture> ShowTeamEditor(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The editor's "select players from cache" over the main window: copies of
// a player of each of three clubs of the manager's league (the first with a
// second position) in a cache of its own, rows 0 and 2 chosen. The game's cache is left as it was.
std::vector<DialogPicture> ShowPlayerCache(HeadlessGameWindow& game);

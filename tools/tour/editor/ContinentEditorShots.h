#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The continent editor over the main window, on the game world's first
// continent: its strongest nation and its first further cup selected.
// Escape ends it, so nothing is edited.
std::vector<DialogPicture> ShowContinentEditor(HeadlessGameWindow& game);

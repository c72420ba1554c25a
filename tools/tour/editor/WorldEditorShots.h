#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The world editor over the main window, on the game's world: its first
// club with players selected in the tree and opened. Escape ends it, so
// nothing is edited; the game date it moves to the first season's start
// is put back.
std::vector<DialogPicture> ShowWorldEditor(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The person editor over the main window in each of its seven modes, filled
// with a made-up person (the value entry with a number); each ends by Escape.
std::vector<DialogPicture> ShowPersonEditor(HeadlessGameWindow& game);

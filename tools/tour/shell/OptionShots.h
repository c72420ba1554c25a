#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The game options over the main window as the window's settings fill them,
// and the font selection with a family of the installed ones chosen.
std::vector<DialogPicture> ShowOptionDialogs(HeadlessGameWindow& game);

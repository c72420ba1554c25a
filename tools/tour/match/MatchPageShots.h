#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The match day's pages over the main window as it stands: the overview
// before the user's match (both pages), the report page and score line of a
// match of his club played for the picture, and the pages of his nation's
// cup and of a continental cup with groups.
std::vector<DialogPicture> ShowMatchPages(HeadlessGameWindow& game);

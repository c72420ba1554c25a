#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The responsibilities dialog for the user's club over the main window as
// it stands, once for each of its lists, with the second entry of the
// captain list selected. The club's lists are completed as the dialog
// always does; nothing else changes. None without a club.
std::vector<DialogPicture> ShowResponsibilities(HeadlessGameWindow& game);

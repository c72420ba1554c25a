#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The meeting date over the main window as the diary stands, and the
// transfer list of the manager's nation for the user's club with its
// fourth shown row selected. None without a club in a nation.
std::vector<DialogPicture> ShowTransferMarket(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The information on the manager's nation at the change of season, with
// the first of the continent's cups that has participants of the nation
// selected (the first cup when none has). None without a nation.
std::vector<DialogPicture> ShowNationInfo(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The stadium page of the user's club with an extension planned on it (a
// new row at the top, a block grown, a block turned to seats, the score
// board improved), from the screens and from the forecast, and then the
// stadium screen once that plan has started and the arena is under work.
// The club's arena, account and forecast are as before afterwards. None
// without a club.
std::vector<DialogPicture> ShowStadiumPlans(HeadlessGameWindow& game);

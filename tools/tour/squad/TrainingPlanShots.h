#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The training unit dialog for the first unit of the user's club's week,
// with another kind chosen, over the main window as it stands. The week's
// row is left as it was. None without a club.
std::vector<DialogPicture> ShowTrainingPlan(HeadlessGameWindow& game);

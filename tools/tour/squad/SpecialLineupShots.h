#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The special lineup of the user's club over the main window as it stands,
// a few rows selected in each list: with the club's assistant coach and,
// his contract set aside for the picture, without him (or the other way
// round for a club without one). Nothing of the club changes.
std::vector<DialogPicture> ShowSpecialLineup(HeadlessGameWindow& game);

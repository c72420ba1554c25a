#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The hospital of the user's club over the main window as it stands: with
// twelve of its players made patients for the picture, scrolled by one
// with the second line selected, a visit booked for tomorrow greying
// "visit player"; and with nobody injured. The club's players, patients
// and the manager's diary are put back afterwards. None without a club.
std::vector<DialogPicture> ShowHospital(HeadlessGameWindow& game);

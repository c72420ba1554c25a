#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The club's departments beyond the finance pages, over the main window as
// it stands: the staff search for a coach and for a goalkeeper coach, each
// with its second candidate refused, and the youth and amateur teams
// dialog in both modes. The nation's pools and the club stay as they were.
// None without a club.
std::vector<DialogPicture> ShowDepartmentDialogs(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The personal screen while a club change is pending: next season he
// joins another club of his league at a salary agreed there. For the
// picture he also owes money, so the notes of a negative balance show.
// The manager is as before afterwards. None without a club.
std::vector<DialogPicture> ShowPersonalScreen(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The eight overview charts of the world, each painted into the list area
// of the statistics screen on its rankings page, as the category "world"
// of the ranking lists shows them, with that category and chart chosen in
// the screen's lists. The screen's page and lists are as before
// afterwards. None without a club.
std::vector<DialogPicture> ShowWorldOverviews(HeadlessGameWindow& game);

#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The eight overview charts of the world, each painted into the list area
// of the statistics screen on its rankings page, as the category "world"
// of the ranking lists shows them. The screen's page is as before
// afterwards. None without a club.
std::vector<DialogPicture> ShowWorldOverviews(HeadlessGameWindow& game);

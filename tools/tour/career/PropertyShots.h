#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The property dialog on property lent to the manager for the picture:
// four items in use and three further ones, the second further one
// selected with its description and an amount chosen on the bar; and his
// first item alone, selected, as a new game gives it. His property and
// money are as before afterwards.
std::vector<DialogPicture> ShowPropertyDialog(HeadlessGameWindow& game);

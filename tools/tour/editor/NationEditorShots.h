#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The nation editor on the manager's nation of the shipped world, its
// first league and the second row of each pool selected. Escape ends it,
// so the nation stays as it was; the edit context is put back. None
// without a nation.
std::vector<DialogPicture> ShowNationEditor(HeadlessGameWindow& game);
